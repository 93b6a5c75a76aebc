/*
 * Checks the SNMP V3 area on two levels. The kExpected table compares the configuration commands
 * with their catalogue lines, by panel, objects and entry count. The later tests go into single
 * commands: OnlyList finds one by its caption path and hands out its variable list, which is then
 * asked about its implied key or about the names shown for protocol identifiers.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// Each configuration command as its catalogue line writes it.
const ExpectedList kExpected[] = {
    {"SNMP V3 > SNMP Engine", "ed", "1.3.6.1.6.3.10.2.1.1", 4},
    {"SNMP V3 > Message Processing and Dispatching", "ed", "1.3.6.1.6.3.11.2.1.1", 3},
    {"SNMP V3 > SNMP Target MIB > General Information", "ed", "1.3.6.1.6.3.12.1.1", 3},
    {"SNMP V3 > SNMP Target MIB > Target Address Table", "tb U1", "1.3.6.1.6.3.12.1.2.1.1", 9},
    {"SNMP V3 > SNMP Target MIB > Target Parameters", "tb U1", "1.3.6.1.6.3.12.1.3.1.1", 7},
    {"SNMP V3 > User-based Security Model > Statistics", "ed", "1.3.6.1.6.3.15.1.1.1", 6},
    {"SNMP V3 > User-based Security Model > User Table", "tb U2", "1.3.6.1.6.3.15.1.2.2.1.1", 13},
    {"SNMP V3 > View-based Access Control Mode > Security Group Table", "tb U2",
     "1.3.6.1.6.3.16.1.2.1.1", 5},
    {"SNMP V3 > View-based Access Control Mode > Access Table", "tb U4", "1.3.6.1.6.3.16.1.2.1.3",
     10, "1.3.6.1.6.3.16.1.4.1.9"},
    {"SNMP V3 > View-based Access Control Mode > View MIB Tree Family Table", "tb U2",
     "1.3.6.1.6.3.16.1.5.2.1.1", 6},
    {"SNMP V3 > Notifications > Notify Table", "tb U1", "1.3.6.1.6.3.13.1.1.1.1", 5},
    {"SNMP V3 > Notifications > Notify Filter Profile Table", "tb U1", "1.3.6.1.6.3.12.1.3.1.1", 4,
     "1.3.6.1.6.3.13.1.2.1.3"},
    {"SNMP V3 > Notifications > Notify Filter Entry Table", "tb U2", "1.3.6.1.6.3.13.1.2.1.1", 6,
     "1.3.6.1.6.3.13.1.3.1.5"},
    {"SNMP V3 > Community > Community String Table", "tb U1", "1.3.6.1.6.3.18.1.1.1.1", 8},
    {"SNMP V3 > Community > Target Address Table", "tb U1", "1.3.6.1.6.3.12.1.2.1.1", 3,
     "1.3.6.1.6.3.18.1.2.1.2"},
};

TEST(CatalogueSnmpV3Menu, KeepsTheMenuShape) {
    catalogue_checks::CheckAreaShape(SnmpV3Menu(), "SNMP V3");
}

TEST(CatalogueSnmpV3Menu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(SnmpV3Menu(), kExpected);
}

// Gives null when no line is found or the line has no configuration, so callers assert before
// reading. The command must have at least one list; further ones would be ignored.
const ConfigList *OnlyList(const char *path) {
    const MenuLine *line = catalogue_checks::FindLine(SnmpV3Menu(), path);
    return line && line->config ? &line->config->lists[0] : nullptr;
}

// Textual keys whose length the agent leaves out of the row index; a list
// that missed the implied bit would address the wrong rows.
TEST(CatalogueSnmpV3Menu, TextKeysWithoutLengthAreImplied) {
    // Target Address Table stands under two submenus, and both windows are checked, so the full
    // paths are needed.
    const char *const paths[] = {
        "SNMP V3 > SNMP Target MIB > Target Address Table",
        "SNMP V3 > SNMP Target MIB > Target Parameters",
        "SNMP V3 > Notifications > Notify Table",
        "SNMP V3 > Notifications > Notify Filter Profile Table",
        "SNMP V3 > Notifications > Notify Filter Entry Table",
        "SNMP V3 > Community > Community String Table",
        "SNMP V3 > Community > Target Address Table",
    };
    for (const char *path : paths) {
        SCOPED_TRACE(path);
        const ConfigList *list = OnlyList(path);
        ASSERT_NE(list, nullptr);
        const VnSNMPVarList vars(list->table, list->itemType, list->keyCount);
        // SNMP allows just the last object of an index to be implied, since a key's length can be
        // left out only if nothing follows it. Keys count from 0: a list with two keys is asked
        // about index 1.
        EXPECT_TRUE(vars.IsImpliedKey(list->keyCount - 1));
    }
}

// These columns hold object identifiers, so the options must translate both ways: dotted text to a
// label for display, and the label to dotted text for writing.
TEST(CatalogueSnmpV3Menu, UserProtocolsShowTheirObjectIdentifiersByName) {
    const ConfigList *list = OnlyList("SNMP V3 > User-based Security Model > User Table");
    ASSERT_NE(list, nullptr);
    const VnSNMPVarDesc *users = list->table;
    // Indices count from 0 while the list starts at column 1, so entry 4 is column 5, the
    // authentication protocol, and entry 7 is column 8, the privacy protocol.
    EXPECT_EQ(users[4].options->ValueToLabel("1.3.6.1.6.3.10.1.1.3"), "SHA");
    EXPECT_EQ(users[4].options->LabelToValue("MD5"), "1.3.6.1.6.3.10.1.1.2");
    EXPECT_EQ(users[7].options->LabelToValue("DES"), "1.3.6.1.6.3.10.1.2.2");
}

} // namespace
