/*
 * Describes a read-only table window purely as data and hands it to the generic window builder, so
 * there is no form class or event code here.
 */
#include "features/multicast/IGMPInformationForm.h"

#include "configwin/ConfigForm.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/ConfigWindowBuilder.h"

namespace {

// The order matters: keyCount 2 below makes the first two columns, VLAN ID and Group IP Address,
// the row's key. A column added in front of them would shift the key.
const VnSNMPVarDesc kIgmpInformationVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.2", "Group IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.3", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.4", "Port Map", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.5", "IP Group Report Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kIgmpInformationLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kIgmpInformationVars},
};
const ConfigCommand kIgmpInformation{.lists = kIgmpInformationLists};
// Static data, since the window is built from a pointer to kIgmpInformation, which in turn refers
// to the list and the columns.
const MenuLine kIgmpInformationLine{.depth = 2,
                                    .caption = "IGMP Information ",
                                    .kind = MenuKind::Config,
                                    .title = "IGMP Information",
                                    .config = &kIgmpInformation};

} // namespace

std::unique_ptr<TForm> MakeIGMPInformationForm(const std::string &address) {
    return BuildConfigWindow(kIgmpInformationLine, kIgmpInformationLine.title, address);
}
