/*
 * Shows one row per port and, for the selected port, a short summary of its counters that a timer
 * can keep up to date. Two bindings share the work: the port binding fills the list and its detail
 * controls and carries the PAUSE write, while the counter binding reads one port at a time into a
 * hidden list, from which the summary is copied. A spec passed to the common constructor decides
 * which tables and controls a window gets, so pointers to controls of the other window stay null
 * and are tested before use. The controls must exist before the bindings are made, and the port
 * walk starts last. The ready flag, together with each binding's busy flag, keeps a new read or
 * write from starting over a running one.
 */
#include "features/l2/Dot3Forms.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnSNMPVarList.h"
#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/l2/L2PortSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kPauseModePairs[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};
const VnOptionList kPauseModeOptions(kPauseModePairs);

// EtherLike-MIB, indexed by dot3StatsIndex.
#define DOT3_INDEX {"1.3.6.1.2.1.10.7.2.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS}
// Positions matter: kIndex and kFunctions address these entries by their place in the table.
const VnSNMPVarDesc kControlPorts[] = {
    DOT3_INDEX,
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// Holds no index entry, because the port is supplied as the instance at each read. The order must
// match the spec's summary rows, which are paired with the columns by position.
const VnSNMPVarDesc kControlCounters[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr},
};
// The admin mode must stay at position 1, where kAdminMode expects it. The operate mode is
// read-only and is bound to no control of its own, so it shows in the list.
const VnSNMPVarDesc kPausePorts[] = {
    DOT3_INDEX,
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kPauseModeOptions},
    {"1.3.6.1.2.1.10.7.10.1.2", "Operate Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kPauseModeOptions},
    {nullptr},
};
const VnSNMPVarDesc kPauseCounters[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr},
};
#undef DOT3_INDEX
// Positions in the port tables, not in the counter tables. kFunctions and kAdminMode are both 1
// because each names the second entry of a different table.
constexpr int kIndex = 0;
constexpr int kFunctions = 1;
constexpr int kAdminMode = 1;

const Dot3FormSpec kControlSpec{"dot3ControlForm", "dot3 Control Table", kControlPorts, kControlCounters,
                                {"Recived Unknown Opcodes"}, false};
// Two summary rows for two counters: a row without a counter would have no column to show.
const Dot3FormSpec kPauseSpec{"dot3PauseForm", "dot3PauseForm", kPausePorts, kPauseCounters,
                              {"In Pause Frame", "Out Pause Frame"}, true};

// "Interval Time": the poll interval of each item, 0 for none.
struct Interval {
    const char *text;
    int ms;
};
// The combo box is filled in this order, so its item index is also the index here: item 3, "10s",
// gives 10000 ms. "none" must stay first, because index 0 is what ClearDetails selects to mean no
// polling.
constexpr Interval kIntervals[] = {{"none", 0}, {"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000},
                                   {"1m", 60000}};

constexpr const char *kFunctionBits = "0,1,2,3,4,5,6,7";
constexpr const char *kNoCountersMessage = "Get data not completed.";
constexpr const char *kNotCompleteMessage = "Get data not complete";

} // namespace

Tdot3ControlForm::Tdot3ControlForm(TForm *owner) : TDot3Form(owner, kControlSpec) {}
Tdot3PauseForm::Tdot3PauseForm(TForm *owner) : TDot3Form(owner, kPauseSpec) {}

// The spec outlives the form because both specs are constants at file scope.
TDot3Form::TDot3Form(TForm *owner, const Dot3FormSpec &spec) : TForm(owner, spec.name), spec_(spec) {
    SetCaption(spec.caption);
    SetDesignedSize(*this, 560, 430);
    SetPosition(poMainFormCenter);
    CreateControls();
    // The timer stops first so that no tick starts another counter read while the bindings are
    // being stopped. A binding can be null here if CreateRequests failed part of the way.
    OnClose = [this](TCloseAction &) {
        Timer1->SetEnabled(false);
        ListView1->SetSelected(nullptr);
        for (VnSNMPRequest2Edits *binding : {counterRequest_.get(), portRequest_.get()})
            if (binding)
                StopAndAwait(*binding);
    };
    CreateRequests();
}

// Defined here, where VnSNMPRequest2Edits is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete it.
TDot3Form::~TDot3Form() = default;

