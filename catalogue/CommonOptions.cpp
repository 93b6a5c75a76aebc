/*
 * Defines value/label tables and wraps each in an option list that descriptor entries in other
 * units point to by address. The pair arrays stay private to this unit, while the lists get
 * external linkage from their extern declarations in the header; without those, a const object at
 * namespace scope would be local to this unit. Each array ends in a pair with a null label.
 */
#include "catalogue/CommonOptions.h"

namespace {

const VnOptionPair kEnabledDisabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionPair kDisabledEnabledPairs[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
// Value 2 is "disabled" here but "enabled" in kDisabledEnabledPairs, so a table entry that points
// to the wrong list would show the opposite state.
const VnOptionPair kAdminDisabledEnabledPairs[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const VnOptionPair kAdminEnableDisablePairs[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
const VnOptionPair kOtherDisabledEnabledPairs[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const VnOptionPair kOtherEnabledDisabledPairs[] = {
    {1, "other"}, {2, "enabled"}, {3, "disabled"}, {0, nullptr}};
const VnOptionPair kTrueFalsePairs[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
const VnOptionPair kOtherStartPairs[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
const VnOptionPair kRowStatusPairs[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                        {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                        {0, nullptr}};
const VnOptionPair kRowStatusCreateDestroyPairs[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionPair kStorageTypePairs[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                                          {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
// Zero is a real value here, {0, "0"}, so only the null label marks the end; a scan that stopped
// at value 0 would keep "-" and lose 0 to 7.
const VnOptionPair kGroupPriorityPairs[] = {{-1, "-"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"},
                                            {4, "4"},  {5, "5"}, {6, "6"}, {7, "7"}, {0, nullptr}};

} // namespace

const VnOptionList kEnabledDisabledOptions(kEnabledDisabledPairs);
const VnOptionList kDisabledEnabledOptions(kDisabledEnabledPairs);
const VnOptionList kAdminDisabledEnabledOptions(kAdminDisabledEnabledPairs);
const VnOptionList kAdminEnableDisableOptions(kAdminEnableDisablePairs);
const VnOptionList kOtherDisabledEnabledOptions(kOtherDisabledEnabledPairs);
const VnOptionList kOtherEnabledDisabledOptions(kOtherEnabledDisabledPairs);
const VnOptionList kTrueFalseOptions(kTrueFalsePairs);
const VnOptionList kOtherStartOptions(kOtherStartPairs);
const VnOptionList kRowStatusOptions(kRowStatusPairs);
const VnOptionList kRowStatusCreateDestroyOptions(kRowStatusCreateDestroyPairs);
const VnOptionList kStorageTypeOptions(kStorageTypePairs);
const VnOptionList kGroupPriorityOptions(kGroupPriorityPairs);
