#pragma once
// Places in the manual: a page and, on it, a path of headings. The manual
// is laid out like the menu, so a window's place follows from the menu path
// that opened it:
//   - a top-level menu has a page of its own, named after its caption
//     ("Layer 2" -> layer-2.md) and headed by that caption;
//   - below it, each submenu and command is a heading one level deeper than
//     its menu ("ACL" a level-2 heading, "IP Rule" under it a level-3 one);
//   - a command at the top of the menu ("Refresh") and the main window
//     itself are described on the main window's page.
// Windows the shell opens carry their place, so F1 in any of them (or in a
// dialog it opened) finds it.

#include <string>
#include <vector>

class QWidget;
class TForm;
struct MenuLine;

inline constexpr const char *kMainWindowPage = "main-window.md";
inline constexpr const char *kKeyboardPage = "keyboard.md";
// Sections of the keyboard page for the windows that keys open.
inline constexpr const char *kFindCommandSection = "Find Command (Ctrl+K)";
inline constexpr const char *kWriteJournalSection = "Write Journal (Ctrl+J)";

struct ManualPlace {
    std::string page;                  // file name in the manual's folder
    std::vector<std::string> headings; // from level 2 down; empty: the page's top

    bool operator==(const ManualPlace &) const = default;
};

// The page of a top-level menu: its caption's slug and ".md".
std::string PageOfMenu(const std::string &topLevelCaption);

// The place of a menu path (captions as the menu shows them, on one line).
ManualPlace PlaceOfMenuPath(const std::vector<std::string> &menuPath);

// The place of a command of the module's menu (catalogue/Catalogue.h); the
// main window's page for a line that is not in the menu.
ManualPlace PlaceOfCommand(const MenuLine &line);

// Marks a window with its place in the manual.
void SetHelpPlace(QWidget &window, const ManualPlace &place);
// The place a window was marked with; an empty page when it was not.
ManualPlace HelpPlaceMark(const QWidget &window);

// The place F1 in `window` opens: its own mark, else that of its owners,
// else that of the modal window it was opened above (a dialog without an
// owner); else the main window's page.
ManualPlace HelpPlaceOf(const TForm &window);
