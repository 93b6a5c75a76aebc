/*
 * Gives TGuestVlanWindow the SNMP objects and captions of the 802.1X guest VLAN, without a
 * settings table, so the window shows the name and ports alone.
 */
#include "features/security2/GuestVlanForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "features/security2/Security2Support.h"

namespace {


// The order is fixed by the window, which binds entry 0 to the name edit and entry 1 to the port
// boxes.
const VnSNMPVarDesc kGuestVlan[] = {
    {ENTERPRISE_ROOT ".12.30.1.1", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.30.1.2", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr}};
const VnSNMPVarDesc kCurrentName[] = {
    {ENTERPRISE_ROOT ".12.30.1.1", "Guest VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr}};
const VnSNMPVarDesc kNameDelete[] = {
    {ENTERPRISE_ROOT ".12.30.1.3", "Guest VLAN Delete State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneStartOptions},
    {nullptr}};

// A different name is written as typed: the switch refuses a rename itself.
const GuestVlanSpec kGuestVlanSpec{
    .formName = "GuestVlanForm",
    .designCaption = "Guest VLAN",
    .nameCaption = "Guest VLAN Name",
    .portsCaption = "Guest VLAN Ports",
    .guestVlan = kGuestVlan,
    .currentName = kCurrentName,
    .nameDelete = kNameDelete,
};

} // namespace

// The base keeps only a reference to the spec, so the spec must have static storage.
TGuestVlanForm::TGuestVlanForm(TForm *owner) : TGuestVlanWindow(owner, kGuestVlanSpec) {}
