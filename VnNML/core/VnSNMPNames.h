#pragma once
// The library's name tables for item types, syntax codes and access bits,
// as kind-1 option lists (code -> name). Kept for diagnostics and tools; no
// request depends on them.

#include "VnNML/core/VnOptionList.h"

const VnOptionList &VnItemTypeNames();
const VnOptionList &VnSyntaxNames();
const VnOptionList &VnAccessNames();
