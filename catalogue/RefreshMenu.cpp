// "Refresh": the top-level command that rebuilds the front panel.
#include "catalogue/CatalogueAreas.h"

namespace {

const MenuLine kRefreshMenuLines[] = {
    {.depth = 0, .caption = "Refresh", .kind = MenuKind::Special},
};

} // namespace

MenuArea RefreshMenu() { return kRefreshMenuLines; }
