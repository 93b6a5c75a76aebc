#pragma once
// Checks shared by the tests of every menu area. A transcription fault in a
// catalogue unit is a wrong depth, a lost separator, a table that starts at
// the wrong object or has one entry too many; these checks hold each area to
// the shape rules of the menu and to the catalogue line of each
// configuration command, written out once more by hand in the area's test.
// Test suites are named "Catalogue<Area>" so that `ctest -R Catalogue` runs them all.

#include "VnNML/core/VnConstraintRules.h"
#include "catalogue/CatalogueTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace catalogue_checks {

// One variable list of a configuration command as its catalogue line gives it.
struct ExpectedList {
    const char *path;              // captions from the area's top entry, joined by " > "
    const char *panel;             // "ed", or "tb" with item type letter and key count: "tb U2"
    const char *firstOid;          // first entry that has an object identifier
    int32_t count;                 // entries of the table
    const char *lastOid = nullptr; // only when the line gives one
    size_t list = 0;               // which list of the command
};

// The caption path of every line of an area, in line order.
inline std::vector<std::string> LinePaths(MenuArea area) {
    std::vector<std::string> paths;
    std::vector<std::string> stack;
    for (const MenuLine &line : area) {
        stack.resize(line.depth);
        stack.emplace_back(line.caption ? line.caption : "");
        std::string path;
        for (const std::string &caption : stack)
            path += (path.empty() ? "" : " > ") + caption;
        paths.push_back(path);
    }
    return paths;
}

// The line at `path`, or null when there is none (or more than one).
inline const MenuLine *FindLine(MenuArea area, const std::string &path) {
    const std::vector<std::string> paths = LinePaths(area);
    const MenuLine *found = nullptr;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i] != path)
            continue;
        if (found)
            return nullptr;
        found = &area[i];
    }
    return found;
}

inline int32_t EntryCount(const VnSNMPVarDesc *table) {
    int32_t count = 0;
    while (table && table[count].oid)
        ++count;
    return count;
}

inline bool HasLabel(const VnOptionList *options, const char *label) {
    return options && options->FindLabel(label) >= 0;
}

inline bool IsDottedOid(const char *oid) {
    if (!oid || !*oid || *oid == '.')
        return false;
    for (const char *p = oid; *p; ++p) {
        if (*p == '.' && (p[1] == '.' || p[1] == '\0'))
            return false;
        if (*p != '.' && (*p < '0' || *p > '9'))
            return false;
    }
    return true;
}

inline void CheckList(const ConfigList &list) {
    ASSERT_NE(list.table, nullptr);
    const int32_t count = EntryCount(list.table);
    ASSERT_GT(count, 0);
    if (list.panel == PanelKind::Editor) {
        EXPECT_EQ(list.itemType, SVT_SV);
        EXPECT_EQ(list.keyCount, 0);
        EXPECT_EQ(list.rowStatus, -1);
    } else {
        EXPECT_TRUE(list.itemType == MVT_FMV || list.itemType == MVT_UMV || list.itemType == SVT_SV);
        EXPECT_LE(list.keyCount, count);
    }
    for (int32_t i = 0; i < count; ++i) {
        const VnSNMPVarDesc &entry = list.table[i];
        SCOPED_TRACE(testing::Message() << "entry " << i << " \"" << (entry.label ? entry.label : "")
                                        << "\"");
        ASSERT_NE(entry.label, nullptr);
        EXPECT_NE(entry.syntax, 0);
        EXPECT_NE(entry.access, 0);
        // A key column without an object of its own takes its value from the
        // row instance; any other entry must name a proper object.
        if (*entry.oid == '\0') {
            EXPECT_LT(i, list.keyCount);
            EXPECT_NE(entry.access & VN_ACCESS_NOTACCESS, 0);
        } else {
            EXPECT_TRUE(IsDottedOid(entry.oid)) << entry.oid;
        }
        // Only the last key column may be indexed without a length.
        if ((entry.access & VN_ACCESS_IMPLIED) != 0) {
            EXPECT_EQ(i + 1, list.keyCount);
        }
        EXPECT_EQ(entry.getExpr, nullptr);
        EXPECT_EQ(entry.setExpr, nullptr);
    }
    if (list.rowStatus >= 0) {
        ASSERT_LT(list.rowStatus, count);
        const VnOptionList *options = list.table[list.rowStatus].options;
        EXPECT_TRUE(HasLabel(options, "createAndGo")) << "row status " << list.rowStatus;
        EXPECT_TRUE(HasLabel(options, "destroy")) << "row status " << list.rowStatus;
    }
    EXPECT_TRUE(!list.deleteOnly || list.rowStatus >= 0);
    for (const ConfigFormat &format : list.formats) {
        SCOPED_TRACE(testing::Message() << "format " << format.index << " " << format.spec);
        EXPECT_GE(format.index, 0);
        EXPECT_LT(format.index, count);
        EXPECT_NO_THROW(ParseConstraintSpec(format.spec));
        // A check is attached exactly where the constraint hands the text to one.
        EXPECT_EQ(ParseConstraintSpec(format.spec).useValidator != 0, format.check != FormatCheck::None);
    }
    for (const ConfigAccess &change : list.accessAtRunTime) {
        EXPECT_GE(change.index, 0);
        EXPECT_LT(change.index, count);
        EXPECT_NE(change.access, list.table[change.index].access) << "a change that changes nothing";
    }
}

