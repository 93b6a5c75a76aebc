// The front panel view against the simulated switch: geometry, LED colours
// and markers from served LED status strings, a switch that stops answering,
// and closing.
#include "PanelHost.h"

#include "VnNML/core/VnSNMPError.h"
#include "panel/FrontPanelPictures.h"
#include "platform/Automation.h"
#include "platform/StdControls.h"
#include "tests/support/TreePaths.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace kxt::test;

// Compared for exact equality, both with the brushes and pens of the LED shapes and with pixels of
// the screenshot. Black is also the colour of an LED that is off or has no reading.
constexpr TColor kBlack = RGBColor(0, 0, 0);
constexpr TColor kOrange = RGBColor(255, 191, 0);
constexpr TColor kGreen = RGBColor(0, 255, 0);
constexpr TColor kBlue = RGBColor(0, 0, 255);
constexpr TColor kRed = RGBColor(255, 0, 0);

// Ports from the first LED poll's answer on: the first poll goes out at
// once, markers follow on the first 3-second tick.
constexpr int kLedAnswerMs = 3000;
// One tick of the view's 3-second timer plus two seconds for the read it starts.
constexpr int kMarkerTickMs = 5000;
// Long enough for 7 blink paintings of 60 ms.
constexpr int kBlinkSettleMs = 700;

// An LED is a shape inside a small panel, and only the panel is looked up by name; the shape is
// taken as its first child. The result is null when the panel is missing, has no children or holds
// something other than a shape.
TShape *LedOf(TPanelKXT5110Form &view, const std::string &panelName) {
    auto *panel = FindControlAs<TPanel>(view, panelName);
    if (!panel || panel->Controls().empty())
        return nullptr;
    return dynamic_cast<TShape *>(panel->Controls().front());
}

// Finds the binding's record for an LED by comparing shape pointers. The record belongs to the
// binding, so this needs a view that still has one: after closing, ledBinding is null.
const VnSNMPRequest2Leds::Led *LedRecordOf(TPanelKXT5110Form &view, const std::string &panelName) {
    const TShape *shape = LedOf(view, panelName);
    for (const auto &led : view.ledBinding->Leds())
        if (led->shape == shape)
            return led.get();
    return nullptr;
}

// A marker that does not exist counts as hidden. The geometry test is the one that proves each
// marker is there.
bool MarkerShown(TPanelKXT5110Form &view, const std::string &name) {
    TControl *marker = FindControl(view, name);
    return marker && marker->Visible();
}

// The result follows the order of kMarkers, green before orange for each entry, so expected lists
// have to be written in that order.
std::vector<std::string> ShownMarkers(TPanelKXT5110Form &view) {
    std::vector<std::string> shown;
    for (const auto &spec : kxt::panel::kMarkers)
        for (const char *name : {spec.greenName, spec.orangeName})
            if (MarkerShown(view, name))
                shown.push_back(name);
    return shown;
}

bool StatusLineSaysOk(const PanelHost &host) {
    // Compares the beginning only, because the line ends with the time of receipt, which differs
    // from answer to answer.
    return host.StatusLine().rfind("Get: Ok! Request: Led Status. Receive at ", 0) == 0;
}

// ---- geometry ---------------------------------------------------------------

struct Box {
    const char *name;
    int left, top, width, height;
};

// The positions are not on a regular grid, so each is given by itself: the panel of port 6, for
// instance, sits at 13 while its neighbours sit at 14. Ports 9 and 10 have two LEDs each, T for
// the copper connector and F for the fibre one.
const Box kLedPanelBoxes[] = {
    {"PowerPanel5110", 153, 85, 5, 5},  {"ConsolePanel5110", 154, 97, 5, 5}, {"Port1LedPanel", 193, 14, 6, 8},
    {"Port2LedPanel", 213, 14, 6, 8},   {"Port3LedPanel", 233, 14, 6, 8},    {"Port4LedPanel", 252, 14, 6, 8},
    {"Port5LedPanel", 272, 14, 6, 8},   {"Port6LedPanel", 292, 13, 6, 8},    {"Port7LedPanel", 312, 14, 6, 8},
    {"Port8LedPanel", 332, 14, 6, 8},   {"Port9LedPanelT", 470, 15, 6, 8},   {"Port10LedPanelT", 489, 15, 6, 8},
    {"Port9LedPanelF", 536, 15, 6, 8},  {"Port10LedPanelF", 555, 15, 6, 8},
};

