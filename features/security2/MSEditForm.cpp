/*
 * Lays out the dialog for one member switch and binds its fields to that member's writable SNMP
 * objects. It sends nothing itself: the Set button calls OnSet, and the owning window does the
 * checks and writes through Binding(). Opening in Add mode empties the fields, and closing wipes
 * the password.
 */
#include "features/security2/MSEditForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/security2/Security2Support.h"
#include "platform/StdControls.h"

namespace {


// The writable objects of one member; the window appends the member's ID.
const VnSNMPVarDesc kMemberWrite[] = {
    {ENTERPRISE_ROOT ".12.8.1.3.1.1", "ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.3.1.8", "Member Candidate ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.3.1.9", "Member Password", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.3.1.10", "Member Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kActiveCreateDestroyOptions},
    {nullptr}};

TEdit *AddMsEdit(TWinControl *parent, const char *name, const char *caption, int top) {
    return AddCaptionedEdit(parent, name, caption, 16, 160, top, 180);
}

} // namespace

TMSEditForm::TMSEditForm(TForm *owner) : TForm(owner, "MSEditForm") {
    SetCaption("MS Add");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(427, 173);

    MSIDEdit = AddMsEdit(this, "MSIDEdit", "Member Switch ID", 12);
    KeyIDEdit = AddMsEdit(this, "KeyIDEdit", "Member Candidate ID", 40);
    MS_Password = AddMsEdit(this, "MS_Password", "Member Password", 68);
    MS_Password->SetPasswordChar('*');
    Row_Status = AddCaptionedCombo(this, "Row_Status", "Member Row Status", 16, 160, 96, 180);
    SetButton = AddButton(this, "SetButton", "Set", 120, 136);
    CloseButton = AddButton(this, "CloseButton", "Close", 230, 136);
    // Enter triggers Set and Escape triggers Close.
    SetButton->SetDefault(true);
    CloseButton->SetCancel(true);
    // OnSet is empty until the owner assigns it, and calling an empty std::function throws, hence
    // the test.
    SetButton->OnClick = [this] {
        if (OnSet)
            OnSet();
    };
    CloseButton->OnClick = [this] { Close(); };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kMemberWrite, MVT_SV, 1);
    binding_->asyncMode = 0;
    // The entry constants must match the row order of kMemberWrite. Both IDs share one input spec,
    // which the member window also uses for its own check.
    binding_->BindEdit(kIdItem, kIdSpec, {MSIDEdit});
    binding_->BindEdit(kCandidateItem, kIdSpec, {KeyIDEdit});
    binding_->BindEdit(kPasswordItem, "%s", {MS_Password});
    binding_->BindComboBox(kStatusItem, Row_Status);
    binding_->SetConstraintOwner(this);

    OnActivate = [this] { Activated(); };
    // The password is never kept once the dialog is gone from the screen.
    OnClose = [this](TCloseAction &) { Forget(); };
}

TMSEditForm::~TMSEditForm() = default;

// Runs when the dialog is activated. Delete mode leaves the fields alone, because there the row
// status chosen by the window has to stay.
void TMSEditForm::Activated() {
    if (mode != Mode::Add)
        return;
    KeyIDEdit->SetEnabled(true);
    MSIDEdit->Clear();
    KeyIDEdit->Clear();
    MS_Password->Clear();
    // No row status chosen: the operator picks createAndGo.
    Row_Status->SetItemIndex(-1);
}

// The password can sit in two places, the edit and the value of the list entry, so both are
// emptied.
void TMSEditForm::Forget() {
    MS_Password->Clear();
    binding_->request.varList.Item(kPasswordItem).value.clear();
}
