/*
 * Looks at the assembled catalogue as a whole: how many commands of each kind it holds, and which
 * areas it lists in which order.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CatalogueWhole, HoldsEveryCommandOfTheMenu) {
    // Together 211 + 17 + 3 + 78 = 309 commands; submenus and separators are not counted.
    EXPECT_EQ(CountCatalogueEntries(MenuKind::Config), 211);
    EXPECT_EQ(CountCatalogueEntries(MenuKind::External), 17);
    EXPECT_EQ(CountCatalogueEntries(MenuKind::Special), 3);
    EXPECT_EQ(CountCatalogueEntries(MenuKind::Window), 78);
}

TEST(CatalogueWhole, TopLevelEntriesInMenuOrder) {
    const char *const expected[] = {"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3", "Security",
                                    "Layer 2", "Layer 3", "Single IP", "Help", "Refresh"};
    const auto &areas = CatalogueAreas();
    // Has to hold before the loop, which uses the area number as index into expected.
    ASSERT_EQ(areas.size(), std::size(expected));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        ASSERT_FALSE(areas[i].empty());
        EXPECT_EQ(areas[i].front().depth, 0);
        EXPECT_STREQ(areas[i].front().caption, expected[i]);
        // A second entry at depth 0 would start another top-level menu inside the area.
        for (std::size_t j = 1; j < areas[i].size(); ++j)
            EXPECT_GT(areas[i][j].depth, 0) << areas[i][j].caption;
    }
}

} // namespace
