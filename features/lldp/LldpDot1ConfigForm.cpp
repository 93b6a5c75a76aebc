/*
 * One window class serves three 802.1 TX-enable tables, and a spec supplies the form name,
 * captions and columns. The ready_ flag ties the handlers together: it is false from the start of
 * a read or write until completion, Stop or a failed start, and Refresh and Set refuse to begin
 * while it is false. Set waits for its write while window messages are still processed, then reads
 * the table again. Because of that, Stop and Close can run in the middle of a Set.
 */
#include "features/lldp/LldpDot1ConfigForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// The configuration tables of the 802.1 extension: two keys (the port and
// the table's own index) without objects of their own, then TX enable.
const VnSNMPVarDesc kConfigProtocolEntry[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Protocol Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrueFalseOptions},
    {nullptr},
};
const VnSNMPVarDesc kConfigProtoVlanEntry[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr},
};
const VnSNMPVarDesc kConfigVlanNameEntry[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr},
};

// The third member captions the second key, which is a protocol index in this table and a VLAN ID
// in the other two.
const LldpDot1ConfigSpec kProtocolSpec{"LLDPConfigProtocolForm", "Protocol", "Index", kConfigProtocolEntry};
const LldpDot1ConfigSpec kProtocolVlanSpec{"LLDPConfigProtocolVLANForm", "Protocol VLAN", "VLAN ID",
                                           kConfigProtoVlanEntry};
const LldpDot1ConfigSpec kVlanNameSpec{"LLDPConfigVLANNameForm", "VLAN Name", "VLAN ID", kConfigVlanNameEntry};

// Position of TX enable in all three tables, after the keys at 0 and 1; a table with another
// layout would not fit this window.
constexpr int kTxItem = 2;
// How long one pass of the wait for a write processes window messages.
constexpr int kWaitSliceMs = 50;

} // namespace

TLldpDot1ConfigWindow::TLldpDot1ConfigWindow(TForm *owner, const LldpDot1ConfigSpec &spec)
    : TForm(owner, spec.formName) {
    SetCaption(spec.caption);
    SetClientSize(460, 470);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "StaticText1",
                                          {{"RefreshButton", "Refresh"},
                                           {"SetButton", "Set"},
                                           {"StopButton", "Stop"},
                                           {"CloseButton", "Close"}});
    // The indexes below follow the order of the button list above, so a button inserted there
    // shifts them.
    StaticText1 = column.count;
    RefreshButton = column.buttons[0];
    SetButton = column.buttons[1];
    StopButton = column.buttons[2];
    CloseButton = column.buttons[3];
    RefreshButton->OnClick = [this] { RefreshButtonClick(); };
    SetButton->OnClick = [this] { SetButtonClick(); };
    StopButton->OnClick = [this] { StopButtonClick(); };
    CloseButton->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 348, 320);
    ListView1->OnChange = [this] { ShowCount(); };
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) { SetButton->SetEnabled(selected && item); };

    AddCaption(this, "Port Number", 8, 340);
    PortNumberText = AddValueText(this, "PortNumberText", 130, 340, 80);
    AddCaption(this, spec.indexCaption, 8, 368);
    IndexText = AddValueText(this, "IndexText", 130, 368, 80);
    AddCaption(this, "VLAN Name TX", 8, 396);
    TXComboBox = new TComboBox(this, "TXComboBox");
    TXComboBox->SetBounds(130, 396, 100, 21);

    OnClose = [this](TCloseAction &) {
        // Must be set first: a Set may be waiting further up the call stack, and this flag ends
        // its loop and keeps it from starting another read on a closing window.
        closing_ = true;
        ListView1->SetSelected(nullptr);
        if (request_)
            StopAndAwait(*request_);
    };

    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(spec.table, MVT_UMV, 2);
        request_->BindListView(ListView1, true);
        request_->BindChoice(0, PortNumberText);
        request_->BindChoice(1, IndexText);
        request_->BindComboBox(kTxItem, TXComboBox);
        // The error argument is ignored in both callbacks, so a request that failed unlocks the
        // buttons just as a successful one does.
        request_->onGetDone = [this](VnSNMPRequest2Controls &, const VnSNMPError &) { ready_ = true; };
        request_->onSetDone = [this](VnSNMPRequest2Controls &, const VnSNMPError &) { ready_ = true; };
        request_->SetStatusTarget(StatusBar1->Panel(0));
        StartRefresh();
    } catch (const std::exception &e) {
        // No completion will follow a failed setup, so the flag is raised here to keep the window
        // from staying locked.
        ready_ = true;
        StatusBar1->Panel(0)->SetText(e.what());
    }
    SetButton->SetEnabled(false);
    // Both keys identify the row and are only displayed; TX enable is the one value the user can
    // change.
    PortNumberText->SetEnabled(false);
    IndexText->SetEnabled(false);
    ShowCount();
}

