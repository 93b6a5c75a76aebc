#pragma once
// Windows generated from variable lists: one row of controls per variable
// (TEditsPanel), a button column (TCtrlBtnPanel) and a status bar
// (TMsgPanel) around them (TSNMPPanel), an editor of scalars
// (TSNMPEditorPanel) and a table shown in a list view and edited row by row in
// Add and Edit dialogs (TSNMPListViewPanel). TConfigForm (ConfigForm.h) holds
// them. Control object names are listed in docs/config-windows.md. The
// panels have no signals of their own (no Q_OBJECT): they act through the
// kit's event closures.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class TListView;
class TListItem;

// Programming errors in building a generated window.
class EGUIGenerator : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- button column ----------------------------------------------------------------

// The controls of the column, top to bottom: the row count, "Samples", then
// the buttons. Only visible ones take a place; the column lays itself out
// again whenever one is shown or hidden.
class TCtrlBtnPanel : public TPanel {
public:
    explicit TCtrlBtnPanel(TWinControl *parent);

    TStaticText *rowCount;
    TLabel *samples;
    TBitBtn *refresh;
    TBitBtn *edit;
    TBitBtn *setChecked;
    TBitBtn *add;
    TBitBtn *del;
    TBitBtn *checkAll;
    TBitBtn *clearChecks;
    TBitBtn *stop;
    TBitBtn *close;

    // Column order: row count, "Samples", then the buttons.
    std::vector<TControl *> Column() const;
    void Arrange();
    // Height of the column down to 10 pixels below "Close", whatever
    // height the alignment gives the panel.
    int ColumnHeight() const;
    void ChildChanged(TControl *child) override;

    static constexpr int kWidth = 116;
    static constexpr int kControlWidth = 96;
    static constexpr int kMargin = 10;
    static constexpr int kGap = 5;

private:
    bool arranging_ = false;
};

// ---- status bar ---------------------------------------------------------------------

class TMsgPanel : public TPanel {
public:
    explicit TMsgPanel(TWinControl *parent);
    TStatusBar *statusBar;
    static constexpr int kHeight = 20;
};

// ---- generated rows -------------------------------------------------------------------

enum UISnmpVarKind {
    UI_END = 0,
    UI_READONLY_EDIT = 1, // not settable, no options
    UI_EDIT = 2,          // settable, no options
    UI_COMBOBOX = 3,      // settable, with options
    UI_LABEL_EDIT = 4,    // not settable, with options: shows the labels
};

// One generated row: the input, its select box and its label.
struct UISnmpVar {
    int kind = UI_END;
    std::string format;
    TControl *input = nullptr; // a TEdit, or a TComboBox for kind 3
    TCheckBox *select = nullptr;
    TLabel *label = nullptr;
    int octetColumns = 0; // bit editor: check boxes per line
    int octetBits = 0;    // bit editor: number of bits; 0 = none

    TEdit *Edit() const;
    TComboBox *Combo() const;
    bool HasOctetEditor() const { return octetBits > 0; }
};

// Combo-box rule: while the combo box of `comboEntry` has one of the item
// indexes of `itemIndexes` ("0,2") selected, mode 0 disables and mode 1
// enables the row of `targetEntry`; otherwise the opposite.
struct EnableRule {
    int comboEntry = 0;
    std::string itemIndexes;
    int targetEntry = 0;
    int mode = 0;
};

// Set refuses a number of `entry` outside minimum..maximum.
struct RangeRule {
    int entry = 0;
    long long minimum = 0;
    long long maximum = 0;
    std::string name;
};

class TEditsPanel : public TPanel {
public:
    // Builds one row per entry of the binding's list.
    TEditsPanel(TWinControl *parent, VnSNMPRequest2Edits *binding);

    std::vector<UISnmpVar> rows;
    VnSNMPRequest2Edits *binding;
    int controlWidth = kDefaultControlWidth;
    TColor disabledFontColor = clBlack;
    TColor disabledColor = clBtnFace;
    // On: every row gets the editable look (the Add dialog's key columns).
    bool editMode = false;
    bool horizontal = false;
    std::vector<EnableRule> enableRules;
    std::vector<int> requiredEntries;
    std::optional<RangeRule> rangeRule;

    // Sets the hidden bit of the entry and hides the row (or the opposite).
    void HideRow(int index);
    void ShowRow(int index);
    // Empty inputs, combo boxes without selection, every entry's value empty.
    void ClearValues();
    // A bit editor for the edit of a row of kind 1 or 2.
    void SetOctetEditor(int index, int columns, int bits);
    // Rebinds the row's edit with another constraint spec.
    void SetFormat(int index, const std::string &spec, VnEditConstraint::Validator validator = nullptr);

