/*
 * Decides which typed masks an Ethernet or IPv4 profile window accepts and which table entries it
 * leaves out of a request. Both jobs read the same combo boxes by name: the Check functions refuse
 * bad text, and the Withhold functions mark entries on a ScopedColumnAccess. Entry lists are short
 * strings such as "7,9-16", expanded by one parser for withholding and restoring alike. What
 * differs between twin windows arrives in IpMaskRules, so a combo box choice given a new meaning
 * has to be handled in the matching Check and Withhold functions together.
 */
#include "features/acl/AclRules.h"

#include "configwin/FeatureWindowSupport.h"
#include "configwin/TypedAddressChecks.h"
#include "features/acl/AclForm.h"
#include "platform/StdControls.h"

#include <string>

namespace {

const char *const kAclRulesInvalidIp = "Please input a valid ip";
const char *const kInvalidMask = "Invalid Mask!";
const char *const kInvalidValue = "Please input a valid value";

// Cuts the text at commas and runs the action for each number or inclusive range: "7,9-16" gives
// 7, then 9 to 16, nine calls in all. A null or empty list gives none, and so does a range written
// backwards. A part without a leading number, as in "7,,9", makes std::stoi throw.
template <class Action> void ForEachEntry(const char *entries, Action action) {
    const std::string text = entries ? entries : "";
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string part = text.substr(at, end - at);
        const std::size_t dash = part.find('-');
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int entry = first; entry <= last; ++entry)
            action(entry);
        // After the last part this lies one past the end of the text, which ends the loop.
        at = end + 1;
    }
}

// Takes plain decimal digits only, so a sign or a space is refused. The limit of six characters
// keeps std::stoi from overflowing; leading zeros count towards it, so "000063" is 63 while
// "0000063" is refused.
bool IsNumberIn(const std::string &text, int low, int high) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(text);
    return value >= low && value <= high;
}

// Checks a mask edit when it holds text; an empty mask is not sent.
bool CheckFilled(TAclForm &form, const char *edit, bool (*check)(const std::string &, const char *),
                 const char *message) {
    const std::string text = form.TextOf(edit);
    if (text.empty() || check(text, message))
        return true;
    // The check was handed the message, so only the focus is left to move here.
    TAclForm::FocusIfEnabled(form.Field(edit));
    return false;
}

} // namespace

void WithholdEntries(ScopedColumnAccess &access, const char *entries) {
    ForEachEntry(entries, [&access](int entry) { access.Withhold({entry}); });
}

void RestoreEntries(ScopedColumnAccess &access, const char *entries) {
    ForEachEntry(entries, [&access](int entry) { access.Restore(entry); });
}

// Every row is compared, without stopping at the first match, so several rows for one choice add
// up. A choice the table does not name withholds nothing.
void WithholdByChoice(const TAclForm &form, ScopedColumnAccess &access, const char *combo,
                      std::span<const ChoiceWithholding> table) {
    const std::string choice = form.Choice(combo);
    for (const ChoiceWithholding &row : table)
        if (choice == row.choice)
            WithholdEntries(access, row.entries);
}

void WithholdByTickedChoice(const TAclForm &form, ScopedColumnAccess &access, const char *box, const char *combo,
                            std::span<const ChoiceWithholding> table) {
    if (form.Ticked(box))
        WithholdByChoice(form, access, combo, table);
}

// ---- Ethernet ------------------------------------------------------------------------------

bool CheckEthernetMasks(TAclForm &form) {
    // The state picks the masks to test: both for dst-src-mac-addr, neither for other or no
    // choice. A mask that does not count is not looked at, even if it holds bad text.
    const std::string state = form.Choice("MacMaskStateComBo");
    const bool destination = state == "dst-mac-addr" || state == "dst-src-mac-addr";
    const bool source = state == "src-mac-addr" || state == "dst-src-mac-addr";
    // The destination comes first, so when both masks are bad the focus goes there and the source
    // is tested on the next try.
    for (const auto &[tested, edit] : {std::pair{destination, "MacMaskDstEdit"}, std::pair{source, "MacAddMaskSourceEdit"}}) {
        const std::string text = form.TextOf(edit);
        if (tested && !text.empty() && !IsFixedHex(text, 12, "Invalid MAC Address")) {
            TAclForm::FocusIfEnabled(form.Field(edit));
            return false;
        }
    }
    return true;
}

// Entry 3 is left out when only the destination is chosen and entry 4 when only the source is.
// With dst-src-mac-addr nothing is withheld; with other or no choice entry 2 goes too.
void WithholdEthernetMasks(TAclForm &form, ScopedColumnAccess &access) {
    const std::string state = form.Choice("MacMaskStateComBo");
    if (state.empty() || state == "other")
        access.Withhold({2, 3, 4});
    else if (state == "dst-mac-addr")
        access.Withhold({3});
    else if (state == "src-mac-addr")
        access.Withhold({4});
}

// ---- IPv4 ----------------------------------------------------------------------------------