TLldpDot1ConfigWindow::~TLldpDot1ConfigWindow() = default;

void TLldpDot1ConfigWindow::ShowCount() { ShowRowCount(StaticText1, ListView1); }

void TLldpDot1ConfigWindow::ClearDetails() {
    IndexText->SetCaption(" ");
    PortNumberText->SetCaption(" ");
    // An index of -1 also makes SetButtonClick return early, so cleared details cannot be written.
    TXComboBox->SetItemIndex(-1);
    SetButton->SetEnabled(false);
}

void TLldpDot1ConfigWindow::StartRefresh() {
    // Lowered before Refresh is called, so that a completion arriving during the call is not
    // overwritten afterwards.
    ready_ = false;
    // Undoes the 0 that an earlier Stop may have left.
    request_->request.active = 1;
    try {
        // A read that did not start has no completion to wait for.
        if (!request_->Refresh())
            ready_ = true;
    } catch (const std::exception &e) {
        ready_ = true;
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

void TLldpDot1ConfigWindow::RefreshButtonClick() {
    if (!request_)
        return;
    if (!ready_) {
        MessageBox(kLldpRefreshNotReady);
        return;
    }
    // The details belong to a row of the old list, so they are emptied before the new read begins.
    ClearDetails();
    StartRefresh();
    ShowCount();
}

void TLldpDot1ConfigWindow::SetButtonClick() {
    // The write is the selected row's; a row whose TX value was cleared has
    // nothing to send.
    if (!request_ || !ListView1->Selected() || TXComboBox->ItemIndex() < 0)
        return;
    // Both tests are needed: Stop raises ready_ at once, while the request itself may still be
    // busy.
    if (!ready_ || request_->busy) {
        MessageBox(kLldpSetNotReady);
        return;
    }
    ready_ = false;
    request_->request.active = 1;
    bool started = false;
    try {
        started = request_->Apply(false, true);
    } catch (const std::exception &e) {
        // An exception leaves started false, so it ends the same way as an Apply that did not
        // start.
        StatusBar1->Panel(0)->SetText(e.what());
    }
    // Comes after Apply, because the value to write is taken from the combo that this clears.
    ClearDetails();
    // Apply returning false is the end of the wait: no completion will come.
    if (!started) {
        ready_ = true;
        return;
    }
    // Until the completion sets the flag; Stop sets it too, and a binding that
    // is idle has nothing left to complete.
    while (!ready_ && !closing_ && !request_->WaitUntilIdle(kWaitSliceMs)) {
    }
    // Covers the exit where the binding became idle without a completion raising the flag.
    ready_ = true;
    if (closing_)
        return;
    StartRefresh();
    ShowCount();
}

void TLldpDot1ConfigWindow::StopButtonClick() {
    // Lowering active tells the request to stop, and raising the flag below releases a Set that is
    // waiting, which then goes on to read the table again.
    if (request_)
        request_->request.active = 0;
    ready_ = true;
}

// The three classes add no behaviour and only choose a spec.
TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(TForm *owner) : TLldpDot1ConfigWindow(owner, kProtocolSpec) {}
TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(TForm *owner)
    : TLldpDot1ConfigWindow(owner, kProtocolVlanSpec) {}
TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(TForm *owner) : TLldpDot1ConfigWindow(owner, kVlanNameSpec) {}
