#pragma once
// LED binding: polls a variable list and shows bytes of its values as
// coloured shapes, one shape per LED, each coloured through its colour map
// and optionally blinking. The front panel view uses it for the switch's LED
// status octet string.

#include "VnNML/VnSNMPRequest2Controls.h"
#include "VnNML/core/VnSNMPLedColorMapList.h"
#include "platform/ExtControls.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VnSNMPRequest2Leds : public VnSNMPRequest2Controls {
public:
    struct Led {
        int32_t entryIndex;
        int32_t byteIndex;
        const VnSNMPLedColorMapList *map; // not owned
        QPointer<TShape> shape;           // owned by the window
        uint8_t blinking = 0;
        int32_t colour;
    };

    // Shapes made by AddLedRow are owned by `owner`'s controls.
    explicit VnSNMPRequest2Leds(TForm *owner);
    // Stops both timers and shows every LED off before the records go.
    ~VnSNMPRequest2Leds() override;

    // A new LED in its map's off colour; the shape is shown.
    void AddLed(int entryIndex, int byteIndex, const VnSNMPLedColorMapList &map, TShape *shape);
    // One shape per number of `byteIndexes` ("2,4,6"), placed side by side on
    // `panel` from `left`, `spacing` pixels apart; the panel loses its bevels.
    void AddLedRow(int entryIndex, const std::string &byteIndexes, const VnSNMPLedColorMapList &map,
                   TPanel *panel, int left, int spacing, TShapeType shapeKind, int width, int height);
    // Mode VN_LED_SINGLE_BYTES or VN_LED_PAIRED_BYTES (0 or less gives
    // single); bytes from `stride` on are pairs (0 or less gives 4).
    void SetByteMode(int mode, int stride);

    // Polls every `interval` hundredths of a second, reading once at once.
    // An exception of that first read shows every LED off and passes on.
    void StartPolling(int interval);
    // Both timers off, every LED off.
    void StopPolling();
    // Every LED stops blinking and shows its map's off colour.
    void ResetLeds();

    const std::vector<std::unique_ptr<Led>> &Leds() const { return leds_; }
    bool Polling() const { return pollTimer_.Enabled(); }
    // Poll ticks skipped because the previous read had not finished.
    int SkippedPolls() const { return skippedPolls_; }

    uint8_t blinkLimit = 6;
    int32_t blinkCount = 0;
    uint8_t byteMode = VN_LED_SINGLE_BYTES;
    int32_t stride = 4;

    static constexpr int kBlinkIntervalMs = 60;

protected:
    void RowReceived() override;
    void GetFailed(const VnSNMPError &error) override;
    // Slot 8: the colour and blinking of one LED from its entry's value.
    virtual void ComputeLed(Led &led);
    void PaintLeds();

private:
    static void Paint(Led &led, int32_t colour);
    void PollTick();

    std::vector<std::unique_ptr<Led>> leds_;
    TTimer pollTimer_;
    TTimer blinkTimer_;
    int skippedPolls_ = 0;
};
