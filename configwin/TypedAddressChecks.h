#pragma once
// Address and mask tests of the hand-built feature windows, which check their
// plain edits themselves before anything is sent. The tests decide only; the
// windows show their own message texts.

#include <cstddef>
#include <string>

enum class DottedIPv4Check {
    Ok,
    Fail,    // anything else wrong: the window's general message
    DotFail, // a dot first, or a dot not followed by a digit: the window's dot message
};

// A dotted IPv4 address: four decimal parts, each 0 to 255, a zero written as
// a single "0". Only the first fifteen characters are examined.
DottedIPv4Check CheckDottedIPv4(const std::string &text);

// Exactly `length` hexadecimal digits and nothing else.
bool CheckFixedHex(const std::string &text, std::size_t length);

// The checks as the feature windows use them: on failure the window's own
// message is shown in the platform's plain message box (one OK button) and
// false is returned, so the caller stops before anything is sent.
// `dotMessage` is shown for a misplaced dot, `message` for every other fault.
bool IsDottedIPv4(const std::string &text, const std::string &message, const std::string &dotMessage);
bool IsFixedHex(const std::string &text, std::size_t length, const std::string &message);