// The shape rules every area keeps: one top-level submenu first, depths that
// never jump, submenus that hold something, and commands that name what
// they open.
inline void CheckAreaShape(MenuArea area, const char *topCaption) {
    ASSERT_FALSE(area.empty());
    EXPECT_EQ(area[0].depth, 0);
    EXPECT_STREQ(area[0].caption, topCaption);
    EXPECT_EQ(area[0].kind, MenuKind::Submenu);
    const std::vector<std::string> paths = LinePaths(area);
    for (size_t i = 0; i < area.size(); ++i) {
        const MenuLine &line = area[i];
        SCOPED_TRACE(paths[i]);
        ASSERT_NE(line.caption, nullptr);
        if (i > 0) {
            EXPECT_GE(line.depth, 1);
            EXPECT_LE(line.depth, area[i - 1].depth + 1);
            if (line.depth > area[i - 1].depth) {
                EXPECT_EQ(area[i - 1].kind, MenuKind::Submenu);
            }
        }
        const bool hasChild = i + 1 < area.size() && area[i + 1].depth > line.depth;
        EXPECT_EQ(line.config != nullptr, line.kind == MenuKind::Config);
        switch (line.kind) {
        case MenuKind::Submenu:
            EXPECT_TRUE(hasChild);
            break;
        case MenuKind::Separator:
            EXPECT_STREQ(line.caption, "-");
            break;
        case MenuKind::Special:
            break;
        case MenuKind::External:
            ASSERT_NE(line.target, nullptr);
            EXPECT_EQ(line.target[0], '/');
            EXPECT_GT(std::strlen(line.target), 1u);
            break;
        case MenuKind::Window:
            ASSERT_NE(line.target, nullptr);
            EXPECT_EQ(line.target[0], 'T');
            EXPECT_GT(std::strlen(line.target), 1u);
            break;
        case MenuKind::Config:
            ASSERT_NE(line.config, nullptr);
            ASSERT_FALSE(line.config->lists.empty());
            EXPECT_TRUE(line.config->height == 0 || line.config->height == 450);
            EXPECT_GE(line.config->timeout, 0);
            for (size_t l = 0; l < line.config->lists.size(); ++l) {
                SCOPED_TRACE(testing::Message() << "list " << l);
                CheckList(line.config->lists[l]);
                EXPECT_EQ(line.config->pages, line.config->lists[l].pageName != nullptr);
            }
            break;
        }
        if (line.kind != MenuKind::Window) {
            EXPECT_FALSE(line.ownCaption);
        }
    }
}

// Parses "ed", "tb F1", "tb U2", "tb V0" into panel, item type and key count.
inline void CheckPanel(const ConfigList &list, const std::string &panel) {
    if (panel == "ed") {
        EXPECT_EQ(list.panel, PanelKind::Editor);
        EXPECT_EQ(list.itemType, SVT_SV);
        EXPECT_EQ(list.keyCount, 0);
        return;
    }
    ASSERT_EQ(panel.size(), 5u) << panel;
    ASSERT_EQ(panel.substr(0, 3), "tb ") << panel;
    EXPECT_EQ(list.panel, PanelKind::Table);
    const char letter = panel[3];
    const uint8_t itemType = letter == 'F' ? MVT_FMV : letter == 'U' ? MVT_UMV : SVT_SV;
    EXPECT_TRUE(letter == 'F' || letter == 'U' || letter == 'V') << panel;
    EXPECT_EQ(list.itemType, itemType);
    EXPECT_EQ(list.keyCount, panel[4] - '0');
}

// Every configuration command of the area is one the expected table names,
// and each named list starts, ends and counts as its catalogue line says.
inline void CheckConfigLines(MenuArea area, std::span<const ExpectedList> expected) {
    const std::vector<std::string> paths = LinePaths(area);
    for (size_t i = 0; i < area.size(); ++i) {
        if (area[i].kind != MenuKind::Config)
            continue;
        size_t named = 0;
        for (const ExpectedList &list : expected)
            named += paths[i] == list.path ? 1 : 0;
        EXPECT_EQ(named, area[i].config ? area[i].config->lists.size() : 0u)
            << paths[i] << ": lists not in the expected table";
    }
    for (const ExpectedList &want : expected) {
        SCOPED_TRACE(want.path);
        const MenuLine *line = FindLine(area, want.path);
        ASSERT_NE(line, nullptr) << "no single line at this path";
        ASSERT_EQ(line->kind, MenuKind::Config);
        ASSERT_LT(want.list, line->config->lists.size());
        const ConfigList &list = line->config->lists[want.list];
        CheckPanel(list, want.panel);
        const int32_t count = EntryCount(list.table);
        EXPECT_EQ(count, want.count);
        const VnSNMPVarDesc *first = list.table;
        while (first->oid && *first->oid == '\0')
            ++first;
        ASSERT_NE(first->oid, nullptr) << "no entry with an object";
        EXPECT_STREQ(first->oid, want.firstOid);
        if (want.lastOid && count > 0) {
            EXPECT_STREQ(list.table[count - 1].oid, want.lastOid);
        }
    }
}

// Commands of each kind, for a quick look at an area's size.
inline int CountKind(MenuArea area, MenuKind kind) {
    int count = 0;
    for (const MenuLine &line : area)
        count += line.kind == kind ? 1 : 0;
    return count;
}

} // namespace catalogue_checks
