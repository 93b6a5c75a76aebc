/*
 * Checks the VLAN area against its transcribed configuration lines, then follows one of them down
 * to a single variable. That last test finds its command by the same path the table uses and tries
 * the variable's option list in both directions, from value to label and back.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// Each configuration command as its catalogue line writes it.
const ExpectedList kExpected[] = {
    {"VLAN > 802.1p > Basic Configure", "ed", "1.3.6.1.2.1.17.6.1.1.1", 2},
    {"VLAN > 802.1p > Priority Information > Default User Priorities of Each Port", "tb F1",
     "1.3.6.1.2.1.17.6.1.2.1.1.1", 3},
    {"VLAN > 802.1p > Priority Information > User Priorities To Traffic Class", "tb F2",
     "1.3.6.1.2.1.17.6.1.2.3.1.1", 3},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information", "tb U2",
     "1.3.6.1.2.1.17.7.1.2.2.1.1", 4},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database", "tb F1",
     "1.3.6.1.2.1.17.7.1.2.1.1.1", 2},
    {"VLAN > Protocol VLAN > Group Table", "tb U2", "1.3.6.1.2.1.17.7.1.5.1.1.1", 4},
    {"VLAN > Protocol VLAN > Protocol Port Group Priority", "tb U2",
     ENTERPRISE_ROOT ".12.16.1.2.1.1", 3},
    {"VLAN > MAC-based VLAN", "tb U2", ENTERPRISE_ROOT ".12.56.3.2.1.1", 4},
    {"VLAN > QinQ > Global State Settings", "ed", ENTERPRISE_ROOT ".12.57.1.1", 1},
    {"VLAN > QinQ > Port Table", "tb U1", ENTERPRISE_ROOT ".12.57.3.1.1.1", 5},
    {"VLAN > QinQ > VLAN Translation CVID Table", "tb U1", ENTERPRISE_ROOT ".12.57.4.3.1.1", 4},
    {"VLAN > PVID Auto Assignment", "ed", ENTERPRISE_ROOT ".11.113.1.1.2.23.3", 1},
    {"VLAN > VLAN Advertisement Table", "tb U1", ENTERPRISE_ROOT ".11.113.1.1.2.23.1.1.1", 3},
    {"VLAN > VLAN Multiply Management\n", "ed", ENTERPRISE_ROOT ".11.113.1.1.2.23.2.1", 5},
};

TEST(CatalogueVlanMenu, KeepsTheMenuShape) { catalogue_checks::CheckAreaShape(VlanMenu(), "VLAN"); }

// The newline that ends the "VLAN Multiply Management" row is part of its path and has to stay.
TEST(CatalogueVlanMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(VlanMenu(), kExpected);
}

// The switch marks "no priority" with all 32 bits set: the signed INTEGER
// -1, which is what goes out for "-"; either text reads back as "-".
TEST(CatalogueVlanMenu, GroupPriorityShowsNoPriorityAsDash) {
    const MenuLine *line = catalogue_checks::FindLine(
        VlanMenu(), "VLAN > Protocol VLAN > Protocol Port Group Priority");
    ASSERT_NE(line, nullptr);
    // Index 2 is the last of the three entries that kExpected gives for this list.
    const VnOptionList *priority = line->config->lists[0].table[2].options;
    ASSERT_NE(priority, nullptr);
    // 4294967295 is 2^32 - 1, the unsigned reading of the bits that mean -1 when signed.
    EXPECT_EQ(priority->ValueToLabel("4294967295"), "-");
    EXPECT_EQ(priority->ValueToLabel("-1"), "-");
    // Two values share the dash, so the way back is no exact inverse: a 4294967295 that was read
    // and is written again goes out as -1.
    EXPECT_EQ(priority->LabelToValue("-"), "-1");
    // An ordinary priority keeps its number as its label, so the dash stands for the special value
    // alone.
    EXPECT_EQ(priority->ValueToLabel("7"), "7");
}

} // namespace
