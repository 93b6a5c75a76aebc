#include "features/security2/NewBootpCtrlForm.h"

#include "configwin/FeatureWindowSupport.h"
#include "features/security2/Security2Support.h"
#include "platform/StdControls.h"

TNewBootpCtrlForm::TNewBootpCtrlForm(TForm *owner) : TForm(owner, "NewBootpCtrlForm") {
    SetCaption("New DHCP Control");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(341, 99);

    AddCaption(this, "Interface Name", 8, 12);
    Edit1 = new TEdit(this, "Edit1");
    Edit1->SetBounds(110, 8, 120, 21);
    Edit1->SetText(kInterface);
    Edit1->SetEnabled(false);
    AddCaption(this, "DHCP Server IP", 8, 40);
    Edit2 = new TEdit(this, "Edit2");
    Edit2->SetBounds(110, 36, 120, 21);
    SetButton = AddButton(this, "SetButton", "Set", 250, 8);
    CloseButton = AddButton(this, "CloseButton", "Close", 250, 40);
    SetButton->SetDefault(true);
    CloseButton->SetCancel(true);
    SetButton->OnClick = [this] {
        if (OnSet)
            OnSet();
    };
    CloseButton->OnClick = [this] { Close(); };
    OnActivate = [this] { Prepare(); };
}

void TNewBootpCtrlForm::Prepare() {
    // A read of the relay table leaves its bound edits disabled until a row
    // is selected: a new server is typed into an enabled, empty edit.
    Edit2->SetEnabled(true);
    Edit1->SetText(kInterface);
    Edit2->Clear();
}
