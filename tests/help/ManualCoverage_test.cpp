// The manual against the menu: a page for every top-level menu, a section
// with text for every command on its menu's page, the window's picture in
// it, and no picture named after a window the menu does not have. A new
// menu command without its manual entry fails here.
#include "catalogue/Catalogue.h"
#include "shell/CommandFinder.h"
#include "shell/help/HelpForm.h"
#include "shell/help/Manual.h"
#include "shell/help/ManualLocation.h"
#include "shell/help/ManualPage.h"
#include "shell/help/ManualPlaces.h"
#include "shell/help/PictureNames.h"
#include "tests/support/TreePaths.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Picture names are compared as plain strings, so a page has to write its pictures with exactly
// this prefix.
constexpr const char *kPicturesFolder = "pictures/";

std::string ManualFolder() { return kxt::test::SourcePath("docs/manual"); }

// Joins captions for the failure messages: {"ACL", "IP Rule"} gives "ACL > IP Rule", and an empty
// path gives an empty text.
std::string PathText(const std::vector<std::string> &path) {
    std::string text;
    for (const std::string &caption : path)
        text += (text.empty() ? "" : " > ") + caption;
    return text;
}

// Every page rendered as if each picture it names were there, so the
// names can be checked without the screenshots.
class ManualCoverage : public ::testing::Test {
protected:
    // Renders a page at its first use and keeps it for the rest of the test. The map holds
    // pointers, so a document already handed out stays where it is when further pages are added.
    QTextDocument &Page(const std::string &file) {
        auto &page = pages_[file];
        if (!page) {
            const QString text = ReadManualFile(ManualFolder() + "/" + file);
            page = RenderManualPage(text, [](const QString &) {
                QImage any(1, 1, QImage::Format_RGB32);
                any.fill(Qt::white);
                return any;
            });
        }
        return *page;
    }

    // The blocks of a section: from its heading to the next heading at its
    // level or above.
    static std::vector<QTextBlock> SectionBlocks(const QTextDocument &page, int headingBlock) {
        // A negative number, which stands for a heading not found, gives an invalid block here;
        // the loop then never starts and the section comes out empty.
        const QTextBlock heading = page.findBlockByNumber(headingBlock);
        const int level = heading.blockFormat().headingLevel();
        std::vector<QTextBlock> blocks;
        for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
            const int blockLevel = block.blockFormat().headingLevel();
            // Level 0 is ordinary text. For a heading of level 2, a level 3 heading stays inside
            // the section, while the next level 2 or level 1 heading ends it.
            if (blockLevel > 0 && blockLevel <= level)
                break;
            blocks.push_back(block);
        }
        return blocks;
    }

    // An image sits in a block as a fragment with an image format. The names come back as the page
    // gives them, folder included, in reading order and with repeats.
    static std::vector<std::string> PicturesIn(const std::vector<QTextBlock> &blocks) {
        std::vector<std::string> names;
        for (const QTextBlock &block : blocks)
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    names.push_back(it.fragment().charFormat().toImageFormat().name().toStdString());
        return names;
    }

    // True when at least one list of the command is a table with a row status column that is not
    // limited to deleting. Such a command needs a second picture, of its Add dialog.
    static bool HasAddDialog(const MenuLine &line) {
        if (line.kind != MenuKind::Config || !line.config)
            return false;
        for (const ConfigList &list : line.config->lists)
            if (list.panel == PanelKind::Table && list.rowStatus >= 0 && !list.deleteOnly)
                return true;
        return false;
    }

    std::vector<CommandEntry> commands_ = MenuCommands(CatalogueAreas());
    std::map<std::string, std::unique_ptr<QTextDocument>> pages_;
};

TEST_F(ManualCoverage, EveryTopLevelMenuHasItsPageInTheContents) {
    Manual manual(ManualFolder());
    for (const MenuArea &area : CatalogueAreas()) {
        // The first line of an area is its top-level menu. An area that starts with any other kind
        // of line needs no page of its own.
        const MenuLine &top = area.front();
        if (top.kind != MenuKind::Submenu)
            continue;
        const std::string file = PageOfMenu(top.caption);
        const Manual::Page *page = manual.FindPage(file);
        // An ASSERT, because the page is dereferenced right after it; the first menu without a
        // page therefore ends the test.
        ASSERT_NE(page, nullptr) << "no page " << file << " for the menu \"" << top.caption << "\" in the contents";
        EXPECT_EQ(page->title, top.caption);
        // The title is checked twice, in the manual's list of pages and in the rendered page, so
        // that the two cannot drift apart.
        EXPECT_EQ(PageTitle(Page(file)), top.caption);
    }
    for (const char *file : {kMainWindowPage, kKeyboardPage})
        EXPECT_TRUE(manual.HasPage(file)) << file << " is not in the contents";
}

