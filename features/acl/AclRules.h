#pragma once
// Rules the ACL windows and their CPU filtering twins share: withholding
// entries by the choice of a combo box (written as entry lists such as
// "7,9-16"), the mask checks and withholding of the Ethernet and IPv4
// profile windows, parameterised by what the twins do differently.

#include <cstddef>
#include <span>

class ScopedColumnAccess;
class TAclForm;

// Withholds the entries of a list such as "7,9-16".
void WithholdEntries(ScopedColumnAccess &access, const char *entries);
// Puts back the entries of such a list (see ScopedColumnAccess::Restore).
void RestoreEntries(ScopedColumnAccess &access, const char *entries);

// The entries a combo box's choice leaves out.
struct ChoiceWithholding {
    const char *choice;
    const char *entries;
};
void WithholdByChoice(const TAclForm &form, ScopedColumnAccess &access, const char *combo,
                      std::span<const ChoiceWithholding> table);
// The same, only while the tick box beside the combo box is ticked.
void WithholdByTickedChoice(const TAclForm &form, ScopedColumnAccess &access, const char *box, const char *combo,
                            std::span<const ChoiceWithholding> table);

// ---- Ethernet profiles (MacMaskStateComBo, MacAddMaskSourceEdit, MacMaskDstEdit; entries 2 to 4) ----
bool CheckEthernetMasks(TAclForm &form);
void WithholdEthernetMasks(TAclForm &form, ScopedColumnAccess &access);

// ---- IPv4 profiles ----------------------------------------------------------------------
struct IpMaskRules {
    const char *icmpCombo;
    const char *icmpNoneWithholds;      // null: the ICMP option decides nothing
    const char *tcpOtherWithholds;      // TCP option at "other"
    const char *udpOtherWithholds;      // UDP option at "other"
    std::span<const ChoiceWithholding> byProtocol;
    const char *protoIdDisableWithholds; // protocol ID option at "disable"
    std::size_t userMaskDigits;          // hexadecimal digits of the user mask
    bool protoIdEdit;                    // ProtoIDEdit takes a protocol ID 0 to 255
};
bool CheckIpMasks(TAclForm &form, const IpMaskRules &rules);
void WithholdIpMasks(TAclForm &form, ScopedColumnAccess &access, const IpMaskRules &rules);