bool CheckIpMasks(TAclForm &form, const IpMaskRules &rules) {
    const std::string state = form.Choice("IpAddMaskStateComboBox");
    // IsDottedIPv4 takes two messages where CheckFilled passes one, so the same text serves for
    // both.
    const auto isIp = [](const std::string &text, const char *message) { return IsDottedIPv4(text, message, message); };
    if ((state == "src-ip-addr" || state == "dst-src-ip-addr") && !CheckFilled(form, "IpAddMaskSrcEdit", isIp, kAclRulesInvalidIp))
        return false;
    if ((state == "dst-ip-addr" || state == "dst-src-ip-addr") && !CheckFilled(form, "IpAddMaskDstEdit", isIp, kAclRulesInvalidIp))
        return false;

    const std::string protocol = form.Choice("UseProTypeComBo");
    if (protocol == "protocolId") {
        const std::size_t digits = rules.userMaskDigits;
        const std::string mask = form.TextOf("ProIDMaskEdit");
        // Checked whenever it goes out: a disabled option withholds it only
        // where the window says so.
        const bool maskSent = form.Choice("ProOptionComBo") != "disable" || !rules.protoIdDisableWithholds;
        if (maskSent && !mask.empty() && !IsFixedHex(mask, digits, kInvalidMask))
            return false;
        const std::string id = form.TextOf("ProtoIDEdit");
        // An empty ID passes; only windows whose rules set protoIdEdit have the range tested.
        if (rules.protoIdEdit && !id.empty() && !IsNumberIn(id, 0, 255)) {
            TAclForm::Refuse(kInvalidValue, form.Field("ProtoIDEdit"));
            return false;
        }
    }
    if (protocol == "tcp" || protocol == "udp") {
        const std::string tcp = form.Choice("TCPOptionComBo");
        const std::string udp = form.Choice("UDPOptionComBo");
        // Looks at both options whichever of tcp and udp is the protocol, because WithholdIpMasks
        // also lets either option bring a port mask back.
        const auto either = [&](const char *a, const char *b) { return tcp == a || tcp == b || udp == a || udp == b; };
        const auto isPortMask = [](const std::string &text, const char *message) { return IsFixedHex(text, 4, message); };
        if (either("dst-addr", "dst-src-addr") && !CheckFilled(form, "TCPUDPDstPortMaskEdit", isPortMask, kInvalidMask))
            return false;
        if (either("src-addr", "dst-src-addr") && !CheckFilled(form, "TCPUDPSrcMaskEdit", isPortMask, kInvalidMask))
            return false;
    }
    const std::string flags = form.TextOf("TCPFlagBitMaskEdit");
    // The flags are tested only when tcp is chosen and the option is enabled; 0 to 63 is the range
    // six bits can hold.
    if (protocol == "tcp" && form.Choice("TCPFlagBitOptionComBo") == "enable" && !flags.empty() &&
        !IsNumberIn(flags, 0, 63)) {
        TAclForm::Refuse(kInvalidValue, form.Field("TCPFlagBitMaskEdit"));
        return false;
    }
    return true;
}

// The order of the steps is part of the result: the port options first withhold, then restore, and
// the protocol table has its say after that.
void WithholdIpMasks(TAclForm &form, ScopedColumnAccess &access, const IpMaskRules &rules) {
    const std::string state = form.Choice("IpAddMaskStateComboBox");
    if (state.empty() || state == "other")
        access.Withhold({2, 3, 4});
    else if (state == "dst-ip-addr")
        access.Withhold({3});
    else if (state == "src-ip-addr")
        access.Withhold({4});
    // The null test comes first, so icmpCombo is not read in a window whose ICMP option decides
    // nothing.
    if (rules.icmpNoneWithholds && form.Choice(rules.icmpCombo) == "none")
        WithholdEntries(access, rules.icmpNoneWithholds);

    // Each port option alone withholds the port masks; either one naming a
    // direction sends that direction's mask again.
    const std::string tcp = form.Choice("TCPOptionComBo");
    const std::string udp = form.Choice("UDPOptionComBo");
    if (tcp == "other")
        WithholdEntries(access, rules.tcpOtherWithholds);
    if (udp == "other")
        WithholdEntries(access, rules.udpOtherWithholds);
    // Has to follow both withholdings above. With TCP at dst-addr and UDP at other, an entry 12
    // left out on behalf of UDP is put back here for TCP.
    for (const std::string &option : {tcp, udp}) {
        if (option == "dst-addr")
            access.Restore(12);
        else if (option == "src-addr")
            access.Restore(11);
        else if (option == "dst-src-addr")
            RestoreEntries(access, "11,12");
    }
    if (form.Choice("TCPFlagBitOptionComBo") == "disable")
        access.Withhold({14});
    // Where protoIdDisableWithholds is null, disabling the option holds nothing back, which is why
    // CheckIpMasks still tests the mask there.
    const bool protoIdDisabled = form.Choice("ProOptionComBo") == "disable";
    if (protoIdDisabled && rules.protoIdDisableWithholds)
        WithholdEntries(access, rules.protoIdDisableWithholds);

    // Runs after the restores, so an entry listed for the chosen protocol is left out even if a
    // port option has just put it back.
    WithholdByChoice(form, access, "UseProTypeComBo", rules.byProtocol);
    const std::string protocol = form.Choice("UseProTypeComBo");
    if (protocol == "tcp" && tcp == "other")
        access.Withhold({9});
    if (protocol == "udp" && udp == "other")
        access.Withhold({10});
}
