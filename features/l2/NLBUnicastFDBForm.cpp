/*
 * Configures the shared forwarding-entry window for NLB unicast entries, which are identified by
 * MAC address alone.
 */
#include "features/l2/NLBUnicastFDBForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "catalogue/CommonOptions.h"

namespace {

const VnSNMPVarDesc kNlbUnicastTable[] = {
    {ENTERPRISE_ROOT ".12.77.3.1.1.1", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.77.3.1.1.2", "Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.77.3.1.1.3", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};

// With no VLAN key, vidItem stays -1 and vidEditName stays null, and the MAC address moves up to
// item 0. The ports and status follow as items 1 and 2, one lower than in the multicast table.
const ForwardingFormSpec kNLBUnicastFDBSpec{
    .table = kNlbUnicastTable,
    .keyCount = 1,
    .macItem = 0,
    .portsItem = 1,
    .statusItem = 2,
    .formName = "NLBUnicastFDBForm",
    .macEditName = "UnicastAddress",
    .change = ForwardingChange::SetPortsStatus,
    .stackingSelector = true,
    .deleteStatusOption = 2,
    .missingKeysMessage = "Please Input MAC Address!",
    .enlargeOffStandardDpi = true,
};

} // namespace

TNLBUnicastFDBForm::TNLBUnicastFDBForm(TForm *owner) : TForwardingEntryForm(owner, kNLBUnicastFDBSpec) {}
