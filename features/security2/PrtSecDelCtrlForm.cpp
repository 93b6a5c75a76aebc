/*
 * Sends a delete request for one secure address and shows what the switch reads back. The operator
 * types a port, but the request carries a global port number, so a hidden edit holds that number
 * and the code converts on the way in and out. A read fills the hidden edit first and the visible
 * one from it; a write validates the visible edits, fills the hidden ones and only then sends.
 */
#include "features/security2/PrtSecDelCtrlForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "features/security2/Security2Support.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <exception>

namespace {


// The position of an entry is the item number used by the bindings in the constructor, so the two
// must change together.
const VnSNMPVarDesc kPortSecurityDelete[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.1", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.3", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.4", "Activity", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kNoneStartOptions},
    {nullptr}};
constexpr int kPrtSecDelCtrlPortItem = 1;
// A position in kNoneStartOptions, not the value sent: index 1 is the pair {2, "start"}.
constexpr int kPrtSecDelCtrlStartOption = 1;
constexpr int kPortsPerUnit = 64;
constexpr int kHighestGlobalPort = 768; // twelve units of 64 ports
constexpr int kPrtSecDelCtrlMacDigits = 12;

const char *const kNoVlanMessage = "You should input VLAN name.";
const char *const kBadPortMessage = "You should input valid port.";
const char *const kBadMacMessage = "You should input valid MAC address.";

TEdit *MakeEdit(TWinControl *parent, const char *name, const char *caption, int top) {
    return AddCaptionedEdit(parent, name, caption, 16, 90, top, 150);
}

} // namespace

// Unit 2, port 3 gives (2 - 1) * 64 + 3 = 67. Neither argument is checked here; PortIsValid does
// that first.
int GlobalPortNumber(int unit, int port) { return (unit - 1) * kPortsPerUnit + port; }

// Subtracting 1 before dividing keeps the last port in its own unit: 64 gives 63 / 64 + 1 = 1 and
// 63 % 64 + 1 = 64, while 65 gives unit 2, port 1. Negative numbers yield 0 and 0 as well.
std::pair<int, int> UnitAndPortOf(int globalPort) {
    if (globalPort <= 0)
        return {0, 0};
    return {(globalPort - 1) / kPortsPerUnit + 1, (globalPort - 1) % kPortsPerUnit + 1};
}

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(TForm *owner) : TForm(owner, "PrtSecDelCtrlForm") {
    SetCaption("Port Sercurity Delete Control Form");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(270, 170);

    edtVlan = MakeEdit(this, "edtVlan", "VLAN", 12);
    PortEdit = MakeEdit(this, "PortEdit", "Port", 40);
    edtMac = MakeEdit(this, "edtMac", "MAC", 68);
    UnitEdit = new TEdit(this, "UnitEdit");
    UnitEdit->Hide();
    // The hidden edit and combo box exist so that the binding has controls to read from and write
    // to; the operator never fills them directly.
    edtPort = new TEdit(this, "edtPort");
    edtPort->Hide();
    cbxOper = new TComboBox(this, "cbxOper");
    cbxOper->SetBounds(90, 96, 150, 21);
    cbxOper->Hide();

    btnRefresh = new TButton(this, "btnRefresh");
    btnRefresh->SetCaption("Refresh");
    btnRefresh->SetBounds(40, 104, 80, 25);
    btnSet = new TButton(this, "btnSet");
    btnSet->SetCaption("Set");
    btnSet->SetBounds(150, 104, 80, 25);
    StatusBar1 = AddStatusBar(*this);

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kPortSecurityDelete, SVT_SV, 0);
    binding_->BindEdit(0, "%s{l32}", {edtVlan});
    // Bound to edtPort, not PortEdit, because the item is the global number. The text becomes
    // "%i{n0x768l3}" and follows kHighestGlobalPort.
    binding_->BindEdit(kPrtSecDelCtrlPortItem, "%i{n0x" + std::to_string(kHighestGlobalPort) + "l3}", {edtPort});
    binding_->BindEdit(2, "%s{l12}", {edtMac});
    binding_->BindComboBox(3, cbxOper);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    binding_->SetConstraintOwner(this);
    binding_->asyncMode = 0;
    btnRefresh->OnClick = [this] { RunReportingErrors(*binding_, [this] { RefreshClick(); }); };
    btnSet->OnClick = [this] { RunReportingErrors(*binding_, [this] { SetClick(); }); };
    OnClose = [this](TCloseAction &) { StopAndAwait(*binding_); };

    RunReportingErrors(*binding_, [this] { RefreshClick(); });
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm() = default;

