/*
 * Drives a table window through one SNMP request whose columns feed both the list and the controls
 * of a single reused dialog. Add, Edit and Delete prepare those controls, and a write collects its
 * values from them, leaving out the columns that step must not send. After a write the list is
 * read again, whether the switch accepted it or not. The button handlers that touch the request
 * run through Guarded, which reports library errors.
 */
#include "features/l2/dot1vProtocolPortForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedInputChecks.h"
#include "features/l2/dot1vProtocolPortEdit.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

// Positions in kProtocolPortTable. Bind and the Withhold calls address columns by these numbers,
// so both orders must change together.
enum Item { kBasePort, kGroupId, kGroupVid, kGroupPriority, kDot1vProtocolPortRowStatus };

// The first two rows are the keys of an entry, which the 2 passed to VnSNMPVarList in Bind counts;
// a new key column has to go before Group VID and raise that number.
const VnSNMPVarDesc kProtocolPortTable[] = {
    {" ", "Base Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.16.1.2.1.1", "Group Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kGroupPriorityOptions},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr}};

// The edits' constraints; the checks before a write add "not empty" (n).
const char *const kBasePortSpec = "%i";
const char *const kGroupIdSpec = "%i{n1x2147483647}";
const char *const kGroupVidSpec = "%i{n1x4094}";
// The number after "l" matches the digits of the upper bound: 5 for 65535, 10 for 2147483647 and 4
// for 4094. Changing a bound may mean changing both.
const char *const kBasePortCheck = "%i{n1x65535l5n}";
const char *const kGroupIdCheck = "%i{n1x2147483647l10n}";
const char *const kGroupVidCheck = "%i{n1x4094l4n}";

// These are positions in the combo boxes, given to SetItemIndex, and not the integers sent to the
// switch. Reordering the shared option lists would change what Add and Delete ask for.
constexpr int kCreateAndGoOption = 1;
constexpr int kDestroyOption = 2;
constexpr int kNoPriorityOption = 0;

TButton *MakeProtocolPortButton(TWinControl *parent, const char *name, const char *caption, int left) {
    auto *button = new TButton(parent, name);
    button->SetCaption(caption);
    button->SetBounds(left, 262, 80, 25);
    return button;
}

} // namespace

Tdot1vProtocolPortForm::Tdot1vProtocolPortForm(TForm *owner) : TForm(owner, "dot1vProtocolPortForm") {
    SetCaption("Protocol VLAN Port Table");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(445, 316);

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 429, 220);
    Label_Samples = new TLabel(this, "Label_Samples");
    Label_Samples->SetCaption("Samples");
    Label_Samples->SetBounds(8, 238, 50, 13);
    StaticText1 = new TStaticText(this, "StaticText1");
    StaticText1->SetBounds(64, 238, 60, 13);
    StaticText1->SetCaption("0");

    btn_Get = MakeProtocolPortButton(this, "btn_Get", "Refresh", 8);
    btn_Get->OnClick = [this] { Guarded(&Tdot1vProtocolPortForm::btn_GetClick); };
    Btn_Add = MakeProtocolPortButton(this, "Btn_Add", "Add", 94);
    Btn_Add->OnClick = [this] { Guarded(&Tdot1vProtocolPortForm::Btn_AddClick); };
    Btu_Edit = MakeProtocolPortButton(this, "Btu_Edit", "Edit", 180);
    Btu_Edit->OnClick = [this] { Guarded(&Tdot1vProtocolPortForm::Btu_EditClick); };
    Btn_Delete = MakeProtocolPortButton(this, "Btn_Delete", "Delete", 266);
    Btn_Delete->OnClick = [this] { Guarded(&Tdot1vProtocolPortForm::Btn_DeleteClick); };
    Btn_Close = MakeProtocolPortButton(this, "Btn_Close", "Close", 357);
    Btn_Close->OnClick = [this] { Close(); };
    statBar = new TStatusBar(this, "statBar");

    // Must exist before Bind runs, because Bind hands the dialog's controls to the request.
    dialog_ = new Tdot1vProtocolPortEdit(this);
    dialog_->OnSet = [this] { Guarded(&Tdot1vProtocolPortForm::btn_SetClick); };
    ListView1->OnDblClick = [this] { Guarded(&Tdot1vProtocolPortForm::Btu_EditClick); };
    OnClose = [this](TCloseAction &) { FormClose(); };

    Bind();
    binding_->Refresh();
    ShowCount();
    ShowRowButtons(false);
}

Tdot1vProtocolPortForm::~Tdot1vProtocolPortForm() = default;

void Tdot1vProtocolPortForm::Bind() {
    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kProtocolPortTable, MVT_UMV, 2);
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) { RowSelected(item, selected); };
    binding_->BindListView(ListView1, true);
    binding_->BindEdit(kBasePort, kBasePortSpec, {dialog_->edt_baseport});
    binding_->BindEdit(kGroupId, kGroupIdSpec, {dialog_->edt_groupid});
    binding_->BindEdit(kGroupVid, kGroupVidSpec, {dialog_->edt_groupvid});
    binding_->BindComboBox(kGroupPriority, dialog_->edt_grouppri);
    binding_->BindComboBox(kDot1vProtocolPortRowStatus, dialog_->state);
    binding_->SetStatusTarget(statBar);
    binding_->SetConstraintOwner(dialog_);
    // Updates the count when a read finishes, in addition to the direct ShowCount calls that
    // follow a Refresh.
    binding_->onAfterGet = [this](VnSNMPRequest2Edits &) { ShowCount(); };
}