    // The read-only look for rows that are not settable or are key columns
    // (unless editMode), the editable look for the others.
    void ApplyLooks();
    void SetReadOnlyLook(int index);
    void SetEditableLook(int index);
    // Enables or disables a row's input, drawing it in the matching colours.
    void SetRowEnabled(int index, bool enabled);
    void EvaluateEnableRules();
    void Layout();

    bool IsKeyRow(int index) const;
    bool IsRowHidden(int index) const;
    int SettableRowCount() const;
    // Rows whose select box is enabled (and that are not hidden).
    std::vector<int> SelectableRows() const;
    int CheckedRowCount() const;
    // The input is empty; an input tagged 99 never counts as empty.
    bool InputEmpty(int index) const;

    // The select box of a row changed.
    std::function<void()> onSelectChanged;

    static constexpr int kDefaultControlWidth = 121;

private:
    void BuildRows();
    void BindRow(int index);
    void OpenOctetEditor(int index);
};

// ---- panels with buttons -----------------------------------------------------------------

class TSNMPPanel : public TPanel {
public:
    // `statusOwner`: a status bar panel that already reports for the
    // binding (the Add and Edit dialogs share the table's); none makes one.
    TSNMPPanel(TWinControl *parent, VnSNMPRequest2Edits *binding, TMsgPanel *statusOwner = nullptr);

    VnSNMPRequest2Edits *binding;
    TMsgPanel *msgPanel;    // own or shared
    bool ownsMsgPanel;
    TCtrlBtnPanel *buttons;
    TSplitter *splitter;
    TPanel *client;         // the content
    TSplitter *clientSplitter;

    // Sizes the panel around content of that size.
    void FitContent(int contentWidth, int contentHeight);

    void Button_RefreshClick();
    void Button_StopClick();
    void Button_CloseClick();
};

class TSNMPEditorPanel : public TSNMPPanel {
public:
    TSNMPEditorPanel(TWinControl *parent, VnSNMPRequest2Edits *binding);

    TEditsPanel *editsPanel;
    uint8_t waitAfterSet = 0;
    int32_t waitTime = 1;

    void SetFormat(int index, const std::string &spec);
    void SetFormatWithValidator(int index, const std::string &spec, VnEditConstraint::Validator validator);
    void SetControlWidth(int width);

    // The Set (Set Checked) algorithm; `button` is the pressed button (tag 1:
    // close its form after a write). True when a write succeeded.
    bool SetChecked(TButton *button);
    void CheckAll();
    void ClearChecks();
    // Shows, hides and names the buttons after the rows.
    void UpdateButtons(TCtrlBtnPanel &column, bool refreshVisible);
    void UpdateSetButtonState(TCtrlBtnPanel &column);

protected:
    // The editor's content: the rows. Panels with other content re-fit.
    virtual void FitToContent();
    void WireRowButtons(TCtrlBtnPanel &column);
    // The column whose buttons act on the rows: the panel's own, or the
    // open Add or Edit dialog's.
    TCtrlBtnPanel *rowButtons_ = nullptr;
};

// ---- table panel ------------------------------------------------------------------------

class TListViewPanel : public TPanel {
public:
    explicit TListViewPanel(TWinControl *parent);
    TListView *listView;
    int32_t addIndex = -1;
    int32_t deleteIndex = -1;
    std::string addText;
    std::string deleteText;
};

class TSNMPListViewPanel : public TSNMPEditorPanel {
public:
    using Closure = std::function<void(TControl *sender)>;

    TSNMPListViewPanel(TWinControl *parent, VnSNMPRequest2Edits *binding);

    TListViewPanel *listViewPanel;
    Closure beforeAdd; // preset: ClearValues() of the rows
    Closure afterAdd;
    Closure beforeEdit;
    Closure afterEdit;
    // Hides the "Edit" button; with `noDoubleClick` a double click does
    // nothing either.
    void HideEdit(bool noDoubleClick);

    void SetAddStatus(int index, const std::string &text);
    void SetDeleteStatus(int index, const std::string &text);

    void Button_AddClick();
    void Button_EditClick();
    void Button_DeleteClick();
    void RefreshTable();
    // The list view's hint for the row under a point.
    std::string RowHint(const TListItem &item) const;

    static constexpr int kMaxWidth = 450;
    static constexpr int kHeight = 350;

protected:
    void FitToContent() override;

private:
    enum class DialogKind { Add, Edit };
    void RunDialog(DialogKind kind, TControl *sender);
    std::string DialogCaption() const;
    void SelectionChanged();
    void UpdateRowCount();
    bool editAllowed_ = true;
    bool doubleClickEdits_ = true;
};
