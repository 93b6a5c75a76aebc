#pragma once
// "Configuration Information" of the LLDP menu: the agent's five timers.
// Set refuses a TX interval below four times the TX delay before anything
// is sent (exactly four times passes), as the switch would.

#include "platform/Form.h"

#include <memory>

class TButton;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kLldpIntervalBelowTxDelay = "Message TX Interval should be bigger than 4 * TX Delay.";

class TFormLLDPConfig : public TForm {
    Q_OBJECT
public:
    explicit TFormLLDPConfig(TForm *owner = nullptr);
    ~TFormLLDPConfig() override;

    TEdit *edt0;
    TEdit *edt1;
    TEdit *edt2;
    TEdit *edt3;
    TEdit *edt4;
    TButton *refreshbtn;
    TButton *setbtn;
    TButton *btnclose;
    TStatusBar *StatusBar1;

    void setbtnClick();
    void refreshbtnClick();

private:
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
