/*
 * Converts object identifiers between dotted text and number vectors, and does the prefix tests
 * and joins on them. oidOf is parseOid for the built-in tables, where bad text becomes an
 * exception instead of an empty result.
 */
#include "agent/Oid.h"

#include <charconv>
#include <stdexcept>

namespace kxt::agent {

std::optional<Oid> parseOid(std::string_view dotted)
{
    if (!dotted.empty() && dotted.front() == '.')
        dotted.remove_prefix(1);
    Oid result;
    if (dotted.empty())
        return std::nullopt;
    while (true) {
        std::uint32_t part = 0;
        const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), part);
        // For an unsigned part from_chars takes digits only, so a sign, a letter or a second dot
        // in a row fails here, as does a part above 4294967295.
        if (error != std::errc() || end == dotted.data())
            return std::nullopt;
        result.push_back(part);
        dotted.remove_prefix(static_cast<std::size_t>(end - dotted.data()));
        if (dotted.empty())
            return result;
        // After a number only a dot with more text behind it may follow, so "1.3." and "1.3x" are
        // refused.
        if (dotted.front() != '.' || dotted.size() == 1)
            return std::nullopt;
        dotted.remove_prefix(1);
    }
}

Oid oidOf(std::string_view dotted)
{
    auto parsed = parseOid(dotted);
    if (!parsed)
        throw std::invalid_argument("bad object identifier in the object tables: " + std::string(dotted));
    return *parsed;
}

std::string toString(const Oid& oid)
{
    std::string text;
    for (std::size_t i = 0; i < oid.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(oid[i]);
    }
    return text;
}

bool startsWith(const Oid& oid, const Oid& prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

Oid concat(const Oid& head, const Oid& tail)
{
    Oid result = head;
    result.insert(result.end(), tail.begin(), tail.end());
    return result;
}

}  // namespace kxt::agent
