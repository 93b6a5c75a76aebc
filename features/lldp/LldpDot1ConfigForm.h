#pragma once
// The three 802.1 configuration windows of the LLDP menu ("Protocol Table",
// "Protocol VLAN Table", "VLAN Name Table"): per port and index, whether the
// port sends that TLV. One window; the three differ only in data
// (LldpDot1ConfigSpec).
//
// Reads and writes run asynchronously. A ready flag, false while one runs,
// keeps a second cycle from starting; each completion sets it again. Set
// waits, processing window messages, until its write completes, then reads
// the table again. The wait ends as well when the write could not start,
// when Stop is pressed or when the window closes.

#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;
struct VnSNMPVarDesc;

inline constexpr const char *kLldpRefreshNotReady = "Get data not complete!";
inline constexpr const char *kLldpSetNotReady = "Get data not complete";

struct LldpDot1ConfigSpec {
    const char *formName;
    const char *caption;
    const char *indexCaption; // label of IndexText
    const VnSNMPVarDesc *table;
};

class TLldpDot1ConfigWindow : public TForm {
    Q_OBJECT
public:
    TListView *ListView1;
    TStaticText *PortNumberText;
    TStaticText *IndexText;
    TComboBox *TXComboBox;
    TButton *RefreshButton;
    TButton *SetButton;
    TButton *StopButton;
    TButton *CloseButton;
    TStaticText *StaticText1;
    TStatusBar *StatusBar1;

    void RefreshButtonClick();
    void SetButtonClick();
    void StopButtonClick();

    bool Ready() const { return ready_; }

protected:
    TLldpDot1ConfigWindow(TForm *owner, const LldpDot1ConfigSpec &spec);
    ~TLldpDot1ConfigWindow() override;

private:
    void ClearDetails();
    void ShowCount();
    // Starts a read; the ready flag comes back at once when it could not start.
    void StartRefresh();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
    bool ready_ = false;
    bool closing_ = false;
};

class TLLDPConfigProtocolForm : public TLldpDot1ConfigWindow {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(TForm *owner = nullptr);
};

class TLLDPConfigProtocolVLANForm : public TLldpDot1ConfigWindow {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(TForm *owner = nullptr);
};

class TLLDPConfigVLANNameForm : public TLldpDot1ConfigWindow {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(TForm *owner = nullptr);
};
