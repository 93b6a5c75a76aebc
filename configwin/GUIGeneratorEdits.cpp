// The generated rows (TEditsPanel) and the editor panel that writes them
// (TSNMPEditorPanel).
#include "configwin/GUIGenerator.h"

#include "configwin/ConfigForm.h"
#include "configwin/GUIGeneratorDetail.h"
#include "configwin/GUIWaitingForm.h"
#include "VnNML/core/VnNumList.h"
#include "VnNML/core/VnNumberText.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/TextFit.h"

#include <algorithm>

namespace {

constexpr int kRowsTop = 20;
constexpr int kSelectLeft = 20;
constexpr int kSelectWidth = 20;
constexpr int kGap = 5;
constexpr int kMinInputHeight = 21;
constexpr int kPanelMargin = 40;
// An input with this tag never counts as empty.
constexpr int kNeverEmptyTag = 99;

const char kOctetOnlyEdit[] = "You can only assign Octet Item to a Edit.";
const char kFormatOnCombo[] = "Can not set Var format to a ComboBox.";
const char kUnknownControl[] = "Unknow UI Control type.";
const char kItemsEmpty[] = "Some items are empty.";

// BuildRows stores the result in the row's format, which BindRow uses until SetFormat replaces it.
// The IP address syntax is the one case that differs from a plain "%s".
std::string DefaultFormat(int syntax) { return syntax == VN_SYNTAX_IPADDRESS ? "%s{I}" : "%s"; }

// Joins the bit numbers with commas, counting from 0: 4 gives "0,1,2,3" and 0 gives an empty text.
// The labels in the bit editor count from 1, so the box under label 1 goes with number 0.
std::string BitNumbers(int bits) {
    std::string text;
    for (int bit = 0; bit < bits; ++bit)
        text += (bit ? "," : "") + std::to_string(bit);
    return text;
}

} // namespace

// Null when the row holds a combo box. BuildRows gives every row either an edit or a combo box,
// and callers such as ClearValues rely on that: once Combo() is null they use Edit() without a
// test.
TEdit *UISnmpVar::Edit() const { return dynamic_cast<TEdit *>(input); }
TComboBox *UISnmpVar::Combo() const { return dynamic_cast<TComboBox *>(input); }

// ---- TEditsPanel ----------------------------------------------------------------------

TEditsPanel::TEditsPanel(TWinControl *parent, VnSNMPRequest2Edits *binding)
    : TPanel(parent, "Panel_Edits"), binding(binding) {
    SetCaption({});
    SetBevelOuter(bvNone);
    // The rows have to exist before ApplyLooks can paint them. Layout comes last because it
    // measures the rows and sizes the panel around them.
    BuildRows();
    ApplyLooks();
    Layout();
}

// Row i belongs to entry i of the request's variable list, and the other methods use one index for
// both. The rows are created once, here, so the order of the list must not change afterwards.
void TEditsPanel::BuildRows() {
    const VnSNMPVarList &list = binding->request.varList;
    rows.resize(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const VnSNMPVarEntry &entry = list.Item(i);
        UISnmpVar &row = rows[static_cast<size_t>(i)];
        const bool settable = list.IsSettable(i);
        // Options alone do not make a combo box; the entry must be settable too. One with options
        // that cannot be set becomes an edit of kind UI_LABEL_EDIT, which BindRow binds with "%s"
        // instead of the row's format.
        row.kind = settable ? (entry.options ? UI_COMBOBOX : UI_EDIT) : (entry.options ? UI_LABEL_EDIT : UI_READONLY_EDIT);
        row.format = DefaultFormat(entry.syntax);
        const std::string suffix = std::to_string(i);
        row.select = new TCheckBox(this, "CB_Row" + suffix);
        row.select->SetCaption({});
        row.select->SetWidth(kSelectWidth);
        row.select->OnClick = [this] {
            if (onSelectChanged)
                onSelectChanged();
        };
        row.label = new TLabel(this, "Label_Row" + suffix);
        row.label->SetCaption(entry.label);
        if (row.kind == UI_COMBOBOX) {
            auto *combo = new TComboBox(this, "CBox_Row" + suffix);
            // A new choice can enable or disable other rows at once, through the rules in
            // enableRules.
            combo->OnChange = [this] { EvaluateEnableRules(); };
            row.input = combo;
        } else {
            row.input = new TEdit(this, "ED_Row" + suffix);
        }
        BindRow(i);
    }
}

