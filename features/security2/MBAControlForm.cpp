/*
 * Gives TGuestVlanWindow the objects of MAC-based access: the global settings, the guest VLAN with
 * its ports, its current name and its delete state. Because a settings table is present, the
 * window shows the extra controls and writes them before the guest VLAN.
 */
#include "features/security2/MBAControlForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "features/security2/Security2Support.h"

namespace {

// Each pair joins the number on the wire to its label, and a null label ends the list.
const VnOptionPair kStatePairs[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
const VnOptionList kStateOptions(kStatePairs);
const VnOptionPair kMethodPairs[] = {{1, "local"}, {2, "radius"}, {0, nullptr}};
const VnOptionList kMethodOptions(kMethodPairs);
const VnOptionPair kClearAllPairs[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
const VnOptionList kClearAllOptions(kClearAllPairs);

// TGuestVlanWindow binds these by position: state 0, method 1, password 2, clear-all action 3. The
// OIDs skip from .3 to .8, so position and OID differ for the last one.
const VnSNMPVarDesc kSettings[] = {
    {ENTERPRISE_ROOT ".12.35.1.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStateOptions},
    {ENTERPRISE_ROOT ".12.35.1.2", "Method", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kMethodOptions},
    {ENTERPRISE_ROOT ".12.35.1.3", "PassWord", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.1.8", "Clear All Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kClearAllOptions},
    {nullptr}};
const VnSNMPVarDesc kMBAControlGuestVlan[] = {
    {ENTERPRISE_ROOT ".12.35.1.4", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.1.5", "Member Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr}};
// The same object as the first entry above, read on its own into the window's hidden edit so that
// typing a name does not disturb the record of the current one.
const VnSNMPVarDesc kMBAControlCurrentName[] = {
    {ENTERPRISE_ROOT ".12.35.1.4", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr}};
const VnSNMPVarDesc kMBAControlNameDelete[] = {
    {ENTERPRISE_ROOT ".12.35.1.7", "VLAN Name Delete State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneStartOptions},
    {nullptr}};

// With refusesRename set, a different name is stopped in the window while the switch still has
// one.
const GuestVlanSpec kMBAControlSpec{
    .formName = "MBAControlForm",
    .designCaption = "MBA Control",
    .nameCaption = "Guest VLAN",
    .portsCaption = "Guest VLAN Member Ports",
    .guestVlan = kMBAControlGuestVlan,
    .currentName = kMBAControlCurrentName,
    .nameDelete = kMBAControlNameDelete,
    .settings = kSettings,
    .refusesRename = true,
};

} // namespace

TMBAControlForm::TMBAControlForm(TForm *owner) : TGuestVlanWindow(owner, kMBAControlSpec) {}
