#pragma once
// The small arithmetic and logic languages of derived variables and row
// conditions. Placeholders are expanded by the request before these run.

#include <string>

// Current local date and time as a day count with fraction (days since
// 1899-12-30), the value of "NOW" in both languages.
double NowAsDayCount();

// Evaluates +, -, *, / and parentheses over decimal real numbers and "NOW".
// A text that is not a number reads as 0.
double EvaluateArithmetic(const std::string &text);

// Evaluates |, &, !, parentheses and the comparisons <>, >=, <=, >, <, =
// (texts compared byte by byte). Raises common message 1 for an operand that
// is neither "true" nor "false".
bool EvaluateLogic(const std::string &text);