// Runs when the rows are built and again when the bit editor closes. It therefore takes the format
// stored in the row, which may have come from SetFormat, and not the default of the syntax.
void TEditsPanel::BindRow(int index) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    if (TComboBox *combo = row.Combo())
        binding->BindComboBox(index, combo);
    else
        binding->BindEdit(index, row.kind == UI_LABEL_EDIT ? "%s" : row.format, {row.Edit()});
}

bool TEditsPanel::IsKeyRow(int index) const {
    const VnSNMPVarList &list = binding->request.varList;
    // Keys are the first keyCount entries, and only of table types: with a keyCount of 2, rows 0
    // and 1 are keys. For other item types no row is a key, whatever keyCount holds.
    return IsTableItemType(list.itemType) && index < list.keyCount;
}

bool TEditsPanel::IsRowHidden(int index) const {
    return (binding->request.varList.Item(index).access & VN_ACCESS_HIDDEN) != 0;
}

void TEditsPanel::ApplyLooks() {
    const VnSNMPVarList &list = binding->request.varList;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Outside edit mode the rows that cannot be set and the keys are locked. An Add dialog
        // opens its keys again afterwards, row by row.
        if (!editMode && (!list.IsSettable(i) || IsKeyRow(i)))
            SetReadOnlyLook(i);
        else
            SetEditableLook(i);
    }
    // The rules come last because SetEditableLook enables the input of each row it handles and
    // would undo what a rule had disabled.
    EvaluateEnableRules();
}

void TEditsPanel::SetReadOnlyLook(int index) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    // Unchecking is more than looks: SetChecked leaves unchecked rows out of the write. Disabling
    // the box takes the row out of SelectableRows, so CheckAll cannot tick it again.
    row.select->SetChecked(false);
    row.select->SetEnabled(false);
    row.select->SetVisible(false);
    if (TEdit *edit = row.Edit()) {
        // Read-only instead of disabled, because a disabled edit would not receive the click that
        // opens the bit editor, which can also show bits that may not be changed.
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
    } else {
        row.input->SetEnabled(false);
    }
    gui_detail::PaintControl(*row.input, disabledFontColor, disabledColor);
}

void TEditsPanel::SetEditableLook(int index) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    row.select->SetEnabled(true);
    row.select->SetVisible(!IsRowHidden(index));
    row.input->SetEnabled(true);
    if (TEdit *edit = row.Edit()) {
        // The bit editor is the only way to change its edit.
        edit->SetReadOnly(row.HasOctetEditor());
        edit->SetTabStop(true);
    }
    gui_detail::PaintControl(*row.input, clBlack, clWhite);
}

// Changes the input only and leaves the select box alone. RunDialog depends on this: the status
// row of an Add dialog has a locked input but stays checked, so its value is still written.
void TEditsPanel::SetRowEnabled(int index, bool enabled) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    row.input->SetEnabled(enabled);
    if (enabled)
        gui_detail::PaintControl(*row.input, clBlack, clWhite);
    else
        gui_detail::PaintControl(*row.input, disabledFontColor, disabledColor);
}

void TEditsPanel::EvaluateEnableRules() {
    for (const EnableRule &rule : enableRules) {
        // A rule whose source row has no combo box has no choice to test and is skipped.
        const TComboBox *combo = rows.at(static_cast<size_t>(rule.comboEntry)).Combo();
        if (!combo)
            continue;
        VnNumList<int> indexes(',');
        indexes.Parse(rule.itemIndexes);
        const bool listed = indexes.IndexOf(combo->ItemIndex()) >= 0;
        // Mode 1 enables the target when the chosen index is listed; any other mode disables it
        // then. With "1,3" and mode 1, index 3 enables the target and index 0 disables it. No
        // choice is index -1, which such a list does not contain. Rules run in order, so the last
        // one for a target decides.
        SetRowEnabled(rule.targetEntry, listed == (rule.mode == 1));
    }
}

