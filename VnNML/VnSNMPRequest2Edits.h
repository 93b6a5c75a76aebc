#pragma once
// The binding nearly every window uses: connects the entries of its variable
// list to the window's controls. Edits (one or several per entry, with input
// constraints), combo boxes and radio groups (through the entry's option
// list), check boxes (a boolean, a two-option list, or one box per bit of a
// bit map such as a port list), labels and static texts (display only), and
// one list view that shows a table row by row and feeds the selected row back
// into the controls.

#include "VnNML/VnEditConstraint.h"
#include "VnNML/VnSNMPRequest2Controls.h"

#include <QList>
#include <QPointer>

class QTreeWidgetItem;

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TListItem;
class TListView;
class TRadioGroup;

class VnSNMPRequest2Edits : public VnSNMPRequest2Controls {
public:
    using Closure = std::function<void(VnSNMPRequest2Edits &binding)>;
    using Validator = VnEditConstraint::Validator;

    // One bind call: an entry, its controls and how they show it.
    struct Binding {
        int entryIndex = 0;
        int byteOffset = 0;                          // where this part lies in the value's byte image
        int partSyntax = 0;                          // syntax of the part
        const VnOptionList *optionOverride = nullptr; // null: the entry's option list
        std::vector<TControl *> controls;
        std::vector<int> bitNumbers;                 // check-box rows: the bit of each box
        bool hasBitNumbers = false;
        // The controls' own change (combo box) or click handlers.
        std::vector<std::function<void()>> savedHandlers;
        std::vector<QPointer<QObject>> alive;
    };

    // Where a part of a value lies, for BindPart.
    struct PartSpec {
        int byteOffset = 0;
        int partSyntax = 0;
        const VnOptionList *optionOverride = nullptr;
    };

    explicit VnSNMPRequest2Edits(TForm *ownerWindow);
    // Gives every control still alive its own handlers back.
    ~VnSNMPRequest2Edits() override;

    // ---- binding calls (entry index first; each adds one binding) ----
    // One constraint spec per edit ("%i%i%i%i" for four octet edits).
    void BindEdit(int index, const std::string &format, const std::vector<TEdit *> &edits);
    void BindEditWithValidator(int index, const std::string &format, TEdit *edit, Validator validator);
    // Drop-down-list style, then BindChoice.
    void BindComboBox(int index, TComboBox *comboBox, TControl *rest = nullptr);
    // Combo boxes and radio groups need the entry's option list; a combo box
    // of a prefix list needs `rest` for the remainder of the text. Labels,
    // static texts and single check boxes are bound as they are.
    void BindChoice(int index, TControl *control, TControl *rest = nullptr);
    // `bitNumbers` ("0,1,2,...,9"): the i-th box shows the i-th bit number.
    void BindCheckBoxes(int index, const std::string &bitNumbers, const std::vector<TCheckBox *> &checkBoxes);
    template <class... Boxes>
    void BindCheckBoxRow(int index, const std::string &bitNumbers, Boxes *...checkBoxes) {
        BindCheckBoxes(index, bitNumbers, std::vector<TCheckBox *>{checkBoxes...});
    }
    // A part of an entry's value (byte offset, own syntax, own options)
    // shown by controls of any kind above.
    void BindPart(int index, const PartSpec &part, const std::vector<TControl *> &controls,
                  const std::string &format = {});
    // Read-only report view with whole-row selection; columns for the
    // hidden entries first, then the shown ones. The binding follows the
    // selection through a hook of the view; `windowHandler` says whether the
    // view's own OnSelectItem runs before the binding shows the row (the
    // default) or after it (to undo what the binding did, such as enabling).
    enum class WindowHandler { BeforeBinding, AfterBinding };
    void BindListView(TListView *view, bool enableOnSelect = true,
                      WindowHandler windowHandler = WindowHandler::BeforeBinding);
    // Keeps the column of a shown entry at width 0 (a key the rows need but
    // the window does not show); rows never widen it.
    void KeepColumnHidden(int entryIndex);
    // Shows a secret entry (a key, a password) masked in the list view: a
    // non-empty value as asterisks. The view never holds the secret, so a
    // selected row gives the entry an empty value, and the window's
    // password edit stays empty until the operator types a new one.
    void MaskColumn(int entryIndex);
    // Drops every binding of the entry and restores its controls.
    void Unbind(int index);
    void EnableControls(bool enabled);
    void SetConstraintOwner(TForm *window) { constraint.ownerWindow = window; }

    // Shows entry `entry`'s value (-1: every entry) in its controls.
    void ShowValues(int entry = -1);
    // Collects the controls of entry `entry` (-1: every settable entry) into
    // the entries' values.
    void CollectFromControls(int entry = -1);
    // Copies the selected list-view row into the entries; false without one.
    bool ReadSelectedRow();

    const std::vector<std::unique_ptr<Binding>> &Bindings() const { return bindings; }
    // The entry of each list-view column, as the columns were built.
    const std::vector<int> &ColumnEntries() const { return columnEntries_; }

    Closure onBeforeGet;
    Closure onAfterGet;
    // Run before the binding shows a selected row (kept for windows that
    // hand the binding a handler of their own).
    std::function<void(TListItem *, bool)> savedSelectHandler;
    TListView *listView = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings;
    VnEditConstraint constraint;
    uint8_t modified = 0;
    uint8_t enableOnSelect = 1;

    // While a table arrives, new rows join the view and (blocking reads) the
    // window processes its messages at this interval.
    static constexpr int kRepaintIntervalMs = 50;

protected:
    void BeforeGet() override;
    void RowReceived() override;
    void CollectValues() override;
    void AfterGet() override;
    // Slot 8: the list view's item selection.
    virtual void ItemSelected(TListItem *item, bool selected);

private:
    Binding &AddBinding(int index, const std::vector<TControl *> &controls);
    void TrackChanges(Binding &binding);
    void RestoreHandlers(Binding &binding);
    const VnOptionList *OptionsOf(const Binding &binding) const;
    void RebuildColumns();
    void AppendRow();
    void GrowColumns(const std::vector<std::string> &texts);
    void FlushRows();
    void DropPendingRows();
    void ReleaseListView();
    std::string ColumnText(int entryIndex) const;
    bool IsMasked(int entryIndex) const;
    // What a masked column shows for a value, whatever its length.
    static constexpr char kMaskedText[] = "********";
    void ShowBinding(const Binding &binding);
    std::string CollectBindingText(const Binding &binding, const std::string &currentValue);

    std::vector<int> columnEntries_;
    std::vector<int> keptHidden_; // entries whose column stays at width 0
    std::vector<int> masked_;     // secret entries, shown as asterisks
    std::vector<int> columnWidths_;
    std::vector<std::size_t> columnTextLengths_; // longest text measured per column
    QPointer<QObject> listViewAlive_;
    int selectHookId_ = 0;
    qint64 lastRepaintMs_ = 0;
    QList<QTreeWidgetItem *> pendingRows_; // made, not yet in the view
    // Values as the window last had them, for port-list edits of a value
    // cleared before collecting.
    std::vector<std::string> valuesBeforeCollect_;
};
