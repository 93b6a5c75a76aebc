#pragma once
// A page of the manual as the help window shows it: the Markdown rendered
// into a text document, its pictures loaded, and the headings that places
// (ManualPlaces.h) point at.

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTextBlock;
class QTextDocument;

// Gives the picture a page names ("pictures/x.png"), or a null image when
// there is none.
using PictureLoader = std::function<QImage(const QString &name)>;

// Pictures wider than this are shown scaled down to it, so a large window's
// picture does not push the text aside.
inline constexpr int kMaxPictureWidth = 640;

// Renders a page. Pictures the loader gives become the document's own
// resources; a picture it cannot give is left out, and so is the paragraph
// it stood in alone: the pictures come from the screenshot tool, which may
// not have run, and a page without them still reads well.
std::unique_ptr<QTextDocument> RenderManualPage(const QString &markdown, const PictureLoader &pictures);

// The loader of the manual in `directory`: picture names are relative to it.
PictureLoader PicturesIn(const std::string &directory);

// The text of a heading as the manual and the menu compare: blanks and
// line breaks run together, no outer blanks.
QString HeadingText(const QString &text);

// The block number of the heading at `headings` (the first a level-2
// heading, the next a level-3 heading within its section, ...); 0 for an
// empty path; -1 when the page has no such heading.
int HeadingBlock(const QTextDocument &page, const std::vector<std::string> &headings);

// Keeps `section` (headings from level 2 down) up to date while a walk
// over the page's blocks passes `block`.
void FollowHeading(std::vector<std::string> &section, const QTextBlock &block);

// The headings (from level 2 down) of the section that holds block `number`.
std::vector<std::string> SectionOf(const QTextDocument &page, int number);

// The text of the page's first level-1 heading; "" when it has none.
std::string PageTitle(const QTextDocument &page);
