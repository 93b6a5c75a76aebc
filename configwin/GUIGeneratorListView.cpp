// The table panel: an SNMP table in a list view, rows added, changed and
// deleted through modal dialogs that borrow the generated rows.
#include "configwin/GUIGenerator.h"

#include "configwin/ConfigForm.h"
#include "configwin/GUIGeneratorDetail.h"
#include "VnNML/core/VnModuleTexts.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

const char kWrongAddStatus[] = "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:";
const char kWrongDeleteStatus[] = "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:";
const char kConfirmDelete[] = "Are you sure to delete it?";
constexpr int kPixelsPerCaptionCharacter = 8;

// The combo box of row `index` offers `text`; null otherwise.
TComboBox *StatusCombo(const TEditsPanel &rows, int index, const std::string &text) {
    // An index out of range, a row with an edit and a missing text all give null. SetAddStatus and
    // SetDeleteStatus turn that into an exception.
    if (index < 0 || index >= static_cast<int>(rows.rows.size()))
        return nullptr;
    TComboBox *combo = rows.rows[static_cast<size_t>(index)].Combo();
    return combo && combo->Items().IndexOf(text) >= 0 ? combo : nullptr;
}

} // namespace

// ---- TListViewPanel --------------------------------------------------------------------

TListViewPanel::TListViewPanel(TWinControl *parent) : TPanel(parent, "Panel_ListView") {
    SetCaption({});
    SetBevelOuter(bvNone);
    listView = new TListView(this, "LV_Table");
    listView->SetAlign(alClient);
}

// ---- TSNMPListViewPanel ----------------------------------------------------------------

TSNMPListViewPanel::TSNMPListViewPanel(TWinControl *parent, VnSNMPRequest2Edits *binding)
    : TSNMPEditorPanel(parent, binding) {
    // The rows are kept out of sight behind the table but stay bound to the request. The Add and
    // Edit dialogs borrow them, and a delete writes through the same entries.
    editsPanel->SetVisible(false);
    listViewPanel = new TListViewPanel(client);
    TListView *view = listViewPanel->listView;
    // Installed before the binding's, which calls it first.
    view->OnSelectItem = [this](TListItem *, bool) { SelectionChanged(); };
    binding->BindListView(view, false);
    view->OnClick = [this] {
        if (!listViewPanel->listView->Selected())
            editsPanel->ClearValues();
    };
    // Needs the Edit button to be enabled but not visible, so a double click can still open the
    // dialog after HideEdit.
    view->OnDblClick = [this] {
        if (doubleClickEdits_ && buttons->edit->Enabled() && listViewPanel->listView->Selected())
            Button_EditClick();
    };
    view->OnChange = [this] { UpdateRowCount(); };
    view->OnMouseMove = [this](int x, int y) {
        TListView *list = listViewPanel->listView;
        if (TListItem *item = list->ItemAt(x, y)) {
            list->SetHint(RowHint(*item));
            list->SetShowHint(true);
        } else {
            list->SetShowHint(false);
        }
    };

    size_t captionCharacters = 0;
    for (int c = 0; c < view->ColumnCount(); ++c)
        captionCharacters += view->ColumnCaption(c).size();
    // An estimate from the captions, not a measurement: 40 characters give 320 pixels plus twice
    // the frame, cut off at kMaxWidth.
    const int width = 2 * view->frameWidth() + kPixelsPerCaptionCharacter * static_cast<int>(captionCharacters);
    listViewPanel->SetBounds(0, 0, std::min(width, kMaxWidth), kHeight);
    listViewPanel->SetAlign(alClient);

    // Runs before the Add dialog, so a new row starts with empty inputs. Assigning another
    // function to this hook replaces the clearing too.
    beforeAdd = [this](TControl *) { editsPanel->ClearValues(); };

    buttons->rowCount->SetVisible(true);
    buttons->samples->SetVisible(true);
    buttons->refresh->SetVisible(true);
    buttons->edit->SetVisible(editsPanel->SettableRowCount() > 0);
    buttons->edit->SetEnabled(false);
    buttons->del->SetEnabled(false);
    // Writing is left to the dialogs, whose panels have button columns of their own.
    for (TBitBtn *hidden : {buttons->setChecked, buttons->checkAll, buttons->clearChecks, buttons->stop})
        hidden->SetVisible(false);
    buttons->refresh->OnClick = [this] { RefreshTable(); };
    buttons->edit->OnClick = [this] { Button_EditClick(); };
    buttons->add->OnClick = [this] { Button_AddClick(); };
    buttons->del->OnClick = [this] { Button_DeleteClick(); };
    FitToContent();
}

