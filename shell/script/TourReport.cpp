/*
 * Audits each window handed to it, prints the findings at once and keeps them for a summary page.
 * Visit appends one Entry per window; the counters and WriteIndex work from those entries alone,
 * so they need no window to be open any more. An empty picture folder turns off both the
 * screenshots and the page. WriteIndex belongs after the last Visit, since it writes just what has
 * been collected by then.
 */
#include "shell/script/TourReport.h"

#include "platform/Automation.h"
#include "platform/Form.h"
#include "platform/TextFit.h"

#include <QDir>
#include <QString>

#include <fstream>
#include <map>
#include <ostream>

namespace {

// Double quotes are escaped too, so the result can stand inside the page's attributes as well as
// in its text.
std::string Html(const std::string &text) { return QString::fromLatin1(text.c_str()).toHtmlEscaped().toStdString(); }

} // namespace

// The stream is held by reference and must outlive the report. mkpath also creates missing parent
// folders and accepts a folder that already exists.
TourReport::TourReport(std::ostream &out, std::string pictureDir) : out_(out), pictureDir_(std::move(pictureDir)) {
    if (!pictureDir_.empty())
        QDir().mkpath(QString::fromStdString(pictureDir_));
}

void TourReport::Visit(const TourPath &path, TForm &window) {
    Entry entry{path, window.Caption(), {}, AuditLayout(window)};
    const std::string where = TourPathText(path);
    out_ << "window " << where;
    if (const int changes = text_fit::FitChanges(window))
        out_ << " (the fit changed " << changes << " controls)";
    out_ << std::endl;
    for (const LayoutProblem &problem : entry.problems)
        out_ << "layout " << where << ": " << problem.control << ": " << problem.what << std::endl;
    if (!pictureDir_.empty()) {
        // A picture that cannot be written is reported on the stream and the visit goes on; it
        // does not count in Problems().
        entry.picture = TourPictureName(path);
        if (!SaveScreenshot(window, pictureDir_ + "/" + entry.picture))
            out_ << "picture " << where << ": cannot write " << entry.picture << std::endl;
    }
    entries_.push_back(std::move(entry));
}

int TourReport::Problems() const {
    int count = 0;
    for (const Entry &entry : entries_)
        count += static_cast<int>(entry.problems.size());
    return count;
}

// Counts a window once however many problems it has: entries with 0, 2 and 3 problems give 2 here
// and 5 from Problems().
int TourReport::WindowsWithProblems() const {
    int count = 0;
    for (const Entry &entry : entries_)
        count += entry.problems.empty() ? 0 : 1;
    return count;
}

void TourReport::WriteIndex(const std::vector<std::string> &missed) const {
    if (pictureDir_.empty())
        return;
    // Menu order: the first window of an area places the area.
    std::vector<std::string> areas;
    // Sorted by name, hence the separate list for the order. The pointers stay valid because
    // nothing is added to entries_ while the page is written.
    std::map<std::string, std::vector<const Entry *>> byArea;
    for (const Entry &entry : entries_) {
        const std::string area = entry.path.empty() ? "Main Window" : entry.path.front();
        // Must come before byArea[area] below, which creates the key; after it the area would look
        // known and get no heading.
        if (!byArea.count(area))
            areas.push_back(area);
        byArea[area].push_back(&entry);
    }
    std::ofstream page(pictureDir_ + "/index.html", std::ios::binary);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"iso-8859-1\"><title>Windows of the module</title>\n"
            "<style>body{font-family:sans-serif;margin:1em}figure{display:inline-block;vertical-align:top;"
            "margin:0 1em 1.5em 0}figcaption{font-size:90%;max-width:640px}img{border:1px solid #999;"
            "max-width:640px}.problem{color:#a00}nav a{margin-right:1em}</style></head><body>\n"
         << "<h1>Windows of the module</h1>\n<p>" << entries_.size() << " windows and dialogs, " << Problems()
         << " layout problems.</p>\n<nav>";
    for (const std::string &area : areas)
        page << "<a href=\"#" << Html(TourPictureName({area})) << "\">" << Html(area) << "</a>";
    page << "</nav>\n";
    for (const std::string &area : areas) {
        // The id is built by the same expression as the link in the nav above; change both
        // together or the links lead nowhere.
        page << "<h2 id=\"" << Html(TourPictureName({area})) << "\">" << Html(area) << "</h2>\n";
        for (const Entry *entry : byArea[area]) {
            page << "<figure><a href=\"" << Html(entry->picture) << "\"><img src=\"" << Html(entry->picture)
                 << "\" alt=\"" << Html(entry->caption) << "\"></a><figcaption>" << Html(TourPathText(entry->path));
            for (const LayoutProblem &problem : entry->problems)
                page << "<br><span class=\"problem\">" << Html(problem.control + ": " + problem.what) << "</span>";
            page << "</figcaption></figure>\n";
        }
    }
    if (!missed.empty()) {
        page << "<h2>Not shown</h2>\n<ul>";
        for (const std::string &line : missed)
            page << "<li>" << Html(line) << "</li>";
        page << "</ul>\n";
    }
    page << "</body></html>\n";
}
