#pragma once
// What the twin windows share beyond their fields: each function gives the
// part of an AclFormSpec that an ACL window and its CPU interface filtering
// twin have in common (layout, buttons, messages, shared rules); a window's
// unit fills in its own table, keys, fields and whatever else differs.

#include "features/acl/AclForm.h"

// Every rule window: two keys, the port selector of one unit, the rule
// button column and its messages.
AclFormSpec RuleWindow();

// The Ethernet profile windows: mask checks and withholding, a hidden "Set".
AclFormSpec EthernetProfileWindow();
// The IPv4 profile windows: layout, buttons and messages; their rules take
// the window's own IpMaskRules, so each unit names them.
AclFormSpec IpProfileWindow();
// The Ethernet rule windows.
AclFormSpec EthernetRuleWindow();
// The IPv4 rule windows.
AclFormSpec IpRuleWindow();
