#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"
#include "tests/catalogue/CatalogueLineText.h"

namespace {

using catalogue_line_text::ExpectedTail;

const ExpectedTail kExpectedTails[] = {
    {"Help > Help", "S"},
    // The About box keeps the caption its own form gives it.
    {"Help > About", "W `TAboutForm` own caption"},
};

TEST(CatalogueHelpMenu, KeepsTheMenuShape) { catalogue_checks::CheckAreaShape(HelpMenu(), "Help"); }

TEST(CatalogueHelpMenu, CommandsMatchTheirCatalogueLines) {
    catalogue_line_text::CheckCommandTails(HelpMenu(), kExpectedTails);
}

// "Refresh" is a command of its own on the menu bar, with nothing below it.
TEST(CatalogueRefreshMenu, IsOneTopLevelSpecialCommand) {
    const MenuArea area = RefreshMenu();
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0].depth, 0);
    EXPECT_STREQ(area[0].caption, "Refresh");
    EXPECT_EQ(area[0].kind, MenuKind::Special);
    EXPECT_EQ(area[0].config, nullptr);
    EXPECT_EQ(area[0].target, nullptr);
}

} // namespace