void TDot3Form::CreateControls() {
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 260, 370);
    ListView1->OnSelectItem = [this](TListItem *, bool selected) { PortSelected(selected); };
    int top = 8;
    if (spec_.pause) {
        AddCaption(this, "Index", 280, top + 4);
        edtIndex = new TEdit(this, "edtIndex");
        edtIndex->SetBounds(380, top, 100, 21);
        edtIndex->SetReadOnly(true);
        top += 28;
        AddCaption(this, "Admin Mode", 280, top + 4);
        cbxAdminMode = new TComboBox(this, "cbxAdminMode");
        cbxAdminMode->SetBounds(380, top, 150, 21);
        top += 32;
    } else {
        AddCaption(this, "Function Support", 280, top);
        // Lays the eight boxes out in two rows of four. Box i = 5 lands in column 1 of row 1: left
        // 280 + 64 = 344, top 8 + 18 + 20 = 46.
        for (std::size_t i = 0; i < functionBoxes.size(); ++i) {
            auto *box = new TCheckBox(this, "CheckBox" + std::to_string(i + 1));
            box->SetCaption("pause");
            box->SetBounds(280 + static_cast<int>(i % 4) * 64, top + 18 + static_cast<int>(i / 4) * 20, 60, 17);
            functionBoxes[i] = box;
        }
        top += 66;
    }
    ListView2 = new TListView(this, "ListView2");
    ListView2->SetBounds(280, top, 260, 30 + 20 * static_cast<int>(spec_.summaryRows.size()));
    ListView2->AddColumn("Name", 160);
    ListView2->AddColumn("Value", 90);
    // The summary rows are created once; later code changes only their values and uses the row
    // count as the number of counters.
    for (const char *row : spec_.summaryRows)
        ListView2->AddItem()->SetCaption(row);
    top += 40 + 20 * static_cast<int>(spec_.summaryRows.size());
    AddCaption(this, "Interval Time", 280, top + 4);
    cbxInterval = new TComboBox(this, "cbxInterval");
    cbxInterval->SetBounds(380, top, 80, 21);
    for (const Interval &interval : kIntervals)
        cbxInterval->Items().Add(interval.text);
    // The first choice is made before OnChange is attached, because the handler uses Timer1, which
    // is created further down.
    cbxInterval->SetItemIndex(0);
    cbxInterval->OnChange = [this] { cbxIntervalChange(); };

    int left = 280;
    top = 350;
    btnGet = AddButton(this, "btnGet", "Refresh", left, top, [this] { btnGetClick(); });
    if (spec_.pause) {
        btnSet = AddButton(this, "btnSet", "Set", left += 85, top, [this] { btnSetClick(); });
        btnStop = AddButton(this, "btnStop", "Stop", left += 85, top, [this] { btnStopClick(); });
    }
    btnClose = AddButton(this, "btnClose", "Close", left + 85, top, [this] {
        Timer1->SetEnabled(false);
        Close();
    });
    // Landing place for the counter read: its first row holds one column per counter, which
    // ReadCounters copies to the visible summary.
    lvChart = new TListView(this, "lvChart");
    lvChart->Hide();
    Timer1 = new TTimer(this, "Timer1");
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    StatusBar1 = AddStatusBar(*this);
}

// If anything throws, the message goes to the status bar and ready is raised, so the window stays
// open. Either request may then be null, which is why the handlers test for it.
void TDot3Form::CreateRequests() {
    try {
        portRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        portRequest_->request.varList = VnSNMPVarList(spec_.portTable, MVT_FMV, 1);
        portRequest_->BindListView(ListView1, true);
        if (spec_.pause) {
            portRequest_->BindEdit(kIndex, "%i", {edtIndex});
            portRequest_->BindComboBox(kAdminMode, cbxAdminMode);
        } else {
            portRequest_->BindCheckBoxes(kFunctions, kFunctionBits,
                                         std::vector<TCheckBox *>(functionBoxes.begin(), functionBoxes.end()));
        }
        portRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Runs on failure as well as success, and raises ready in both cases, so that a failed
        // walk does not lock Refresh and Set.
        portRequest_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
            if (cbxAdminMode)
                cbxAdminMode->SetEnabled(true);
            // All eight function boxes: the control table has eight bits.
            for (TCheckBox *box : functionBoxes)
                if (box)
                    box->SetEnabled(true);
        };
        // Built with a key count of 0, unlike the port table's 1, since ReadCounters sets the
        // instance itself.
        counterRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        counterRequest_->request.varList = VnSNMPVarList(spec_.counters, MVT_SV, 0);
        counterRequest_->BindListView(lvChart, false);
        counterRequest_->SetStatusTarget(StatusBar1->Panel(0));
        StartPortWalk();
    } catch (const std::exception &e) {
        ready = true;
        ShowStatusText(StatusBar1, e.what());
    }
    if (btnSet)
        btnSet->SetEnabled(false);
}

// ready drops before Refresh, as onGetDone raises it again. If Refresh returns false, no walk is
// running to do that, so it is raised here. Setting active to 1 undoes an earlier Stop.
void TDot3Form::StartPortWalk() {
    ready = false;
    portRequest_->request.active = 1;
    if (!portRequest_->Refresh())
        ready = true;
}

