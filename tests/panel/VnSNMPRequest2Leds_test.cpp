// The LED binding on its own: LED rows, polling against the simulated
// switch, stopping, a slow agent, and bytes the value does not have.
#include "PanelHost.h"

#include "VnNML/VnSNMPRequest2Leds.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPError.h"

#include <gtest/gtest.h>

namespace {

using namespace kxt::test;

constexpr TColor kGrey = RGBColor(128, 128, 128);
constexpr TColor kAmber = RGBColor(255, 191, 0);
constexpr TColor kGreen = RGBColor(0, 255, 0);

const VnLedColourPair kColours[] = {{1, kGreen}, {2, kAmber}, {0, kVnNoColour}};
// The third colour argument in use here is black, shown while an LED is off; grey after it stands
// for a byte that the value does not have.
const VnSNMPLedColorMapList kMapWithGrey(0x0F, 0x10, clBlack, kGrey, kColours);
// Without a colour for missing bytes, an LED bound to such a byte turns the whole read into an
// error.
const VnSNMPLedColorMapList kMapWithoutMissing(0x0F, 0x10, clBlack, kVnNoColour, kColours);

const VnSNMPVarDesc kLedStatus[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.1.5", "LED status", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};

// Members are destroyed in reverse order: the binding goes first, then the agent it polls, and
// last the host whose window and status bar it uses.
class LedBindingTest : public ::testing::Test {
protected:
    // The agent must run before the session is aimed at it, and both come before the binding. Each
    // pair of hex digits is one byte, so "0102" is a two-byte value. ASSERT_TRUE returns from the
    // function it stands in, which is why this one returns void.
    void Start(const std::string &ledStatusHex, std::vector<std::string> extra = {}) {
        extra.insert(extra.end(), {"--led-status", ledStatusHex});
        agent = std::make_unique<SimAgent>(extra);
        ASSERT_TRUE(agent->running()) << agent->failure();
        AimSessionAt(*agent);
        binding = std::make_unique<VnSNMPRequest2Leds>(&host.window);
        binding->request.varList.Assign(VnSNMPVarList(kLedStatus, MVT_SV, 0));
        binding->request.varList.instance = "0";
        binding->SetStatusTarget(host.statusBar->Panel(0));
        row = new TPanel(&host.window, "LedRow");
    }

    TShape *Shape(int i) const { return binding->Leds().at(static_cast<size_t>(i))->shape; }

    int Gets() const { return GetRequestsIn(*agent); }

    PanelHost host;
    std::unique_ptr<SimAgent> agent;
    std::unique_ptr<VnSNMPRequest2Leds> binding;
    TPanel *row = nullptr;
};

TEST_F(LedBindingTest, LedRowPlacesOneShapePerByteInOffColour) {
    Start("0102");
    // Left margin 2 and gap 3: with LEDs 5 wide the step is 8, which puts them at 2, 10 and 18.
    binding->AddLedRow(0, "0,1,5", kMapWithGrey, row, 2, 3, stEllipse, 5, 4);
    ASSERT_EQ(binding->Leds().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Shape(i)->Left(), 2 + i * 8);
        EXPECT_EQ(Shape(i)->Top(), 0);
        EXPECT_EQ(Shape(i)->Width(), 5);
        EXPECT_EQ(Shape(i)->Height(), 4);
        EXPECT_EQ(Shape(i)->Shape(), stEllipse);
        EXPECT_EQ(Shape(i)->BrushColor(), clBlack);
        EXPECT_EQ(Shape(i)->Parent(), row);
    }
    // The list names bytes, not positions, so the third LED watches byte 5.
    EXPECT_EQ(binding->Leds()[2]->byteIndex, 5);
    EXPECT_EQ(row->frameStyle(), QFrame::NoFrame) << "the row panel loses its bevels";
}

TEST_F(LedBindingTest, PollsUntilStoppedThenStaysOff) {
    Start("0102");
    binding->AddLedRow(0, "0,1,5", kMapWithGrey, row, 0, 1, stRectangle, 5, 5);
    // The interval counts in units of 10 ms, so 20 means a poll every 200 ms. Byte 0 holds 1 and
    // turns green, byte 1 holds 2 and turns amber.
    binding->StartPolling(20);
    ASSERT_TRUE(WaitFor([&] { return Shape(1)->BrushColor() == kAmber; }, 3000)) << host.StatusLine();
    EXPECT_EQ(Shape(0)->BrushColor(), kGreen);
    EXPECT_EQ(Shape(2)->BrushColor(), kGrey) << "byte 5 of a two-byte value is missing";
    EXPECT_EQ(host.StatusLine().rfind("Get: Ok! Receive at ", 0), 0u) << host.StatusLine();
    ASSERT_TRUE(WaitFor([&] { return Gets() >= 3; }, 3000)) << "polls every 200 ms";

    binding->StopPolling();
    // Taken after the stop. A read already sent may still reach the agent later, hence the
    // allowance of one below.
    const int gets = Gets();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shape(i)->BrushColor(), clBlack);
    // More than three poll periods, long enough for a timer still running to recolour the LEDs or
    // raise the count.
    Pause(700);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shape(i)->BrushColor(), clBlack) << "no change after stopping";
    EXPECT_LE(Gets(), gets + 1) << "at most the read already under way";
}

// Ticks come every 50 ms but a read takes 300 ms, so most ticks find one under way and are counted
// as skipped. In 1500 ms there is room for five reads plus one just starting, hence at most 6; the
// lower limit of 3 leaves slack for a busy machine.
TEST_F(LedBindingTest, PollTicksDuringASlowReadAreSkipped) {
    Start("0102", {"--fault", "delay=300"});
    binding->AddLedRow(0, "0", kMapWithGrey, row, 0, 1, stRectangle, 5, 5);
    binding->StartPolling(5);
    Pause(1500);
    binding->StopPolling();
    EXPECT_GT(binding->SkippedPolls(), 0);
    EXPECT_LE(Gets(), 6) << "one read at a time, each 300 ms";
    EXPECT_GE(Gets(), 3);
    EXPECT_EQ(host.StatusLine().find("timed out"), std::string::npos) << host.StatusLine();
}

// Byte 0 exists and would be green, but byte 5 fails the read. Both LEDs must stay black, so
// colours may be applied only once every byte has been resolved.
TEST_F(LedBindingTest, ByteBeyondTheValueIsAnErrorForMapsWithoutMissingColour) {
    Start("0102");
    binding->AddLedRow(0, "0,5", kMapWithoutMissing, row, 0, 1, stRectangle, 5, 5);
    // The period of 5 s is longer than the 3 s wait below, so the test also needs the first read
    // to start without waiting a full period.
    binding->StartPolling(500);
    const std::string expected = "Get: " + LibraryMessage(VN_MSG_ASSOC_INDEX_RANGE) + " Receive at ";
    ASSERT_TRUE(WaitFor([&] { return host.StatusLine().rfind(expected, 0) == 0; }, 3000)) << host.StatusLine();
    EXPECT_EQ(Shape(0)->BrushColor(), clBlack) << "no LED is left half updated";
    EXPECT_EQ(Shape(1)->BrushColor(), clBlack);
}

} // namespace
