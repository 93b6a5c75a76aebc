#pragma once
// What the tour finds in each window: its layout problems and, when asked,
// its picture, and an index page that shows the pictures by menu.

#include "platform/LayoutAudit.h"
#include "shell/script/WindowTour.h"

#include <iosfwd>
#include <string>
#include <vector>

class TForm;

class TourReport {
public:
    // `pictureDir` empty: no pictures. Each window visited is printed to
    // `out` ("window PATH"), each problem after it ("layout PATH: ...").
    TourReport(std::ostream &out, std::string pictureDir);

    void Visit(const TourPath &path, TForm &window);
    // index.html in the picture folder: the pictures grouped by the first
    // caption of their path, each with its path and its problems.
    void WriteIndex(const std::vector<std::string> &missed) const;

    int Windows() const { return static_cast<int>(entries_.size()); }
    int Problems() const;
    int WindowsWithProblems() const;

private:
    struct Entry {
        TourPath path;
        std::string caption;
        std::string picture;
        std::vector<LayoutProblem> problems;
    };
    std::ostream &out_;
    std::string pictureDir_;
    std::vector<Entry> entries_;
};
