/*
 * Compares the Single IP area with its catalogue lines through two tables keyed by the same
 * caption paths: variable lists go to CheckConfigLines, the remaining settings to
 * CheckCommandTails. Member Switch opens a window class and has no list, so it stands among the
 * tails alone. A new command needs a row there even if nothing follows its lists, as with Neighbor
 * Switch.
 */
#include "catalogue/CatalogueAreas.h"
#include "tests/catalogue/CatalogueChecks.h"
#include "tests/catalogue/CatalogueLineText.h"

namespace {

using catalogue_checks::ExpectedList;
using catalogue_line_text::ExpectedTail;

// The variable lists of every configuration command as the menu catalogue
// names them: panel, first object, entry count and, where given, last object.
const ExpectedList kExpectedLists[] = {
    {"Single IP > Global Settings", "ed", ENTERPRISE_ROOT ".12.8.1.2.1", 5},
    {"Single IP > Information", "ed", ENTERPRISE_ROOT ".12.8.1.1.1", 3},
    {"Single IP > Candidate Switch", "tb F1", ENTERPRISE_ROOT ".12.8.1.4.1.1", 7},
    {"Single IP > Group Information", "tb F1", ENTERPRISE_ROOT ".12.8.1.5.1.1", 8},
    {"Single IP > Neighbor Switch", "tb F2", ENTERPRISE_ROOT ".12.8.1.6.1.1", 3},
};

// Each command line after its lists, verbatim.
const ExpectedTail kExpectedTails[] = {
    {"Single IP > Global Settings",
     "2 \"%i{n100x255l3}\", 3 \"%i{n30x90l2}\", 4 \"%s{l64}\"; title \"Single IP Control\""},
    {"Single IP > Information", "title \"My Information\""},
    {"Single IP > Member Switch", "W `TMSInformationForm` title \"Member Switch Information\""},
    {"Single IP > Candidate Switch", "title \"Single IP Candidate Switch Management\""},
    {"Single IP > Group Information", "title \"Single IP Group Management\""},
    {"Single IP > Neighbor Switch", ""},
};

TEST(CatalogueSingleIpMenu, KeepsTheMenuShape) {
    catalogue_checks::CheckAreaShape(SingleIpMenu(), "Single IP");
}

TEST(CatalogueSingleIpMenu, ConfigCommandsMatchTheirCatalogueLines) {
    catalogue_checks::CheckConfigLines(SingleIpMenu(), kExpectedLists);
}

// The tail of Global Settings is cut at "; " into two items, formats and title, which may swap
// places; formats 2, 3 and 4 inside the first item may not.
TEST(CatalogueSingleIpMenu, CommandSettingsMatchTheirCatalogueLines) {
    catalogue_line_text::CheckCommandTails(SingleIpMenu(), kExpectedTails);
}

} // namespace
