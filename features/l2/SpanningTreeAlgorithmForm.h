#pragma once
// "Spanning Tree Algorithm": switches the spanning tree on and off. Turning it
// on is confirmed first, and the window then waits while the switch
// reconverges.

#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TLabel;
class TStatusBar;
class VnSNMPRequest2Edits;

class TSpanningTreeAlgorithmForm : public TForm {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(TForm *owner = nullptr);
    ~TSpanningTreeAlgorithmForm() override;

    TComboBox *ComboBox1;
    // The state as last read from the switch (hidden).
    TLabel *lbSTPState;
    TButton *GetButton;
    TButton *SetButton;
    TStatusBar *StatusBar1;

    void GetButtonClick();
    void SetButtonClick();

private:
    // Reads the state into the combo box and into lbSTPState.
    void ReadState(bool written = true);

    std::unique_ptr<VnSNMPRequest2Edits> request_;
    std::unique_ptr<VnSNMPRequest2Edits> stateRequest_;
};