void TSNMPListViewPanel::FitToContent() {
    if (listViewPanel)
        FitContent(listViewPanel->Width(), listViewPanel->Height());
    else
        TSNMPEditorPanel::FitToContent();
}

void TSNMPListViewPanel::HideEdit(bool noDoubleClick) {
    buttons->edit->SetVisible(false);
    doubleClickEdits_ = !noDoubleClick;
}

void TSNMPListViewPanel::SetAddStatus(int index, const std::string &text) {
    // Checked before anything is stored, because RunDialog later uses the combo box and the
    // position of the text without testing them again.
    if (!StatusCombo(*editsPanel, index, text))
        throw EGUIGenerator(kWrongAddStatus + text);
    listViewPanel->addIndex = index;
    listViewPanel->addText = text;
    buttons->add->SetVisible(true);
}

void TSNMPListViewPanel::SetDeleteStatus(int index, const std::string &text) {
    if (!StatusCombo(*editsPanel, index, text))
        throw EGUIGenerator(kWrongDeleteStatus + text);
    listViewPanel->deleteIndex = index;
    listViewPanel->deleteText = text;
    buttons->del->SetVisible(true);
}

void TSNMPListViewPanel::SelectionChanged() {
    const bool selected = listViewPanel->listView->Selected() != nullptr;
    buttons->edit->SetEnabled(selected);
    buttons->del->SetEnabled(selected);
}

void TSNMPListViewPanel::UpdateRowCount() {
    buttons->rowCount->SetCaption(std::to_string(listViewPanel->listView->ItemCount()));
}

std::string TSNMPListViewPanel::RowHint(const TListItem &item) const {
    const TListView *view = listViewPanel->listView;
    size_t longest = 0;
    for (int c = 0; c < view->ColumnCount(); ++c)
        longest = std::max(longest, view->ColumnCaption(c).size());
    std::string hint;
    for (int c = 0; c < view->ColumnCount(); ++c) {
        const std::string caption = view->ColumnCaption(c);
        // A shorter caption gets one tab for each character it lacks: with a longest caption of 8,
        // one of 5 is followed by 3 tabs and two blanks. The difference cannot go below zero,
        // since longest is the maximum over the same columns.
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + item.ColumnText(c) + "\n";
    }
    return hint;
}

void TSNMPListViewPanel::RefreshTable() {
    if (binding->busy && binding->asyncMode)
        return; // the walk under way goes on
    // Both buttons need a selected row; SelectionChanged enables them again once there is one.
    buttons->edit->SetEnabled(false);
    buttons->del->SetEnabled(false);
    Button_RefreshClick();
    UpdateRowCount();
}

// ---- Add, Edit, Delete --------------------------------------------------------------------

void TSNMPListViewPanel::Button_AddClick() {
    TControl *sender = buttons->add;
    if (beforeAdd)
        beforeAdd(sender);
    RunDialog(DialogKind::Add, sender);
    if (afterAdd)
        afterAdd(sender);
}

void TSNMPListViewPanel::Button_EditClick() {
    if (!listViewPanel->listView->Selected())
        return;
    TControl *sender = buttons->edit;
    if (beforeEdit)
        beforeEdit(sender);
    RunDialog(DialogKind::Edit, sender);
    if (afterEdit)
        afterEdit(sender);
}