// The LED shape inside each panel (top is always 0).
const Box kLedShapeBoxes[] = {
    {"PowerPanel5110", 1, 0, 5, 5},  {"ConsolePanel5110", 1, 0, 5, 5}, {"Port1LedPanel", 1, 0, 6, 8},
    {"Port2LedPanel", 1, 0, 6, 8},   {"Port3LedPanel", 1, 0, 6, 8},    {"Port4LedPanel", 1, 0, 6, 8},
    {"Port5LedPanel", 1, 0, 6, 8},   {"Port6LedPanel", 1, 0, 6, 9},    {"Port7LedPanel", 1, 0, 6, 8},
    {"Port8LedPanel", 0, 0, 6, 8},   {"Port9LedPanelT", 1, 0, 8, 8},   {"Port10LedPanelT", 1, 0, 8, 8},
    {"Port9LedPanelF", 1, 0, 8, 8},  {"Port10LedPanelF", 1, 0, 8, 8},
};

// The green and the orange marker of a connector share one box. The numbers 9 to 12 in the names
// count connectors, not ports: 9 and 10 are port 9 copper and fibre, 11 and 12 are port 10 copper
// and fibre.
const Box kMarkerBoxes[] = {
    {"Port1green", 187, 49, 35, 15},    {"Port1Orange", 187, 49, 35, 15},   {"Port2green", 187, 77, 35, 16},
    {"Port2Orange", 187, 77, 35, 16},   {"Port3green", 227, 49, 35, 15},    {"Port3Orange", 227, 49, 35, 15},
    {"Port4green", 227, 77, 35, 16},    {"Port4Orange", 227, 77, 35, 16},   {"Port5green", 267, 49, 35, 15},
    {"Port5Orange", 267, 49, 35, 15},   {"Port6green", 267, 77, 35, 16},    {"Port6Orange", 267, 77, 35, 16},
    {"Port7green", 307, 49, 35, 15},    {"Port7Orange", 307, 49, 35, 15},   {"Port8green", 307, 77, 35, 16},
    {"Port8Orange", 307, 77, 35, 16},   {"TPortgreen9", 467, 50, 36, 15},   {"TPortOrange9", 467, 50, 36, 15},
    {"TPortgreen10", 529, 50, 42, 15},  {"TPortOrange10", 529, 50, 42, 15}, {"TPortgreen11", 466, 76, 36, 16},
    {"TPortOrange11", 466, 76, 36, 16}, {"TPortgreen12", 529, 78, 41, 16},  {"TPortOrange12", 529, 78, 41, 16},
};

void ExpectBounds(const TControl *control, const Box &box) {
    // Ends the helper before the null pointer is read below; the calling test carries on after it.
    ASSERT_NE(control, nullptr) << box.name;
    EXPECT_EQ(control->Left(), box.left) << box.name;
    EXPECT_EQ(control->Top(), box.top) << box.name;
    EXPECT_EQ(control->Width(), box.width) << box.name;
    EXPECT_EQ(control->Height(), box.height) << box.name;
}

// Tests first start the agent, then create the view, because the view sends its first LED poll as
// soon as it exists and the session must point at the agent by then. A test that needs other
// session settings makes them between the two steps.
class PanelViewTest : public ::testing::Test {
protected:
    void StartAgent(const std::string &ledStatusHex, std::vector<std::string> extra = {}) {
        extra.insert(extra.end(), {"--led-status", ledStatusHex});
        agent = std::make_unique<SimAgent>(extra);
        ASSERT_TRUE(agent->running()) << agent->failure();
        // The agent's port is known only once it runs. This also resets the default session to
        // SNMP v2c, so changes to the session made before StartAgent would be lost.
        AimSessionAt(*agent);
    }
    // Serves another LED status from the same address, as a switch whose
    // links changed.
    void ChangeLedStatus(const std::string &ledStatusHex) {
        // The port is read while the old agent still exists, and the old agent is destroyed before
        // the new one is built. A plain assignment would construct the new agent first, while the
        // old one still held the port.
        const unsigned port = agent->port();
        agent.reset();
        agent = std::make_unique<SimAgent>(std::vector<std::string>{
            "--listen", "127.0.0.1:" + std::to_string(port), "--led-status", ledStatusHex});
        ASSERT_TRUE(agent->running()) << agent->failure();
    }

