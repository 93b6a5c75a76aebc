#pragma once
// "ARP Table": the switch's IP-to-MAC address table (ipNetToPhysicalTable).
// Static entries are added, changed and removed through the dialog
// TARPAddEdit; the table shows every entry the switch has.

#include "platform/Form.h"

#include <memory>
#include <string>

class TARPAddEdit;
class TButton;
class TListItem;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kArpAddressMessage =
    "Please input the IP address as 8 hexadecimal digits (C0A80001 for 192.168.0.1)";
inline constexpr const char *kArpMacMessage = "Please input a valid MAC address (12 hexadecimal digits)";

class TARPConfigForm : public TForm {
public:
    explicit TARPConfigForm(TForm *owner = nullptr);
    ~TARPConfigForm() override;

    TListView *ListView1;
    TStaticText *StaticText;
    TButton *RefreshBtn;
    TButton *AddBtn;
    TButton *EditBtn;
    TButton *DelBtn;
    TButton *CloseBtn;
    TStatusBar *StatusBar1;
    TARPAddEdit *Dialog() const { return dialog_; }

    void RefreshBtnClick();
    void AddBtnClick();
    void EditBtnClick();
    void DelBtnClick();

private:
    enum class DialogMode { Add, Edit };
    // The dialog's contents, kept when "Add" opens it over a shown row.
    struct DialogContents {
        std::string index, address, mac;
        int type = -1, state = -1, rowStatus = -1;
    };

    void CreateControls();
    void Bind();
    void RowSelected(bool selected);
    void DialogApply();
    bool DialogInputIsValid();
    DialogContents SaveDialog() const;
    void RestoreDialog(const DialogContents &contents);
    void Guarded(void (TARPConfigForm::*operation)());
    void FormClose();

    TARPAddEdit *dialog_;
    DialogMode mode_ = DialogMode::Add;
    DialogContents remembered_;
    bool rememberedSet_ = false;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
