#pragma once
// Option lists that the descriptor tables of several menu areas share. The
// switch uses a handful of value/label sets over and over (the two- and
// three-state switches, the row status, the storage type); each lives here
// once, and a table entry points to it. Lists that only one area uses stay
// in that area's own unit.

#include "VnNML/core/VnOptionList.h"

// 1 enabled, 2 disabled
extern const VnOptionList kEnabledDisabledOptions;
// 1 disabled, 2 enabled
extern const VnOptionList kDisabledEnabledOptions;
// 2 disabled, 3 enabled (the maker's admin states)
extern const VnOptionList kAdminDisabledEnabledOptions;
// 2 enable, 3 disable
extern const VnOptionList kAdminEnableDisableOptions;
// 1 other, 2 disabled, 3 enabled
extern const VnOptionList kOtherDisabledEnabledOptions;
// 1 other, 2 enabled, 3 disabled
extern const VnOptionList kOtherEnabledDisabledOptions;
// 1 true, 2 false
extern const VnOptionList kTrueFalseOptions;
// 1 other, 2 start (one-shot actions)
extern const VnOptionList kOtherStartOptions;
// 1 active, 2 notInService, 3 notReady, 4 createAndGo, 5 createAndWait, 6 destroy
extern const VnOptionList kRowStatusOptions;
// 1 active, 4 createAndGo, 6 destroy (tables that only create and destroy rows)
extern const VnOptionList kRowStatusCreateDestroyOptions;
// 1 other, 2 volatile, 3 nonVolatile, 4 permanent, 5 readOnly
extern const VnOptionList kStorageTypeOptions;
// -1 "-" (no priority: 4294967295, all 32 bits set, which the signed INTEGER
// carries as -1), 0 to 7: the priority of a protocol-VLAN port entry
extern const VnOptionList kGroupPriorityOptions;
