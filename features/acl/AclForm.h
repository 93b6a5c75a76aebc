#pragma once
// The window every ACL and CPU interface filtering window is: a list view of
// one profile or rule table, a detail area of edits and combo boxes (in the
// rule windows each optional field a tick box beside its value), an optional
// port selector, a button column and a status line. Rows are added and
// deleted (the CPU rule windows also change them in place); what goes out is
// chosen by column withholding. The windows differ only in data: their
// descriptor tables, fields, buttons, messages and a few rules of their own
// (AclFormSpec), so the CPU windows are twins of the ACL windows by data.

#include "configwin/BasicForm.h"
#include "configwin/TickedValues.h"
#include "VnNML/VnSNMPRequest2Edits.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ScopedColumnAccess;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TPanel;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class TAclForm;

enum class AclFieldKind : uint8_t { Edit, Combo };

// What a field's text must be when it is sent (checked only when the field
// is sent and not empty).
enum class AclFieldCheck : uint8_t {
    None,
    DottedIPv4, // IsDottedIPv4 with the field's message
    FixedHex,   // exactly `limit` hexadecimal digits
    HexUpTo,    // at most `limit` hexadecimal digits
    Range,      // a decimal number from `low` to `limit`
    MacMask,    // a MAC address, separators allowed; sent as its 12 digits
};

struct AclField {
    int entry = -1;            // -1: shown but not bound
    const char *box = nullptr; // tick box; null: the field has none
    const char *value = "";    // edit or combo box
    const char *caption = "";
    AclFieldKind kind = AclFieldKind::Edit;
    const char *format = "%s"; // constraint of an edit's binding
    int initialItem = -1;      // combo box: the item selected at creation
    AclFieldCheck check = AclFieldCheck::None;
    int64_t low = 0;
    int64_t limit = 0;
    const char *checkMessage = nullptr;
    bool hidden = false;
    bool disabled = false;
};

enum class AclPorts : uint8_t {
    None,
    Single,   // TPortUitForm, one unit page
    Stacking, // the stacking selector of TBasicForm
};

enum class AclPortRule : uint8_t {
    AlwaysSent,      // all zero when no port is ticked
    WithheldIfNone,  // left out when no port is ticked
    Required,        // "You must choose at least 1 port!"
};

struct AclButtonNames {
    const char *refresh = "BT_Get";
    const char *add = "AddBtn";
    const char *remove = "BT_Delete";
    const char *close = nullptr;
    const char *edit = nullptr;        // shown: the CPU rule windows change rows in place
    const char *hiddenEdit = nullptr;  // made and never shown
    const char *hiddenEditCaption = "Edit";
    const char *stop = nullptr;        // asynchronous windows
    const char *checkAll = nullptr;
    const char *clearChecks = nullptr;
};

struct AclFormSpec {
    const char *formName = "";
    const char *designCaption = "";
    const char *createdCaption = nullptr; // caption at creation, the switch address appended
    int width = 700;
    int height = 500;
    bool enlargeOffStandardDpi = false;

    const VnSNMPVarDesc *table = nullptr;
    int keyCount = 1;
    std::span<const AclField> keys = {}; // the ID edits, entries 0 (and 1)
    // The detail area, in groups: twins share the groups they have in common.
    std::span<const std::span<const AclField>> fields = {};
    const char *rowStatusCombo = "";
    int rowStatusEntry = 0;
    int createItem = 1;   // the createAndGo item of the Row Status box
    int destroyItem = 2;  // its destroy item
    // Edit with Row Status destroy ticked deletes the row (CPU rule windows).
    bool editDestroys = true;

    AclPorts ports = AclPorts::None;
    int portEntry = -1;
    AclPortRule portRule = AclPortRule::AlwaysSent;

    AclButtonNames buttons;
    const char *countText = "ST_Count";
    const char *statusBarName = "StatusBar1";
    bool async = false;

