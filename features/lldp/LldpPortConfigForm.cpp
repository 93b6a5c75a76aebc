/*
 * Builds the two port configuration windows and their TLV dialogs from constant specs. The
 * window's request fills the list and binds the detail controls; the TLV edit holds the chosen
 * TLVs as names. The dialog works on that edit alone: it ticks boxes from its text and writes
 * names back, and nothing reaches the switch until Edit sends the selected row. A derived
 * constructor must first let the base create the controls, then set the dialog, then start
 * reading.
 */
#include "features/lldp/LldpPortConfigForm.h"

#include "VnNML/core/VnSNMPSession.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/lldp/LldpBitSetRequest.h"
#include "features/lldp/LldpBitSets.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kAdminStatusPairs[] = {{1, "txOnly"}, {2, "rxOnly"}, {3, "txAndRx"}, {4, "disabled"}, {0, nullptr}};
const VnOptionList kAdminStatusOptions(kAdminStatusPairs);

// lldpPortConfigEntry
const VnSNMPVarDesc kPortConfigEntry[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminStatusOptions},
    {"1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrueFalseOptions},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// lldpXdot3PortConfigEntry, indexed by the port of lldpPortConfigEntry.
const VnSNMPVarDesc kDot3PortConfigEntry[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// The number before the codec is the table entry holding the TLV bits, counted from 0: entry 3
// here, entry 1 in the 802.3 table. That table has no status columns, hence its false for the
// combo boxes.
const LldpPortConfigSpec kPortConfigSpec{"LLDPPortConfigForm", 699, 533, kPortConfigEntry, true, 3, &kLldpTlvBits};
const LldpPortConfigSpec kDot3PortConfigSpec{"LLDPDot3PortConfigForm", 495, 497, kDot3PortConfigEntry, false, 1,
                                             &kLldpDot3TlvBits};

// The captions are more than labels: they are looked up in the edit's text and handed to the
// codec's Join, so they have to agree with the names the codec uses.
const LldpTlvBox kTlvBoxes[] = {
    {"portDescCBX", "Port Description"},
    {"sysNameCBX", "System Name"},
    {"sysDescCBX", "System Description"},
    {"sysCapCBX", "System Capabilities"},
};
const LldpTlvBox kDot3TlvBoxes[] = {
    {"macPhyConfigStatuscbx", "macPhyConfigStatus"},
    {"powerViaMDIcbx", "powerViaMDI", false},
    {"linkAggregationcbx", "linkAggregation"},
    {"maxFrameSizecbx", "maxFrameSize"},
};
const LldpTlvDialogSpec kTlvDialogSpec{"LLDPPortConfigurationForm", "Port Configuration Table Setting: ", kTlvBoxes,
                                       &kLldpTlvBits};
const LldpTlvDialogSpec kDot3TlvDialogSpec{"LLDPDot3PortConfigurationForm",
                                           "LLDP Dot3 Port Configuration Table Setting: ", kDot3TlvBoxes,
                                           &kLldpDot3TlvBits};

// Both tables keep the port number as entry 0, so one constant serves both windows.
constexpr int kPortItem = 0;
// What the row count and the port label show while no row is chosen.
const std::string kNoPort = " ";

} // namespace

// ---- TLV dialog -------------------------------------------------------------------

TLldpTlvDialog::TLldpTlvDialog(TForm *owner, const LldpTlvDialogSpec &spec, TEdit *tlvsEdit)
    : TForm(owner, spec.formName), spec_(spec), tlvsEdit_(tlvsEdit) {
    SetCaption("Port Configuration Table Setting");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    int top = 16;
    for (const LldpTlvBox &box : spec.boxes) {
        auto *check = new TCheckBox(this, box.name);
        check->SetCaption(box.caption);
        check->SetBounds(24, top, 200, 17);
        check->SetVisible(box.visible);
        boxes.push_back(check);
        // A hidden box takes up no row. With three of four boxes visible, top ends at 16 + 3 * 28
        // = 100, which puts the buttons at 108 and makes the dialog 148 high.
        if (box.visible)
            top += 28;
    }
    SetButton = new TButton(this, "SetButton");
    SetButton->SetCaption("Set Checked");
    SetButton->SetBounds(24, top + 8, 90, 25);
    CloseButton = new TButton(this, "CloseButton");
    CloseButton->SetCaption("Close");
    CloseButton->SetBounds(130, top + 8, 90, 25);
    SetClientSize(250, top + 48);

    SetButton->SetDefault(true);
    CloseButton->SetCancel(true);
    SetButton->OnClick = [this] { SetButtonClick(); };
    CloseButton->OnClick = [this] { Close(); };
    OnActivate = [this] { TickFromEdit(); };
    OnShow = [this] { TickFromEdit(); };
    // Closing in any way leaves every box unticked for the next row.
    OnClose = [this](TCloseAction &) { UntickAll(); };
}

// Takes the ticks from the edit each time instead of remembering them, so the dialog follows the
// row now shown. The switch address is looked up again here as well. A hidden box is left unticked
// even if its name is in the text.
void TLldpTlvDialog::TickFromEdit() {
    SetCaption(spec_.captionPrefix + DefaultSessionRecord().device.address);
    const std::string text = tlvsEdit_->Text();
    for (TCheckBox *box : boxes)
        box->SetChecked(box->Visible() && BitSetCodec::Contains(text, box->Caption()));
}

void TLldpTlvDialog::UntickAll() {
    for (TCheckBox *box : boxes)
        box->SetChecked(false);
}

// Changes only the owner's edit. The names are collected in box order and stored before Close,
// because closing unticks every box.
void TLldpTlvDialog::SetButtonClick() {
    std::vector<std::string> ticked;
    for (TCheckBox *box : boxes)
        if (box->Checked())
            ticked.push_back(box->Caption());
    tlvsEdit_->SetText(spec_.codec->Join(ticked));
    Close();
}

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(TForm *owner, TEdit *tlvsEdit)
    : TLldpTlvDialog(owner, kTlvDialogSpec, tlvsEdit) {}

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(TForm *owner, TEdit *tlvsEdit)
    : TLldpTlvDialog(owner, kDot3TlvDialogSpec, tlvsEdit) {}

// ---- port configuration window ------------------------------------------------------

TLldpPortConfigWindow::TLldpPortConfigWindow(TForm *owner, const LldpPortConfigSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetCaption("LLDP Port Configuration Form");
    SetClientSize(spec.width, spec.height);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(
        *this, "StaticText1", {{"GetButton", "Refresh"}, {"EditButton", "Edit"}, {"CloseButton", "Close"}});
    StaticText1 = column.count;
    GetButton = column.buttons[0];
    EditButton = column.buttons[1];
    CloseButton = column.buttons[2];
    GetButton->OnClick = [this] { GetButtonClick(); };
    EditButton->OnClick = [this] { EditButtonClick(); };
    CloseButton->OnClick = [this] { Close(); };

    // A window of 699 by 533 gets a list 587 wide, with the details starting at 383 and a list
    // height of 371.
    const int listWidth = spec.width - 112;
    const int detailsTop = spec.height - 150;
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, listWidth, detailsTop - 12);
    ListView1->OnChange = [this] { ShowCount(); };
    // Edit follows the selection: it is enabled when a row becomes selected and disabled when the
    // selection goes.
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) { EditButton->SetEnabled(selected && item); };

    int top = detailsTop;
    AddCaption(this, "Port Number", 8, top);
    PortText = AddValueText(this, "PortText", 170, top, 80);
    // Without the status combos both pointers stay null, so any use of them has to be under this
    // same condition, as in StartReading.
    if (spec.statusCombos) {
        top += 28;
        AddCaption(this, "Admin State", 8, top);
        AdminStateComboBox = new TComboBox(this, "AdminStateComboBox");
        AdminStateComboBox->SetBounds(170, top, 140, 21);
        top += 28;
        AddCaption(this, "Notification Enable", 8, top);
        NotificationComboBox = new TComboBox(this, "NotificationComboBox");
        NotificationComboBox->SetBounds(170, top, 140, 21);
    }
    top += 28;
    AddCaption(this, "TLVs TX Enable", 8, top);
    TLVsEdit = new TEdit(this, "TLVsEdit");
    TLVsEdit->SetBounds(170, top, listWidth - 170, 21);
    TLVsEdit->OnClick = [this] { TLVsEditClick(); };

    // The selection is dropped before the request is stopped. The request is null if StartReading
    // could not create it.
    OnClose = [this](TCloseAction &) {
        ListView1->SetSelected(nullptr);
        if (request_)
            StopAndAwait(*request_);
    };
}

