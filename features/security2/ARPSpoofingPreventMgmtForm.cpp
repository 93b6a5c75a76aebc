/*
 * Supplies the data that turns the shared address binding window into the one for ARP spoofing
 * prevention; all behaviour comes from TAddressBindingForm.
 */
#include "features/security2/ARPSpoofingPreventMgmtForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "features/security2/Security2Support.h"

namespace {


const VnSNMPVarDesc kArpSpoofingTable[] = {
    {ENTERPRISE_ROOT ".12.62.3.1.1.1", "Gateway IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.62.3.1.1.2", "Gateway MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.62.3.1.1.3", "Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.62.3.1.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kActiveCreateDestroyOptions},
    {nullptr}};

// The item numbers are positions in kArpSpoofingTable, and the two options are positions in
// kActiveCreateDestroyOptions. Fields not named keep their defaults: no Edit button, and -1 for
// the ACL status and mode columns, which this table lacks.
const AddressBindingSpec kARPSpoofingPreventMgmtSpec{
    .table = kArpSpoofingTable,
    .keyCount = 2,
    .addressItem = 0,
    .macItem = 1,
    .portsItem = 2,
    .statusItem = 3,
    .formName = "ARPSpoofingPreventMgmtForm",
    .designCaption = "ARPSpoofingPreventMgmtTable",
    .enlargeOffStandardDpi = true,
    .showsRowCount = true,
    .macIsKey = true,
    .addressSpec = "%s{l16}",
    .addressMessage = "Please input a valid IP",
    .addressDotMessage = "Please input a valid   IP",
    .addPorts = AddressBindingPorts::WithheldIfEmpty,
    .deleteWithholdsPorts = true,
    .createOption = 1,
    .destroyOption = 2,
};

} // namespace

// The base class keeps a reference to the spec, not a copy, so the spec must outlive the window;
// at namespace scope it does.
TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(TForm *owner)
    : TAddressBindingForm(owner, kARPSpoofingPreventMgmtSpec) {}
