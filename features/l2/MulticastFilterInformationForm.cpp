/*
 * Describes the static multicast window as data and hands it to TForwardingEntryForm, which
 * supplies the behaviour.
 */
#include "features/l2/MulticastFilterInformationForm.h"

#include "VnNML/core/VnSNMPCodes.h"

namespace {

// The row order is a contract: the first three rows are the keys counted by keyCount, and the item
// numbers below index this array. The null row ends it.
const VnSNMPVarDesc kStaticMulticastTable[] = {
    {" ", "VLAN Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Static Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStaticEntryStatusOptions},
    {nullptr}};

// The base keeps a reference to this object, so it must outlive the window. Add and Delete keep
// their default options, 1 (permanent) and 0 (invalid).
const ForwardingFormSpec kMulticastFilterInformationSpec{
    .table = kStaticMulticastTable,
    .keyCount = 3,
    .vidItem = 0,
    .macItem = 1,
    .receiveItem = 2,
    .portsItem = 3,
    .statusItem = 4,
    .formName = "MulticastFilterInformationForm",
    .vidEditName = "ED_MulticastVID",
    .macEditName = "ED_MACAddress",
    .statusComboName = "Status",
    .change = ForwardingChange::EditPorts,
    .portsFrame = ForwardingPortsFrame::Tabs,
    .missingKeysMessage = "Please input VID and MAC Address!",
    .hideReceivePortColumn = true,
};

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TForm *owner)
    : TForwardingEntryForm(owner, kMulticastFilterInformationSpec) {}