// The nearest tab sheet above the panel gives the title, followed by the device address. Without a
// tab sheet the form's caption is used, or an empty text if there is no form.
std::string TSNMPListViewPanel::DialogCaption() const {
    for (TWinControl *parent = Parent(); parent; parent = parent->Parent())
        if (auto *sheet = dynamic_cast<TTabSheet *>(parent))
            return sheet->Caption() + deviceAddressText;
    const TForm *form = ParentForm();
    return form ? form->Caption() : std::string();
}

namespace {

// The status texts leave the combo boxes of an Edit dialog; they come back
// at their places when it closes.
struct RemovedItem {
    TComboBox *combo;
    int position;
    std::string text;
};

} // namespace

void TSNMPListViewPanel::RunDialog(DialogKind kind, TControl *) {
    const bool adding = kind == DialogKind::Add;
    TListView *view = listViewPanel->listView;
    TForm *owner = ParentForm();
    TForm dialog(owner, adding ? "F_AddDialog" : "F_EditDialog");
    dialog.SetCaption(DialogCaption() + (adding ? " (Add)" : " (Edit)"));
    dialog.SetPosition(poOwnerFormCenter);
    // The dialog's panel works on the table's own binding and message panel, so a write from the
    // dialog goes through the same request.
    auto *panel = new TSNMPPanel(&dialog, binding, msgPanel);
    panel->buttons->refresh->SetVisible(false);

    std::vector<RemovedItem> removed;
    std::vector<int> hiddenForDialog;
    // Whatever happens in the dialog, the rows return to the table, hidden,
    // with their items, looks and constraint owner.
    struct Return {
        TSNMPListViewPanel &self;
        std::vector<RemovedItem> &removed;
        std::vector<int> &hiddenForDialog;
        // Runs before the dialog is destroyed, because giveBack is declared after it. The rows
        // must be back under the table panel by then, or they would go down with the dialog's
        // other controls.
        ~Return() {
            TEditsPanel &rows = *self.editsPanel;
            rows.SetVisible(false);
            rows.SetParent(self.client);
            // Backwards, because each position was taken after the earlier removals. From A, B, C,
            // removing B and then C notes position 1 twice; putting C back first and then B
            // restores A, B, C, while the other order would give A, C, B.
            for (auto at = removed.rbegin(); at != removed.rend(); ++at)
                at->combo->Items().Insert(at->position, at->text);
            for (const int index : hiddenForDialog)
                rows.ShowRow(index);
            rows.editMode = false;
            rows.ApplyLooks();
            rows.Layout();
            rows.SetVisible(false);
            self.rowButtons_ = self.buttons;
            self.binding->SetConstraintOwner(self.ParentForm());
            self.RefreshTable();
        }
    } giveBack{*this, removed, hiddenForDialog};

    TEditsPanel &rows = *editsPanel;
    rows.SetParent(panel->client);
    rows.SetLeft(0);
    rows.SetTop(0);
    rows.editMode = false;
    rows.ApplyLooks();
    const int addIndex = listViewPanel->addIndex;
    if (adding) {
        for (int k = 0; k < static_cast<int>(rows.rows.size()); ++k) {
            if (!rows.IsKeyRow(k))
                continue;
            rows.SetEditableLook(k);
            // A new row needs its keys, so they are checked and the box is locked. ClearChecks
            // passes over locked boxes.
            rows.rows[static_cast<size_t>(k)].select->SetChecked(true);
            rows.rows[static_cast<size_t>(k)].select->SetEnabled(false);
            rows.rows[static_cast<size_t>(k)].select->SetVisible(!rows.IsRowHidden(k));
        }
        if (addIndex >= 0) {
            UISnmpVar &status = rows.rows.at(static_cast<size_t>(addIndex));
            rows.SetEditableLook(addIndex);
            status.Combo()->SetItemIndex(status.Combo()->Items().IndexOf(listViewPanel->addText));
            status.select->SetChecked(true);
            status.select->SetEnabled(false);
            // The user sees the status but cannot change it. Its box is still checked, so
            // SetChecked writes the text chosen above.
            rows.SetRowEnabled(addIndex, false);
        }
        // Collecting values takes the selected row first and then the controls; without a
        // selection no old row gets mixed into the new one.
        view->SetSelected(nullptr);
    } else {
        for (const auto &[index, text] : {std::pair{addIndex, listViewPanel->addText},
                                          std::pair{listViewPanel->deleteIndex, listViewPanel->deleteText}}) {
            if (index < 0)
                continue;
            TComboBox *combo = rows.rows.at(static_cast<size_t>(index)).Combo();
            const int position = combo ? combo->Items().IndexOf(text) : -1;
            if (position < 0)
                continue;
            combo->Items().Delete(position);
            removed.push_back({combo, position, text});
            // A combo box left without any option has nothing to offer, so its row is hidden and
            // thereby left out of the write. Rows hidden earlier are not noted, so closing the
            // dialog does not reveal them.
            if (combo->Items().Count() == 0 && !rows.IsRowHidden(index)) {
                rows.HideRow(index);
                hiddenForDialog.push_back(index);
            }
        }
        // The selected row goes into the request first and from there into the inputs.
        binding->ReadSelectedRow();
        binding->ShowValues();
    }
    buttons->edit->SetEnabled(!adding);
    buttons->del->SetEnabled(!adding);
    rows.Layout();
    rows.SetVisible(true);

    // Has to point to the dialog's buttons before they are used, since CheckAll, ClearChecks and
    // the select boxes update the column it names.
    rowButtons_ = panel->buttons;
    WireRowButtons(*panel->buttons);
    UpdateButtons(*panel->buttons, false);
    // The tag makes SetChecked close the dialog after a successful write; after a failed one it
    // stays open for another try.
    panel->buttons->setChecked->SetTag(1);
    // Enter writes the row as the dialog's button does; Escape closes.
    panel->buttons->setChecked->SetDefault(true);
    panel->buttons->close->SetCancel(true);
    panel->FitContent(rows.Width(), rows.Height());
    dialog.SetClientLimit(TConfigForm::kMaxClientWidth, TConfigForm::kMaxClientHeight);
    // The dialog takes its size from the panel's natural size. Only after that is the panel
    // aligned to fill the dialog.
    dialog.SetClientSize(panel->Width(), panel->Height());
    panel->SetAlign(alClient);
    dialog.Realign();
    binding->SetConstraintOwner(&dialog);
    dialog.ShowModal();
}

void TSNMPListViewPanel::Button_DeleteClick() {
    if (MessageDlg(kConfirmDelete, mtConfirmation, mbOKCancel) != mrOk)
        return;
    const int deleteIndex = listViewPanel->deleteIndex;
    if (deleteIndex < 0)
        return;
    // A walk still under way would overwrite the row collected below.
    if (!binding->AwaitCycleInFlight())
        return;
    gui_detail::WriteScope scope(*binding);
    // Just the keys, which say which row is meant, and the status entry stay in the write.
    for (int i = 0; i < static_cast<int>(editsPanel->rows.size()); ++i)
        if (!editsPanel->IsKeyRow(i) && i != deleteIndex)
            scope.MarkInvalid(i);
    try {
        gui_detail::CollectValues(*binding);
        // Set after collecting, which would otherwise replace the text with the status the table
        // shows.
        binding->request.varList.Item(deleteIndex).value = listViewPanel->deleteText;
        binding->Apply(false, false);
    } catch (const std::exception &e) {
        binding->ShowStatus(e.what());
    }
    // The refresh needs every entry, so the marks are taken off before it. The mode is still
    // blocking here, so RefreshTable does not return early on account of a walk under way.
    scope.RestoreAccess();
    RefreshTable();
}
