#pragma once
// The whole feature menu: the areas in menu order.

#include "catalogue/CatalogueTypes.h"

#include <vector>

// Every menu area, in menu order.
const std::vector<MenuArea> &CatalogueAreas();

// Number of entries of a kind in the whole menu.
int CountCatalogueEntries(MenuKind kind);
