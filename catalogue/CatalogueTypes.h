#pragma once
// The feature menu as data: one line per menu entry, in menu order, with its
// depth, caption and kind, and for configuration-window commands the variable
// lists and settings the generic window is built from. Every menu area keeps
// its lines, descriptor tables and option lists in one unit of its own; one
// generic path turns a line into a window.
//
// This layer holds data only (descriptor tables, option lists) and never a
// window, so the simulated switch can serve the same objects.

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnOptionList.h"
#include "VnNML/core/VnSNMPVarList.h"

#include <cstdint>
#include <span>

enum class MenuKind : uint8_t {
    Submenu,   // entries follow one level deeper
    Separator, // a line of three dashes
    Special,   // "Reboot", "Help", "Refresh", "About"
    External,  // starts an external MIB tool; `target` is the tool argument
    Window,    // opens a dedicated window class; `target` is its class name
    Config,    // opens a generated configuration window; see `config`
};

enum class PanelKind : uint8_t { Editor, Table };

// Checks of an edit's text that a constraint spec hands to a routine of the
// window (its 'Z' option): the catalogue names the check, the window path
// attaches the routine of that name as the edit's validator.
enum class FormatCheck : uint8_t {
    None,
    RecoveryTime, // 0, or 60 to 1000000 seconds
};

// An input constraint attached to the edit of entry `index` of a list.
struct ConfigFormat {
    int32_t index;
    const char *spec;
    FormatCheck check = FormatCheck::None;
};

// The access (VnAccess bits) that entry `index` of a list takes before the
// window uses the list, in place of its descriptor's.
struct ConfigAccess {
    int32_t index;
    int32_t access;
};

// One variable list of a configuration window.
struct ConfigList {
    PanelKind panel = PanelKind::Editor;
    uint8_t itemType = SVT_SV;
    int32_t keyCount = 0;
    const VnSNMPVarDesc *table = nullptr; // ended by a null oid
    // Table panels: index of the row-status entry, or -1 when rows cannot be
    // added or deleted; `deleteOnly` when rows can be deleted but not added.
    int32_t rowStatus = -1;
    bool deleteOnly = false;
    std::span<const ConfigFormat> formats = {};
    const char *pageName = nullptr; // windows of pages only
    std::span<const ConfigAccess> accessAtRunTime = {};
};

// The access entry `index` of the list has while its window uses it: the
// run-time change the list names for it, else its descriptor's.
inline int32_t AccessInUse(const ConfigList &list, int32_t index) {
    for (const ConfigAccess &change : list.accessAtRunTime)
        if (change.index == index)
            return change.access;
    return list.table[index].access;
}

// Before-add / after-add closures that some table panels replace.
enum class TableHooks : uint8_t { None, NetTable, ComponentTable };

struct ConfigCommand {
    std::span<const ConfigList> lists;
    int32_t height = 0;       // 0: the window's own height; else its outer height, 450
    int32_t timeout = 0;      // hundredths of a second; 0: the default
    bool v2c = false;         // the SNMPv1 upgrade while the window is open
    bool pages = false;       // each list on a named page of its own
    TableHooks hooks = TableHooks::None;
    bool noEdit = false;      // no "Edit" button, double click does nothing
    bool noEditButton = false; // only the "Edit" button is hidden
    const char *caption = nullptr; // window caption prefix when it is not the title
};

struct MenuLine {
    uint8_t depth = 0; // 0 for top-level entries
    const char *caption = nullptr; // exactly as the menu shows it; "\n" is a line break
    MenuKind kind = MenuKind::Submenu;
    const char *target = nullptr;  // tool argument (External) or class name (Window)
    const char *title = nullptr;   // featureTitle when it differs from the caption
    const ConfigCommand *config = nullptr; // Config only
    bool ownCaption = false;       // Window: keeps the caption of its own form
};

// The lines of one menu area (a top-level entry and everything below it).
using MenuArea = std::span<const MenuLine>;