void TEditsPanel::Layout() {
    // Labels are as wide as their texts (measured, not their current width,
    // which a fit of the window may have narrowed).
    for (UISnmpVar &row : rows)
        row.label->SetWidth(row.label->sizeHint().width());
    // Hidden rows do not count towards the column width, so hiding the row with the longest label
    // moves the inputs to the left.
    int labelWidth = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (!IsRowHidden(i))
            labelWidth = std::max(labelWidth, rows[static_cast<size_t>(i)].label->Width());
    // The inputs share one width, wide enough for the longest option of
    // any combo box shown.
    int inputWidth = controlWidth;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (const TComboBox *combo = rows[static_cast<size_t>(i)].Combo(); combo && !IsRowHidden(i))
            inputWidth = std::max(inputWidth, text_fit::NeededWidth(*combo));
    // Used when the rows stand below each other: 20 + 20 + 5 puts the labels at 45. With a widest
    // label of 100, the inputs then start at 45 + 100 + 5 = 150.
    const int labelLeft = kSelectLeft + kSelectWidth + kGap;
    int top = kRowsTop, left = kSelectLeft, right = 0, bottom = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        UISnmpVar &row = rows[static_cast<size_t>(i)];
        const bool hidden = IsRowHidden(i);
        row.label->SetVisible(!hidden);
        row.input->SetVisible(!hidden);
        // A hidden row is skipped before left or top moves on, so the rows after it close the gap.
        if (hidden) {
            row.select->SetVisible(false);
            continue;
        }
        // Select box and label are centred on this height: a box 17 high in a row of 21 sits 2
        // below the input's top.
        const int height = std::max(row.input->Height(), kMinInputHeight);
        if (horizontal) {
            // One line: select box, label, input, then the next row.
            row.select->SetBounds(left, top + (height - row.select->Height()) / 2, kSelectWidth, row.select->Height());
            row.label->SetBounds(left + kSelectWidth + kGap, top + (height - row.label->Height()) / 2,
                                 row.label->Width(), row.label->Height());
            row.input->SetBounds(row.label->Left() + row.label->Width() + kGap, top, inputWidth, height);
            left = row.input->Left() + inputWidth + 10;
        } else {
            row.input->SetBounds(labelLeft + labelWidth + kGap, top, inputWidth, height);
            row.select->SetBounds(kSelectLeft, top + (height - row.select->Height()) / 2, kSelectWidth,
                                  row.select->Height());
            row.label->SetBounds(labelLeft, top + (height - row.label->Height()) / 2, row.label->Width(),
                                 row.label->Height());
            top = row.input->Top() + height + kGap;
        }
        right = std::max(right, row.input->Left() + row.input->Width());
        bottom = std::max(bottom, row.input->Top() + row.input->Height());
    }
    // The size follows the shown inputs: if they end at 300 across and 200 down, the panel becomes
    // 340 by 240. With every row hidden it is 40 by 40.
    SetBounds(Left(), Top(), right + kPanelMargin, bottom + kPanelMargin);
}

// The flag is kept in the entry's access, not in the panel. The counting methods and SetChecked
// all test it, so a hidden row is not written even if its box is still checked.
void TEditsPanel::HideRow(int index) {
    binding->request.varList.Item(index).access |= VN_ACCESS_HIDDEN;
    Layout();
}

void TEditsPanel::ShowRow(int index) {
    binding->request.varList.Item(index).access &= ~VN_ACCESS_HIDDEN;
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    // Layout hides select boxes but does not show them, so this has to happen here. A locked row
    // has a disabled box and comes back without it.
    row.select->SetVisible(row.select->Enabled());
    Layout();
}

void TEditsPanel::ClearValues() {
    for (UISnmpVar &row : rows) {
        if (TComboBox *combo = row.Combo())
            combo->SetItemIndex(-1);
        else
            row.Edit()->Clear();
    }
    // The stored values are emptied as well as the inputs; otherwise the request would still hold
    // the values of the row shown before.
    VnSNMPVarList &list = binding->request.varList;
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).value.clear();
}

int TEditsPanel::SettableRowCount() const {
    const VnSNMPVarList &list = binding->request.varList;
    int count = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        count += list.IsSettable(i) && !IsRowHidden(i);
    return count;
}

// Goes by the enabled state of the select box, not by IsSettable. The keys and the status row of
// an Add dialog have checked but disabled boxes, so they are missing here while CheckedRowCount
// includes them.
std::vector<int> TEditsPanel::SelectableRows() const {
    std::vector<int> selectable;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<size_t>(i)].select->Enabled() && !IsRowHidden(i))
            selectable.push_back(i);
    return selectable;
}

int TEditsPanel::CheckedRowCount() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        count += rows[static_cast<size_t>(i)].select->Checked() && !IsRowHidden(i);
    return count;
}

// A combo box is empty when nothing is chosen, an edit when it has no text at all; an edit holding
// just a blank counts as filled.
bool TEditsPanel::InputEmpty(int index) const {
    const UISnmpVar &row = rows.at(static_cast<size_t>(index));
    if (row.input->Tag() == kNeverEmptyTag)
        return false;
    if (const TComboBox *combo = row.Combo())
        return combo->ItemIndex() < 0;
    return row.Edit()->Text().empty();
}

