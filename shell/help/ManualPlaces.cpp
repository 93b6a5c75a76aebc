/*
 * Turns menu paths, menu lines and windows into places in the manual, and keeps a window's place
 * on the window itself as a string list property. Writing and reading that mark share one layout,
 * the page first and the headings after it, so the two must change together. A lookup for a window
 * reads marks up the owner chain, then does the same for the modal windows below it, and ends at
 * the main window's page.
 */
#include "shell/help/ManualPlaces.h"

#include "catalogue/Catalogue.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "shell/CommandFinder.h"
#include "shell/help/ManualLocation.h"
#include "shell/help/PictureNames.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <unordered_map>

namespace {

// Dynamic property of a marked window: the page, then the headings.
constexpr const char *kHelpPlaceProperty = "kxtHelpPlace";

ManualPlace MarkedPlaceAlongOwners(const TForm *window) {
    for (; window; window = window->Owner()) {
        ManualPlace place = HelpPlaceMark(*window);
        if (!place.page.empty())
            return place;
    }
    return {};
}

} // namespace

std::string PageOfMenu(const std::string &topLevelCaption) { return CaptionSlug(topLevelCaption) + kManualPageSuffix; }

ManualPlace PlaceOfMenuPath(const std::vector<std::string> &menuPath) {
    // A path of one caption, such as {"Refresh"}, becomes a heading on the main window's page; an
    // empty path means the top of that page.
    if (menuPath.size() < 2)
        return {kMainWindowPage, menuPath};
    // {"Layer 2", "ACL", "IP Rule"} gives the page layer-2.md with the headings {"ACL", "IP
    // Rule"}.
    return {PageOfMenu(menuPath.front()), {menuPath.begin() + 1, menuPath.end()}};
}

ManualPlace PlaceOfCommand(const MenuLine &line) {
    // The menu's paths, gathered when a window first asks.
    static const auto paths = [] {
        std::unordered_map<const MenuLine *, std::vector<std::string>> byLine;
        for (CommandEntry &command : MenuCommands(CatalogueAreas()))
            byLine.emplace(command.line, std::move(command.path));
        return byLine;
    }();
    // The key is the line's address, so a copy of a catalogue line with equal fields is not found.
    const auto it = paths.find(&line);
    return it == paths.end() ? ManualPlace{kMainWindowPage, {}} : PlaceOfMenuPath(it->second);
}

void SetHelpPlace(QWidget &window, const ManualPlace &place) {
    QStringList mark{QString::fromStdString(place.page)};
    for (const std::string &heading : place.headings)
        mark << QString::fromStdString(heading);
    window.setProperty(kHelpPlaceProperty, mark);
}

ManualPlace HelpPlaceMark(const QWidget &window) {
    // A property that was not set reads as an empty list.
    const QStringList mark = window.property(kHelpPlaceProperty).toStringList();
    if (mark.isEmpty())
        return {};
    ManualPlace place{mark.front().toStdString(), {}};
    for (qsizetype i = 1; i < mark.size(); ++i)
        place.headings.push_back(mark[i].toStdString());
    return place;
}

ManualPlace HelpPlaceOf(const TForm &window) {
    if (ManualPlace place = MarkedPlaceAlongOwners(&window); !place.page.empty())
        return place;
    // A dialog made without an owner belongs to the modal window it runs
    // above.
    const auto &modal = ModalForms();
    const auto at = std::find(modal.begin(), modal.end(), &window);
    // The reverse iterator starts just before `at`: with modal windows {A, B, C} and `window`
    // being C, B is asked first, then A.
    if (at != modal.end())
        for (auto below = std::make_reverse_iterator(at); below != modal.rend(); ++below)
            if (ManualPlace place = MarkedPlaceAlongOwners(*below); !place.page.empty())
                return place;
    return {kMainWindowPage, {}};
}
