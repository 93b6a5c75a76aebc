/*
 * Evaluates two small text languages by repeated splitting, without a token list or syntax tree.
 * Each evaluator first replaces a parenthesised part with the text of its result, then cuts at the
 * loosest operator present and calls itself on the pieces until a single operand is left.
 * EvaluateArithmetic ends in ReadNumber, EvaluateLogic in a text comparison or the words true and
 * false. Both read NOW through NowAsDayCount. Only the logic language knows quotes: it searches
 * for its operators through FindOutside, which skips the quoted span.
 */
#include "VnNML/core/VnSNMPExpression.h"

#include "VnNML/core/VnNumberText.h"
#include "VnNML/core/VnSNMPError.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace {

// Index of the ")" matching the "(" at `open`, or npos.
std::size_t MatchingParenthesis(const std::string &text, std::size_t open) {
    // `open` has to be the position of a "(", so that depth is 1 before the first ")" is counted.
    // In "(a(b)c)" with open 0 the depth runs 1, 2, 1, 0 and the last character is returned.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

bool EqualsNoCase(const std::string &a, const char *b) {
    // Without the length test a shorter text would match as a prefix: "NO" would equal "NOW", and
    // an empty text would equal everything.
    return a.size() == std::strlen(b) && strncasecmp(a.c_str(), b, a.size()) == 0;
}

std::string Trim(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

double ReadNumber(const std::string &text) {
    const std::string t = Trim(text);
    if (EqualsNoCase(t, "NOW"))
        return NowAsDayCount();
    return ParseRealText(t).value_or(0.0);
}

// Positions of the first quoted span, so operators inside it are ignored.
struct QuotedSpan {
    std::size_t open = std::string::npos;
    std::size_t close = std::string::npos;
    bool Contains(std::size_t at) const {
        // The quote characters themselves lie outside the span. When the closing quote is absent,
        // everything after the opening one counts as quoted.
        return open != std::string::npos && at > open && (close == std::string::npos || at < close);
    }
};

QuotedSpan FindQuotedSpan(const std::string &text) {
    QuotedSpan span;
    span.open = text.find('"');
    if (span.open != std::string::npos)
        span.close = text.find('"', span.open + 1);
    return span;
}

std::size_t FindOutside(const std::string &text, const std::string &what, const QuotedSpan &span) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        if (!span.Contains(at))
            return at;
    return std::string::npos;
}

std::string Unquote(const std::string &text) {
    std::string t = Trim(text);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    // This runs after the quotes are gone, so NOW and "NOW" both turn into the day count.
    if (EqualsNoCase(t, "NOW"))
        t = RealToText(NowAsDayCount());
    return t;
}

} // namespace

double NowAsDayCount() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // tm counts years from 1900 and months from 0, hence the two corrections below. Local
    // 1900-01-01 06:00 is 2 days after the epoch plus a quarter day, so the result is 2.25.
    localtime_r(&seconds, &local);
    // Days from 1899-12-30 to the local date, plus the fraction of the day.
    const auto date = year_month_day{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                                     day{unsigned(local.tm_mday)}};
    const auto epoch = year_month_day{year{1899}, month{12}, day{30}};
    const double days = (sys_days{date} - sys_days{epoch}).count();
    const double fraction = (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
    return days + fraction;
}

double EvaluateArithmetic(const std::string &text) {
    if (const auto open = text.find('('); open != std::string::npos) {
        const auto close = MatchingParenthesis(text, open);
        if (close != std::string::npos) {
            const double inner = EvaluateArithmetic(text.substr(open + 1, close - open - 1));
            // The inner result goes back into the text, which removes one pair of parentheses per
            // call and lets the recursion end. For 2*(3+4) the next call sees 2* followed by the
            // text of 7.
            return EvaluateArithmetic(text.substr(0, open) + RealToText(inner) + text.substr(close + 1));
        }
    }
    // The operator that is split first binds loosest, so + comes before *: 1+2*3 is cut into 1 and
    // 2*3 and gives 7.
    if (const auto plus = text.find('+'); plus != std::string::npos)
        return EvaluateArithmetic(text.substr(0, plus)) + EvaluateArithmetic(text.substr(plus + 1));
    if (const auto minus = text.find('-'); minus != std::string::npos)
        return EvaluateArithmetic(text.substr(0, minus)) - EvaluateArithmetic(text.substr(minus + 1));
    if (const auto times = text.find('*'); times != std::string::npos)
        return ReadNumber(text.substr(0, times)) * EvaluateArithmetic(text.substr(times + 1));
    if (const auto divide = text.find('/'); divide != std::string::npos)
        return ReadNumber(text.substr(0, divide)) / EvaluateArithmetic(text.substr(divide + 1));
    return ReadNumber(text);
}

bool EvaluateLogic(const std::string &text) {
    // Positions in the span belong to this text only, so every recursive call finds its own.
    const QuotedSpan span = FindQuotedSpan(text);
    if (const auto open = FindOutside(text, "(", span); open != std::string::npos) {
        const auto close = MatchingParenthesis(text, open);
        if (close != std::string::npos) {
            const bool inner = EvaluateLogic(text.substr(open + 1, close - open - 1));
            // The result is put back as a word that the operand check at the end accepts:
            // (1=1)&true becomes true&true.
            return EvaluateLogic(text.substr(0, open) + (inner ? "true" : "false") + text.substr(close + 1));
        }
    }
    // | is split before & and therefore binds looser. Evaluation stops at a true left side, so a
    // bad operand to its right raises nothing.
    if (const auto bar = FindOutside(text, "|", span); bar != std::string::npos)
        return EvaluateLogic(text.substr(0, bar)) || EvaluateLogic(text.substr(bar + 1));
    if (const auto amp = FindOutside(text, "&", span); amp != std::string::npos)
        return EvaluateLogic(text.substr(0, amp)) && EvaluateLogic(text.substr(amp + 1));
    if (FindOutside(text, "!", span) != std::string::npos)
        return !EvaluateLogic(Trim(text).substr(1));
    // The two-character operators have to come first. If "<" were tried before "<=", a<=b would be
    // split into a and =b.
    static const char *const kComparisons[] = {"<>", ">=", "<=", ">", "<", "="};
    for (const char *op : kComparisons) {
        const auto at = FindOutside(text, op, span);
        if (at == std::string::npos)
            continue;
        const std::string left = Unquote(text.substr(0, at));
        const std::string right = Unquote(text.substr(at + std::strlen(op)));
        // The order is that of texts, not numbers: "10" sorts before "9" because '1' is less than
        // '9'.
        const int order = left.compare(right);
        const std::string o = op;
        if (o == "<>") return order != 0;
        if (o == ">=") return order >= 0;
        if (o == "<=") return order <= 0;
        if (o == ">") return order > 0;
        if (o == "<") return order < 0;
        return order == 0;
    }
    const std::string operand = Trim(text);
    if (EqualsNoCase(operand, "true"))
        return true;
    if (EqualsNoCase(operand, "false"))
        return false;
    RaiseCommonError(VN_CMSG_BAD_LOGIC_OPERAND);
}
