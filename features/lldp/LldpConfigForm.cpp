/*
 * Shows five scalar timers in five edits and writes them together. The constructor builds the
 * edits, binds each to its scalar and starts the first read. Set then checks the numbers, rewrites
 * them in plain decimal, sends them and reads the timers again. The request is missing if creating
 * it failed, so each handler tests for it first.
 */
#include "features/lldp/LldpConfigForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/lldp/LldpNumbers.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <array>

namespace {

// lldpConfiguration scalars.
const VnSNMPVarDesc kLldpTimers[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};

struct TimerField {
    const char *caption;
    const char *format;
};
// Runs parallel to kLldpTimers and to edt0 through edt4: position i means the same timer in all
// three, and setbtnClick relies on 0 being the TX interval and 3 the TX delay. Each format holds
// the range, so "n5x32768" accepts 5 to 32768.
const std::array<TimerField, 5> kTimerFields{{
    {"Message TX Interval", "%i{n5x32768l5}"},
    {"Message TX Hold Multiplier", "%i{n2x10l2}"},
    {"Reinit Delay", "%i{n1x10l2}"},
    {"TX Delay", "%i{n1x8192l4}"},
    {"Notification Interval", "%i{n5x3600l4}"},
}};

} // namespace

TFormLLDPConfig::TFormLLDPConfig(TForm *owner) : TForm(owner, "FormLLDPConfig") {
    SetCaption("LLDP Basic Configuration");
    SetClientSize(380, 202);
    SetPosition(poScreenCenter);
    StatusBar1 = AddStatusBar(*this);

    std::array<TEdit *, 5> edits{};
    for (std::size_t i = 0; i < kTimerFields.size(); ++i) {
        const int top = 12 + 28 * static_cast<int>(i);
        auto *label = new TStaticText(this);
        label->SetCaption(kTimerFields[i].caption);
        label->SetBounds(16, top + 3, 180, 17);
        edits[i] = new TEdit(this, "edt" + std::to_string(i));
        edits[i]->SetBounds(200, top, 80, 21);
    }
    edt0 = edits[0];
    edt1 = edits[1];
    edt2 = edits[2];
    edt3 = edits[3];
    edt4 = edits[4];

    auto button = [this](const char *name, const char *caption, int top) {
        auto *b = new TButton(this, name);
        b->SetCaption(caption);
        b->SetBounds(294, top, 75, 25);
        return b;
    };
    refreshbtn = button("refreshbtn", "Refresh", 12);
    setbtn = button("setbtn", "Set", 44);
    btnclose = button("btnclose", "Close", 76);
    refreshbtn->OnClick = [this] { refreshbtnClick(); };
    setbtn->OnClick = [this] { setbtnClick(); };
    btnclose->OnClick = [this] { Close(); };

    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };

    // A library error during setup leaves the window open with the message in its status line,
    // instead of escaping from the constructor.
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kLldpTimers, SVT_SV, 0);
        for (std::size_t i = 0; i < edits.size(); ++i)
            request_->BindEdit(static_cast<int>(i), kTimerFields[i].format, {edits[i]});
        request_->Refresh();
        request_->SetStatusTarget(StatusBar1->Panel(0));
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

TFormLLDPConfig::~TFormLLDPConfig() = default;

void TFormLLDPConfig::refreshbtnClick() {
    if (request_)
        RefreshWhenIdle(*request_, StatusBar1->Panel(0));
}

void TFormLLDPConfig::setbtnClick() {
    if (!request_)
        return;
    const auto interval = ParseLldpNumber(edt0->Text());
    // The delay is parsed only once the interval is a number, so when both are bad the message
    // names the interval's text.
    const auto txDelay = interval ? ParseLldpNumber(edt3->Text()) : std::nullopt;
    if (!interval || !txDelay) {
        MessageBox(NotANumberMessage(interval ? edt3->Text() : edt0->Text()));
        return;
    }
    // With a TX delay of 8 the product is 32: an interval of 30 is refused, and 32 passes. The
    // test runs before the edits are rewritten, so a refusal leaves the typed text alone.
    if (*interval < 4 * *txDelay) {
        MessageBox(kLldpIntervalBelowTxDelay);
        return;
    }
    // Numbers typed with leading zeros are decimal: the edits are given their
    // plain form before the library reads them.
    for (TEdit *edit : {edt0, edt1, edt2, edt3, edt4})
        if (const auto number = ParseLldpNumber(edit->Text()))
            edit->SetText(std::to_string(*number));
    // The timers are read again whatever the write's outcome: a switch that
    // refuses one (or cannot write them at all) shows what it holds, and the
    // status line keeps the refusal.
    bool written = false;
    // The write has its own guarded call. If it throws, written stays false and the read below
    // still runs, which a single shared call would skip.
    RunReportingErrors(*request_, [&] {
        FeatureWrite write(*request_);
        written = write.Send();
    });
    RunReportingErrors(*request_, [&] { RefreshAfterWrite(*request_, written); });
}
