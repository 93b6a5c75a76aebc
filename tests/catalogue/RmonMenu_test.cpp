/*
 * Checks the RMON area for its shape and for one configuration command with a single variable,
 * without comparing line tails.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"

namespace {

using catalogue_checks::ExpectedList;

// With one entry, the first object is also the last.
const ExpectedList kExpected[] = {
    {"RMON > RMON Control", "ed", ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16", 1},
};

TEST(CatalogueRmonMenu, KeepsTheMenuShape) { catalogue_checks::CheckAreaShape(RmonMenu(), "RMON"); }

TEST(CatalogueRmonMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(RmonMenu(), kExpected);
}


} // namespace
