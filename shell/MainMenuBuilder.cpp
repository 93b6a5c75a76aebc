/*
 * Turns the catalogue's flat lines into a tree of menu items, using each line's depth to pick its
 * parent. The returned maps and the click handlers point at the caller's lines, so the areas must
 * outlive the menu.
 */
#include "shell/MainMenuBuilder.h"

#include "platform/Menus.h"

#include <cctype>

std::string MenuItemName(const std::string &caption, std::unordered_map<std::string, int> &used) {
    std::string base;
    for (unsigned char c : caption)
        if (std::isalnum(c))
            base += static_cast<char>(c);
    // A name must not be empty or start with a digit: "802.1X" gives N8021X1.
    if (base.empty() || std::isdigit(static_cast<unsigned char>(base.front())))
        base = "N" + base;
    return base + std::to_string(++used[base]);
}

BuiltMenu BuildMainMenu(TMenuItem &root, const std::vector<MenuArea> &areas,
                        const std::function<void(const MenuLine &)> &onCommand) {
    BuiltMenu built;
    std::unordered_map<std::string, int> used;
    // parents[d] is the item that entries of depth d go into.
    std::vector<TMenuItem *> parents{&root};
    for (const MenuArea &area : areas) {
        for (const MenuLine &line : area) {
            // Drops submenus deeper than this line. Going one level deeper needs a Submenu line
            // just before; otherwise the new slot is null and the item gets no parent.
            parents.resize(static_cast<std::size_t>(line.depth) + 1);
            TMenuItem *parent = parents[line.depth];
            const bool separator = line.kind == MenuKind::Separator;
            auto *item = new TMenuItem(parent, separator ? "-" : line.caption,
                                       separator ? MenuItemName("N", used) : MenuItemName(line.caption, used));
            built.lineOf.emplace(item, &line);
            built.itemOf.emplace(&line, item);
            if (line.depth == 0)
                built.topLevel.push_back(item);
            if (line.kind == MenuKind::Submenu)
                parents.push_back(item);
            else if (!separator)
                item->OnClick = [&line, onCommand] { onCommand(line); };
        }
    }
    return built;
}
