#include "panel/PanelKXT5110FormUnit.h"

#include "VnNML/VnSnmpStack.h"
#include "VnNML/core/VnEnterprise.h"
#include "panel/FrontPanelPictures.h"
#include "panel/PanelKXT5110Layout.h"

#include <QThread>

#include <chrono>
#include <exception>

using namespace kxt::panel;

const VnSNMPVarDesc kFrontPanelLedStatusVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.1.5", "swL2DevInfoFrontPanelLedStatus", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {nullptr},
};

namespace {

constexpr TColor kLedOrange = RGBColor(255, 191, 0);
constexpr TColor kLedGreen = RGBColor(0, 255, 0);
constexpr TColor kLedBlue = RGBColor(0, 0, 255);
constexpr TColor kLedRed = RGBColor(255, 0, 0);

// Colour codes are the low three bits; bit 7 blinks. Codes 6 and 7 are not
// mapped and show black.
constexpr uint8_t kColourCodeMask = 0x07;
constexpr uint8_t kBlinkBit = 0x80;

const VnLedColourPair kSystemColours[] = {{0, clBlack}, {1, clBlack}, {2, kLedGreen}, {3, kLedGreen},
                                          {4, kLedBlue}, {5, kLedRed},   {0, kVnNoColour}};
const VnLedColourPair kPortsColours[] = {{0, clBlack}, {1, kLedOrange}, {2, kLedGreen}, {3, kLedGreen},
                                         {4, kLedGreen}, {5, kLedRed},   {0, kVnNoColour}};
const VnLedColourPair kComboColours[] = {{0, clBlack}, {1, kLedOrange}, {2, kLedOrange}, {3, kLedGreen},
                                         {4, kLedGreen}, {5, kLedRed},    {0, kVnNoColour}};

const VnSNMPLedColorMapList &MapOf(LedMapKind kind) {
    switch (kind) {
    case LedMapKind::System:
        return SystemLedColorMap();
    case LedMapKind::Ports:
        return PortsLedColorMap();
    case LedMapKind::Combo:
        break;
    }
    return ComboLedColorMap();
}

// The LED status string from byte 2 on is one status/colour pair per LED.
constexpr int kPairedFromByte = 2;
constexpr int kLedPollInterval = 500;   // hundredths of a second
constexpr int kMarkerIntervalMs = 3000;
constexpr const char *kLedStatusCaption = " Led Status";
constexpr int kStackWaitStepMs = 5;

// What one marker tick does with the two pictures of a socket.
enum class MarkerAction { ShowOrange, ShowGreen, HideBoth, Keep };

struct MarkerRule {
    const char *pairs[2]; // hex texts of the status/colour pair
    MarkerAction action;
};

// Ports 1 to 8: colour 1 is a 100 Mbit/s link (orange), 2 a gigabit link
// (green); anything else is no link.
constexpr MarkerRule kPortRules[] = {
    {{"8201", "0201"}, MarkerAction::ShowOrange},
    {{"8202", "0202"}, MarkerAction::ShowGreen},
};
// Combo connectors have their own code table; codes the switch uses for
// states without a marker leave the markers as they are.
constexpr MarkerRule kComboRules[] = {
    {{"0101", "8201"}, MarkerAction::HideBoth},
    {{"8202", "0202"}, MarkerAction::ShowOrange},
    {{"8203", "0203"}, MarkerAction::ShowGreen},
};

template <size_t N>
MarkerAction ActionFor(const std::string &pair, const MarkerRule (&rules)[N], MarkerAction otherwise) {
    for (const MarkerRule &rule : rules)
        if (pair == rule.pairs[0] || pair == rule.pairs[1])
            return rule.action;
    return otherwise;
}

// Characters n*4+1 .. n*4+4 (counting from 1) hold the pair of marker n; a
// short text gives a short or empty group that matches no rule.
std::string PairText(const std::string &hex, int n) {
    const size_t from = static_cast<size_t>(n) * 4;
    return from < hex.size() ? hex.substr(from, 4) : std::string();
}

} // namespace

const VnSNMPLedColorMapList &SystemLedColorMap() {
    static const VnSNMPLedColorMapList map(kColourCodeMask, kBlinkBit, clBlack, clBlack, kSystemColours);
    return map;
}

