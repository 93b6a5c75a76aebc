/*
 * Builds a small modal entry dialog and leaves the work to its owner: Set only calls OnSet, and
 * the controls carry no ranges or option lists here, since the port window's binding attaches
 * those later.
 */
#include "features/l2/dot1vProtocolPortEdit.h"

#include "platform/StdControls.h"

namespace {

TLabel *MakeEditLabel(TWinControl *parent, const char *name, const char *caption, int top) {
    auto *label = new TLabel(parent, name);
    label->SetCaption(caption);
    label->SetBounds(16, top + 4, 90, 13);
    return label;
}

} // namespace

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(TForm *owner) : TForm(owner, "dot1vProtocolPortEdit") {
    SetCaption("Protocol VLAN Port Config Table");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(345, 170);

    Label_BasePort = MakeEditLabel(this, "Label_BasePort", "Base Port", 12);
    edt_baseport = new TEdit(this, "edt_baseport");
    edt_baseport->SetBounds(120, 12, 120, 21);
    Label_GroupID = MakeEditLabel(this, "Label_GroupID", "Group ID", 40);
    edt_groupid = new TEdit(this, "edt_groupid");
    edt_groupid->SetBounds(120, 40, 120, 21);
    Label_GroupVID = MakeEditLabel(this, "Label_GroupVID", "Group VID", 68);
    edt_groupvid = new TEdit(this, "edt_groupvid");
    edt_groupvid->SetBounds(120, 68, 120, 21);
    Label_GroupPriority = MakeEditLabel(this, "Label_GroupPriority", "Group Priority", 96);
    edt_grouppri = new TComboBox(this, "edt_grouppri");
    edt_grouppri->SetBounds(120, 96, 120, 21);
    state = new TComboBox(this, "state");
    state->SetBounds(256, 96, 80, 21);
    // Stays a real control although nobody sees it, because the binding takes the row status from
    // it as it does for the visible fields.
    state->Hide();

    btn_Set = new TButton(this, "btn_Set");
    btn_Set->SetCaption("Set");
    btn_Set->SetBounds(80, 132, 75, 25);
    // The button has no modal result of its own, so the dialog stays open until the callback
    // assigns one; rejected input can then be corrected in place.
    btn_Set->OnClick = [this] {
        if (OnSet)
            OnSet();
    };
    btn_Close = new TButton(this, "btn_Close");
    btn_Close->SetCaption("Close");
    btn_Close->SetBounds(190, 132, 75, 25);
    // Close and Escape both end the dialog this way, without calling OnSet.
    btn_Close->SetModalResult(mrCancel);
    btn_Close->SetCancel(true);
    btn_Set->SetDefault(true);
}
