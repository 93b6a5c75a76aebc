/*
 * Turns one catalogue line into a window that is configured but not yet shown. For each variable
 * list it fills a binding, hands it to the form, and gets back the panel on which formats, edit
 * limits and dialog hooks are then set. The helpers before the builder translate catalogue data
 * into those panel calls. The window height is applied last, once all panels are in place.
 */
#include "configwin/ConfigWindowBuilder.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/ConfigForm.h"
#include "configwin/GUIGenerator.h"
#include "configwin/RecoveryTimeCheck.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

constexpr const char *kAddText = "createAndGo";
constexpr const char *kDeleteText = "destroy";

// Rows a hook unchecks before and after the Add dialog, and the rows it
// hides while the dialog is open: a hidden row's entry is not written.
struct AddDialogHook {
    // Row indexes counted from 0; the range includes both ends.
    int firstUnchecked;
    int lastUnchecked;
    std::vector<int> hiddenRows;
};

// The hooks are static because the closures installed on a panel keep a reference to them long
// after the builder has returned. Null means the command needs no hook.
const AddDialogHook *HookOf(TableHooks hooks) {
    static const AddDialogHook kNetTable{2, 5, {4}};
    static const AddDialogHook kComponentTable{3, 7, {4, 5, 6}};
    switch (hooks) {
    case TableHooks::NetTable: return &kNetTable;
    case TableHooks::ComponentTable: return &kComponentTable;
    default: return nullptr;
    }
}

void InstallAddHooks(TSNMPListViewPanel &panel, const AddDialogHook &hook) {
    auto prepare = [&panel, &hook](bool hide) {
        TEditsPanel &edits = *panel.editsPanel;
        // The bound on the row count lets the same hook serve a shorter list: with range 3 to 7
        // and six rows, only rows 3, 4 and 5 are unchecked.
        for (int row = hook.firstUnchecked; row <= hook.lastUnchecked && row < static_cast<int>(edits.rows.size()); ++row)
            if (TCheckBox *box = edits.rows[row].select)
                box->SetChecked(false);
        // Assigning beforeAdd below replaces the panel's preset closure, which cleared the values,
        // so the clearing has to happen here.
        edits.ClearValues();
        for (int row : hook.hiddenRows)
            hide ? edits.HideRow(row) : edits.ShowRow(row);
    };
    panel.beforeAdd = [prepare](TControl *) { prepare(true); };
    panel.afterAdd = [prepare](TControl *) { prepare(false); };
}

void ApplyFormats(TSNMPEditorPanel &panel, const ConfigList &list) {
    for (const ConfigFormat &format : list.formats) {
        if (format.check == FormatCheck::None)
            panel.SetFormat(format.index, format.spec);
        else
            panel.SetFormatWithValidator(format.index, format.spec, ValidatorOf(format.check));
    }
}

// Access changes go in before the list reaches a panel, because the panel builds its rows from the
// entries it finds then.
VnSNMPVarList ListInUse(const ConfigList &list) {
    VnSNMPVarList varList(list.table, list.itemType, list.keyCount);
    for (const ConfigAccess &change : list.accessAtRunTime)
        varList.Item(change.index).access = change.access;
    return varList;
}

// What the window system adds around a top-level window of the module: known
// from the main window once it is shown, nothing before.
int FrameHeight(const TForm &form) {
    // The form itself is asked first and the main window second; the first visible one decides. A
    // frame geometry 638 high around a geometry 600 high gives 38.
    for (const QWidget *window : {static_cast<const QWidget *>(&form), static_cast<const QWidget *>(MainForm())})
        if (window && window->isVisible())
            return window->frameGeometry().height() - window->geometry().height();
    // With no visible window to measure, the outer height is used unreduced as the form's height.
    return 0;
}

} // namespace

VnEditConstraint::Validator ValidatorOf(FormatCheck check) {
    switch (check) {
    case FormatCheck::RecoveryTime: return CheckRecoveryTime;
    case FormatCheck::None: break;
    }
    return nullptr;
}

// With an outer height of 500 and a measured frame of 38, the form's height becomes 462. Centring
// follows because the new height shifts the middle.
void SetOuterHeight(TForm &form, int outerHeight) {
    form.SetHeight(outerHeight - FrameHeight(form));
    form.Centre(poMainFormCenter);
}

// The line must carry a config; it is dereferenced without a test.
std::unique_ptr<TConfigForm> BuildConfigWindow(const MenuLine &line, const std::string &title,
                                               const std::string &address) {
    const ConfigCommand &command = *line.config;
    auto form = std::make_unique<TConfigForm>(nullptr);
    form->SetCaption(std::string(command.caption ? command.caption : title.c_str()) + ": " + address);
    if (command.pages)
        form->MakePages();
    for (const ConfigList &list : command.lists) {
        // The list and time-out are set before the hand-over, since the form builds the panel from
        // the binding it receives.
        auto *binding = new VnSNMPRequest2Edits(form.get());
        binding->request.varList = ListInUse(list);
        // Zero or less keeps the time-out the binding starts with.
        if (command.timeout > 0)
            binding->request.timeout = static_cast<uint32_t>(command.timeout);
        const std::string page = list.pageName ? list.pageName : "";
        if (list.panel == PanelKind::Editor) {
            TSNMPEditorPanel *panel = command.pages ? form->AddEditorPage(page, binding) : form->SetEditor(binding);
            ApplyFormats(*panel, list);
            continue;
        }
        // A negative row status gives neither Add nor Delete. With row status 3 and deleteOnly
        // set, addIndex is -1 with an empty text, while deleteIndex is 3 with "destroy".
        const bool rows = list.rowStatus >= 0;
        const int addIndex = rows && !list.deleteOnly ? list.rowStatus : -1;
        const int deleteIndex = rows ? list.rowStatus : -1;
        const std::string addText = addIndex >= 0 ? kAddText : "";
        const std::string deleteText = deleteIndex >= 0 ? kDeleteText : "";
        TSNMPListViewPanel *panel =
            command.pages ? form->AddListViewPage(page, binding, addIndex, addText, deleteIndex, deleteText)
                          : form->SetListView(binding, addIndex, addText, deleteIndex, deleteText);
        ApplyFormats(*panel, list);
        if (command.noEdit)
            panel->HideEdit(true);
        else if (command.noEditButton)
            panel->HideEdit(false);
        // Hooks belong to the command, not to a list, so on a paged window every table panel gets
        // the same ones.
        if (const AddDialogHook *hook = HookOf(command.hooks))
            InstallAddHooks(*panel, *hook);
    }
    if (command.height > 0)
        SetOuterHeight(*form, command.height);
    return form;
}
