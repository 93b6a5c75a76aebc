// "Layer 2 > ACL > Ethernet Mask": the Ethernet access profiles.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"

namespace {

// Defines the window for the ACL Ethernet profiles from the shared profile window, this table and
// two field lists. It differs from the CPU twin in its wider ID range, 1 to 512 instead of 1 to 3,
// and in having a VLAN mask. That extra column comes before Row Status in the table and so moves
// Row Status one entry further.
#define ETHERNET_PROFILE ENTERPRISE_ROOT ".12.9.2.1.1."

// The VLAN mask has suffix 12 but sits at entry 7, ahead of suffix 8 at entry 8. Sorting the rows
// by suffix would swap the two and break the entries used below.
const VnSNMPVarDesc kEthernetProfileTable[] = {
    {ETHERNET_PROFILE "1", "Ethernet Mask ID ", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ETHERNET_PROFILE "2", "Use VLAN", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ETHERNET_PROFILE "3", "MAC Address Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclMacMaskStateOptions},
    {ETHERNET_PROFILE "4", "MAC Address Mask Sourcc", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ETHERNET_PROFILE "5", "MAC Address Mask Destination", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ETHERNET_PROFILE "6", "Use 802.1p", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ETHERNET_PROFILE "7", "Use Ethernet Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ETHERNET_PROFILE "12", "VLAN Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ETHERNET_PROFILE "8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};

#undef ETHERNET_PROFILE

using K = AclFieldKind;

const AclField kEthernetMaskInformationKeys[] = {
    {.entry = 0, .value = "IDEdit", .caption = "Ethernet Mask ID", .format = "%i{n1x512l3}"}};

// Row Status starts at item 0, whereas the CPU twin starts at item 1, its createAndGo item.
const AclField kEthernetMaskInformationOwnFields[] = {
    {.entry = 8, .value = "RowStatusComBo", .caption = "Row Status", .kind = K::Combo, .initialItem = 0},
    {.entry = 7, .value = "edt_vlanmask", .caption = "VLAN Mask", .format = "%s{l4f}"},
};
const std::span<const AclField> kEthernetMaskInformationFields[] = {
    kEthernetMaskFields, kEthernetMaskInformationOwnFields};

const AclFormSpec kEthernetMaskInformationSpec = [] {
    AclFormSpec spec = EthernetProfileWindow();
    spec.formName = "EthernetMaskInformationForm";
    spec.designCaption = "Ethernet Mask Information Form";
    spec.createdCaption = "Ethernet Mask Information :";
    spec.table = kEthernetProfileTable;
    spec.keys = kEthernetMaskInformationKeys;
    spec.fields = kEthernetMaskInformationFields;
    // Here entry and column suffix are both 8 by coincidence; the number is the table position,
    // which is 7 in the CPU twin.
    spec.rowStatusEntry = 8;
    return spec;
}();

} // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(TForm *owner)
    : TAclForm(owner, kEthernetMaskInformationSpec) {}