    // Declared before the host and therefore destroyed after it: the window goes while the agent
    // can still answer.
    std::unique_ptr<SimAgent> agent;
    PanelHost host;
};

// Two hex digits per byte: one byte for power, one for the console and two for each of twelve
// connectors make 26 bytes.
const std::string kAllDark(52, '0');

TEST_F(PanelViewTest, GeometryOfEveryLedPanelAndMarker) {
    StartAgent(kAllDark);
    TPanelKXT5110Form &view = *host.CreatePanel();
    EXPECT_EQ(view.ClientWidth(), 615);
    EXPECT_EQ(view.ClientHeight(), 122);
    ExpectBounds(view.Image1, {"Image1", 0, 0, 615, 122});
    EXPECT_EQ(view.Image1->Picture().size(), QSize(615, 122));
    EXPECT_EQ(view.portspeedled->Left(), 392);
    EXPECT_EQ(view.portspeedled->Top(), 96);
    // A hidden label that holds the last LED status read for the markers as raw hex; other tests
    // compare its caption with the served string.
    EXPECT_FALSE(view.portspeedled->Visible());
    EXPECT_EQ(view.Timer1->Interval(), 3000);
    EXPECT_TRUE(view.Timer1->Enabled());

    for (const Box &box : kLedPanelBoxes)
        ExpectBounds(FindControl(view, box.name), box);
    for (const Box &box : kLedShapeBoxes) {
        TShape *shape = LedOf(view, box.name);
        ExpectBounds(shape, box);
        ASSERT_NE(LedRecordOf(view, box.name), nullptr) << box.name;
    }
    // Power, console, ports 1 to 8, and two connectors each for ports 9 and 10: 2 + 8 + 4.
    EXPECT_EQ(view.ledBinding->Leds().size(), 14u);
    for (const Box &box : kMarkerBoxes) {
        auto *marker = FindControlAs<TImage>(view, box.name);
        ExpectBounds(marker, box);
        EXPECT_FALSE(marker->Visible()) << box.name;
        // Picture and box are the same size, so a marker is drawn unscaled.
        EXPECT_EQ(marker->Picture().size(), QSize(box.width, box.height)) << box.name;
    }
}

TEST_F(PanelViewTest, LedPanelsAreCutToTriangles) {
    StartAgent(kAllDark);
    TPanelKXT5110Form &view = *host.CreatePanel();
    // The points are in the panel's own coordinates. The first has its tip at the top, (3, 0), and
    // its base along y = 8; the second is the same triangle with the tip at the bottom.
    EXPECT_EQ(view.ledTriangleUp, (std::array<QPoint, 3>{QPoint(3, 0), QPoint(0, 8), QPoint(6, 8)}));
    EXPECT_EQ(view.ledTriangleDown, (std::array<QPoint, 3>{QPoint(3, 8), QPoint(6, 0), QPoint(0, 0)}));
    // Odd-numbered ports point up and even-numbered ones down, copper and fibre alike.
    const std::set<std::string> up = {"Port1LedPanel", "Port3LedPanel", "Port5LedPanel", "Port7LedPanel",
                                      "Port9LedPanelT", "Port9LedPanelF"};
    const std::set<std::string> down = {"Port2LedPanel", "Port4LedPanel", "Port6LedPanel", "Port8LedPanel",
                                        "Port10LedPanelT", "Port10LedPanelF"};
    for (const Box &box : kLedPanelBoxes) {
        // A widget without a mask returns an empty region, which is how the square power and
        // console LEDs are recognised below.
        const QRegion mask = FindControl(view, box.name)->Widget()->mask();
        if (up.count(box.name)) {
            // Near the base the triangle is wide enough to hold the middle column, while close to
            // the tip the left edge lies outside it. The downward case below is the mirror image.
            EXPECT_TRUE(mask.contains(QPoint(3, 6))) << box.name;
            EXPECT_FALSE(mask.contains(QPoint(0, 1))) << box.name << ": upper corner is cut";
        } else if (down.count(box.name)) {
            EXPECT_TRUE(mask.contains(QPoint(3, 1))) << box.name;
            EXPECT_FALSE(mask.contains(QPoint(0, 7))) << box.name << ": lower corner is cut";
        } else {
            EXPECT_TRUE(mask.isEmpty()) << box.name << " stays square";
        }
    }
}

