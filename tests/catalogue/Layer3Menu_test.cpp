/*
 * Compares the Layer 3 area with a transcription of its catalogue lines, split over two tables.
 * kExpectedLists describes the variable lists and goes to CheckConfigLines; kExpectedTails holds
 * the rest of each command line and goes to CheckCommandTails. Just the caption path links the
 * two, so a command that is renamed or moved has to be changed in both, with the spelling its
 * captions have in the menu.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"
#include "tests/catalogue/CatalogueLineText.h"

namespace {

using catalogue_checks::ExpectedList;
using catalogue_line_text::ExpectedTail;

// The variable lists of every configuration command as the menu catalogue
// names them: panel, first object, entry count and, where given, last object.
const ExpectedList kExpectedLists[] = {
    {"Layer 3 > IP Managment > IP Control Table", "tb U1", ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.1", 6},
    {"Layer 3 > IP Managment > IPv6 Control Table", "tb U1", ENTERPRISE_ROOT ".11.113.1.1.3.2.1.4.1.1", 3},
    {"Layer 3 > IP Managment > IPv6 Address Control Table", "tb U3",
     ENTERPRISE_ROOT ".11.113.1.1.3.2.1.5.1.1", 4},
    {"Layer 3 > IP Managment > All IP Interface State Settings", "ed", ENTERPRISE_ROOT ".11.113.1.1.3.2.1.7",
     1},
    {"Layer 3 > IPv6 Management > Neighbor Cache Delete Settings", "ed", ENTERPRISE_ROOT ".12.26.4.2", 1},
    {"Layer 3 > IPv6 Management > Neighbor Cache Table", "tb U3", ENTERPRISE_ROOT ".12.26.4.1.1.1", 5},
    {"Layer 3 > DHCP Relay > DHCP Relay Management", "ed", ENTERPRISE_ROOT ".12.42.1.1", 8,
     ENTERPRISE_ROOT ".12.42.3.2.5"},
    {"Layer 3 > DHCP Relay > DHCP Local Relay State", "ed", ENTERPRISE_ROOT ".11.113.1.1.2.24.1", 1},
    {"Layer 3 > DHCP Relay > DHCP Local Relay VLAN Table", "tb U1", ENTERPRISE_ROOT ".11.113.1.1.2.24.2.1.1",
     2},
};

// Each command line after its lists, verbatim.
const ExpectedTail kExpectedTails[] = {
    {"Layer 3 > IP Managment > IP Control Table", ""},
    {"Layer 3 > IP Managment > IPv6 Control Table", ""},
    {"Layer 3 > IP Managment > IPv6 Address Control Table", "rs 3"},
    {"Layer 3 > IP Managment > All IP Interface State Settings", ""},
    {"Layer 3 > IPv6 Management > IPv6 Static Route Table",
     "W `TIpv6StaticRouteForm` title \"IPV6 Static Route Table\""},
    {"Layer 3 > IPv6 Management > Neighbor Cache Delete Settings",
     "title \"IPv6 Neighbor Cache Delete Action\""},
    {"Layer 3 > IPv6 Management > Neighbor Cache Table",
     "rs 4; no edit; title \"IPv6 Neighbor Cache Table\""},
    {"Layer 3 > DHCP Relay > DHCP Relay Management", "1 \"%i{n1x16l2}\", 2 \"%i{n0x65535l5}\""},
    {"Layer 3 > DHCP Relay > DHCP Relay Control", "W `TBOOTCtrlTableForm`"},
    {"Layer 3 > DHCP Relay > DHCP Local Relay State", ""},
    {"Layer 3 > DHCP Relay > DHCP Local Relay VLAN Table", ""},
};

TEST(CatalogueLayer3Menu, KeepsTheMenuShape) { catalogue_checks::CheckAreaShape(Layer3Menu(), "Layer 3"); }

// Nine commands have variable lists. The two window commands have none, so they appear among the
// tails alone.
TEST(CatalogueLayer3Menu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(Layer3Menu(), kExpectedLists);
}

// Tails are compared as sorted items, so "rs 4; no edit; title ..." could name its parts in
// another order. The formats of a command form a single item, though: in DHCP Relay Management,
// format 1 has to stay before format 2. An empty tail is a check too, as it fails once the command
// gains a row status, format, size, flag or title.
TEST(CatalogueLayer3Menu, CommandSettingsMatchTheirCatalogueLines) {
    catalogue_line_text::CheckCommandTails(Layer3Menu(), kExpectedTails);
}

} // namespace
