// Pages of the manual as the help window reads them: pictures, headings,
// the contents' page list and the search.
#include "shell/help/Manual.h"
#include "shell/help/ManualPage.h"
#include "tests/support/TempDir.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// In a QTextDocument a picture is a text fragment whose character format is an image format, so
// walking the blocks and their fragments gives the pictures in page order, with the name and size
// they are laid out with.
std::vector<QTextImageFormat> PicturesOf(const QTextDocument &page) {
    std::vector<QTextImageFormat> pictures;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictures.push_back(it.fragment().charFormat().toImageFormat());
    return pictures;
}

// One entry per block, blank blocks included, so a check on the number of texts also notices an
// empty paragraph left in the page.
std::vector<std::string> BlockTexts(const QTextDocument &page) {
    std::vector<std::string> texts;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        texts.push_back(block.text().toStdString());
    return texts;
}

// The folders above the picture are created first, because QImage::save does not create them.
// ASSERT_TRUE returns from this helper only: a failed save is recorded as a failure, but the
// calling test runs on.
void SavePicture(const TempDir &folder, const std::string &name, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(folder.File(name)).parent_path());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.File(name)), "PNG"));
}

TEST(ManualPage, MissingPicturesAreLeftOutAndThePageStillReads) {
    TempDir manual;
    SavePicture(manual, "pictures/here.png", 20, 10);
    SavePicture(manual, "outside.png", 20, 10);
    const auto page = RenderManualPage(QStringLiteral("# Page\n\n"
                                                      "Before.\n\n"
                                                      "![shown](pictures/here.png)\n\n"
                                                      "Text with an inline ![gone](pictures/gone.png) picture.\n\n"
                                                      "![gone alone](pictures/gone-too.png)\n\n"
                                                      "![not the manual's](../outside.png)\n\n"
                                                      "After.\n"),
                                       PicturesIn(manual.str()));
    // The page names four pictures; one is left in the rendered document.
    const auto pictures = PicturesOf(*page);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name(), QStringLiteral("pictures/here.png"));
    // The page carries the picture itself as a resource, under the same relative name the Markdown
    // uses; 20 by 10 is the size saved above.
    const QImage shown = page->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pictures/here.png"))).value<QImage>();
    EXPECT_EQ(shown.size(), QSize(20, 10));
    // The text around the missing pictures stays; no empty paragraph is
    // left where a picture stood alone.
    const auto texts = BlockTexts(*page);
    // The Markdown has seven blocks. The two paragraphs that held nothing but a missing picture
    // are gone, which leaves five.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Page");
    EXPECT_EQ(texts[1], "Before.");
    // A picture takes up one object replacement character in its block's text, so a paragraph
    // holding only a picture reads as that single character.
    EXPECT_EQ(QString::fromStdString(texts[2]), QString(QChar::ObjectReplacementCharacter));
    // Two blanks stand here: the one before the removed picture and the one after it both stay.
    EXPECT_EQ(texts[3], "Text with an inline  picture.");
    EXPECT_EQ(texts[4], "After.");
}

TEST(ManualPage, WidePicturesAreShownScaledDown) {
    // The loader is a plain callback from name to image, so this test needs no folder. It ignores
    // the name and answers with a generated picture.
    const auto page = RenderManualPage(QStringLiteral("![wide](pictures/wide.png)\n"), [](const QString &) {
        // Twice the limit in width means scaling by one half: 300 pixels of height become 150.
        // Written in terms of kMaxPictureWidth, the expectation holds for whatever value the limit
        // has.
        QImage wide(2 * kMaxPictureWidth, 300, QImage::Format_RGB32);
        wide.fill(Qt::gray);
        return wide;
    });
    const auto pictures = PicturesOf(*page);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width(), kMaxPictureWidth);
    EXPECT_EQ(pictures[0].height(), 150);
}

// One page with three headings called "Port Table", at two depths and under different parents.
// Each is followed by a text of its own, and that text tells which of the headings a lookup has
// found.
class ManualHeadings : public ::testing::Test {
protected:
    // Blocks are numbered from 0 for the title: "LLDP" is 1, the first "Port Table" 3 with "text
    // A" at 4, the second 6 with "text B" at 7, the third 9 with "text C" at 10. The empty loader
    // is enough because the page has no pictures.
    std::unique_ptr<QTextDocument> page_ = RenderManualPage(QStringLiteral("# Layer 2\n\n"
                                                                           "## LLDP\n\n"
                                                                           "### LLDP System Data\n\n"
                                                                           "#### Port Table\n\n"
                                                                           "text A\n\n"
                                                                           "### Remote System Data\n\n"
                                                                           "#### Port Table\n\n"
                                                                           "text B\n\n"
                                                                           "## Port Management\n\n"
                                                                           "### Port Table\n\n"
                                                                           "text C\n"),
                                                            {});

