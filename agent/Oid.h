#pragma once
// Object identifiers of the simulated switch: plain vectors of sub-identifiers,
// compared lexicographically, which is exactly SNMP's get-next order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxt::agent {

using Oid = std::vector<std::uint32_t>;

// Parses "1.3.6.1" (a leading dot is allowed); nullopt for anything else.
std::optional<Oid> parseOid(std::string_view dotted);
// Parses a dotted identifier that comes from our own tables; throws on a typo.
Oid oidOf(std::string_view dotted);
std::string toString(const Oid& oid);

bool startsWith(const Oid& oid, const Oid& prefix);
Oid concat(const Oid& head, const Oid& tail);

}  // namespace kxt::agent
