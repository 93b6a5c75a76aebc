#pragma once
// How the bytes of an LED status value become LED colours: the colour map of
// one kind of LED, and the reading of one LED's byte (or byte pair) from the
// byte image of a value. Pure data and logic, so the rules can be checked
// without a window; the LED binding paints what this computes.

#include <cstdint>
#include <string>
#include <vector>

// One pair of a static colour map source; a source array ends with a pair
// whose colour is kVnNoColour.
struct VnLedColourPair {
    uint8_t value;
    int32_t colour; // 0x00BBGGRR, as the window kit's TColor
};

// Ends a colour source array; as `missingColour` it makes a missing byte an error.
inline constexpr int32_t kVnNoColour = -1;

// Byte modes of an LED binding.
enum VnLedByteMode : uint8_t {
    VN_LED_SINGLE_BYTES = 1, // every LED reads colour and blink bits from its own byte
    VN_LED_PAIRED_BYTES = 2, // from `stride` on: a status byte, then a colour byte
};

// What an LED shows after a value has been read.
struct VnLedLook {
    int32_t colour = 0;
    bool blinking = false;
    bool operator==(const VnLedLook &) const = default;
};

class VnSNMPLedColorMapList {
public:
    struct Item {
        uint8_t value;
        int32_t colour;
    };

    VnSNMPLedColorMapList(uint8_t valueMask, uint8_t blinkMask, int32_t offColour, int32_t missingColour,
                          const VnLedColourPair *source);

    // Colour of the first item whose value equals the byte under `valueMask`;
    // black (0) when no item does.
    int32_t ColourOf(uint8_t value) const;

    // The look of the LED at `byteIndex` of `image`. In paired mode a status
    // byte of 1 means off (`missingColour`). A byte the image lacks (in paired
    // mode also the colour byte after the status byte) gives `missingColour`,
    // or raises library message 19 (-519) when that is kVnNoColour.
    VnLedLook LookOf(const std::string &image, int byteIndex, uint8_t byteMode, int stride) const;

    const std::vector<Item> &Items() const { return items; }

    uint8_t valueMask;
    uint8_t blinkMask;
    int32_t offColour;
    int32_t missingColour;

private:
    VnLedLook Missing() const;

    std::vector<Item> items;
};
