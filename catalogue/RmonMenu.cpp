// The "RMON" menu: the switch's RMON state and the platform's RMON tools.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Builds the RMON menu from one writable scalar, the RMON state, which reaches its menu line
// through a ConfigList and a ConfigCommand, and from three lines that name external tools.
const VnSNMPVarDesc kRmonStateTable[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16", "RMON State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr}};

const ConfigList kRmonStateLists[] = {{.table = kRmonStateTable}};
const ConfigCommand kRmonControl{.lists = kRmonStateLists};

// External targets start with a slash, unlike the form names on Window lines, and the compiler
// checks neither.
const MenuLine kRmonMenuLines[] = {
    {.depth = 0, .caption = "RMON"},
    {.depth = 1, .caption = "RMON Control", .kind = MenuKind::Config, .title = "RMON State",
     .config = &kRmonControl},
    {.depth = 1, .caption = "Statistics", .kind = MenuKind::External, .target = "/TRmon_Statistics"},
    {.depth = 1, .caption = "History", .kind = MenuKind::External, .target = "/TRmon_History"},
    {.depth = 1, .caption = "Alarm/Event", .kind = MenuKind::External, .target = "/TRmon_AlarmEvent"},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
};

} // namespace

MenuArea RmonMenu() { return kRmonMenuLines; }