// Returns the detail side to its state without a port and ends polling. The port list itself is
// left alone.
void TDot3Form::ClearDetails() {
    Timer1->SetEnabled(false);
    cbxInterval->SetItemIndex(0);
    for (int i = 0; i < ListView2->ItemCount(); ++i)
        ListView2->Item(i)->SetSubItems({""});
    for (TCheckBox *box : functionBoxes)
        if (box)
            box->SetChecked(false);
    if (cbxAdminMode)
        cbxAdminMode->SetItemIndex(-1);
    if (btnSet)
        btnSet->SetEnabled(false);
    lvChart->ClearItems();
}

void TDot3Form::PortSelected(bool selected) {
    // Moving to another port deselects the old one first: the interval
    // stays, and the polls follow the new port.
    if (!ListView1->Selected()) {
        ClearDetails();
        return;
    }
    // This call is for the row being left while another is already selected; the new row's own
    // call does the reading.
    if (!selected)
        return;
    if (btnSet)
        btnSet->SetEnabled(true);
    ReadCounters();
}

// Reads in blocking mode, so the result is in lvChart when Refresh returns and can be checked and
// copied at once. Used both on selection and by the timer.
bool TDot3Form::ReadCounters() {
    // The port index is the row's instance: the selected row gives it to the key entry.
    if (!counterRequest_ || !portRequest_->ReadSelectedRow())
        return false;
    // With a selected index of 7, the instance is "7" and In Pause Frames is read as
    // 1.3.6.1.2.1.10.7.10.1.3.7.
    const std::string port = portRequest_->request.varList.Item(kIndex).value;
    if (port.empty())
        return false;
    // Without this, a read that brings nothing back would leave the previous port's row, and
    // CountersRead would accept it.
    lvChart->ClearItems();
    RunReportingErrors(*counterRequest_, [&] {
        counterRequest_->request.varList.instance = port;
        ScopedBlockingMode blocking(*counterRequest_);
        counterRequest_->request.active = 1;
        counterRequest_->Refresh();
    });
    // A failed poll also ends here: ClearDetails resets the interval to "none", so polling resumes
    // only after the user picks an interval again.
    if (!CountersRead()) {
        MessageBox(kNoCountersMessage);
        ClearDetails();
        return false;
    }
    const TListItem *counters = lvChart->Item(0);
    for (int i = 0; i < ListView2->ItemCount(); ++i)
        ListView2->Item(i)->SetSubItems({counters->ColumnText(i)});
    return true;
}

bool TDot3Form::CountersRead() const {
    if (lvChart->ItemCount() == 0)
        return false;
    // A counter the switch answered with no value, or with a value of the
    // wrong type, is as unread as a missing row: showing "(NULL)" would pass
    // it off as a reading.
    const TListItem *counters = lvChart->Item(0);
    for (int i = 0; i < ListView2->ItemCount(); ++i)
        if (counters->ColumnText(i) == kValueNull)
            return false;
    return true;
}

// Both "none" and no selection (-1) give 0 ms and leave the timer off. Item 2, "5s", sets 5000 ms.
void TDot3Form::cbxIntervalChange() {
    const int index = cbxInterval->ItemIndex();
    const int ms = index > 0 ? kIntervals[index].ms : 0;
    Timer1->SetEnabled(false);
    if (ms == 0)
        return;
    Timer1->SetInterval(ms);
    Timer1->SetEnabled(true);
}

// A tick that finds a counter read still running, or no port selected, is dropped; the timer stays
// on and the next tick tries again.
void TDot3Form::Timer1Timer() {
    if (!counterRequest_ || counterRequest_->busy || !ListView1->Selected())
        return;
    ReadCounters();
}

void TDot3Form::btnGetClick() {
    if (!ready || !portRequest_ || portRequest_->busy)
        return;
    ClearDetails();
    RunReportingErrors(*portRequest_, [this] { StartPortWalk(); });
}

void TDot3Form::btnSetClick() {
    if (!portRequest_ || !ListView1->Selected())
        return;
    if (!ready || portRequest_->busy) {
        MessageBox(kNotCompleteMessage);
        return;
    }
    // Stays false if the write throws, so the code below sees it as not written.
    bool written = false;
    RunReportingErrors(*portRequest_, [&] {
        portRequest_->request.active = 1;
        written = FeatureWrite(*portRequest_).Send();
    });
    ClearDetails();
    // A true result from ReadAgainAfterWrite leaves ready false until onGetDone raises it;
    // otherwise the window is ready at once.
    ready = !ReadAgainAfterWrite(*portRequest_, written);
}

// Affects the port binding only; counter polling continues at its interval. ready is raised
// without waiting for onGetDone, but Refresh and Set still check busy.
void TDot3Form::btnStopClick() {
    if (!portRequest_)
        return;
    portRequest_->request.active = 0;
    ready = true;
}
