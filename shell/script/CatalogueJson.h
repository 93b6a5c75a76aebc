#pragma once
// The whole feature menu as JSON, for checks and documentation:
//   {"enterpriseRoot": "1.3.6.1.4.1.N", "menu": [entry, ...]}
// one object per menu entry in menu order (see docs/script-runner.md).

#include "catalogue/CatalogueTypes.h"

#include <functional>
#include <string>
#include <vector>

// `enabledOf` tells whether the live menu item of a line is enabled.
std::string CatalogueJson(const std::vector<MenuArea> &areas,
                          const std::function<bool(const MenuLine &)> &enabledOf);