// ---- LEDs and markers from the switch's LED status --------------------------

struct LedExpectation {
    const char *panel;
    TColor colour;
    bool blinking;
};

// power 85 (red, blinking), console 04 (blue), then one pair per connector.
const std::string kMixedStatus = LedStatusHex({"85", "04",
                                               "0202", // port 1: gigabit, green marker
                                               "0201", // port 2: orange
                                               "8201", // port 3: orange, blinking
                                               "0205", // port 4: red, no marker
                                               "0100", // port 5: off
                                               "0204", // port 6: green LED, no marker
                                               "0206", // port 7: code 6 is not mapped
                                               "0203", // port 8: green LED, no marker
                                               "8203", // port 9 copper: green, blinking
                                               "0205", // port 9 fibre: red, markers unchanged
                                               "0201", // port 10 copper: orange, markers unchanged
                                               "0202"}); // port 10 fibre: orange marker

// In each pair the last byte picks the colour and the high bit of the first byte means blinking:
// 8201 is 0201, orange, plus blinking. The same code can differ by connector: 0202 is green on
// port 1 but orange on port 10 fibre. The single console byte has its own mapping too, 04 being
// blue there while 0204 is green on a port.
const LedExpectation kMixedLeds[] = {
    {"PowerPanel5110", kRed, true},    {"ConsolePanel5110", kBlue, false}, {"Port1LedPanel", kGreen, false},
    {"Port2LedPanel", kOrange, false}, {"Port3LedPanel", kOrange, true},   {"Port4LedPanel", kRed, false},
    {"Port5LedPanel", kBlack, false},  {"Port6LedPanel", kGreen, false},   {"Port7LedPanel", kBlack, false},
    {"Port8LedPanel", kGreen, false},  {"Port9LedPanelT", kGreen, true},   {"Port9LedPanelF", kRed, false},
    {"Port10LedPanelT", kOrange, false}, {"Port10LedPanelF", kOrange, false},
};

TEST_F(PanelViewTest, LedsAndMarkersShowTheServedLedStatus) {
    StartAgent(kMixedStatus);
    TPanelKXT5110Form &view = *host.CreatePanel();
    // A new view starts dark, with no marker.
    for (const auto &led : kMixedLeds)
        EXPECT_EQ(LedOf(view, led.panel)->BrushColor(), kBlack) << led.panel;
    // Checked before the first WaitFor, which is what lets the agent's answer reach the view.
    EXPECT_TRUE(ShownMarkers(view).empty());

    ASSERT_TRUE(WaitFor([&] { return StatusLineSaysOk(host); }, kLedAnswerMs)) << host.StatusLine();
    // Blinking LEDs alternate with black for a few paintings after a poll.
    std::set<TColor> port3Seen;
    // The result is not used, since the set compared below says more on failure: it shows which
    // colours were seen. The sampling has to start right after the answer, because the blinking
    // lasts only about 7 times 60 ms.
    WaitFor([&] {
        port3Seen.insert(LedOf(view, "Port3LedPanel")->BrushColor());
        return port3Seen.size() == 2;
    }, 400);
    EXPECT_EQ(port3Seen, (std::set<TColor>{kBlack, kOrange}));
    // Outlasts the blinking, so each LED is read in its final colour and not in a black phase.
    Pause(kBlinkSettleMs);
    for (const auto &led : kMixedLeds) {
        const TShape *shape = LedOf(view, led.panel);
        EXPECT_EQ(shape->BrushColor(), led.colour) << led.panel;
        EXPECT_EQ(shape->PenColor(), led.colour) << led.panel;
        // The flag stays set after the painting has stopped; it records what the switch reported,
        // not whether the LED is changing now.
        EXPECT_EQ(LedRecordOf(view, led.panel)->blinking != 0, led.blinking) << led.panel;
    }
    // ... and stay lit until the next poll.
    EXPECT_EQ(LedOf(view, "Port3LedPanel")->BrushColor(), kOrange);

    // Markers do not come from the LED poll but from a separate read on the Timer1 tick, so they
    // need a wait of their own.
    ASSERT_TRUE(WaitFor([&] { return !ShownMarkers(view).empty(); }, kMarkerTickMs));
    EXPECT_EQ(view.portspeedled->Caption(), kMixedStatus);
    // Connectors missing here show no marker for one of two reasons: their code hides it, as 0100
    // on port 5, or their code leaves it alone, as 0205 on port 9 fibre, and it was hidden from
    // the start.
    EXPECT_EQ(ShownMarkers(view), (std::vector<std::string>{"Port1green", "Port2Orange", "Port3Orange",
                                                            "TPortgreen9", "TPortOrange12"}));
}

