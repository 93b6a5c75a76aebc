/*
 * Holds the Security area against a transcription of its configuration commands, where a row gives
 * caption path, panel code, first object, entry count and sometimes the last object.
 * CheckConfigLines receives the whole table, while CheckAreaShape works from the area and its root
 * caption alone. The last object is written where a list ends outside the subtree it starts in:
 * 802.1X Port Configuration begins at 1.0.8802.1.1.1.1.1.2.1.1 and ends at
 * 1.0.8802.1.1.1.1.2.1.1.13.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// Each configuration command as its catalogue line writes it.
const ExpectedList kExpected[] = {
    {"Security > Authentication Mode Settings", "ed", ENTERPRISE_ROOT ".12.3.1.1", 3},
    {"Security > 802.1X > Configuration", "ed", "1.0.8802.1.1.1.1.1.1", 1},
    {"Security > 802.1X > Port Table", "tb U1", "1.0.8802.1.1.1.1.1.2.1.1", 5},
    {"Security > 802.1X > Port Configuration", "tb U1", "1.0.8802.1.1.1.1.1.2.1.1", 14,
     "1.0.8802.1.1.1.1.2.1.1.13"},
    {"Security > 802.1X > Port Statistics", "tb U1", "1.0.8802.1.1.1.1.1.2.1.1", 13,
     "1.0.8802.1.1.1.1.2.2.1.12"},
    {"Security > 802.1X > Port Diagnostics", "tb U1", "1.0.8802.1.1.1.1.2.3.1.1", 19},
    {"Security > 802.1X > Port Session Statistics", "tb F1", "1.0.8802.1.1.1.1.2.4.1.1", 10},
    {"Security > 802.1X > MAC_Based Authentication > State Table", "tb F2",
     ENTERPRISE_ROOT ".12.3.6.1.1.1", 5},
    {"Security > 802.1X > MAC_Based Authentication > Session Information", "tb F2",
     ENTERPRISE_ROOT ".12.3.6.4.1.1", 11},
    {"Security > RADIUS Management > RADIUS Control", "ed", ENTERPRISE_ROOT ".12.3.2.2", 2},
    {"Security > RADIUS Management > RADIUS Command", "ed", ENTERPRISE_ROOT ".12.3.7.1", 2},
    {"Security > RADIUS Management > RADIUS Server Table", "tb F1", ENTERPRISE_ROOT ".12.3.2.4.1.1",
     6},
    {"Security > RADIUS Management > Authentication Information", "ed", ENTERPRISE_ROOT ".12.3.3.1",
     2},
    {"Security > RADIUS Management > Authentication Table", "tb F1",
     ENTERPRISE_ROOT ".12.3.3.3.1.1", 15},
    {"Security > RADIUS Management > Authenticated Port Table", "tb U1",
     ENTERPRISE_ROOT ".12.3.8.1.1.1", 2},
    {"Security > AAC  > AAC Control", "ed", ENTERPRISE_ROOT ".12.5.1.1", 1},
    {"Security > AAC  > AAC Information", "ed", ENTERPRISE_ROOT ".12.5.2.1", 6,
     ENTERPRISE_ROOT ".12.5.8.2"},
    {"Security > AAC  > APP Authtication Method Group\n", "ed", ENTERPRISE_ROOT ".12.5.7.1.1", 8,
     ENTERPRISE_ROOT ".12.5.7.2.4"},
    {"Security > AAC  > Server Group", "tb F1", ENTERPRISE_ROOT ".12.5.9.1.1", 18},
    {"Security > SSH > SSH Management", "ed", ENTERPRISE_ROOT ".12.6.1.1", 7},
    {"Security > SSH > Algorithm Control", "ed", ENTERPRISE_ROOT ".12.6.3.1.1", 14,
     ENTERPRISE_ROOT ".12.6.3.5.2"},
    {"Security > SSH > Authentication Method", "ed", ENTERPRISE_ROOT ".12.6.3.2.1", 3},
    {"Security > Safeguard_Engine > Global Management", "ed", ENTERPRISE_ROOT ".12.19.1.1", 1},
    {"Security > IP-MAC Binding > Global Settings", "ed", ENTERPRISE_ROOT ".12.23.1.1", 5},
    {"Security > IP-MAC Binding > Port State Control", "tb U1", ENTERPRISE_ROOT ".12.23.3.2.1.1",
     10},
    {"Security > IP-MAC Binding > DHCP Snoop Table", "tb F1", ENTERPRISE_ROOT ".12.23.4.3.1.1", 5},
    {"Security > IP-MAC Binding > Blocked Table", "tb U2", ENTERPRISE_ROOT ".12.23.4.2.1.1", 6},
    {"Security > DoS Prevention > Global Settings", "ed", ENTERPRISE_ROOT ".12.59.1.1", 2},
    {"Security > DoS Prevention > Control Table", "tb U1", ENTERPRISE_ROOT ".12.59.1.3.1.1", 7},
    {"Security > MBA Management > Information", "ed", ENTERPRISE_ROOT ".12.35.1.9", 6},
    {"Security > MBA Management > Port Information Table", "tb U2",
     ENTERPRISE_ROOT ".12.35.2.1.1.1", 9},
    {"Security > MBA Management > Port Table", "tb U1", ENTERPRISE_ROOT ".12.35.3.1.1.1", 7},
    {"Security > MBA Management > DataBase Table", "tb U1", ENTERPRISE_ROOT ".12.35.4.1.1.1", 4},
    {"Security > DHCP Server Screening > Global Settings", "ed", ENTERPRISE_ROOT ".12.37.1.3", 3},
    {"Security > DHCP Server Screening > Port Settings", "tb U1", ENTERPRISE_ROOT ".12.37.1.2.1.1",
     2},
};

// Independent of kExpected, so a failure here points at the menu's structure and not at a
// transcribed row.
TEST(CatalogueSecurityMenu, KeepsTheMenuShape) {
    catalogue_checks::CheckAreaShape(SecurityMenu(), "Security");
}

// The path has to tell the rows apart, because the first object does not: Port Table, Port
// Configuration and Port Statistics of 802.1X all start at the same one and differ in their counts
// of 5, 14 and 13. The double blank in "AAC  > " and the newline after "Method Group" belong to
// the path strings, so trimming them would change the path handed to the check. The rows have no
// place for row statuses, formats, flags or titles.
TEST(CatalogueSecurityMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(SecurityMenu(), kExpected);
}

} // namespace
