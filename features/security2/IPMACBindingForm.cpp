/*
 * Describes the IP-MAC binding table to TAddressBindingForm through option lists, a table of SNMP
 * objects and a spec; the base class does the work.
 */
#include "features/security2/IPMACBindingForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "features/security2/Security2Support.h"

namespace {

// The pair with the null label ends the list, here and in the mode list below.
const VnOptionPair kAclStatusPairs[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
const VnOptionList kAclStatusOptions(kAclStatusPairs);
const VnOptionPair kIPMACBindingModePairs[] = {
    {1, "arp"}, {2, "acl"}, {3, "dhcp-snooping"}, {4, "static"}, {0, nullptr}};
const VnOptionList kIPMACBindingModeOptions(kIPMACBindingModePairs);

// Entry numbers in the spec below follow the row order here, not the OIDs. Ports is entry 3 though
// its object ends in .4, and Row Status is entry 5 though its object ends in .3. Reordering rows
// therefore means renumbering the spec. The address alone is the key, so the MAC address can be
// written.
const VnSNMPVarDesc kIpMacBindingTable[] = {
    {ENTERPRISE_ROOT ".12.23.4.1.1.1", "IP Index", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.23.4.1.1.2", "MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.23.4.1.1.7", "ACL Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kAclStatusOptions},
    {ENTERPRISE_ROOT ".12.23.4.1.1.4", "Ports", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.23.4.1.1.6", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kIPMACBindingModeOptions},
    {ENTERPRISE_ROOT ".12.23.4.1.1.3", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kActiveCreateDestroyOptions},
    {nullptr}};

// An Add with no port ticked sends an empty port list, as the switch takes it.
const AddressBindingSpec kIPMACBindingSpec{
    .table = kIpMacBindingTable,
    .keyCount = 1,
    .addressItem = 0,
    .macItem = 1,
    .portsItem = 3,
    .statusItem = 5,
    .aclStatusItem = 2,
    .modeItem = 4,
    .formName = "IPMACBindingForm",
    .designCaption = "IP-MAC Binding Form",
    .hasEdit = true,
    .addressSpec = "%s{l16}",
    .addressMessage = "Please input a valid ip",
    .addressDotMessage = "Please input a valid ip",
    .createOption = 1,
    .destroyOption = 2,
};

} // namespace

TIPMACBindingForm::TIPMACBindingForm(TForm *owner) : TAddressBindingForm(owner, kIPMACBindingSpec) {}
