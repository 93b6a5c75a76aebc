// The "Help" menu.
#include "catalogue/CatalogueAreas.h"

namespace {

const MenuLine kHelpMenuLines[] = {
    {.depth = 0, .caption = "Help"},
    {.depth = 1, .caption = "Help", .kind = MenuKind::Special},
    // The About box carries its own caption, "About KXT-5100-10 Module", not
    // a title and the switch address.
    {.depth = 1, .caption = "About", .kind = MenuKind::Window, .target = "TAboutForm", .ownCaption = true},
};

} // namespace

MenuArea HelpMenu() { return kHelpMenuLines; }
