/*
 * Describes the static unicast forwarding table to the base class TForwardingEntryForm. The
 * derived class adds only a constructor that hands over the spec, and the spec in turn points at
 * the SNMP column table and names its items by position.
 */
#include "features/l2/UnicastFilterInformationForm.h"

#include "VnNML/core/VnSNMPCodes.h"

namespace {

// Order matters: the item numbers in the spec below are positions in this array, so Status is
// statusItem 4, and the first three entries are the keys that keyCount counts.
const VnSNMPVarDesc kStaticUnicastTable[] = {
    {" ", "VLAN ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed To Go To", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStaticEntryStatusOptions},
    {nullptr}};

// New entries go out with receive port 0 (from any port), from the hidden
// edit the window shares with its multicast twin.
const ForwardingFormSpec kUnicastFilterInformationSpec{
    .table = kStaticUnicastTable,
    .keyCount = 3,
    .vidItem = 0,
    .macItem = 1,
    .receiveItem = 2,
    .portsItem = 3,
    .statusItem = 4,
    .formName = "UnicastFilterInformationForm",
    .vidEditName = "ED_UnicastVID",
    .macEditName = "UnicastAddress",
    .addButtonName = "SetBtn",
    .portsCaption = "Allow To Go To Port",
    .missingKeysMessage = "Please input VID and MAC Address!",
    .maxPorts = 1,
    .tooManyPortsMessage = "Allow To Go To Port just for one Port.",
    .hideReceivePortColumn = true,
};

} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TForm *owner)
    : TForwardingEntryForm(owner, kUnicastFilterInformationSpec) {}
