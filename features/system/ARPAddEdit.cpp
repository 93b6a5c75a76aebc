/*
 * Lays out the controls for one ARP entry and passes the press of its main button to a callback.
 * It neither checks nor sends anything itself: the owner binds the controls, sets captions and
 * decides when the dialog ends.
 */
#include "features/system/ARPAddEdit.h"

#include "configwin/FeatureWindowSupport.h"
#include "platform/StdControls.h"

TARPAddEdit::TARPAddEdit(TForm *owner) : TForm(owner, "ARPAddEdit") {
    SetCaption("ARP");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(328, 150);

    AddCaption(this, "Index", 16, 16);
    IndexEdit = new TEdit(this, "IndexEdit");
    IndexEdit->SetBounds(110, 12, 200, 21);
    AddCaption(this, "IP Address", 16, 44);
    IPEdit = new TEdit(this, "IPEdit");
    IPEdit->SetBounds(110, 40, 200, 21);
    AddCaption(this, "MAC", 16, 72);
    MACEdit = new TEdit(this, "MACEdit");
    MACEdit->SetBounds(110, 68, 200, 21);
    AddCaption(this, "Type", 16, 100);
    TypeComb = new TComboBox(this, "TypeComb");
    TypeComb->SetBounds(110, 96, 200, 21);

    // These three combo boxes take no room and stay hidden; they carry request items that the
    // operator does not choose here.
    IpTypeComb = new TComboBox(this, "IpTypeComb");
    IpTypeComb->SetBounds(0, 0, 0, 21);
    IpTypeComb->Hide();
    StateComb = new TComboBox(this, "StateComb");
    StateComb->SetBounds(0, 0, 0, 21);
    StateComb->Hide();
    RowStatus = new TComboBox(this, "RowStatus");
    RowStatus->SetBounds(0, 0, 0, 21);
    RowStatus->Hide();

    AddBtn = new TButton(this, "AddBtn");
    AddBtn->SetCaption("Add");
    AddBtn->SetBounds(80, 122, 75, 25);
    // No modal result is set here, so the dialog stays open until the owner accepts the entry.
    // Without a callback the button does nothing.
    AddBtn->OnClick = [this] {
        if (OnApply)
            OnApply();
    };
    CloseBtn = new TButton(this, "CloseBtn");
    CloseBtn->SetCaption("Close");
    CloseBtn->SetBounds(172, 122, 75, 25);
    CloseBtn->SetModalResult(mrCancel);
    CloseBtn->SetCancel(true);
    AddBtn->SetDefault(true);
}