void Tdot1vProtocolPortForm::ShowCount() { ShowRowCount(StaticText1, ListView1); }

// Add is offered only without a selected row, Edit and Delete only with one, so the two groups are
// never enabled together.
void Tdot1vProtocolPortForm::ShowRowButtons(bool row) {
    Btn_Add->SetEnabled(!row);
    Btn_Delete->SetEnabled(row);
    Btu_Edit->SetEnabled(row);
}

void Tdot1vProtocolPortForm::RowSelected(TListItem *item, bool selected) { ShowRowButtons(selected && item); }

void Tdot1vProtocolPortForm::btn_GetClick() {
    binding_->Refresh();
    ShowCount();
    ShowRowButtons(false);
}

void Tdot1vProtocolPortForm::Btn_AddClick() {
    // The dialog is shared, so every control is reset here: the status may still say destroy from
    // a Delete, and the edits may still hold an earlier entry and be disabled by an Edit.
    dialog_->state->SetItemIndex(kCreateAndGoOption);
    for (TEdit *edit : {dialog_->edt_baseport, dialog_->edt_groupid, dialog_->edt_groupvid}) {
        edit->Clear();
        edit->SetEnabled(true);
    }
    dialog_->edt_grouppri->SetItemIndex(kNoPriorityOption);
    mode_ = DialogMode::Add;
    dialog_->SetCaption("Protocol VLAN Port Add Table");
    dialog_->ShowModal();
}

void Tdot1vProtocolPortForm::Btu_EditClick() {
    // A double click on the list also arrives here, and it does not depend on the Edit button
    // being enabled.
    if (!ListView1->Selected())
        return;
    mode_ = DialogMode::Edit;
    // Only the priority of the selected entry can change.
    for (TEdit *edit : {dialog_->edt_baseport, dialog_->edt_groupid, dialog_->edt_groupvid})
        edit->SetEnabled(false);
    dialog_->SetCaption("Protocol VLAN Port Edit Table");
    dialog_->ShowModal();
}

// The keys are checked only for Add, because Edit takes them from the selected row. The VLAN is
// checked in both modes, since the second write sends it either way: 4094 passes, 4095 does not.
bool Tdot1vProtocolPortForm::DialogInputIsValid() {
    if (mode_ == DialogMode::Add && (!IsAcceptedInput(kBasePortCheck, dialog_->edt_baseport->Text()) ||
                                     !IsAcceptedInput(kGroupIdCheck, dialog_->edt_groupid->Text())))
        return false;
    return IsAcceptedInput(kGroupVidCheck, dialog_->edt_groupvid->Text());
}

// Add creates the entry with its priority first (the VLAN left out), then
// writes VLAN and priority; Edit runs the second step alone. A refused
// create stops there: the second step would change an entry that was
// already on the switch.
void Tdot1vProtocolPortForm::btn_SetClick() {
    // Returning here sets no modal result, so the dialog remains open with what was typed.
    if (binding_->busy || !DialogInputIsValid())
        return;
    bool written = true;
    if (mode_ == DialogMode::Add) {
        // Each FeatureWrite lives in its own block and is gone before the next write or the
        // refresh uses the same binding.
        FeatureWrite create(*binding_);
        create.Withhold({kGroupVid});
        written = create.Send();
    }
    if (written) {
        FeatureWrite change(*binding_);
        // The entry exists by now, so the create status must not be sent a second time.
        change.Withhold({kDot1vProtocolPortRowStatus});
        // An edited entry is the selected row, whatever the dialog's key edits hold.
        if (mode_ == DialogMode::Edit)
            change.Withhold({kBasePort, kGroupId});
        written = change.Send();
    }
    // A refused write also gets here: the list shows what the switch holds, and the dialog closes
    // in either case.
    RefreshAfterWrite(*binding_, written);
    ShowCount();
    ShowRowButtons(false);
    dialog_->SetModalResult(mrOk);
}

void Tdot1vProtocolPortForm::Btn_DeleteClick() {
    if (!ListView1->Selected() || binding_->busy)
        return;
    // The action is collected from the hidden combo, so it has to be set before the write is
    // built.
    dialog_->state->SetItemIndex(kDestroyOption);
    bool written;
    {
        FeatureWrite destroy(*binding_);
        // Only the row status is left to send. The dialog's key edits are withheld because they
        // need not match the selected row, which is the one to delete.
        destroy.Withhold({kBasePort, kGroupId, kGroupVid, kGroupPriority});
        written = destroy.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ShowCount();
    ShowRowButtons(false);
}

// Takes a member function so that the handlers share one place for error reporting and need no try
// blocks of their own.
void Tdot1vProtocolPortForm::Guarded(void (Tdot1vProtocolPortForm::*operation)()) {
    RunReportingErrors(*binding_, [this, operation] { (this->*operation)(); });
}

void Tdot1vProtocolPortForm::FormClose() {
    // The request's callbacks use this form's controls, so it has to come to rest before the
    // window goes away.
    StopAndAwait(*binding_);
}
