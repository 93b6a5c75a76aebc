/*
 * Checks the menu lines of BridgeMenu() in two passes: the structure of the area, then its
 * configuration commands against the rows of kExpected, matched by full caption path.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// Each configuration command as its catalogue line writes it.
const ExpectedList kExpected[] = {
    {"Bridge > 802.1D > Information", "ed", "1.3.6.1.2.1.17.1.1", 5, "1.3.6.1.2.1.17.4.2"},
    {"Bridge > 802.1D > Port Table", "tb F1", "1.3.6.1.2.1.17.1.4.1.1", 5},
    {"Bridge > Spanning Tree > Configuration Identification", "ed", ENTERPRISE_ROOT ".12.15.2.1",
     2},
    {"Bridge > Spanning Tree > MSTP Instance Control", "tb U1", ENTERPRISE_ROOT ".12.15.2.3.1.1",
     24},
    {"Bridge > Spanning Tree > Port State Information", "tb U1", ENTERPRISE_ROOT ".12.15.2.4.1.1",
     13},
    {"Bridge > Spanning Tree > Port MSTP Information", "tb U2", ENTERPRISE_ROOT ".12.15.2.5.1.1",
     7},
};

TEST(CatalogueBridgeMenu, KeepsTheMenuShape) {
    catalogue_checks::CheckAreaShape(BridgeMenu(), "Bridge");
}

// The 802.1D Information row fixes both ends of its list, five entries from 17.1.1 to 17.4.2; the
// others fix only the first object and the count.
TEST(CatalogueBridgeMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(BridgeMenu(), kExpected);
}

} // namespace
