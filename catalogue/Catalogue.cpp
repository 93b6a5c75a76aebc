/*
 * Builds the list of menu areas once, on first use, and counts entries of a kind by walking its
 * lines.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueAreas.h"

const std::vector<MenuArea> &CatalogueAreas() {
    // Only spans are stored, so each area's lines must have static lifetime.
    static const std::vector<MenuArea> areas = {
        BasicConfigurationMenu(), RmonMenu(),   BridgeMenu(),   VlanMenu(),
        SnmpV3Menu(),             SecurityMenu(), Layer2Menu(), Layer3Menu(),
        SingleIpMenu(),           HelpMenu(),   RefreshMenu(),
    };
    return areas;
}

int CountCatalogueEntries(MenuKind kind) {
    int count = 0;
    for (const auto &area : CatalogueAreas())
        for (const auto &line : area)
            count += line.kind == kind ? 1 : 0;
    return count;
}
