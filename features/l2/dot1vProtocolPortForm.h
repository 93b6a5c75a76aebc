#pragma once
// IEEE 802.1v protocol-based VLANs per port: for each port and protocol
// group, the VLAN (and priority) that untagged frames of that group get.
// Entries are added, edited and deleted through the entry dialog
// Tdot1vProtocolPortEdit, which the window creates once and reuses.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TLabel;
class TListItem;
class TListView;
class TStaticText;
class TStatusBar;
class Tdot1vProtocolPortEdit;

class Tdot1vProtocolPortForm : public TForm {
public:
    explicit Tdot1vProtocolPortForm(TForm *owner = nullptr);
    ~Tdot1vProtocolPortForm() override;

    TListView *ListView1;
    TLabel *Label_Samples;
    TStaticText *StaticText1;
    TButton *btn_Get;
    TButton *Btn_Add;
    TButton *Btu_Edit;
    TButton *Btn_Delete;
    TButton *Btn_Close;
    TStatusBar *statBar;
    Tdot1vProtocolPortEdit *Dialog() const { return dialog_; }

private:
    enum class DialogMode { Add, Edit };

    void Bind();
    void RowSelected(TListItem *item, bool selected);
    void ShowCount();
    void ShowRowButtons(bool row);

    void btn_GetClick();
    void Btn_AddClick();
    void Btu_EditClick();
    void Btn_DeleteClick();
    void btn_SetClick();
    void FormClose();
    bool DialogInputIsValid();
    void Guarded(void (Tdot1vProtocolPortForm::*operation)());

    Tdot1vProtocolPortEdit *dialog_;
    DialogMode mode_ = DialogMode::Add;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
