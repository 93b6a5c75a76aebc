/*
 * Configures the shared forwarding-entry window for NLB multicast entries, keyed by VLAN and MAC
 * address. The class adds only its table and settings.
 */
#include "features/l2/NLBMulticastFDBForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "catalogue/CommonOptions.h"

namespace {

// Moving a row here means renumbering vidItem, macItem, portsItem and statusItem in the settings.
const VnSNMPVarDesc kNlbMulticastTable[] = {
    {ENTERPRISE_ROOT ".12.77.3.2.1.1", "VLAN Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.77.3.2.1.2", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.77.3.2.1.3", "Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.77.3.2.1.4", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};

// There is no receive port key, so receiveItem stays -1. The value 2 for deleteStatusOption is a
// position in the row status option list, not the status number sent.
const ForwardingFormSpec kNLBMulticastFDBSpec{
    .table = kNlbMulticastTable,
    .keyCount = 2,
    .vidItem = 0,
    .macItem = 1,
    .portsItem = 2,
    .statusItem = 3,
    .formName = "NLBMulticastFDBForm",
    .vidEditName = "ED_MulticastVID",
    .macEditName = "MulticastAddress",
    .change = ForwardingChange::SetPortsStatus,
    .stackingSelector = true,
    .deleteStatusOption = 2,
    .missingKeysMessage = "Please Input VLAN ID and MAC Address!",
    .enlargeOffStandardDpi = true,
};

} // namespace

TNLBMulticastFDBForm::TNLBMulticastFDBForm(TForm *owner) : TForwardingEntryForm(owner, kNLBMulticastFDBSpec) {}
