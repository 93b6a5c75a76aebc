#pragma once
// "Find Command": Ctrl+K in the main window opens a small search window that
// finds any menu command by part of its caption or menu path and opens it
// exactly as choosing it in the menu would. The menu stays as it is; the
// commands come from the catalogue the menu is built from.
//
// Ranking (RankCommands), for a query split into words at blanks and ">":
//   - every word must occur in the command's menu path, ignoring case;
//   - then, best first: the caption begins with the query; every word
//     begins a word of the caption; every word begins a word of the path;
//     the words only occur somewhere inside the path;
//   - within a tier, fewer menu levels first, then the shorter path text,
//     then menu order.
// An empty query lists every command in menu order.

#include "catalogue/CatalogueTypes.h"
#include "platform/Form.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TEdit;
class TLabel;
class TListView;
class TMenuItem;

// One command of the menu as the finder shows it.
struct CommandEntry {
    const MenuLine *line = nullptr;
    // Captions from the top-level menu down to the command, as the menu
    // shows them on one line: line breaks as blanks, outer blanks trimmed.
    std::vector<std::string> path;
    std::string pathText; // the path joined by " > "
    int order = 0;        // position among the commands in menu order
};

// Every command (not submenus or separators) of the menu areas, in menu order.
std::vector<CommandEntry> MenuCommands(const std::vector<MenuArea> &areas);

// The commands that match `query`, best first (see above).
std::vector<const CommandEntry *> RankCommands(const std::vector<CommandEntry> &commands, std::string_view query);

// The live menu item built for a catalogue line, or null.
using MenuItemOfLine = std::function<TMenuItem *(const MenuLine &)>;

inline constexpr const char *kFindCommandCaption = "Find Command";

class TCommandFinderForm : public TForm {
    Q_OBJECT
public:
    TCommandFinderForm(TForm *owner, const std::vector<CommandEntry> &commands, MenuItemOfLine itemOf);

    TEdit *FindEdit;
    TListView *FindResults; // columns: the command's path, "disabled" for a command that cannot be chosen
    TLabel *FindHint;

    // The menu item to run once the window has closed with mrOk; else null.
    TMenuItem *Chosen() const { return chosen_; }

private:
    void FindEditChange();
    void KeyDown(int &key, TShiftState shift);
    void MoveSelection(int step);
    void OpenSelected();
    TMenuItem *ItemOfRow(int row) const;

    const std::vector<CommandEntry> &commands_;
    MenuItemOfLine itemOf_;
    std::vector<const CommandEntry *> shown_; // one per row of FindResults
    TMenuItem *chosen_ = nullptr;
};

// Installs Ctrl+K on the main window: it opens the finder, and the command
// chosen there runs through its menu item's click, after the finder closed.
void InstallCommandFinder(TForm &mainWindow, MenuItemOfLine itemOf);