TEST_F(PanelViewTest, ScreenshotShowsLedsAndMarkers) {
    StartAgent(kMixedStatus);
    TPanelKXT5110Form &view = *host.CreatePanel();
    host.window.ShowForm();
    ASSERT_TRUE(WaitFor([&] { return !ShownMarkers(view).empty(); }, kMarkerTickMs));
    // The power LED blinks in this status and could otherwise be caught black.
    Pause(kBlinkSettleMs);
    const std::string file = BuildPath("front-panel.png");
    ASSERT_TRUE(SaveScreenshot(host.window, file));
    const QImage shot(QString::fromStdString(file));
    ASSERT_FALSE(shot.isNull());
    // The points below are in the view's coordinates, while the screenshot covers the whole window
    // with the view somewhere inside it.
    const QPoint origin = view.mapTo(host.window.window(), QPoint(0, 0));
    const auto pixel = [&](int x, int y) { return FromQColor(shot.pixelColor(origin + QPoint(x, y))); };
    // The panel starts at (193, 14), so this is its point (3, 6), one the triangle test also finds
    // inside the mask.
    EXPECT_EQ(pixel(196, 20), kGreen) << "port 1 LED, inside its triangle";
    // The panel's own corner (0, 0) is compared with the pixel just above the panel. They match
    // only if the mask lets the front panel picture through.
    EXPECT_EQ(pixel(193, 14), pixel(193, 13)) << "the cut-off corner shows the picture behind it";
    EXPECT_EQ(pixel(155, 87), kRed) << "power LED, lit after blinking";
    EXPECT_EQ(pixel(156, 99), kBlue) << "console LED";
    EXPECT_EQ(pixel(275, 20), kBlack) << "port 5 LED, off";
    using kxt::panel::MarkerGlow, kxt::panel::MarkerColour;
    // Both lit markers are probed at their own point (1, 7): the box of port 1 starts at (187, 49)
    // and that of port 2 at (187, 77).
    EXPECT_EQ(pixel(188, 56), FromQColor(MarkerGlow(MarkerColour::Green))) << "port 1 green marker";
    EXPECT_EQ(pixel(188, 84), FromQColor(MarkerGlow(MarkerColour::Orange))) << "port 2 orange marker";
    // The same point (1, 7) in the box of port 5, which starts at (267, 49).
    EXPECT_NE(pixel(268, 56), FromQColor(MarkerGlow(MarkerColour::Green))) << "port 5 socket unlit";
}