const VnSNMPLedColorMapList &PortsLedColorMap() {
    static const VnSNMPLedColorMapList map(kColourCodeMask, kBlinkBit, clBlack, clBlack, kPortsColours);
    return map;
}

const VnSNMPLedColorMapList &ComboLedColorMap() {
    static const VnSNMPLedColorMapList map(kColourCodeMask, kBlinkBit, clBlack, clBlack, kComboColours);
    return map;
}

TPanelKXT5110Form::TPanelKXT5110Form(TForm *owner) : TForm(owner, "PanelKXT5110Form") {
    SetBorderStyle(bsNone);
    SetClientSize(kPanelWidth, kPanelHeight);
    BuildControls();
    OnClose = [this](TCloseAction &action) { FormClose(action); };
    FormCreate();
}

TPanelKXT5110Form::~TPanelKXT5110Form() {
    FormDestroy();
}

void TPanelKXT5110Form::BuildControls() {
    Image1 = new TImage(this, "Image1");
    Image1->SetBounds(0, 0, kPanelWidth, kPanelHeight);
    Image1->SetPicture(DrawSwitchFront());

    portspeedled = new TLabel(this, "portspeedled");
    portspeedled->SetCaption("");
    portspeedled->SetLeft(kSpeedLabelAt.x());
    portspeedled->SetTop(kSpeedLabelAt.y());
    portspeedled->Hide();

    Timer1 = new TTimer(this, "Timer1");
    Timer1->SetInterval(kMarkerIntervalMs);
    // Enabled once the view has made its requests.
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    for (const LedPanelSpec &spec : kLedPanels) {
        auto *panel = new TPanel(this, spec.name);
        panel->SetCaption("");
        panel->SetColor(clBlack);
        panel->SetBounds(spec.bounds.left(), spec.bounds.top(), spec.bounds.width(), spec.bounds.height());
    }
    for (const MarkerSpec &spec : kMarkers)
        for (const auto &[name, colour] :
             {std::pair{spec.greenName, MarkerColour::Green}, std::pair{spec.orangeName, MarkerColour::Orange}}) {
            auto *marker = new TImage(this, name);
            marker->SetBounds(spec.bounds.left(), spec.bounds.top(), spec.bounds.width(), spec.bounds.height());
            marker->SetPicture(DrawMarker(spec, colour));
            marker->Hide();
        }
}

TStatusPanel *TPanelKXT5110Form::MessageLine() const {
    return statusBar_ ? statusBar_->Panel(0) : nullptr;
}

void TPanelKXT5110Form::ShowMessageLine(const std::string &text) {
    if (TStatusPanel *line = MessageLine())
        line->SetText(text);
}

void TPanelKXT5110Form::FormCreate() {
    if (Owner())
        statusBar_ = FindControlAs<TStatusBar>(*Owner(), "StatusBar");
    try {
        StartSpeedRequest();
        StartLedBinding();
        Timer1->SetEnabled(true);
    } catch (const std::exception &error) {
        ShowMessageLine(error.what());
    }
}

void TPanelKXT5110Form::StartSpeedRequest() {
    speedRequest = std::make_unique<VnSNMPRequest2Edits>(this);
    speedRequest->request.varList.Assign(VnSNMPVarList(kFrontPanelLedStatusVars, MVT_SV, 0));
    speedRequest->request.varList.instance = "0";
    speedRequest->asyncMode = 0;
    speedRequest->BindChoice(0, portspeedled);
    speedRequest->Refresh();
}

void TPanelKXT5110Form::StartLedBinding() {
    ledBinding = std::make_unique<VnSNMPRequest2Leds>(this);
    ledBinding->request.varList.Assign(VnSNMPVarList(kFrontPanelLedStatusVars, MVT_SV, 0));
    ledBinding->request.varList.instance = "0";
    ledBinding->SetByteMode(VN_LED_PAIRED_BYTES, kPairedFromByte);
    for (const LedPanelSpec &spec : kLedPanels) {
        const int spacing = spec.map == LedMapKind::System ? kSystemLedSpacing : kPortLedSpacing;
        ledBinding->AddLedRow(0, spec.byteIndex, MapOf(spec.map), FindControlAs<TPanel>(*this, spec.name),
                              spec.shapeLeft, spacing, stRectangle, spec.shapeWidth, spec.shapeHeight);
    }
    if (TStatusPanel *line = MessageLine())
        ledBinding->SetStatusTarget(line);
    ledBinding->request.varList.caption = kLedStatusCaption;
    ledBinding->StartPolling(kLedPollInterval);
}

