#pragma once
// "Dot3 Control Table" and "Dot3 Pause Table": one frame over the ports'
// 802.3 MAC control and PAUSE data. The port list is read once; the selected
// port's counters are read on selection and then polled at the chosen
// interval while the window is open. The PAUSE window also writes a port's
// PAUSE admin mode.

#include "platform/Form.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TListView;
class TStatusBar;
class TTimer;
struct VnSNMPVarDesc;
class VnSNMPRequest2Edits;

// What tells the two windows apart.
struct Dot3FormSpec {
    const char *name;
    const char *caption;
    const VnSNMPVarDesc *portTable;
    const VnSNMPVarDesc *counters;
    std::vector<const char *> summaryRows; // one per counter
    bool pause;                            // admin mode, Set and Stop
};

class TDot3Form : public TForm {
    Q_OBJECT
public:
    TDot3Form(TForm *owner, const Dot3FormSpec &spec);
    ~TDot3Form() override;

    TListView *ListView1;
    TListView *ListView2; // summary: "Name", "Value"
    TComboBox *cbxInterval;
    TButton *btnGet;
    TButton *btnClose;
    TListView *lvChart;   // the selected port's counters, hidden
    TTimer *Timer1;
    TStatusBar *StatusBar1;
    // Control window only.
    std::array<TCheckBox *, 8> functionBoxes{};
    // PAUSE window only.
    TEdit *edtIndex = nullptr;
    TComboBox *cbxAdminMode = nullptr;
    TButton *btnSet = nullptr;
    TButton *btnStop = nullptr;

    // False while the port list is read.
    bool ready = false;

    void btnGetClick();
    void btnSetClick();
    void btnStopClick();
    void cbxIntervalChange();
    void Timer1Timer();

private:
    void CreateControls();
    void CreateRequests();
    void ClearDetails();
    void PortSelected(bool selected);
    // Reads the selected port's counters into the summary; false (after
    // "Get data not completed.") when no counter came back.
    bool ReadCounters();
    // Whether the last counter read gave every counter a value.
    bool CountersRead() const;
    void StartPortWalk();

    const Dot3FormSpec &spec_;
    std::unique_ptr<VnSNMPRequest2Edits> portRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> counterRequest_;
};

class Tdot3ControlForm : public TDot3Form {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(TForm *owner = nullptr);
};

class Tdot3PauseForm : public TDot3Form {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(TForm *owner = nullptr);
};