void TEditsPanel::SetFormat(int index, const std::string &spec, VnEditConstraint::Validator validator) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    if (row.kind == UI_COMBOBOX)
        throw EGUIGenerator(kFormatOnCombo);
    if (row.kind != UI_READONLY_EDIT && row.kind != UI_EDIT && row.kind != UI_LABEL_EDIT)
        throw EGUIGenerator(kUnknownControl);
    // The old binding goes first, so that the edit is not bound to the entry twice. The format is
    // stored after the new binding has succeeded; if binding throws, the row keeps its former
    // format text.
    binding->Unbind(index);
    if (validator)
        binding->BindEditWithValidator(index, spec, row.Edit(), std::move(validator));
    else
        binding->BindEdit(index, spec, {row.Edit()});
    row.format = spec;
}

void TEditsPanel::SetOctetEditor(int index, int columns, int bits) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    if (row.kind != UI_READONLY_EDIT && row.kind != UI_EDIT)
        throw EGUIGenerator(kOctetOnlyEdit);
    // At least one column, because OpenOctetEditor divides by this number. Zero bits are allowed
    // and give a dialog without boxes.
    row.octetColumns = std::max(1, columns);
    row.octetBits = std::max(0, bits);
    row.Edit()->SetReadOnly(true);
    // The handler keeps the index and looks the row up again at each click.
    row.Edit()->OnClick = [this, index] { OpenOctetEditor(index); };
}

void TEditsPanel::OpenOctetEditor(int index) {
    UISnmpVar &row = rows.at(static_cast<size_t>(index));
    // The input counts as well as the entry: a row that an enable rule has switched off opens for
    // viewing only, with its boxes disabled.
    const bool settable = binding->request.varList.IsSettable(index) && row.input->Enabled();
    TForm dialog(ParentForm(), "F_OctetEditor");
    dialog.SetCaption(binding->request.varList.Item(index).label);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetPosition(poOwnerFormCenter);

    constexpr int kMargin = 10, kCellWidth = 25, kCellHeight = 38, kNumberHeight = 13, kBox = 20;
    std::vector<TCheckBox *> boxes;
    int right = 0, bottom = 0;
    for (int bit = 0; bit < row.octetBits; ++bit) {
        const int left = kMargin + (bit % row.octetColumns) * kCellWidth;
        const int top = kMargin + (bit / row.octetColumns) * kCellHeight;
        auto *number = new TLabel(&dialog, "Label_Bit" + std::to_string(bit + 1));
        number->SetCaption(std::to_string(bit + 1));
        number->SetLeft(left + 2);
        number->SetTop(top);
        auto *box = new TCheckBox(&dialog, "CB_Bit" + std::to_string(bit + 1));
        box->SetCaption({});
        box->SetBounds(left, top + kNumberHeight, kBox, kBox);
        box->SetEnabled(settable);
        boxes.push_back(box);
        right = std::max(right, left + kCellWidth);
        bottom = std::max(bottom, top + kNumberHeight + kBox);
    }
    struct ButtonSpec {
        const char *name, *caption;
        int result;
    };
    const ButtonSpec specs[] = {{"Button_OK", "OK", mrOk},
                                {"Button_Cancel", "Cancel", mrCancel},
                                {"Button_CheckAll", "Check All", mrNone},
                                {"Button_ClearChecks", "Clear Checks", mrNone}};
    int left = kMargin;
    const int buttonTop = bottom + kMargin;
    for (const ButtonSpec &spec : specs) {
        // When nothing may be changed, OK is the one button left, and it just closes the dialog.
        if (!settable && spec.result != mrOk)
            continue;
        auto *button = new TButton(&dialog, spec.name);
        button->SetCaption(spec.caption);
        button->SetBounds(left, buttonTop, 75, 25);
        button->SetModalResult(spec.result);
        if (spec.result == mrNone) {
            const bool state = std::string(spec.name) == "Button_CheckAll";
            // The list of boxes is captured by reference. That holds because the dialog is modal
            // and local to this method, so no click can arrive after the list is gone.
            button->OnClick = [&boxes, state] {
                for (TCheckBox *box : boxes)
                    box->SetChecked(state);
            };
        }
        left += 75 + kMargin;
    }
    // With 16 bits in 8 columns the boxes end at 210 and the four buttons at 340, so the buttons
    // decide the width: 340 + 10 = 350. The boxes end at 81 down, the buttons start at 91, and the
    // height is 91 + 25 + 10 = 126.
    dialog.SetClientSize(std::max(right, left - kMargin) + kMargin, buttonTop + 25 + kMargin);

    // The boxes stand in for the edit while the dialog is open; the edit is
    // bound again afterwards, whatever happened.
    struct Rebind {
        TEditsPanel &panel;
        int index;
        // The object is declared after the dialog and is therefore destroyed before it: the boxes
        // are unbound while they still exist. An exception must not leave a destructor, so a
        // failure to show the value goes to the status line.
        ~Rebind() {
            panel.binding->Unbind(index);
            panel.BindRow(index);
            try {
                panel.binding->ShowValues(index);
            } catch (const std::exception &e) {
                panel.binding->ShowStatus(e.what());
            }
        }
    } rebind{*this, index};
    binding->Unbind(index);
    binding->BindCheckBoxes(index, BitNumbers(row.octetBits), boxes);
    binding->ShowValues(index);
    // OK copies the boxes into the entry, and the destructor of rebind then shows the entry in the
    // edit. After Cancel the entry is left as it was, so the edit gets its former value back.
    if (dialog.ShowModal() == mrOk && settable)
        binding->CollectFromControls(index);
}

