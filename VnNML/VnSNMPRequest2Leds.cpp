#include "VnNML/VnSNMPRequest2Leds.h"

#include "VnNML/core/VnNumList.h"
#include "VnNML/core/VnValueImage.h"

#include <exception>

VnSNMPRequest2Leds::VnSNMPRequest2Leds(TForm *owner)
    : VnSNMPRequest2Controls(owner), pollTimer_(nullptr), blinkTimer_(nullptr) {
    pollTimer_.SetEnabled(false);
    pollTimer_.OnTimer = [this] { PollTick(); };
    blinkTimer_.SetInterval(kBlinkIntervalMs);
    blinkTimer_.OnTimer = [this] { PaintLeds(); };
}

VnSNMPRequest2Leds::~VnSNMPRequest2Leds() {
    StopPolling();
}

void VnSNMPRequest2Leds::Paint(Led &led, int32_t colour) {
    if (!led.shape)
        return;
    led.shape->SetBrushColor(colour);
    led.shape->SetPenColor(colour);
    led.shape->Show();
}

void VnSNMPRequest2Leds::AddLed(int entryIndex, int byteIndex, const VnSNMPLedColorMapList &map, TShape *shape) {
    auto led = std::make_unique<Led>(Led{entryIndex, byteIndex, &map, shape, 0, map.offColour});
    Paint(*led, led->colour);
    leds_.push_back(std::move(led));
}

void VnSNMPRequest2Leds::AddLedRow(int entryIndex, const std::string &byteIndexes, const VnSNMPLedColorMapList &map,
                                   TPanel *panel, int left, int spacing, TShapeType shapeKind, int width,
                                   int height) {
    VnNumList<int> indexes(',');
    indexes.Parse(byteIndexes);
    for (int i = 0; i < indexes.Count(); ++i) {
        auto *shape = new TShape(panel);
        shape->SetShape(shapeKind);
        shape->SetBounds(left + i * (spacing + width), 0, width, height);
        AddLed(entryIndex, indexes.Get(i), map, shape);
    }
    panel->SetBevelInner(bvNone);
    panel->SetBevelOuter(bvNone);
}

void VnSNMPRequest2Leds::SetByteMode(int mode, int newStride) {
    byteMode = static_cast<uint8_t>(mode > 0 ? mode : VN_LED_SINGLE_BYTES);
    stride = newStride > 0 ? newStride : 4;
}

void VnSNMPRequest2Leds::StartPolling(int interval) {
    pollTimer_.SetInterval(interval * 10);
    pollTimer_.SetEnabled(true);
    // Polling again after a stop blinks again too.
    blinkTimer_.SetEnabled(true);
    try {
        Refresh();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void VnSNMPRequest2Leds::StopPolling() {
    pollTimer_.SetEnabled(false);
    blinkTimer_.SetEnabled(false);
    ResetLeds();
}

void VnSNMPRequest2Leds::ResetLeds() {
    for (auto &led : leds_) {
        led->blinking = 0;
        led->colour = led->map->offColour;
        Paint(*led, led->colour);
    }
}

void VnSNMPRequest2Leds::PollTick() {
    // A read still under way (an agent slower than the poll interval) is
    // left to finish; a second one would only pile requests onto it.
    if (busy) {
        ++skippedPolls_;
        return;
    }
    try {
        Refresh();
    } catch (const std::exception &error) {
        ResetLeds();
        ShowStatus(error.what());
    }
}

void VnSNMPRequest2Leds::ComputeLed(Led &led) {
    const VnSNMPVarEntry &entry = request.varList.Item(led.entryIndex);
    const std::string text = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
    const VnLedLook look = led.map->LookOf(ValueTextToImage(entry.syntax, text), led.byteIndex, byteMode, stride);
    led.colour = look.colour;
    led.blinking = look.blinking ? 1 : 0;
}

void VnSNMPRequest2Leds::RowReceived() {
    blinkCount = 0;
    // A new reading may blink again; the timer rests while nothing does.
    if (pollTimer_.Enabled())
        blinkTimer_.SetEnabled(true);
    try {
        for (auto &led : leds_)
            ComputeLed(*led);
    } catch (...) {
        // A value the LEDs cannot show leaves none of them half updated;
        // the read reports the error like any other failed read.
        ResetLeds();
        throw;
    }
    PaintLeds();
}

void VnSNMPRequest2Leds::GetFailed(const VnSNMPError &error) {
    // Dark LEDs are the report; a message box every poll would bury the
    // window, so without a status target the text goes nowhere else.
    ResetLeds();
    lastOp = 0;
    ShowStatus(error.message);
}

void VnSNMPRequest2Leds::PaintLeds() {
    bool anyBlinking = false;
    // Past the blink limit every blinking LED shows its colour until the
    // next reading: nothing changes any more.
    const bool lastBlink = blinkCount > blinkLimit;
    for (auto &led : leds_) {
        if (!led->shape)
            continue;
        if (!led->blinking) {
            Paint(*led, led->colour);
            continue;
        }
        anyBlinking = true;
        const int32_t shown = led->shape->BrushColor();
        const bool lit = shown != led->map->offColour && shown == led->colour;
        Paint(*led, lit && blinkCount <= blinkLimit ? led->map->offColour : led->colour);
    }
    if (anyBlinking && !lastBlink)
        ++blinkCount;
    else
        blinkTimer_.SetEnabled(false); // idle until the next reading
}
