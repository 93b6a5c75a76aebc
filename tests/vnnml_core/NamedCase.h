#pragma once
// Table-driven cases carry a readable name: it names the generated test and
// is what a failure prints for the case, instead of a byte dump.

#include <concepts>
#include <ostream>
#include <string>

namespace kxt_test {

struct NamedCase {
    const char *name;
};

template <typename Case>
    requires std::derived_from<Case, NamedCase>
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

inline constexpr auto CaseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace kxt_test