TEST_F(PanelViewTest, ComboMarkersChangeOnlyForTheirCodes) {
    StartAgent(LedStatusHex({"00", "00", "0202", "0202", "0000", "0000", "0000", "0000", "0000", "0000",
                             "8203", "0202", "8203", "0203"}));
    TPanelKXT5110Form &view = *host.CreatePanel();
    ASSERT_TRUE(WaitFor([&] { return MarkerShown(view, "TPortgreen9"); }, kMarkerTickMs));
    // The connectors of ports 9 and 10 read the codes differently: 0203 lights a green marker on
    // port 10 fibre but none on port 8 in the mixed status, and 0202 is orange on port 9 fibre but
    // green on ports 1 and 2.
    EXPECT_EQ(ShownMarkers(view), (std::vector<std::string>{"Port1green", "Port2green", "TPortgreen9",
                                                            "TPortOrange10", "TPortgreen11", "TPortgreen12"}));

    // Port 1 loses its link; 9 copper 0205 and 9 fibre 0201 keep their
    // markers; 10 copper 0101 and 10 fibre 8201 hide theirs.
    ChangeLedStatus(LedStatusHex({"00", "00", "0100", "0202", "0000", "0000", "0000", "0000", "0000", "0000",
                                  "0205", "0201", "0101", "8201"}));
    // The marker of port 1 serves as the signal that a marker read has seen the new status.
    // Without it the unchanged markers below would prove nothing, as they look the same before the
    // change.
    ASSERT_TRUE(WaitFor([&] { return !MarkerShown(view, "Port1green"); }, kMarkerTickMs));
    EXPECT_EQ(ShownMarkers(view), (std::vector<std::string>{"Port2green", "TPortgreen9", "TPortOrange10"}));
    // LEDs follow their own poll, which comes about every 5 seconds, so they can turn later than
    // the markers.
    ASSERT_TRUE(WaitFor([&] { return LedOf(view, "Port9LedPanelT")->BrushColor() == kRed; }, 6000));
    EXPECT_EQ(LedOf(view, "Port9LedPanelF")->BrushColor(), kOrange);
    // The first byte matters beyond its high bit: 0101 leaves the LED dark where 0201 lights it
    // orange.
    EXPECT_EQ(LedOf(view, "Port10LedPanelT")->BrushColor(), kBlack);
}

// Five bytes are served instead of 26: 02 for power, 00 for the console, 0202 for port 1 and 82 as
// the first half of port 2. Half a pair counts as no pair, so port 2 is treated like the ports
// that are missing altogether.
TEST_F(PanelViewTest, ShortLedStatusLeavesMissingLedsDarkAndTheirMarkersHidden) {
    // Power green, port 1 gigabit; the value ends inside port 2's pair.
    StartAgent("02000202" "82");
    TPanelKXT5110Form &view = *host.CreatePanel();
    ASSERT_TRUE(WaitFor([&] { return MarkerShown(view, "Port1green"); }, kMarkerTickMs));
    EXPECT_EQ(ShownMarkers(view), (std::vector<std::string>{"Port1green"}));
    // A short value still counts as a successful read, not as an error.
    EXPECT_TRUE(StatusLineSaysOk(host)) << host.StatusLine();
    EXPECT_EQ(LedOf(view, "PowerPanel5110")->BrushColor(), kGreen);
    EXPECT_EQ(LedOf(view, "Port1LedPanel")->BrushColor(), kGreen);
    for (const char *panel : {"Port2LedPanel", "Port3LedPanel", "Port8LedPanel", "Port10LedPanelF"})
        EXPECT_EQ(LedOf(view, panel)->BrushColor(), kBlack) << panel;
}

TEST_F(PanelViewTest, SwitchThatStopsAnsweringDarkensLedsAndKeepsMarkers) {
    StartAgent(kMixedStatus);
    TPanelKXT5110Form &view = *host.CreatePanel();
    ASSERT_TRUE(WaitFor([&] { return !ShownMarkers(view).empty(); }, kMarkerTickMs));
    ASSERT_TRUE(StatusLineSaysOk(host)) << host.StatusLine();
    // Taken before the agent stops, as the state the markers have to keep.
    const auto markers = ShownMarkers(view);
    agent->stop();

    // The message comes from the library's own table, so the test does not depend on its wording.
    const std::string timedOut = "Get: " + TranslateResult(VN_STACK_TIMEOUT).message + " Request: Led Status. Receive at ";
    // Nine seconds cover the wait for the next LED poll, up to about 5 seconds, and the time that
    // poll needs to give up.
    ASSERT_TRUE(WaitFor([&] { return host.StatusLine().rfind(timedOut, 0) == 0; }, 9000)) << host.StatusLine();
    for (const auto &led : kMixedLeds)
        EXPECT_EQ(LedOf(view, led.panel)->BrushColor(), kBlack) << led.panel;
    // Longer than one marker tick, so at least one marker read has met the silent switch. LEDs and
    // markers differ here: a failed LED poll darkens the LEDs, a failed marker read changes
    // nothing.
    Pause(kMarkerTickMs);
    EXPECT_EQ(ShownMarkers(view), markers) << "markers keep their last state";
    EXPECT_EQ(view.portspeedled->Caption(), kMixedStatus);
}

