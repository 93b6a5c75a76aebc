/*
 * Parses text as a whole number and tests it against the permitted values, reporting a refused
 * edit in a message box.
 */
#include "configwin/RecoveryTimeCheck.h"

#include "platform/Services.h"
#include "platform/StdControls.h"

#include <charconv>

namespace {

constexpr long long kNoRecovery = 0;
constexpr long long kShortestRecovery = 60;
constexpr long long kLongestRecovery = 1000000;

} // namespace

bool IsRecoveryTime(const std::string &text) {
    long long seconds = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // Empty text gives an error and "60s" stops before the end, so neither passes as a number.
    if (error != std::errc() || stop != end)
        return false;
    return seconds == kNoRecovery || (seconds >= kShortestRecovery && seconds <= kLongestRecovery);
}

bool CheckRecoveryTime(TEdit &edit) {
    if (IsRecoveryTime(edit.Text()))
        return true;
    MessageBox(kRecoveryTimeRefused);
    return false;
}
