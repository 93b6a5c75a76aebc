// The module's own main menu at the width the front panel gives the main
// window: every top-level entry is on screen, none behind an extension button.
#include "catalogue/Catalogue.h"
#include "panel/PanelKXT5110Layout.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "shell/MainMenuBuilder.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(MainMenuLayout, EveryTopLevelEntryIsVisibleAtTheFrontPanelsWidth) {
    TForm form(nullptr, "MainForm");
    auto *menu = new TMainMenu(&form, "MainMenu1");
    const BuiltMenu built = BuildMainMenu(menu->Items(), CatalogueAreas(), [](const MenuLine &) {});
    ASSERT_GE(built.topLevel.size(), 10u);
    // The main window gives the front panel its width plus a 3-pixel margin.
    const int clientHeight = kxt::panel::kPanelHeight;
    form.SetClientSize(kxt::panel::kPanelWidth + 3, clientHeight);
    form.ShowForm();

    const int menuHeight = form.Height() - form.ClientHeight();
    for (const TMenuItem *entry : built.topLevel) {
        const QRect rect = menu->Bar()->EntryRect(entry->Action());
        EXPECT_FALSE(rect.isEmpty()) << entry->Caption() << " is not shown";
        EXPECT_TRUE(QRect(0, 0, form.Width(), menuHeight).contains(rect)) << entry->Caption();
    }
    for (auto *button : menu->Bar()->findChildren<QToolButton *>())
        EXPECT_FALSE(button->isVisibleTo(&form)) << "an extension button hides entries";
    EXPECT_EQ(form.ClientHeight(), clientHeight);
}

} // namespace