TEST_F(PanelViewTest, ClosingStopsBothPollsAndANewViewStartsDark) {
    StartAgent(kMixedStatus);
    // A QPointer turns null when its object is deleted, which lets the test see the form go
    // without touching freed memory.
    QPointer<TPanelKXT5110Form> view = host.CreatePanel();
    ASSERT_TRUE(WaitFor([&] { return !ShownMarkers(*view).empty(); }, kMarkerTickMs));
    ASSERT_TRUE(view->Close());
    // Close stops the timer and drops the binding at once, while the form itself lives until its
    // deferred delete is handled. The state after closing can therefore still be read here.
    EXPECT_FALSE(view->Timer1->Enabled());
    EXPECT_EQ(view->ledBinding, nullptr);
    for (const auto &led : kMixedLeds)
        EXPECT_EQ(LedOf(*view, led.panel)->BrushColor(), kBlack) << led.panel;
    // The event loop frees a closed form; a test has no event loop of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull()) << "a closed view frees itself";

    const int gets = GetRequestsIn(*agent);
    // With no request logged at all, the comparison below would hold without proving anything.
    ASSERT_GT(gets, 0);
    // Longer than both the 3-second marker tick and the 5 seconds between LED polls, so either one
    // would show up in the log if it still ran.
    Pause(5500);
    EXPECT_EQ(GetRequestsIn(*agent), gets) << "no poll after closing";

    TPanelKXT5110Form &fresh = *host.CreatePanel();
    for (const auto &led : kMixedLeds)
        EXPECT_EQ(LedOf(fresh, led.panel)->BrushColor(), kBlack) << led.panel;
    // The agent still serves the mixed status, so a dark view here shows that nothing was carried
    // over from the closed one.
    EXPECT_TRUE(ShownMarkers(fresh).empty());
}

// The credentials an operator mistypes, and the status line each one shows.
struct V3Mistake {
    // Also becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    const char *user;
    const char *authPass;
    const char *privPass;
    const char *message;
};

// Names the case in test listings (CTest shows every parameter).
void PrintTo(const V3Mistake &mistake, std::ostream *out) { *out << mistake.name; }

// Takes the agent and window set-up from PanelViewTest and adds one V3Mistake for each run.
class PanelV3MistakeTest : public PanelViewTest, public ::testing::WithParamInterface<V3Mistake> {};

TEST_P(PanelV3MistakeTest, StatusLineShowsTheCatalogueMessageAndPollingGoesOn) {
    // The agent knows two users: u1 with authentication and privacy, ops with authentication only.
    StartAgent(kMixedStatus, {"--user", "u1:SHA:authpass123:AES:privpass123", "--user", "ops:SHA:authpass123:none:"});
    // Set after StartAgent, which resets the record to v2c, and before CreatePanel, whose first
    // poll already uses these values.
    auto &security = DefaultSessionRecord().security;
    security.version = VN_SNMP_V3;
    security.securityModel = 3;
    // Level 3 asks for both authentication and privacy, which is what ops cannot offer.
    security.securityLevel = 3;
    security.securityName = GetParam().user;
    security.authProtocol = VN_AUTH_SHA;
    security.authPassword = GetParam().authPass;
    security.privProtocol = VN_PRIV_AES128;
    security.privPassword = GetParam().privPass;
    TPanelKXT5110Form &view = *host.CreatePanel();
    const std::string failed = std::string("Get: ") + GetParam().message + " Request: Led Status. Receive at ";
    ASSERT_TRUE(WaitFor([&] { return host.StatusLine().rfind(failed, 0) == 0; }, kLedAnswerMs)) << host.StatusLine();
    // The view goes on: the next LED poll and the marker reads fail the same way.
    const std::string first = host.StatusLine();
    // The time at the end of the line makes each answer's line different, so a changed line means
    // a further read has finished, even with the same message. Waiting for busy to clear lets the
    // LED read come to its end as well.
    ASSERT_TRUE(WaitFor([&] { return host.StatusLine() != first && !view.ledBinding->busy; }, 6000))
        << host.StatusLine();
    EXPECT_EQ(host.StatusLine().rfind(failed, 0), 0u) << host.StatusLine();
}