// ---- TSNMPEditorPanel -----------------------------------------------------------------

TSNMPEditorPanel::TSNMPEditorPanel(TWinControl *parent, VnSNMPRequest2Edits *binding) : TSNMPPanel(parent, binding) {
    editsPanel = new TEditsPanel(client, binding);
    // rowButtons_ is read at the time of the click, not now. While a table dialog has borrowed the
    // rows it points to that dialog's buttons, so the right column is updated.
    editsPanel->onSelectChanged = [this] { UpdateSetButtonState(*rowButtons_); };
    rowButtons_ = buttons;
    WireRowButtons(*buttons);
    UpdateButtons(*buttons, true);
    FitToContent();
}

void TSNMPEditorPanel::WireRowButtons(TCtrlBtnPanel &column) {
    // The button passes itself on, so that SetChecked can read its tag and find the form to close.
    column.setChecked->OnClick = [this, &column] { SetChecked(column.setChecked); };
    column.checkAll->OnClick = [this] { CheckAll(); };
    column.clearChecks->OnClick = [this] { ClearChecks(); };
}

void TSNMPEditorPanel::FitToContent() { FitContent(editsPanel->Width(), editsPanel->Height()); }

void TSNMPEditorPanel::UpdateButtons(TCtrlBtnPanel &column, bool refreshVisible) {
    column.rowCount->SetVisible(false);
    column.samples->SetVisible(false);
    column.edit->SetVisible(false);
    column.refresh->SetVisible(refreshVisible);
    column.close->SetVisible(true);
    const bool anySettable = editsPanel->SettableRowCount() > 0;
    column.setChecked->SetVisible(anySettable);
    column.checkAll->SetVisible(anySettable);
    column.clearChecks->SetVisible(anySettable);
    const std::vector<int> selectable = editsPanel->SelectableRows();
    if (selectable.size() <= 1) {
        // One row to write: nothing to choose, the button writes it.
        column.checkAll->SetVisible(false);
        column.clearChecks->SetVisible(false);
        column.setChecked->SetCaption("Set");
        column.setChecked->SetEnabled(true);
        for (const int i : selectable)
            editsPanel->rows[static_cast<size_t>(i)].select->SetChecked(true);
        // More rows can be checked than can be chosen. An Add dialog with two keys and one other
        // settable row has three checked, and there the boxes stay visible to show what is
        // written.
        if (editsPanel->CheckedRowCount() <= 1)
            for (UISnmpVar &row : editsPanel->rows)
                row.select->SetVisible(false);
    } else {
        column.setChecked->SetCaption("Set Checked");
        UpdateSetButtonState(column);
    }
}

void TSNMPEditorPanel::UpdateSetButtonState(TCtrlBtnPanel &column) {
    // The caption doubles as the sign that UpdateButtons found at most one row to choose; the
    // button then stays enabled. Whoever changes that text must change this test too.
    if (column.setChecked->Caption() == "Set")
        return;
    column.setChecked->SetEnabled(editsPanel->CheckedRowCount() > 0);
}