// The order matters: Refresh fills edtPort, and ShowUnitAndPort derives the visible port from it.
void TPrtSecDelCtrlForm::RefreshClick() {
    if (binding_->busy)
        return;
    binding_->Refresh();
    ShowUnitAndPort();
    RebuildUnitInfo();
}

// An empty or unreadable number counts as 0, so both edits show "0". PortIsValid refuses that, so
// a port must be typed before a delete.
void TPrtSecDelCtrlForm::ShowUnitAndPort() {
    const auto number = ParseDecimal(edtPort->Text());
    const auto [unit, port] = UnitAndPortOf(number.value_or(0));
    UnitEdit->SetText(std::to_string(unit));
    PortEdit->SetText(std::to_string(port));
}

void TPrtSecDelCtrlForm::RebuildUnitInfo() {
    // A single switch: unit 1, the model's own port count.
    units_.assign({SecurityUnitInfo{1, PortCountOfModel(kSwitchModel), kSwitchModel}});
}

int TPrtSecDelCtrlForm::PortCountOfUnit(int unit) const {
    for (const auto &info : units_)
        if (info.unit == unit)
            return info.portCount;
    return kUnknownUnitPorts;
}

// Besides checking, this fills edtPort, so it has to succeed before a write. Each refusal shows
// the same message and moves the focus to the edit at fault, if that edit can take it; UnitEdit is
// hidden.
bool TPrtSecDelCtrlForm::PortIsValid() {
    const auto refuse = [this](TEdit *focus) {
        MessageBox(kBadPortMessage);
        if (focus->CanFocus())
            focus->SetFocus();
        return false;
    };
    // Typed numbers are decimal, leading zeros included.
    const auto unit = ParseDecimal(UnitEdit->Text());
    if (!unit || *unit < 1)
        return refuse(UnitEdit);
    const auto port = ParseDecimal(PortEdit->Text());
    if (!port || *port < 1)
        return refuse(PortEdit);
    // The unit is tested first, so a unit above 12 is blamed even when the port is too high as
    // well. The zeros left behind are themselves invalid; SetClick puts unit 1 back on the next
    // try.
    if (*unit > kMaxUnit || *port > PortCountOfUnit(*unit)) {
        UnitEdit->SetText("0");
        PortEdit->SetText("0");
        return refuse(*unit > kMaxUnit ? UnitEdit : PortEdit);
    }
    edtPort->SetText(std::to_string(GlobalPortNumber(*unit, *port)));
    return true;
}

// Checks run in the order VLAN, port, MAC address, and the first failure ends the attempt before
// anything is sent.
void TPrtSecDelCtrlForm::SetClick() {
    if (binding_->busy)
        return;
    UnitEdit->SetText("1");
    if (edtVlan->Text().empty()) {
        MessageBox(kNoVlanMessage);
        return;
    }
    if (!PortIsValid())
        return;
    if (!IsFixedHex(edtMac->Text(), kPrtSecDelCtrlMacDigits, kBadMacMessage))
        return;
    // A read can leave this combo box on "none", so "start" is selected again before each write.
    cbxOper->SetItemIndex(kPrtSecDelCtrlStartOption);
    bool written;
    {
        FeatureWrite write(*binding_);
        written = write.Send();
    }
    // A refused or lost delete keeps what the operator typed, to be
    // corrected or sent again; the status line holds the refusal.
    if (!written)
        return;
    // The read replaces the number in edtPort, so the visible port has to be derived again.
    binding_->Refresh();
    ShowUnitAndPort();
}
