/*
 * Builds the list of manual pages from the links on the contents page, hands out rendered pages
 * and searches their text. The constructor renders the contents page in full but reads just the
 * first line of each linked page, for its title. Rendering goes through Document, whose cache is
 * shared by the constructor, the search and callers outside, so a first search renders the listed
 * pages that nobody has opened yet. Hits carry positions in those same cached documents, which
 * lets a caller place a cursor from them directly.
 */
#include "shell/help/Manual.h"

#include "shell/help/ManualLocation.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

// Characters of a paragraph shown on each side of a hit.
constexpr int kExcerptReach = 40;

std::string FileName(const std::string &directory, const std::string &file) {
    return (std::filesystem::path(directory) / file).string();
}

// Empty parts are dropped because an empty word is contained in every paragraph: "  SNMP  Trap "
// gives "snmp" and "trap".
QStringList QueryWords(const std::string &query) {
    return QString::fromStdString(query).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The cut is clamped to the paragraph, and dots mark just the sides where text was dropped. With
// 300 characters, a hit at 100 of length 5 shows 60 to 145 with dots on both sides; a hit at 10
// starts at 0 without leading dots.
std::string Excerpt(const QString &text, int at, int length) {
    const int from = std::max(0, at - kExcerptReach);
    const int to = std::min(static_cast<int>(text.size()), at + length + kExcerptReach);
    QString excerpt = text.mid(from, to - from).simplified();
    if (from > 0)
        excerpt.prepend(QStringLiteral("..."));
    if (to < text.size())
        excerpt.append(QStringLiteral("..."));
    return excerpt.toStdString();
}

// The title is the page's first line; the rest waits until the page is
// opened or searched. A page that cannot be read keeps its file name as
// its title: opening it tells why (Document raises), and the other pages
// stay usable.
std::string TitleOfPage(const std::string &path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::filesystem::path(path).filename().string();
    const QString firstLine = QString::fromUtf8(file.readLine()).trimmed();
    if (!firstLine.startsWith(QLatin1String("# ")))
        return std::filesystem::path(path).filename().string();
    return HeadingText(firstLine.mid(2)).toStdString();
}

} // namespace

QString ReadManualFile(const std::string &path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path + ": " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

std::vector<std::string> LinkedPages(const QTextDocument &contents) {
    std::vector<std::string> pages;
    for (QTextBlock block = contents.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            // The path excludes any "#section" part, so links to two sections of one page count as
            // the same page.
            const QUrl link(format.anchorHref());
            const std::string file = link.path().toStdString();
            // Pages of this folder only; other links are not pages.
            if (!link.isRelative() || !file.ends_with(kManualPageSuffix) || file.find('/') != std::string::npos)
                continue;
            if (std::find(pages.begin(), pages.end(), file) == pages.end())
                pages.push_back(file);
        }
    return pages;
}

Manual::Manual(std::string directory) : directory_(std::move(directory)) {
    QTextDocument &contents = Document(kManualContentsPage);
    pages_.push_back({kManualContentsPage, PageTitle(contents)});
    for (const std::string &file : LinkedPages(contents)) {
        // The contents page already stands first; a link to itself would list it twice.
        if (file == kManualContentsPage)
            continue;
        pages_.push_back({file, TitleOfPage(FileName(directory_, file))});
    }
}

// Defined here, where QTextDocument is a complete type, as destroying the map's unique_ptrs needs
// it.
Manual::~Manual() = default;

bool Manual::HasPage(const std::string &file) const { return FindPage(file) != nullptr; }

// The pointer stays valid as long as the manual, since pages_ changes only in the constructor.
const Manual::Page *Manual::FindPage(const std::string &file) const {
    const auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page &page) { return page.file == file; });
    return it == pages_.end() ? nullptr : &*it;
}

QTextDocument &Manual::Document(const std::string &file) {
    // This adds an empty entry before the file is read. If reading raises, the entry stays null
    // and the next call tries again.
    auto &document = documents_[file];
    if (!document)
        document = RenderManualPage(ReadManualFile(FileName(directory_, file)), PicturesIn(directory_));
    return *document;
}

ManualSearch Manual::Search(const std::string &query) {
    const QStringList words = QueryWords(query);
    ManualSearch found;
    if (words.isEmpty())
        return found;
    for (const Page &page : pages_) {
        const QTextDocument *readable = nullptr;
        try {
            readable = &Document(page.file);
        } catch (const std::runtime_error &error) {
            found.errors.push_back(error.what());
            continue;
        }
        const QTextDocument &document = *readable;
        std::vector<std::string> section;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Runs before the match test, so headings without a hit still update the section and a
            // matching heading is part of its own.
            FollowHeading(section, block);
            const QString text = block.text();
            const QString lower = text.toLower();
            if (!std::all_of(words.begin(), words.end(), [&](const QString &word) { return lower.contains(word); }))
                continue;
            // The hit marks the first word of the query, not the earliest match: "trap port" in
            // "Port of the trap" gives 12 and length 4.
            const int at = static_cast<int>(lower.indexOf(words.front()));
            const int length = static_cast<int>(words.front().size());
            found.hits.push_back({page.file, page.title, section, block.position() + at, length,
                                  Excerpt(text, at, length)});
        }
    }
    return found;
}