void TSNMPEditorPanel::CheckAll() {
    for (const int i : editsPanel->SelectableRows())
        editsPanel->rows[static_cast<size_t>(i)].select->SetChecked(true);
    UpdateSetButtonState(*rowButtons_);
}

void TSNMPEditorPanel::ClearChecks() {
    // Only rows the user may choose are cleared. The keys of an Add dialog have disabled boxes and
    // stay checked, so they remain part of the write.
    for (const int i : editsPanel->SelectableRows())
        editsPanel->rows[static_cast<size_t>(i)].select->SetChecked(false);
    UpdateSetButtonState(*rowButtons_);
}

void TSNMPEditorPanel::SetFormat(int index, const std::string &spec) { editsPanel->SetFormat(index, spec); }

void TSNMPEditorPanel::SetFormatWithValidator(int index, const std::string &spec,
                                              VnEditConstraint::Validator validator) {
    editsPanel->SetFormat(index, spec, std::move(validator));
}

void TSNMPEditorPanel::SetControlWidth(int width) {
    // This is a lower limit, not a fixed width: Layout widens the inputs when a visible combo box
    // has a longer option.
    editsPanel->controlWidth = width;
    editsPanel->Layout();
    TForm *form = ParentForm();
    const bool fillsForm = form && Parent() == form;
    if (fillsForm)
        SetAlign(alNone); // the natural size first, then the form's
    FitToContent();
    if (fillsForm)
        FitForm(*form, *this);
}

// Returns true only when Apply reports success. A refused input, a failed write and an exception
// all give false and leave the form open. The button may be null; then no form is closed.
bool TSNMPEditorPanel::SetChecked(TButton *button) {
    // A walk still under way would overwrite the values collected below.
    if (!binding->AwaitCycleInFlight())
        return false;
    bool written = false, emptyRow = false;
    {
        gui_detail::WriteScope scope(*binding);
        // From here on this is a write: a failure while collecting the
        // inputs reports with the "Set: " status line.
        binding->lastOp = 1;
        try {
            gui_detail::CollectValues(*binding);
            for (int i = 0; i < static_cast<int>(editsPanel->rows.size()); ++i) {
                const bool checked = editsPanel->rows[static_cast<size_t>(i)].select->Checked() &&
                                     !editsPanel->IsRowHidden(i);
                if (!checked)
                    scope.MarkInvalid(i);
                else if (editsPanel->InputEmpty(i))
                    emptyRow = true;
            }
            // These entries are tested whether or not their rows are checked.
            for (const int entry : editsPanel->requiredEntries) {
                if (editsPanel->InputEmpty(entry)) {
                    MessageDlg(kItemsEmpty, mtWarning, mbOK);
                    return false;
                }
            }
            // An empty input passes this test. Both limits are allowed values: with 1 to 10, the
            // inputs 1 and 10 pass, while 0, 11 and text that is not a number get the same
            // message.
            if (const auto &rule = editsPanel->rangeRule; rule && !editsPanel->InputEmpty(rule->entry)) {
                const UISnmpVar &row = editsPanel->rows.at(static_cast<size_t>(rule->entry));
                const std::string text = row.Edit() ? row.Edit()->Text() : row.Combo()->Text();
                const auto number = ParseSignedText(text, INT64_MIN, INT64_MAX);
                if (!number || *number < rule->minimum || *number > rule->maximum) {
                    MessageBox(rule->name + " must be between " + std::to_string(rule->minimum) + " and " +
                                   std::to_string(rule->maximum) + ".",
                               "Error");
                    return false;
                }
            }
            // The empty rows found in the loop are reported only now, after the required entries
            // and the range, so the user sees one message for each attempt.
            if (emptyRow)
                MessageDlg(kItemsEmpty, mtWarning, mbOK);
            else
                written = binding->Apply(false, false);
        } catch (const std::exception &e) {
            binding->ShowStatus(e.what());
        }
    }
    // The write scope has ended here, so the waiting window runs with the binding's own mode and
    // access back in place.
    if (written && waitAfterSet) {
        TGUIWaitingForm waiting(ParentForm());
        waiting.duration = waitTime;
        waiting.ShowModal();
    }
    // RunDialog sets tag 1 on the button of its dialogs, so a successful write closes them. A
    // modal form is ended through its result, any other form is closed directly.
    if (written && button && button->Tag() == 1)
        if (TForm *form = button->ParentForm()) {
            if (form->IsModal())
                form->SetModalResult(mrOk);
            else
                form->Close();
        }
    return written;
}
