/*
 * Runs a constraint's exit check on typed text and takes the separators out of typed MAC
 * addresses.
 */
#include "configwin/TypedInputChecks.h"

#include "VnNML/core/VnConstraintRules.h"
#include "platform/Services.h"

#include <algorithm>

bool IsAcceptedInput(const std::string &spec, const std::string &text) {
    const VnExitCheckResult result = CheckConstraintOnExit(ParseConstraintSpec(spec), text);
    if (result.outcome != VnExitCheckResult::Fail)
        return true;
    // A failure without a message still returns false, only without a box.
    if (!result.message.empty())
        MessageBox(result.message, ApplicationTitle(), mbOK);
    return false;
}

std::string MacDigits(const std::string &text) {
    std::string digits = text;
    // Other characters stay in, so a wrong letter still fails the caller's check.
    digits.erase(std::remove_if(digits.begin(), digits.end(),
                                [](char c) { return c == '-' || c == ':' || c == '.' || c == ' '; }),
                 digits.end());
    return digits;
}