TLldpPortConfigWindow::~TLldpPortConfigWindow() = default;

// Called by the derived constructors once the controls exist, since the bindings below point at
// them. An exception ends in the status bar and leaves the window open.
void TLldpPortConfigWindow::StartReading() {
    try {
        // Names the one column to be translated between bits and names, together with its codec
        // and the edit that shows it.
        request_ = std::make_unique<LldpBitSetRequest>(
            this, std::vector<LldpBitSetRequest::Column>{{spec_.tlvsItem, spec_.codec, TLVsEdit}});
        request_->request.varList = VnSNMPVarList(spec_.table, MVT_UMV, 1);
        request_->BindListView(ListView1, true);
        request_->BindChoice(kPortItem, PortText);
        if (spec_.statusCombos) {
            // Items 1 and 2 are the administration status and notification entries of
            // kPortConfigEntry; moving entries in that table means changing these numbers.
            request_->BindComboBox(1, AdminStateComboBox);
            request_->BindComboBox(2, NotificationComboBox);
        }
        request_->BindEdit(spec_.tlvsItem, "%s{l256}", {TLVsEdit});
        EditButton->SetEnabled(false);
        PortText->SetEnabled(false);
        request_->Refresh();
        request_->SetStatusTarget(StatusBar1->Panel(0));
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    ShowCount();
}

void TLldpPortConfigWindow::ShowCount() { ShowRowCount(StaticText1, ListView1); }

// The port label is blanked and Edit disabled before the read, so that neither still refers to the
// row chosen earlier.
void TLldpPortConfigWindow::GetButtonClick() {
    if (!request_)
        return;
    PortText->SetCaption(kNoPort);
    EditButton->SetEnabled(false);
    RefreshWhenIdle(*request_, StatusBar1->Panel(0));
    ShowCount();
}

void TLldpPortConfigWindow::EditButtonClick() {
    // The write is the selected row's; without one there is nothing to send.
    if (!request_ || !ListView1->Selected() || request_->busy)
        return;
    PortText->SetEnabled(false);
    // The result of Send goes to RefreshAfterWrite, which is given the same request, so the write
    // and the read that follows share one set of bindings.
    RunReportingErrors(*request_, [this] {
        FeatureWrite write(*request_);
        RefreshAfterWrite(*request_, write.Send());
    });
    ShowCount();
}

// Enables Edit even when no row is selected; EditButtonClick tests the selection itself, so a
// press then sends nothing. The dialog is modal, so its new text is in the edit when ShowModal
// returns.
void TLldpPortConfigWindow::TLVsEditClick() {
    if (!EditButton->Enabled())
        EditButton->SetEnabled(true);
    if (dialog)
        dialog->ShowModal();
}

TLLDPPortConfigForm::TLLDPPortConfigForm(TForm *owner) : TLldpPortConfigWindow(owner, kPortConfigSpec) {
    // The dialog keeps the pointer to TLVsEdit, which the base constructor has already created by
    // now.
    SetDialog(new TLLDPPortConfigurationForm(this, TLVsEdit));
    StartReading();
}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(TForm *owner) : TLldpPortConfigWindow(owner, kDot3PortConfigSpec) {
    SetDialog(new TLLDPDot3PortConfigurationForm(this, TLVsEdit));
    StartReading();
}
