/*
 * Converts between hex bit maps and port-list texts, one hex digit holding four ports with the
 * lowest port in the digit's top bit. Reading a map walks the ports in order and writes runs as
 * ranges. Writing one marks ports in a table indexed by port number, then packs the table into
 * digits. HexInBrackets recovers the digits that BitsToPortText can append to its text.
 */
#include "VnNML/core/VnPortList.h"

#include "VnNML/core/VnHexText.h"
#include "VnNML/core/VnNumberText.h"

#include <vector>

namespace {

constexpr int kPortsPerDigit = 4;

std::optional<int> PortNumber(std::string_view text, int highestPort) {
    // Digits only: a sign or a unit prefix ("2:5") makes no port.
    const auto port = ParseDigitRun(TrimBlanks(text), static_cast<uint64_t>(highestPort));
    // Port 0 fits the range check above but names no port; with highestPort 0 no number gets
    // through.
    if (!port || *port < 1)
        return std::nullopt;
    return static_cast<int>(*port);
}

} // namespace

std::string BitsToPortText(std::string_view hexText, bool withHex) {
    // HexTextToBytes would read an odd digit count from the front; pad at
    // the end instead so that every digit keeps its four ports.
    std::string digits = CompactHexText(hexText);
    // Counted before the padding, so that the added digit brings in no ports: "f" stays at ports
    // 1-4 although "f0" is decoded.
    const int portCount = static_cast<int>(digits.size()) * kPortsPerDigit;
    if (digits.size() % 2)
        digits += '0';
    const std::string bytes = HexTextToBytes(digits);

    const auto isSet = [&](int port) { // port counted from 1
        const auto byte = static_cast<unsigned char>(bytes[(port - 1) / 8]);
        return (byte & (0x80 >> ((port - 1) % 8))) != 0;
    };
    std::string text;
    for (int port = 1; port <= portCount; ++port) {
        if (!isSet(port))
            continue;
        const bool afterSet = port > 1 && isSet(port - 1);
        // The neighbouring ports tell where a run stands. For "e8", port 1 writes "1", port 2
        // writes "-", port 3 ends the run with "3", and port 5 writes ",5".
        if (!afterSet) {
            text += (text.empty() ? "" : ",") + std::to_string(port);
            continue;
        }
        const bool runEnds = port == portCount || !isSet(port + 1);
        const bool runStarted = port > 2 && isSet(port - 2);
        if (!runStarted)
            text += '-';
        if (runEnds)
            text += std::to_string(port);
    }
    if (text.empty())
        text = "0";
    if (withHex)
        text += "[" + std::string(hexText) + "]";
    return text;
}

bool PortTextToBits(std::string_view portText, int hexDigitCount, std::string &hexText) {
    const int highestPort = hexDigitCount > 0 ? hexDigitCount * kPortsPerDigit : 0;
    // Slot 0 stays unused so that port numbers index directly.
    std::vector<bool> ports(static_cast<size_t>(highestPort) + 1, false);
    const std::string_view text = TrimBlanks(portText);
    if (text == "all") {
        for (int port = 1; port <= highestPort; ++port)
            ports[port] = true;
    } else if (!text.empty()) {
        std::string_view rest = text;
        while (true) {
            const size_t comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            const size_t dash = part.find('-');
            const auto first = PortNumber(part.substr(0, dash), highestPort);
            const auto last = dash == std::string_view::npos ? first : PortNumber(part.substr(dash + 1), highestPort);
            if (!first || !last || *last < *first)
                return false;
            // Overlaps just set a port again: "1-3,2" equals "1-3".
            for (int port = *first; port <= *last; ++port)
                ports[port] = true;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    std::string digits;
    for (int d = 0; d < hexDigitCount; ++d) {
        int nibble = 0;
        // With "1-3,5" and two digits, ports 1-3 give 8 + 4 + 2 = 14, "e", and port 5 gives 8, so
        // the result is "e8".
        for (int bit = 0; bit < kPortsPerDigit; ++bit)
            if (ports[d * kPortsPerDigit + bit + 1])
                nibble |= 8 >> bit;
        digits += "0123456789abcdef"[nibble];
    }
    hexText = digits;
    return true;
}

std::string HexInBrackets(std::string_view text) {
    const size_t open = text.find('[');
    const size_t start = open == std::string_view::npos ? 0 : open + 1;
    // Searching from `start` passes over a "]" that stands before the "[".
    const size_t close = text.find(']', start);
    return std::string(text.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start));
}
