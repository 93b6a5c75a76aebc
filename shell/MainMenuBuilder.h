#pragma once
// Builds the main menu from the catalogue: one menu item per line, named the
// way the form designer names items (the caption's letters and digits and a
// running number: "IfX Table" becomes IfXTable1).

#include "catalogue/CatalogueTypes.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class TMenuItem;

struct BuiltMenu {
    std::unordered_map<const TMenuItem *, const MenuLine *> lineOf;
    std::unordered_map<const MenuLine *, TMenuItem *> itemOf;
    std::vector<TMenuItem *> topLevel;
};

// Appends every area's lines below `root`; `onCommand` runs for a command
// item's click with its line.
BuiltMenu BuildMainMenu(TMenuItem &root, const std::vector<MenuArea> &areas,
                        const std::function<void(const MenuLine &)> &onCommand);

// The designer's name for a caption: letters and digits, then a number that
// makes it unique among the names given so far.
std::string MenuItemName(const std::string &caption, std::unordered_map<std::string, int> &used);