    // Messages.
    const char *keyMessages[2] = {"", ""};
    const char *emptyFieldMessage = "Some check field is empty";
    const char *duplicateMessage = "";
    const char *rowStatusMessage = "Row Status must be createAndGo.";
    const char *permitBox = nullptr; // ticked before Add, else "Permit option must be checked."

    // Entries of INTEGER syntax typed as hexadecimal digits.
    std::span<const int> hexIntegerEntries = {};

    // The window's own rules, each optional.
    bool (*validate)(TAclForm &form) = nullptr;                          // checks beyond the generic ones
    void (*withhold)(TAclForm &form, ScopedColumnAccess &access) = nullptr; // after the generic withholding
    void (*applyRules)(TAclForm &form) = nullptr;                        // enabling rules
    void (*rowSelected)(TAclForm &form, bool row) = nullptr;
    void (*afterReset)(TAclForm &form) = nullptr;
};

class TAclForm : public TBasicForm {
public:
    TAclForm(TForm *owner, const AclFormSpec &spec);
    ~TAclForm() override;

    TListView *ListView1 = nullptr;
    TStatusBar *StatusBar = nullptr;
    TStaticText *CountText = nullptr;
    TPortUitForm *Ports = nullptr;
    TButton *AddButton = nullptr;
    TButton *DeleteButton = nullptr;
    TButton *EditButton = nullptr;

    const AclFormSpec &Spec() const { return spec_; }
    VnSNMPRequest2Edits &Request();
    const TickedValues &Pairs() const { return ticked_; }

    // The controls of the detail area by name; null when the window has none.
    TControl *Field(const std::string &name) const;
    TEdit *EditOf(const std::string &name) const;
    TComboBox *ComboOf(const std::string &name) const;
    TCheckBox *BoxOf(const std::string &name) const;
    // The combo box's shown item, "" without one.
    std::string Choice(const std::string &comboName) const;
    std::string TextOf(const std::string &editName) const;
    bool Ticked(const std::string &boxName) const;

    // A refusal before anything is sent: the message, then the focus.
    static void Refuse(const std::string &message, TControl *focus = nullptr);
    static void FocusIfEnabled(TControl *control);
    // Enables or greys out a control; a greyed edit is emptied and a greyed
    // tick box cleared when `clear` is set.
    static void SetUsable(TControl *control, bool usable, bool clear = false);

    // Whether a read of an asynchronous window has finished.
    bool DataComplete() const { return dataComplete_; }

private:
    class AclBinding;

    // A field's controls and its cell in the detail area's grid.
    struct FieldCell {
        const AclField *field;
        TCheckBox *box;
        TLabel *label;
        TControl *value;
        int index; // cells of a group left to right, top to bottom
        int top;
    };

    void BuildControls();
    int BuildFields(TWinControl *parent, std::span<const AclField> fields, int top);
    void Bind();
    // Widens the grid's columns (and the window) where a caption or a
    // value does not fit its designed cell; a grid that fits stays.
    void FitFieldColumns();
    void ShowCount();
    void Reset();
    void RowSelected(TListItem *item, bool selected);
    void RunRules();

    void RefreshClick();
    void AddClick();
    void DeleteClick();
    void EditClick();
    void StopClick();
    void Guarded(void (TAclForm::*operation)());

    bool KeysGiven();
    bool FieldsValid();
    bool IsDuplicate();
    bool Idle();
    void WithholdUnsent(ScopedColumnAccess &access);
    void Write(void (TAclForm::*withhold)(ScopedColumnAccess &));
    void WithholdForAdd(ScopedColumnAccess &access);
    void WithholdForDelete(ScopedColumnAccess &access);
    void StartRefresh();

    const AclFormSpec &spec_;
    std::vector<AclField> fields_; // the groups of the detail area in order
    std::unique_ptr<AclBinding> binding_;
    std::map<std::string, TControl *> controls_;
    std::vector<FieldCell> cells_;
    TickedValues ticked_;
    bool dataComplete_ = true;
};