    // For a heading that was not found, -1, this reads block 0 and gives "Layer 2". That equals
    // none of the expected texts, so a failed lookup cannot pass by accident.
    std::string TextAfter(int headingBlock) const {
        return page_->findBlockByNumber(headingBlock + 1).text().toStdString();
    }
};

TEST_F(ManualHeadings, PathsFindTheirOwnSectionAmongSameNamedOnes) {
    EXPECT_EQ(TextAfter(HeadingBlock(*page_, {"LLDP", "LLDP System Data", "Port Table"})), "text A");
    EXPECT_EQ(TextAfter(HeadingBlock(*page_, {"LLDP", "Remote System Data", "Port Table"})), "text B");
    EXPECT_EQ(TextAfter(HeadingBlock(*page_, {"Port Management", "Port Table"})), "text C");
    // Captions as the menu holds them: trailing blanks, line breaks.
    EXPECT_EQ(TextAfter(HeadingBlock(*page_, {"LLDP ", "Remote System\nData", "Port Table"})), "text B");
    // An empty path means the page as a whole and gives its first block, not the -1 of a failed
    // lookup.
    EXPECT_EQ(HeadingBlock(*page_, {}), 0);
}

// A path must name each level below the page title. In turn: a level left out, a section that
// belongs to another parent, a heading without its parents, and a path that goes deeper than the
// headings do.
TEST_F(ManualHeadings, PathsThatSkipOrLeaveTheirSectionAreNotFound) {
    EXPECT_EQ(HeadingBlock(*page_, {"LLDP", "Port Table"}), -1);
    EXPECT_EQ(HeadingBlock(*page_, {"Port Management", "Remote System Data"}), -1);
    EXPECT_EQ(HeadingBlock(*page_, {"Port Table"}), -1);
    EXPECT_EQ(HeadingBlock(*page_, {"LLDP", "Remote System Data", "Port Table", "More"}), -1);
}

TEST_F(ManualHeadings, SectionOfABlockIsItsHeadingPath) {
    // One past the heading is the paragraph below it, so SectionOf has to look back from ordinary
    // text to the headings above. It is the reverse of HeadingBlock and gives the same path back.
    const int textB = HeadingBlock(*page_, {"LLDP", "Remote System Data", "Port Table"}) + 1;
    EXPECT_EQ(SectionOf(*page_, textB), (std::vector<std::string>{"LLDP", "Remote System Data", "Port Table"}));
    const int textC = HeadingBlock(*page_, {"Port Management", "Port Table"}) + 1;
    EXPECT_EQ(SectionOf(*page_, textC), (std::vector<std::string>{"Port Management", "Port Table"}));
    // The title is not part of a section path, so the title's own block has an empty one;
    // PageTitle is the way to get it.
    EXPECT_EQ(SectionOf(*page_, 0), std::vector<std::string>{});
    EXPECT_EQ(PageTitle(*page_), "Layer 2");
}

// A small manual in a folder of its own.
class SmallManual : public ::testing::Test {
protected:
    // Runs before each test on a fresh folder, so a test may overwrite or remove these files
    // without touching the others.
    void SetUp() override {
        // The contents page links vlan.md twice and also links targets that are not pages beside
        // it: a parent folder, a web address, a subfolder and a picture.
        folder_.Write("index.md", "# Contents\n\n"
                                  "- [VLAN](vlan.md)\n"
                                  "- [Layer 2](layer-2.md) and [VLAN again](vlan.md)\n"
                                  "- [outside](../other/page.md), [web](http://example.org/x.md), "
                                  "[sub](sub/page.md), [picture](pictures/a.png)\n");
        folder_.Write("vlan.md", "# VLAN\n\n"
                                 "## 802.1Q VLAN\n\n"
                                 "### Static Table\n\n"
                                 "The VLANs: Add creates a static VLAN.\n");
        folder_.Write("layer-2.md", "# Layer 2\n\n"
                                    "## Port Management\n\n"
                                    "### Trunk VLAN Table\n\n"
                                    "For each port: whether VLAN trunking is on.\n");
    }
    TempDir folder_;
};

