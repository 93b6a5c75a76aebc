#pragma once
// Typed input of the hand-built feature windows checked again right before a
// write: an edit's constraint checks its text only when the focus leaves it,
// and a window must never send what does not convert or lies out of range.

#include <string>

// True when `text` passes the exit check of the constraint spec `spec`
// ("%i{n1x4094}"); otherwise shows the constraint's own message in the
// platform's plain message box and returns false. An empty text passes unless
// the constraint refuses it: callers that need a value check for empty text first.
bool IsAcceptedInput(const std::string &spec, const std::string &text);

// The hex digits of a MAC address typed with or without the usual separators
// (00-1B-21-3C-4D-5E, 00:1b:21:3c:4d:5e, 001b.213c.4d5e, blanks): the text
// with the separators taken out. Whether 12 hex digits are left is the
// caller's check (IsFixedHex).
std::string MacDigits(const std::string &text);
