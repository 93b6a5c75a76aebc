/*
 * Describes the DHCP permit table to TAddressBindingForm, which does the work: one table of SNMP
 * objects and one spec saying what each entry is used for.
 */
#include "features/security2/FilterDHCPPermitForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "features/security2/Security2Support.h"

namespace {


// Server IP and Client MAC together identify a row, which is why keyCount below is 2 and both are
// marked as not accessible.
const VnSNMPVarDesc kDhcpPermitTable[] = {
    {ENTERPRISE_ROOT ".12.37.1.1.1.1", "Server IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.37.1.1.1.2", "Client MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.37.1.1.1.3", "Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.37.1.1.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAllRowStatusOptions},
    {nullptr}};

// The item numbers are positions in kDhcpPermitTable, counted from 0, so Ports is 2 and Status is
// 3. Moving a row there means changing them here.
const AddressBindingSpec kFilterDHCPPermitSpec{
    .table = kDhcpPermitTable,
    .keyCount = 2,
    .addressItem = 0,
    .macItem = 1,
    .portsItem = 2,
    .statusItem = 3,
    .formName = "FilterDHCPPermitForm",
    .designCaption = "DHCP Permit Table Form",
    .enlargeOffStandardDpi = true,
    .showsRowCount = true,
    .macIsKey = true,
    .addressSpec = "%s{l15}",
    .addressMessage = "Please input a valid IP",
    .addressDotMessage = "Please input a valid IP",
    .addPorts = AddressBindingPorts::Required,
    .createOption = 3,
    .destroyOption = 5,
};

} // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(TForm *owner) : TAddressBindingForm(owner, kFilterDHCPPermitSpec) {}
