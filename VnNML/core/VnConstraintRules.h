#pragma once
// Rules of the input constraint language of bound edits: the constraint spec grammar
// ("%i{n1x65535l5}"), the typing filter and the exit check. Everything here
// decides; the edit attachment only carries the decisions out (changing the
// text, beeping, moving the focus, showing the message box), so the rules can
// be checked without a window.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Values of `addressKind`.
enum VnConstraintAddressKind : uint8_t {
    VN_ADDR_NONE = 0,
    VN_ADDR_IPV4 = 1,
    VN_ADDR_MCAST_IPV4 = 2,
    VN_ADDR_MAC = 5,
    VN_ADDR_MCAST_MAC = 6,
    VN_ADDR_UNICAST_MAC = 7,
};

// Bits of `lengthFlags`, given by the letters after the 'l' option.
enum VnConstraintLengthFlag : uint16_t {
    VN_LEN_AUTO_ADVANCE = 1, // 'a': a full edit moves on to the next control
    VN_LEN_FIXED = 2,        // 'f': the length (or count) must be reached exactly
    VN_LEN_NOT_EMPTY = 4,    // 'n': an empty edit is refused
};

// What one spec says about an edit, apart from the edit itself.
struct _ConstraintSpec_s {
    char type = 's';          // 'f', 'h', 'i', 's', 'u' or 'n'
    char delimiter = 0;       // type 'n': separator of the numbers
    double minimum = 0;       // range of 'f', 'i', 'u'; bounds of each number of 'n'
    double maximum = 0;
    int32_t maxLength = 0;    // text length, or number count for 'n'; 0 = none
    uint8_t useValidator = 0; // option 'Z'
    uint8_t addressKind = VN_ADDR_NONE;
    uint16_t lengthFlags = 0;
    char nextFieldChar = 0;   // option 'e'; 0 = none
    int32_t width = 0;        // option 'w': edit width in pixels; 0 = leave as is
};

// Parses "%" type [delimiter] ["{" options "}"]. A spec that breaks the
// grammar raises common message 2 (code -2).
_ConstraintSpec_s ParseConstraintSpec(const std::string &spec);

// Cuts a multi-edit format text into its specs, one per edit: before every
// '%' except the text's first character.
std::vector<std::string> SplitConstraintFormats(const std::string &formatText);

// What the typing filter wants done with the edit's new text.
struct VnTypingDecision {
    enum Action {
        Nothing,         // special or empty text: leave the edit alone
        NextField,       // the next-field character was typed: drop it, move on
        RejectCharacter, // a character the type does not allow: drop it, beep
        Accept,          // run the edit's own change handler
    };
    Action action = Nothing;
    // NextField, RejectCharacter: byte offset in the UTF-8 text of the one
    // character to drop, and the text without it.
    std::size_t position = 0;
    std::string correctedText;
    // Accept: the edit is full and auto-advance is on; move to the next
    // control once the edit's own handler has run (unless it vetoed).
    bool advance = false;
};

// Beep that goes with RejectCharacter.
constexpr int VN_REJECT_BEEP_HZ = 1000;
constexpr int VN_REJECT_BEEP_MS = 200;

VnTypingDecision DecideTyping(const _ConstraintSpec_s &spec, const std::string &text);

// Outcome of the exit check.
struct VnExitCheckResult {
    enum Outcome {
        Ignore, // special text: neither checked nor remembered
        Accept, // run the edit's own exit handler, then remember the text
        Fail,   // show `message` (when not empty), put the last good text back
    };
    Outcome outcome = Ignore;
    std::string message; // Fail: the filled-in message; empty when a validator refused
};

// Checks the edit's text when it loses the focus. `validator` is consulted
// only when the constraint spec asks for it ('Z') and the text is neither special nor
// empty; an empty function means the edit has no validator.
VnExitCheckResult CheckConstraintOnExit(const _ConstraintSpec_s &spec, const std::string &text,
                                        const std::function<bool()> &validator = {});

// The address tests of the exit check, usable on their own.
bool IsConstraintIPv4(const std::string &text);
bool IsConstraintMulticastIPv4(const std::string &text);
bool IsConstraintMAC(const std::string &text);
// A valid MAC address that is a group (multicast) address, neither the
// broadcast address nor one whose last five octets are all zero.
bool IsMulticastMAC(const std::string &text);
// A valid MAC address that is an individual address other than all zeros.
bool IsUnicastMAC(const std::string &text);

// Shortest text that reads back as the same double: 1, 65535, -1, 0.5.
std::string ShortestRealText(double value);