// Each case gets one step further than the one before: a name the agent does not have, then u1
// with a wrong authentication password, then u1 with only the privacy password wrong. The last
// uses ops, whose password is right but who has no privacy.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, PanelV3MistakeTest,
    ::testing::Values(V3Mistake{"UnknownUser", "nobody", "authpass123", "privpass123", "(SNMPv3USM) Unknown SecurityName!"},
                      V3Mistake{"WrongAuthPassPhrase", "u1", "wrongpass99", "privpass123",
                                "(SNMPv3USM) Authentication failure!"},
                      V3Mistake{"WrongPrivPassPhrase", "u1", "authpass123", "wrongpriv99",
                                "(SNMPv3USM) Decryption error!"},
                      V3Mistake{"UnsupportedLevel", "ops", "authpass123", "privpass123",
                                "(SNMPv3USM) Unsupported SecurityLevel!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PanelViewTest, V3LedPollsGoOnWhileAWindowWrites) {
    StartAgent(kMixedStatus, {"--user", "u1:SHA:authpass123:AES:privpass123"});
    auto &security = DefaultSessionRecord().security;
    security.version = VN_SNMP_V3;
    security.securityModel = 3;
    security.securityLevel = 3;
    security.securityName = "u1";
    security.authProtocol = VN_AUTH_SHA;
    security.authPassword = "authpass123";
    security.privProtocol = VN_PRIV_AES128;
    security.privPassword = "privpass123";
    // Raises the value of 50 that AimSessionAt has set, before the view sends its first request.
    DefaultSessionRecord().timeout = 100;
    TPanelKXT5110Form &view = *host.CreatePanel();

    // A window writing blocking, again and again, while the view polls its
    // LEDs asynchronously and its markers blocking: one user, both kinds.
    VnSNMPRequest writer;
    writer.varList.AppendVar("1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    // Since each good status line carries its time of receipt, the number of different lines is
    // the number of answered polls. Lines reporting an error are not collected.
    std::set<std::string> ledReadings;
    int writes = 0, failedWrites = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        // The text changes with each round, "rack 0", "rack 1" and so on, so no write repeats the
        // value before it.
        writer.varList.Item(0).value = "rack " + std::to_string(writes++);
        bool ok = false;
        VnSNMPError error;
        writer.Write(ok, error);
        failedWrites += ok ? 0 : 1;
        // The predicate never holds, so this runs the event loop for the full 200 ms between
        // writes and looks at the status line on each pass. Its result means nothing.
        WaitFor([&] {
            if (StatusLineSaysOk(host))
                ledReadings.insert(host.StatusLine());
            return false;
        }, 200);
    }
    EXPECT_EQ(failedWrites, 0) << "of " << writes;
    // Polls at 0, 5, 10, 15 and 20 s, each answer stamped with its time.
    EXPECT_GE(ledReadings.size(), 4u);
    // A read that lost its answer among the writes would leave the binding busy for good; a poll
    // that happens to be under way gets 3 seconds to finish.
    EXPECT_TRUE(WaitFor([&] { return !view.ledBinding->busy; }, 3000)) << "an LED read stays in flight";
}

// Deletes the view directly, without Close, so the destructor itself has to deal with a read whose
// answer is still to come.
TEST_F(PanelViewTest, DestroyingWaitsForTheLedReadInFlight) {
    // The agent holds back its answers for 400 ms, so the first read is certain to be open when
    // the view is deleted.
    StartAgent(kMixedStatus, {"--fault", "delay=400"});
    auto *view = host.CreatePanel();
    ASSERT_TRUE(view->ledBinding->busy) << "the first LED read is under way";
    QElapsedTimer clock;
    clock.start();
    delete view;
    // Well above the 400 ms delay but still bounded, so a destructor that kept waiting after the
    // answer had come would fail here.
    EXPECT_LT(clock.elapsed(), 3000) << "the wait ends with the answer";
    // The answer arrived before the binding went: nothing is left to run.
    Pause(600);
}

} // namespace