TEST_F(ManualCoverage, EveryPageOfTheFolderIsInTheContentsAndPlainText) {
    Manual manual(ManualFolder());
    // Only the folder itself is read, not its subfolders.
    for (const auto &entry : std::filesystem::directory_iterator(ManualFolder())) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(kManualPageSuffix))
            continue;
        EXPECT_TRUE(manual.HasPage(file)) << file << " is not linked from " << kManualContentsPage;
        // The window kit shows texts byte for byte as Latin-1: titles and
        // excerpts with other characters would come out garbled.
        std::ifstream in(entry.path(), std::ios::binary);
        // Braces, because with parentheses this could be read as the declaration of a function.
        // The file is opened as binary so that the offset reported below counts the bytes on disk.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Without the cast, a byte above 127 would be negative where char is signed, and would
        // pass unnoticed.
        const auto wide = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
        EXPECT_EQ(wide, text.end()) << file << " holds a character beyond ASCII at offset " << (wide - text.begin());
    }
}

TEST_F(ManualCoverage, EveryCommandHasASectionWithTextOnItsMenusPage) {
    for (const CommandEntry &command : commands_) {
        // The first caption selects the page and the rest are headings on it: "Layer 2", "ACL",
        // "IP Rule" is the section ACL > IP Rule of layer-2.md.
        const ManualPlace place = PlaceOfMenuPath(command.path);
        QTextDocument &page = Page(place.page);
        const int heading = HeadingBlock(page, place.headings);
        ASSERT_GE(heading, 0) << PathText(command.path) << ": no section on " << place.page;
        const auto blocks = SectionBlocks(page, heading);
        // Headings do not count as text, and neither does a picture standing alone, which is a
        // single character in its block. One paragraph of more than 20 characters is enough, also
        // under a subheading.
        const bool saysSomething = std::any_of(blocks.begin(), blocks.end(), [](const QTextBlock &block) {
            return block.blockFormat().headingLevel() == 0 && block.text().trimmed().size() > 20;
        });
        EXPECT_TRUE(saysSomething) << PathText(command.path) << ": its section on " << place.page << " says nothing";
    }
}

TEST_F(ManualCoverage, EveryWindowShowsItsPicture) {
    for (const CommandEntry &command : commands_) {
        const MenuKind kind = command.line->kind;
        // Other kinds of command need their section but no picture.
        if (kind != MenuKind::Window && kind != MenuKind::Config)
            continue;
        const ManualPlace place = PlaceOfMenuPath(command.path);
        QTextDocument &page = Page(place.page);
        // A missing section gives no blocks, so it shows up here as a missing picture and the loop
        // goes on to the next command.
        const auto pictures = PicturesIn(SectionBlocks(page, HeadingBlock(page, place.headings)));
        const std::string window = kPicturesFolder + PictureNameOf(command.path);
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), window), pictures.end())
            << PathText(command.path) << ": no " << window;
        if (HasAddDialog(*command.line)) {
            // The dialog's picture is named as if "Add" were one more menu level below the
            // command. A picture of the Edit dialog is allowed but not demanded.
            auto addPath = command.path;
            addPath.push_back("Add");
            const std::string add = kPicturesFolder + PictureNameOf(addPath);
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), add), pictures.end())
                << PathText(command.path) << ": no " << add;
        }
    }
    // Block 0 is the page's title; no heading stands above it, so its section is the whole page.
    const auto mainPictures = PicturesIn(SectionBlocks(Page(kMainWindowPage), 0));
    EXPECT_NE(std::find(mainPictures.begin(), mainPictures.end(), kPicturesFolder + PictureNameOf({kMainWindowCaption})),
              mainPictures.end());
}

TEST_F(ManualCoverage, EveryPictureIsNamedAfterAWindowOfTheMenu) {
    // The names a window and its table dialogs take; anything else would
    // never be filled by the screenshot tool.
    std::set<std::string> known{kPicturesFolder + PictureNameOf({kMainWindowCaption})};
    for (const CommandEntry &command : commands_)
        for (const char *dialog : {"", "Add", "Edit"}) {
            auto path = command.path;
            if (*dialog)
                path.push_back(dialog);
            known.insert(kPicturesFolder + PictureNameOf(path));
        }
    Manual manual(ManualFolder());
    // Only pages listed in the contents are looked at; a page left out of them fails in the test
    // of the folder above.
    for (const Manual::Page &page : manual.Pages())
        for (const std::string &name : PicturesIn(SectionBlocks(Page(page.file), 0)))
            EXPECT_TRUE(known.count(name)) << page.file << " shows " << name << ", which no window of the menu takes";
}

TEST_F(ManualCoverage, WindowsOpenedByKeysHaveTheirSections) {
    // These places are reached by keys or from the main window, so most of them are not covered by
    // the loop over the menu commands. An empty heading list means the page as a whole.
    const ManualPlace places[] = {
        {kKeyboardPage, {kFindCommandSection}},
        {kKeyboardPage, {kWriteJournalSection}},
        PlaceOfMenuPath({"Help", "Help"}),
        {kMainWindowPage, {}},
    };
    // 0 is a valid result, the first block of the page; only a negative number means not found.
    for (const ManualPlace &place : places)
        EXPECT_GE(HeadingBlock(Page(place.page), place.headings), 0)
            << place.page << ": " << PathText(place.headings);
}

} // namespace
