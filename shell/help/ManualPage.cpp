#include "shell/help/ManualPage.h"

#include <QDir>
#include <QTextBlock>
#include <QTextList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace {

// Headings below the page's own title start here.
constexpr int kFirstSectionLevel = 2;

struct PictureSpan {
    int position;
    int length;
    QString name;
};

void ScaleDownWide(QTextDocument &page, const PictureSpan &span, const QImage &picture) {
    if (picture.width() <= kMaxPictureWidth)
        return;
    QTextCursor cursor(&page);
    cursor.setPosition(span.position);
    cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
    QTextImageFormat format = cursor.charFormat().toImageFormat();
    format.setWidth(kMaxPictureWidth);
    format.setHeight(static_cast<qreal>(picture.height()) * kMaxPictureWidth / picture.width());
    cursor.setCharFormat(format);
}

void LeaveOut(QTextDocument &page, const PictureSpan &span) {
    QTextCursor cursor(&page);
    cursor.setPosition(span.position);
    cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // The paragraph held only the picture: it goes too (joined to the one
    // before it), or an empty line would stand where the picture was.
    const QTextBlock block = cursor.block();
    if (block.text().trimmed().isEmpty() && block.previous().isValid()) {
        cursor.setPosition(block.position());
        cursor.deletePreviousChar();
    }
}

// Room around paragraphs and headings, in pixels: the Markdown reader sets
// none, and a page of a hundred sections reads as one block without it.
constexpr qreal kParagraphSpace = 6;
constexpr qreal kListItemSpace = 2;
constexpr qreal kHeadingSpaceAbove = 10;

void SpaceBlocks(QTextDocument &page) {
    QTextCursor cursor(&page);
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format;
        if (block.blockFormat().headingLevel() > 0) {
            format.setTopMargin(kHeadingSpaceAbove);
            format.setBottomMargin(kListItemSpace);
        } else {
            format.setBottomMargin(block.textList() ? kListItemSpace : kParagraphSpace);
        }
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(format);
    }
}

} // namespace

std::unique_ptr<QTextDocument> RenderManualPage(const QString &markdown, const PictureLoader &pictures) {
    auto page = std::make_unique<QTextDocument>();
    page->setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Gathered first: changing a fragment's format while walking the
    // fragments would move the walk.
    std::vector<PictureSpan> spans;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                spans.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat().name()});
        }
    // From the end, so the positions still to come stay true.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        const QImage picture = pictures ? pictures(it->name) : QImage();
        if (picture.isNull()) {
            LeaveOut(*page, *it);
            continue;
        }
        page->addResource(QTextDocument::ImageResource, QUrl(it->name), picture);
        ScaleDownWide(*page, *it, picture);
    }
    SpaceBlocks(*page);
    return page;
}

PictureLoader PicturesIn(const std::string &directory) {
    const QDir folder(QString::fromStdString(directory));
    return [folder](const QString &name) {
        // Only pictures inside the manual's folder: a page cannot reach out.
        const QString path = QDir::cleanPath(folder.filePath(name));
        if (QUrl(name).isRelative() && path.startsWith(folder.absolutePath() + QLatin1Char('/')))
            return QImage(path);
        return QImage();
    };
}

QString HeadingText(const QString &text) { return text.simplified(); }

int HeadingBlock(const QTextDocument &page, const std::vector<std::string> &headings) {
    if (headings.empty())
        return 0;
    // `matched` headings of the path are open sections around this block.
    std::size_t matched = 0;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        // A heading closes the sections at its level and below.
        const int open = std::max(0, level - kFirstSectionLevel);
        matched = std::min(matched, static_cast<std::size_t>(open));
        if (level == kFirstSectionLevel + static_cast<int>(matched) &&
            HeadingText(block.text()) == HeadingText(QString::fromStdString(headings[matched]))) {
            if (++matched == headings.size())
                return block.blockNumber();
        }
    }
    return -1;
}

void FollowHeading(std::vector<std::string> &section, const QTextBlock &block) {
    const int level = block.blockFormat().headingLevel();
    if (level < kFirstSectionLevel)
        return;
    section.resize(std::min(section.size(), static_cast<std::size_t>(level - kFirstSectionLevel)));
    section.push_back(HeadingText(block.text()).toStdString());
}

std::vector<std::string> SectionOf(const QTextDocument &page, int number) {
    std::vector<std::string> section;
    for (QTextBlock block = page.begin(); block.isValid() && block.blockNumber() <= number; block = block.next())
        FollowHeading(section, block);
    return section;
}

std::string PageTitle(const QTextDocument &page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            return HeadingText(block.text()).toStdString();
    return {};
}
