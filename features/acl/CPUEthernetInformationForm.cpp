// "Layer 2 > CPU Interface Filtering > Ethernet Mask (CPU Interface
// Filtering)": the twin of the Ethernet profile window over the CPU table,
// without a VLAN mask.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"

namespace {

// Describes the window for CPU Ethernet filter profiles as data: a table of SNMP columns, field
// lists that tie widgets to those columns, and a form spec that joins them for TAclForm. The entry
// numbers in the fields and the spec are zero-based positions in the table, not column numbers, so
// entry 7 is the column with suffix 8. Reordering the table therefore means renumbering the
// entries that point into it.
#define CPU_ETHERNET_PROFILE ENTERPRISE_ROOT ".12.9.4.1.1."

const VnSNMPVarDesc kCpuEthernetProfileTable[] = {
    {CPU_ETHERNET_PROFILE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_ETHERNET_PROFILE "2", "Use VLAN", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CPU_ETHERNET_PROFILE "3", "MAC Address Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAclMacMaskStateOptions},
    {CPU_ETHERNET_PROFILE "4", "Source MAC Address Mask", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_PROFILE "5", "Destination MAC Address Mask", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_PROFILE "6", "Use 802.1p", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CPU_ETHERNET_PROFILE "7", "Use Ethernet Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CPU_ETHERNET_PROFILE "8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};

#undef CPU_ETHERNET_PROFILE

using K = AclFieldKind;

const AclField kKeys[] = {{.entry = 0, .value = "IDEdit", .caption = "Ethernet Mask ID", .format = "%i{n1x3}"}};

// No VLAN mask; Row Status starts at createAndGo.
const AclField kOwnFields[] = {
    {.entry = 7, .value = "RowStatusComBo", .caption = "Row Status", .kind = K::Combo, .initialItem = 1},
};
// Joins the shared fields to this window's own. Entries 1 to 6 hold the same columns in the ACL
// profile table, which uses kEthernetMaskFields too, so those rows must keep their places.
const std::span<const AclField> kFields[] = {kEthernetMaskFields, kOwnFields};

// Starts from the shared profile window and replaces what differs; a member not assigned here
// keeps the value it got from EthernetProfileWindow().
const AclFormSpec kSpec = [] {
    AclFormSpec spec = EthernetProfileWindow();
    spec.formName = "CPUEthernetInformationForm";
    spec.designCaption = "Ethernet Mask (CPU Filter)";
    spec.createdCaption = "Ethernet Mask (CPU Filter):";
    spec.table = kCpuEthernetProfileTable;
    spec.keys = kKeys;
    spec.fields = kFields;
    spec.rowStatusEntry = 7;
    return spec;
}();

} // namespace

TCPUEthernetInformationForm::TCPUEthernetInformationForm(TForm *owner) : TAclForm(owner, kSpec) {}
