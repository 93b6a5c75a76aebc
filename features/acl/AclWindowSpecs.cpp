/*
 * Builds the starting AclFormSpec for each pair of twin windows. Every function returns a fresh
 * value, so a caller can alter its copy without touching the other twin. Members not named keep
 * the defaults in AclForm.h, and the named ones must follow the declaration order there, as
 * designated initializers require.
 */
#include "features/acl/AclWindowSpecs.h"

#include "features/acl/AclRules.h"

// Both key messages and portEntry are left at their defaults for the caller to fill in.
AclFormSpec RuleWindow() {
    return {
        .width = 663,
        .keyCount = 2,
        .ports = AclPorts::Single,
        .buttons = {.refresh = "GetButton", .add = "AddButton", .remove = "DeleteButton"},
        .countText = "StaticText1",
        .rowStatusMessage = "Row State must be checked and set to createAndGo.",
    };
}

// The shared mask functions fit the validate and withhold pointers directly, as they need nothing
// but the form and the access.
AclFormSpec EthernetProfileWindow() {
    return {
        .width = 691,
        .height = 354,
        .rowStatusCombo = "RowStatusComBo",
        .buttons = {.refresh = "BT_Get", .add = "AddBtn", .remove = "BT_Delete", .hiddenEdit = "SetBtn",
                    .hiddenEditCaption = "Set"},
        .keyMessages = {"Mask ID must be set"},
        .duplicateMessage = "There is already a record with the same Ethernet Mask ID. Please modified it.",
        .validate = CheckEthernetMasks,
        .withhold = WithholdEthernetMasks,
    };
}

// validate and withhold stay null: CheckIpMasks and WithholdIpMasks take an extra IpMaskRules, so
// they do not fit those pointers.
AclFormSpec IpProfileWindow() {
    return {
        .width = 749,
        .height = 464,
        .rowStatusCombo = "RowStatusComBo",
        .rowStatusEntry = 18,
        .buttons = {.refresh = "BT_Get", .add = "BT_Add", .remove = "BT_Delete", .close = "btn_Close",
                    .hiddenEdit = "BT_Set", .hiddenEditCaption = "Set"},
        .keyMessages = {"IP Mask ID must be set."},
        .duplicateMessage = "There is already a record with the same IP Mask ID. Please modified it.",
    };
}

// Button names are set one by one, since assigning a whole AclButtonNames would undo the refresh,
// add and remove names from RuleWindow.
AclFormSpec EthernetRuleWindow() {
    AclFormSpec spec = RuleWindow();
    spec.designCaption = "Ethernet Information Rule";
    spec.rowStatusCombo = "RowComboBox";
    spec.buttons.close = "btnClose";
    spec.buttons.checkAll = "AddCheckButton";
    spec.buttons.clearChecks = "btnClearChecks";
    spec.keyMessages[0] = "Mask ID must be set.";
    spec.keyMessages[1] = "Access ID must be set.";
    spec.emptyFieldMessage = "Some check field is empty";
    spec.duplicateMessage = "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
    return spec;
}

// rowStatusCombo is not set here and stays empty until a window's unit names it.
AclFormSpec IpRuleWindow() {
    AclFormSpec spec = RuleWindow();
    spec.designCaption = "IP Rule";
    spec.buttons.close = "btn_Close";
    spec.buttons.checkAll = "CheckButton";
    spec.buttons.clearChecks = "UncheckButton";
    spec.keyMessages[0] = "IP Rule ID must be set.";
    spec.keyMessages[1] = "IP Rule Access ID must be set.";
    spec.emptyFieldMessage = "Some checked field is empty";
    spec.duplicateMessage =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
    return spec;
}