void TPanelKXT5110Form::ShapeLedPanels() {
    const auto *up = FindControlAs<TPanel>(*this, kUpTriangleModel);
    const auto *down = FindControlAs<TPanel>(*this, kDownTriangleModel);
    ledTriangleUp = {QPoint(up->Width() / 2, 0), QPoint(0, up->Height()), QPoint(up->Width(), up->Height())};
    ledTriangleDown = {QPoint(down->Width() / 2, down->Height()), QPoint(down->Width(), 0), QPoint(0, 0)};
    for (const LedPanelSpec &spec : kLedPanels) {
        if (spec.outline == LedOutline::Square)
            continue;
        const auto &corners = spec.outline == LedOutline::TriangleUp ? ledTriangleUp : ledTriangleDown;
        FindControl(*this, spec.name)->SetRegion({corners.begin(), corners.end()});
    }
}

void TPanelKXT5110Form::Timer1Timer() {
    try {
        // A failed read keeps the label's previous text, so the markers
        // are set again from what was last read and keep their state.
        speedRequest->Refresh();
        UpdateMarkers(portspeedled->Caption());
    } catch (const std::exception &error) {
        HideAllMarkers();
        ShowMessageLine(error.what());
    }
}

void TPanelKXT5110Form::UpdateMarkers(const std::string &hex) {
    for (int n = 1; n <= static_cast<int>(std::size(kMarkers)); ++n) {
        const MarkerSpec &spec = kMarkers[n - 1];
        auto *green = FindControl(*this, spec.greenName);
        auto *orange = FindControl(*this, spec.orangeName);
        if (!green || !orange)
            continue;
        const bool comboConnector = n > 8;
        const MarkerAction action = comboConnector ? ActionFor(PairText(hex, n), kComboRules, MarkerAction::Keep)
                                                   : ActionFor(PairText(hex, n), kPortRules, MarkerAction::HideBoth);
        if (action == MarkerAction::Keep)
            continue;
        orange->SetVisible(action == MarkerAction::ShowOrange);
        green->SetVisible(action == MarkerAction::ShowGreen);
    }
}

void TPanelKXT5110Form::HideAllMarkers() {
    for (const MarkerSpec &spec : kMarkers)
        for (const char *name : {spec.greenName, spec.orangeName})
            if (TControl *marker = FindControl(*this, name))
                marker->Hide();
}

void TPanelKXT5110Form::StopPolling(bool windowsAlive) {
    // The marker timer too: a tick after this point would read through a
    // request that is about to go.
    Timer1->SetEnabled(false);
    if (!ledBinding)
        return;
    ledBinding->StopPolling();
    // One deadline for the whole close: this wait and the binding's and the
    // request's destruction. It also deactivates the request.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(VnSNMPRequest2Controls::kDestroyWaitMs);
    ledBinding->BeginClose(deadline);
    if (windowsAlive) {
        // An answer in flight completes through the event pump; an agent that
        // never answers ends in the request's time-out, well inside the wait.
        ledBinding->WaitUntilQuiet();
    } else {
        // Destroyed with its owner: the window tree is coming down around the
        // view, so no window message may run now. The answer is taken from
        // the SNMP stack alone.
        while (ledBinding->request.outstanding > 0 && std::chrono::steady_clock::now() < deadline) {
            VnSnmpStack::Instance().ProcessPendingEvents();
            QThread::msleep(kStackWaitStepMs);
        }
    }
    ledBinding.reset();
}

void TPanelKXT5110Form::FormClose(TCloseAction &action) {
    StopPolling(true);
    action = caFree;
}

void TPanelKXT5110Form::FormDestroy() {
    StopPolling(false);
    speedRequest.reset();
}

TPanelKXT5110Form *CreatePanelKXT5110(TForm &mainForm, TWinControl &host) {
    auto *view = new TPanelKXT5110Form(&mainForm);
    view->SetParent(&host);
    view->SetBounds(0, 0, view->Width(), view->Height());
    view->ShapeLedPanels();
    return view;
}
