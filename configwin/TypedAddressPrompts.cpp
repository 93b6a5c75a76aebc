/*
 * Turns the verdicts of the address and mask tests into a plain yes or no, showing the caller's
 * message on failure.
 */
#include "configwin/TypedAddressChecks.h"

#include "platform/Services.h"

namespace {

// Returns false so that a check can report and fail in one expression.
bool Refuse(const std::string &message) {
    MessageBox(message, ApplicationTitle(), mbOK);
    return false;
}

} // namespace

bool IsDottedIPv4(const std::string &text, const std::string &message, const std::string &dotMessage) {
    switch (CheckDottedIPv4(text)) {
    case DottedIPv4Check::Ok:
        return true;
    case DottedIPv4Check::DotFail:
        return Refuse(dotMessage);
    case DottedIPv4Check::Fail:
        break;
    }
    return Refuse(message);
}

bool IsFixedHex(const std::string &text, std::size_t length, const std::string &message) {
    return CheckFixedHex(text, length) || Refuse(message);
}