TEST_F(SmallManual, PagesAreTheContentsThenItsLinksInOrder) {
    Manual manual(folder_.str());
    // The contents page itself plus two linked pages. The second link to vlan.md adds nothing, and
    // the four targets on the last line of the list are left out.
    ASSERT_EQ(manual.Pages().size(), 3u);
    EXPECT_EQ(manual.Pages()[0].file, "index.md");
    EXPECT_EQ(manual.Pages()[0].title, "Contents");
    EXPECT_EQ(manual.Pages()[1].file, "vlan.md");
    EXPECT_EQ(manual.Pages()[1].title, "VLAN");
    EXPECT_EQ(manual.Pages()[2].file, "layer-2.md");
    EXPECT_EQ(manual.Pages()[2].title, "Layer 2");
}

TEST_F(SmallManual, SearchFindsEveryPlaceWithAllWordsInPageOrder) {
    Manual manual(folder_.str());
    // Only the paragraph holds both words; the headings hold one each.
    const auto hits = manual.Search("vlan STATIC").hits;
    // Case does not count, and all words must stand in the same block: "802.1Q VLAN" lacks
    // "static" and "Static Table" lacks "vlan".
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].page, "vlan.md");
    EXPECT_EQ(hits[0].section, (std::vector<std::string>{"802.1Q VLAN", "Static Table"}));
    EXPECT_EQ(hits[0].excerpt, "The VLANs: Add creates a static VLAN.");
    // The hit points at the first word in the page the window shows.
    QTextCursor cursor(&manual.Document(hits[0].page));
    cursor.setPosition(hits[0].position);
    cursor.setPosition(hits[0].position + hits[0].length, QTextCursor::KeepAnchor);
    // The match covers the four letters searched for, although the page has "VLANs" there: a word
    // is also found inside a longer one.
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("VLAN"));

    // Every place, page by page in the contents' order.
    std::vector<std::string> pages;
    for (const ManualHit &hit : manual.Search("vlan").hits)
        pages.push_back(hit.page);
    // A block counts once however often it holds the word. The two list items give index.md two
    // hits; the title, the heading and the paragraph, which has the word twice, give vlan.md
    // three; a heading and a paragraph give layer-2.md two.
    EXPECT_EQ(pages, (std::vector<std::string>{"index.md", "index.md", "vlan.md", "vlan.md", "vlan.md", "layer-2.md",
                                               "layer-2.md"}));

    const auto trunk = manual.Search("trunking").hits;
    ASSERT_EQ(trunk.size(), 1u);
    EXPECT_EQ(trunk[0].pageTitle, "Layer 2");
    EXPECT_EQ(trunk[0].section, (std::vector<std::string>{"Port Management", "Trunk VLAN Table"}));

    EXPECT_TRUE(manual.Search("vlan spanning").hits.empty());
    // A search of blanks has no words and finds nothing, rather than every block.
    EXPECT_TRUE(manual.Search("   ").hits.empty());
}

TEST_F(SmallManual, UnreadablePagesSayWhichAndWhyWhenOpened) {
    // The contents are replaced before the Manual is built, since its constructor reads them.
    folder_.Write("index.md", "# Contents\n\n[VLAN](vlan.md), [gone](gone.md)\n");
    Manual manual(folder_.str());
    ASSERT_EQ(manual.Pages().size(), 3u);
    // Without a file there is no heading to take the title from, so the file name stands in, not
    // the link's text "gone".
    EXPECT_EQ(manual.Pages()[2].title, "gone.md");
    try {
        manual.Document("gone.md");
        FAIL() << "a missing page was opened";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find(folder_.File("gone.md")), std::string::npos) << error.what();
    }
    // The other pages stay searchable; the search says which it could not read.
    const ManualSearch found = manual.Search("static");
    // The heading "Static Table" and the paragraph below it, both in vlan.md.
    EXPECT_EQ(found.hits.size(), 2u);
    ASSERT_EQ(found.errors.size(), 1u);
    EXPECT_NE(found.errors[0].find("gone.md"), std::string::npos);
    std::filesystem::remove(folder_.File("index.md"));
    // A missing linked page leaves the manual usable, but without its contents page no Manual can
    // be constructed.
    EXPECT_THROW(Manual{folder_.str()}, std::runtime_error);
}

} // namespace
