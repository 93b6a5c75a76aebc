#pragma once
// A command's settings written back in the words of its catalogue line: the
// kind and window class of a window command, and for a configuration command
// the part after its variable lists ("rs 4; 1 \"%i{n1x5}\"; h 450; title ...").
// An area's test holds those line tails copied verbatim, so every row status,
// constraint, flag and title of the transcription is compared with the text
// it was read from, in whatever order the catalogue names them.

#include "tests/catalogue/CatalogueChecks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace catalogue_line_text {

// One command line: its caption path and what follows its lists.
struct ExpectedTail {
    const char *path;
    const char *tail;
};

inline std::string Quoted(const char *text) { return std::string("\"") + text + "\""; }

// The items of a configuration command, each as the catalogue writes it.
inline std::vector<std::string> ConfigItems(const MenuLine &line) {
    const ConfigCommand &command = *line.config;
    std::vector<std::string> items;
    std::string rowStatus;
    std::string formats;
    bool deleteOnly = false;
    for (const ConfigList &list : command.lists) {
        if (list.rowStatus >= 0)
            rowStatus += (rowStatus.empty() ? "rs " : ", ") + std::to_string(list.rowStatus);
        deleteOnly = deleteOnly || list.deleteOnly;
        for (const ConfigFormat &format : list.formats) {
            formats +=
                (formats.empty() ? "" : ", ") + std::to_string(format.index) + " " + Quoted(format.spec);
            if (format.check == FormatCheck::RecoveryTime)
                formats += " recovery-time check";
        }
        for (const ConfigAccess &change : list.accessAtRunTime)
            items.push_back(std::to_string(change.index) + " access " + std::to_string(change.access) +
                            " before use");
    }
    if (!rowStatus.empty())
        items.push_back(rowStatus);
    if (deleteOnly)
        items.emplace_back("delete only");
    if (!formats.empty())
        items.push_back(formats);
    if (command.height)
        items.push_back("h " + std::to_string(command.height));
    if (command.timeout)
        items.push_back("t " + std::to_string(command.timeout));
    if (command.v2c)
        items.emplace_back("v2c");
    if (command.pages)
        items.emplace_back("pages");
    if (command.hooks != TableHooks::None)
        items.emplace_back("hooks");
    if (command.noEdit)
        items.emplace_back("no edit");
    if (command.noEditButton)
        items.emplace_back("no edit button");
    if (line.title)
        items.push_back("title " + Quoted(line.title));
    return items;
}

inline std::vector<std::string> SplitItems(const std::string &tail) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < tail.size()) {
        const size_t end = tail.find("; ", start);
        items.push_back(tail.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return items;
}

// The line's tail in catalogue words; configuration items come back sorted,
// since only their presence counts.
inline std::string RenderTail(const MenuLine &line) {
    switch (line.kind) {
    case MenuKind::Special:
        return "S";
    case MenuKind::External:
        return std::string("E ") + Quoted(line.target);
    case MenuKind::Window: {
        std::string text = std::string("W `") + line.target + "`";
        if (line.title)
            text += " title " + Quoted(line.title);
        if (line.ownCaption)
            text += " own caption";
        return text;
    }
    case MenuKind::Config: {
        std::vector<std::string> items = ConfigItems(line);
        std::sort(items.begin(), items.end());
        std::string text;
        for (const std::string &item : items)
            text += (text.empty() ? "" : "; ") + item;
        return text;
    }
    case MenuKind::Submenu:
    case MenuKind::Separator:
        break;
    }
    return {};
}

inline std::string SortedTail(const ExpectedTail &expected, MenuKind kind) {
    if (kind != MenuKind::Config)
        return expected.tail;
    std::vector<std::string> items = SplitItems(expected.tail);
    std::sort(items.begin(), items.end());
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : "; ") + item;
    return text;
}

// Every command of the area is named once in `expected`, and each renders
// back to its tail.
inline void CheckCommandTails(MenuArea area, std::span<const ExpectedTail> expected) {
    const std::vector<std::string> paths = catalogue_checks::LinePaths(area);
    for (size_t i = 0; i < area.size(); ++i) {
        if (area[i].kind == MenuKind::Submenu || area[i].kind == MenuKind::Separator)
            continue;
        const auto named = std::count_if(expected.begin(), expected.end(),
                                         [&](const ExpectedTail &tail) { return paths[i] == tail.path; });
        EXPECT_EQ(named, 1) << paths[i] << ": command not in the expected tails";
    }
    for (const ExpectedTail &want : expected) {
        SCOPED_TRACE(want.path);
        const MenuLine *line = catalogue_checks::FindLine(area, want.path);
        ASSERT_NE(line, nullptr) << "no single line at this path";
        EXPECT_EQ(RenderTail(*line), SortedTail(want, line->kind));
    }
}

} // namespace catalogue_line_text
