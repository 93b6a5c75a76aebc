#include "VnNML/core/VnSNMPLedColorMapList.h"

#include "VnNML/core/VnSNMPError.h"

VnSNMPLedColorMapList::VnSNMPLedColorMapList(uint8_t valueMask, uint8_t blinkMask, int32_t offColour,
                                             int32_t missingColour, const VnLedColourPair *source)
    : valueMask(valueMask), blinkMask(blinkMask), offColour(offColour), missingColour(missingColour) {
    for (const VnLedColourPair *pair = source; pair && pair->colour != kVnNoColour; ++pair)
        items.push_back({pair->value, pair->colour});
}

int32_t VnSNMPLedColorMapList::ColourOf(uint8_t value) const {
    const uint8_t masked = value & valueMask;
    for (const Item &item : items)
        if (item.value == masked)
            return item.colour;
    return 0;
}

VnLedLook VnSNMPLedColorMapList::Missing() const {
    if (missingColour == kVnNoColour)
        RaiseLibraryError(VN_MSG_ASSOC_INDEX_RANGE);
    return {missingColour, false};
}

VnLedLook VnSNMPLedColorMapList::LookOf(const std::string &image, int byteIndex, uint8_t byteMode,
                                        int stride) const {
    const auto byteAt = [&](int index) { return static_cast<uint8_t>(image[static_cast<size_t>(index)]); };
    const int size = static_cast<int>(image.size());
    if (byteIndex < 0 || byteIndex >= size)
        return Missing();
    const uint8_t b = byteAt(byteIndex);
    if (byteMode != VN_LED_PAIRED_BYTES || byteIndex < stride)
        return {ColourOf(b), (b & blinkMask) != 0};
    // Status 1 is the switch saying "this LED is off"; a map without a
    // missing colour shows that as its off colour instead of an invalid one.
    if (b == 1)
        return {missingColour == kVnNoColour ? offColour : missingColour, false};
    // A value cut off between a status byte and its colour byte has no
    // colour to show: the LED counts as missing rather than reading past
    // the data.
    if (byteIndex + 1 >= size)
        return Missing();
    return {ColourOf(byteAt(byteIndex + 1)), (b & blinkMask) != 0};
}
