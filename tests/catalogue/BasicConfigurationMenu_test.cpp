/*
 * Holds the menu lines returned by BasicConfigurationMenu() to a table written out by hand. One
 * test walks the structure of the whole area, the other compares its configuration commands with
 * the rows of kExpected, and both leave the work to the shared functions in catalogue_checks. The
 * comparison runs both ways, so a command that is added, removed, moved or renamed in the
 * catalogue needs the same change in the table. Lines of other kinds have no row here and are
 * covered by the structure test alone.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// Each configuration command as its catalogue line writes it.
const ExpectedList kExpected[] = {
    {"Basic Configuration > Device Management > Alarm Link Settings", "ed",
     ENTERPRISE_ROOT ".11.113.1.1.2.1.3.3", 1},
    {"Basic Configuration > Agent Management > Basic Information", "ed",
     ENTERPRISE_ROOT ".12.1.1.1", 5},
    {"Basic Configuration > Agent Management > MIB Capabilities", "tb F1",
     ENTERPRISE_ROOT ".12.1.1.2.1.1", 4},
    {"Basic Configuration > Agent Management > Basic Management", "ed", ENTERPRISE_ROOT ".12.1.2.4",
     5, ENTERPRISE_ROOT ".12.1.3.5"},
    {"Basic Configuration > Agent Management > CPU Utilization", "ed",
     ENTERPRISE_ROOT ".12.1.1.6.1", 3},
    {"Basic Configuration > Agent Management > DRAM Utilization", "tb F1",
     ENTERPRISE_ROOT ".12.1.1.9.1.1", 4},
    {"Basic Configuration > Agent Management > Flash Utilization Table\n", "tb F1",
     ENTERPRISE_ROOT ".12.1.1.10.1.1", 4},
    {"Basic Configuration > Agent Management > Port Utilization", "tb F1",
     ENTERPRISE_ROOT ".12.1.1.8.1.1", 4},
    {"Basic Configuration > Agent Management > Multiple Image Management", "tb U1",
     ENTERPRISE_ROOT ".12.1.2.7.1.1", 6},
    {"Basic Configuration > Agent Management > Console Mode Control", "ed",
     ENTERPRISE_ROOT ".12.1.5.1", 5},
    {"Basic Configuration > Agent Management > ARP Clear All State", "ed",
     ENTERPRISE_ROOT ".12.1.2.12.1", 1},
    {"Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP "
     "Management Infomation",
     "ed", ENTERPRISE_ROOT ".12.1.2.12.2.1", 3},
    {"Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Table",
     "tb U1", ENTERPRISE_ROOT ".12.1.2.12.2.4.1.1", 4},
    {"Basic Configuration > Agent Management > FDB Clear All State", "ed",
     ENTERPRISE_ROOT ".12.1.2.11.1", 1},
    {"Basic Configuration > Agent Management > Trusted Host > Trusted Host Table", "tb U1",
     ENTERPRISE_ROOT ".12.1.2.10.1.1.1", 4},
    {"Basic Configuration > Agent Management > Trusted Host > Delete All State", "ed",
     ENTERPRISE_ROOT ".12.1.2.10.2", 1},
    {"Basic Configuration > Time Management > System Time", "ed", ENTERPRISE_ROOT ".12.10.3", 5,
     ENTERPRISE_ROOT ".12.10.10.4"},
    {"Basic Configuration > System Log Management > Global Settings", "ed",
     ENTERPRISE_ROOT ".12.12.1", 4, ENTERPRISE_ROOT ".12.12.4.1"},
    {"Basic Configuration > SMTP Management > SMTP Information Table", "ed",
     ENTERPRISE_ROOT ".12.29.2.1", 1},
    {"Basic Configuration > SMTP Management > Mail Receiver Table", "tb U1",
     ENTERPRISE_ROOT ".12.29.3.1.1.1", 3},
    {"Basic Configuration > Cable Diagnostics", "tb F1", ENTERPRISE_ROOT ".12.58.1.1.1.1", 13},
    {"Basic Configuration > IF-MIB > IfX Table", "tb U1", "1.3.6.1.2.1.2.2.1.1", 20,
     "1.3.6.1.2.1.31.1.1.1.19"},
    {"Basic Configuration > Ping > Max Concurrent Requests", "ed", "1.3.6.1.2.1.80.1.1", 1},
    {"Basic Configuration > Ping > Control Table", "tb U2", "1.3.6.1.2.1.80.1.2.1.1", 7},
    {"Basic Configuration > Ping > Results Table", "tb U2", "1.3.6.1.2.1.80.1.3.1.1", 12},
    {"Basic Configuration > Trace Route > Max Concurrent Requests", "ed", "1.3.6.1.2.1.81.1.1", 1},
    {"Basic Configuration > Trace Route > Control Table", "tb U2", "1.3.6.1.2.1.81.1.2.1.1", 9},
    {"Basic Configuration > Trace Route > Result Table", "tb U2", "1.3.6.1.2.1.81.1.3.1.1", 10},
    {"Basic Configuration > Save Changes", "ed", ENTERPRISE_ROOT ".12.1.2.6", 1},
};

// Also looks inside each configuration list, for example at object identifiers, key columns and
// row status options. A fatal assertion in CheckAreaShape itself ends the walk, so later lines go
// unchecked until it is cured; one inside CheckList ends only that list.
TEST(CatalogueBasicConfigurationMenu, KeepsTheMenuShape) {
    catalogue_checks::CheckAreaShape(BasicConfigurationMenu(), "Basic Configuration");
}

// Rows are found by exact caption path, so odd spellings and the line break ending the Flash
// Utilization Table path must match the captions. No row sets a list index, so each command must
// have exactly one list; a second would need its own row with index 1. For Ping > Control Table,
// "tb U2" demands a table panel with item type MVT_UMV and two key columns, and 7 its number of
// entries. The last object is compared only in rows that give one.
TEST(CatalogueBasicConfigurationMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(BasicConfigurationMenu(), kExpected);
}

} // namespace
