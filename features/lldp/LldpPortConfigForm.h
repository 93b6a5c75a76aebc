#pragma once
// "Port Configuration" and the 802.3 "Port Configuration Table" of the LLDP
// menu: one row per port with the TLVs it sends, shown by name. A click on
// the TLV edit opens the window's TLV dialog, whose tick boxes stand for the
// names; "Edit" writes the selected row. The two windows (and their two
// dialogs) differ only in data (LldpPortConfigSpec, LldpTlvDialogSpec).

#include "platform/Form.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class BitSetCodec;
class LldpBitSetRequest;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TListItem;
class TListView;
class TStaticText;
class TStatusBar;
struct VnSNMPVarDesc;

struct LldpTlvBox {
    const char *name;
    const char *caption; // the TLV name the box stands for
    bool visible = true;
};

struct LldpTlvDialogSpec {
    const char *formName;
    const char *captionPrefix; // followed by the switch address
    std::span<const LldpTlvBox> boxes;
    const BitSetCodec *codec;
};

// The TLV dialog: ticks the names found in the owner's TLV edit; "Set
// Checked" writes the ticked names back into it.
class TLldpTlvDialog : public TForm {
    Q_OBJECT
public:
    TLldpTlvDialog(TForm *owner, const LldpTlvDialogSpec &spec, TEdit *tlvsEdit);

    std::vector<TCheckBox *> boxes;
    TButton *SetButton;
    TButton *CloseButton;

    void SetButtonClick();

private:
    void TickFromEdit();
    void UntickAll();

    const LldpTlvDialogSpec &spec_;
    TEdit *tlvsEdit_;
};

class TLLDPPortConfigurationForm : public TLldpTlvDialog {
    Q_OBJECT
public:
    TLLDPPortConfigurationForm(TForm *owner, TEdit *tlvsEdit);
};

class TLLDPDot3PortConfigurationForm : public TLldpTlvDialog {
    Q_OBJECT
public:
    TLLDPDot3PortConfigurationForm(TForm *owner, TEdit *tlvsEdit);
};

struct LldpPortConfigSpec {
    const char *formName;
    int width;
    int height;
    const VnSNMPVarDesc *table;
    bool statusCombos; // admin state and notification enable (items 1 and 2)
    int tlvsItem;
    const BitSetCodec *codec;
};

class TLldpPortConfigWindow : public TForm {
    Q_OBJECT
public:
    TListView *ListView1;
    TStaticText *PortText;
    TComboBox *AdminStateComboBox = nullptr;
    TComboBox *NotificationComboBox = nullptr;
    TEdit *TLVsEdit;
    TButton *GetButton;
    TButton *EditButton;
    TButton *CloseButton;
    TStaticText *StaticText1;
    TStatusBar *StatusBar1;
    TLldpTlvDialog *dialog = nullptr;

    void GetButtonClick();
    void EditButtonClick();
    void TLVsEditClick();

protected:
    TLldpPortConfigWindow(TForm *owner, const LldpPortConfigSpec &spec);
    ~TLldpPortConfigWindow() override;
    // Made by the derived window once the TLV edit exists.
    void SetDialog(TLldpTlvDialog *tlvDialog) { dialog = tlvDialog; }
    void StartReading();

private:
    void ShowCount();

    const LldpPortConfigSpec &spec_;
    std::unique_ptr<LldpBitSetRequest> request_;
};

class TLLDPPortConfigForm : public TLldpPortConfigWindow {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(TForm *owner = nullptr);
};

class TLLDPDot3PortConfigForm : public TLldpPortConfigWindow {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(TForm *owner = nullptr);
};
