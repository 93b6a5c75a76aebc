/*
 * Builds a table editing window from a spec: a list, key and value fields with tick boxes, ports
 * and buttons, all bound to entries of an SNMP variable list. Selecting a row locks the keys and
 * enables Delete and Edit; without a selection the edits are cleared and Add is enabled. Add and
 * Edit check the input, then, like Delete, hand Write a rule that withholds the columns not to be
 * sent. Controls must exist before Bind, and the binding before the first refresh. The binding's
 * busy flag and dataComplete_ together hold off a new operation while another is under way.
 */
#include "features/acl/AclForm.h"

#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "VnNML/core/VnModuleTexts.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "platform/TextFit.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace {

const char *const kBusyMessage = "Get data not complete!";

// Designed layout of the detail area: three columns of fields.
constexpr int kMargin = 8;
// Kept free beside the list, the fields and the ports, which share what is left of the width.
constexpr int kButtonColumnWidth = 100;
constexpr int kListHeight = 150;
constexpr int kRowHeight = 26;
constexpr int kColumns = 3;
// Reserved in every cell, with or without a box, so that the captions of a column line up.
constexpr int kBoxWidth = 18;
constexpr int kCaptionWidth = 110;
constexpr int kPortsHeight = 130;
// Space between a field's value and the next column.
constexpr int kColumnGap = 6;
constexpr int kStatusHeight = 24;

// An empty text needs its own test, since the search for a wrong character finds none in it.
bool IsHexDigits(const std::string &text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Takes an optional minus sign and digits only: "-5" is read, while "-" and "+5" are refused.
bool IsDecimalIn(const std::string &text, int64_t low, int64_t high) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    // With at most twelve digits std::stoll cannot overflow, and the ten digits of 4294967295
    // still fit.
    if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int64_t value = (negative ? -1 : 1) * std::stoll(digits);
    return value >= low && value <= high;
}

} // namespace

// The binding of an ACL window: hexadecimal texts of INTEGER columns go out
// as their numbers, and the window hears of a row selection once the row's
// values are in its controls.
class TAclForm::AclBinding : public VnSNMPRequest2Edits {
public:
    AclBinding(TForm *owner, std::span<const int> hexIntegerEntries)
        : VnSNMPRequest2Edits(owner), hexIntegerEntries_(hexIntegerEntries) {}

    std::function<void(TListItem *, bool)> onSelected;

protected:
    // The library reads an INTEGER column's text as a decimal number and
    // would refuse "FF" while collecting: these columns sit out the generic
    // collect, and their hexadecimal texts go in here as their numbers.
    void CollectValues() override {
        VnSNMPVarList &list = request.varList;
        std::vector<std::pair<int, std::string>> typed;
        // Noted before the columns are withheld below, because afterwards IsSettable could no
        // longer tell them from columns the window itself keeps out of this write.
        for (const int entry : hexIntegerEntries_)
            if (list.IsSettable(entry))
                typed.emplace_back(entry, BoundText(entry));
        {
            // The inner block ends the withholding before the values are filled in, so these
            // columns are settable again when the request is sent.
            ScopedColumnAccess asideFromCollect(list);
            for (const auto &[entry, text] : typed)
                asideFromCollect.Withhold({entry});
            VnSNMPRequest2Edits::CollectValues();
        }
        for (const auto &[entry, text] : typed) {
            // Emptied first, so that a number left from an earlier read or write cannot go out
            // when nothing is typed.
            std::string &value = list.Item(entry).value;
            value.clear();
            if (text.empty())
                continue; // nothing typed: the entry has no value, as for any empty edit
            // The window checked the digits before the write; anything else
            // must never reach the switch, least of all as the number 0.
            if (!IsHexDigits(text) || text.size() > 8)
                throw std::invalid_argument("\"" + text + "\" is not a hexadecimal number");
            // "FF" goes out as "255". Eight digits at most keep the number within 32 bits:
            // "FFFFFFFF" gives 4294967295.
            value = std::to_string(std::stoull(text, nullptr, 16));
        }
    }

    void ItemSelected(TListItem *item, bool selected) override {
        // Must come first: ShowAsHex takes the row's number from the variable list and overwrites
        // the decimal text in the edit.
        VnSNMPRequest2Edits::ItemSelected(item, selected);
        // A selected row's number is shown as it is typed: hexadecimal.
        if (selected && item)
            for (const int entry : hexIntegerEntries_)
                ShowAsHex(entry);
        // Also called when a row loses its selection, which is how the window learns to clear its
        // fields.
        if (onSelected)
            onSelected(item, selected);
    }

private:
    // Gives the first edit bound to the entry, or null if it has none, for example when a combo
    // box shows it.
    TEdit *BoundEdit(int entry) const {
        for (const auto &binding : bindings)
            if (binding->entryIndex == entry)
                if (auto *edit = dynamic_cast<TEdit *>(binding->controls.front()))
                    return edit;
        return nullptr;
    }

    std::string BoundText(int entry) const {
        const TEdit *edit = BoundEdit(entry);
        return edit ? edit->Text() : std::string();
    }

    void ShowAsHex(int entry) {
        TEdit *edit = BoundEdit(entry);
        const std::string &value = request.varList.Item(entry).value;
        // A value that is no decimal number of 32 bits, such as an empty one, leaves the edit as
        // it is.
        if (!edit || !IsDecimalIn(value, 0, 0xFFFFFFFF))
            return;
        // 255 is shown as "FF"; 4095 gives "FFF" and is padded to "0FFF" below.
        std::string hex = QString::number(std::stoull(value), 16).toUpper().toStdString();
        if (hex.size() % 2)
            hex = "0" + hex; // whole bytes, as the masks are typed
        edit->SetText(hex);
    }

    // Only a view: the array behind it must outlive the binding.
    std::span<const int> hexIntegerEntries_;
};

TAclForm::TAclForm(TForm *owner, const AclFormSpec &spec) : TBasicForm(owner, spec.formName), spec_(spec) {
    // Gathered completely before the controls are built, because cells_ keeps pointers to the
    // elements; adding to fields_ later could move them.
    for (const auto group : spec_.fields)
        fields_.insert(fields_.end(), group.begin(), group.end());
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(spec_.designCaption);
    // The order matters: Bind looks up the controls by name, and FitFieldColumns measures the
    // combo boxes once they are bound.
    BuildControls();
    Bind();
    FitFieldColumns();
    OnClose = [this](TCloseAction &) {
        if (ListView1->Selected())
            ListView1->SetSelected(nullptr);
        // The binding's callbacks use this window, so a request under way has to end before the
        // window goes.
        StopAndAwait(*binding_);
    };
    if (spec_.createdCaption)
        SetCaption(std::string(spec_.createdCaption) + deviceAddressText);
    // A window whose first read fails stays open with the error in its status line.
    RunReportingErrors(*binding_, [this] { StartRefresh(); });
    Reset();
}

// Defined here because AclBinding, which binding_ owns, is a complete type only in this file.
TAclForm::~TAclForm() = default;

VnSNMPRequest2Edits &TAclForm::Request() { return *binding_; }

// ---- building --------------------------------------------------------------------------

void TAclForm::BuildControls() {
    std::vector<std::pair<std::string, std::string>> buttons;
    const AclButtonNames &names = spec_.buttons;
    // A null name in the spec leaves that button out.
    for (const auto &[name, caption] : {std::pair{names.refresh, "Refresh"}, std::pair{names.add, "Add"},
                                        std::pair{names.edit, "Edit"}, std::pair{names.remove, "Delete"},
                                        std::pair{names.stop, "Stop"}, std::pair{names.checkAll, "Check All"},
                                        std::pair{names.clearChecks, "Clear Checks"}, std::pair{names.close, "Close"}})
        if (name)
            buttons.emplace_back(name, caption);
    const ButtonColumn column = AddButtonColumn(*this, spec_.countText, buttons);
    CountText = column.count;
    for (TButton *button : column.buttons) {
        // A std::string must not be compared with a null pointer, so optional names are tested
        // first. Refresh, add and remove are compared directly and must be given; RowSelected also
        // relies on the Add and Delete buttons.
        const std::string name = button->Name();
        if (name == names.refresh)
            button->OnClick = [this] { Guarded(&TAclForm::RefreshClick); };
        else if (name == names.add)
            (AddButton = button)->OnClick = [this] { Guarded(&TAclForm::AddClick); };
        else if (names.edit && name == names.edit)
            (EditButton = button)->OnClick = [this] { Guarded(&TAclForm::EditClick); };
        else if (name == names.remove)
            (DeleteButton = button)->OnClick = [this] { Guarded(&TAclForm::DeleteClick); };
        else if (names.stop && name == names.stop)
            button->OnClick = [this] { StopClick(); };
        else if (names.checkAll && name == names.checkAll)
            button->OnClick = [this] { ticked_.TickAll(); };
        else if (names.clearChecks && name == names.clearChecks)
            button->OnClick = [this] { ticked_.ClearTicks(); };
        else if (names.close && name == names.close)
            button->OnClick = [this] { Close(); };
    }
    if (names.hiddenEdit) {
        auto *hidden = new TButton(column.panel, names.hiddenEdit);
        hidden->SetCaption(names.hiddenEditCaption);
        hidden->SetBounds(12, 8, 75, 25);
        hidden->Hide();
    }

    StatusBar = new TStatusBar(this, spec_.statusBarName);
    StatusBar->AddPanel(std::max(spec_.width, 600));

    const int width = spec_.width - kButtonColumnWidth - 2 * kMargin;
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(kMargin, kMargin, width, kListHeight);

    // The keys start at 8 + 150 + 8 = 166. BuildFields returns the next free position, so the
    // value fields begin on a new row below them.
    int top = BuildFields(this, spec_.keys, kMargin + kListHeight + kMargin);
    top = BuildFields(this, fields_, top);
    if (spec_.ports != AclPorts::None) {
        auto *panel = new TPanel(this, "StackingPortPanel");
        panel->SetBevelOuter(bvNone);
        panel->SetBounds(kMargin, top + 4, width, kPortsHeight);
        if (spec_.ports == AclPorts::Stacking && EmbedPortSelector(panel))
            Ports = portSelector;
        else if (spec_.ports == AclPorts::Single)
            Ports = EmbedPortSelectorIn<TPortUitForm>(this, panel, "PortSelector");
        top += kPortsHeight + 8;
    }
    // The spec's height is a minimum: more rows of fields or a port panel make the window taller.
    const int height = std::max(spec_.height, top + kStatusHeight + kMargin);
    if (spec_.enlargeOffStandardDpi)
        SetDesignedSize(spec_.width, height);
    else
        SetClientSize(spec_.width, height);
}

int TAclForm::BuildFields(TWinControl *parent, std::span<const AclField> fields, int top) {
    // With a spec width of 700, (700 - 100 - 16) / 3 gives cells of 194, which leaves 60 for the
    // value after box, caption and gap.
    const int cellWidth = (spec_.width - kButtonColumnWidth - 2 * kMargin) / kColumns;
    int cell = 0;
    for (const AclField &field : fields) {
        const int left = kMargin + (cell % kColumns) * cellWidth;
        const int rowTop = top + (cell / kColumns) * kRowHeight;
        TCheckBox *box = nullptr;
        if (field.box) {
            box = new TCheckBox(parent, field.box);
            box->SetBounds(left, rowTop + 2, kBoxWidth - 2, 17);
            controls_[field.box] = box;
        }
        auto *label = AddCaption(parent, field.caption, left + kBoxWidth, rowTop);
        label->SetWidth(kCaptionWidth - 4);
        TControl *value = nullptr;
        if (field.kind == AclFieldKind::Combo) {
            auto *combo = new TComboBox(parent, field.value);
            combo->SetStyle(csDropDownList);
            combo->OnChange = [this] { RunRules(); };
            value = combo;
        } else {
            value = new TEdit(parent, field.value);
        }
        value->SetBounds(left + kBoxWidth + kCaptionWidth, rowTop, cellWidth - kBoxWidth - kCaptionWidth - 6, 21);
        value->SetEnabled(!field.disabled);
        // The index is stored before it advances, so a hidden field has the same index as the
        // visible one that follows it.
        cells_.push_back({&field, box, label, value, cell, rowTop});
        // A hidden field still gets its controls and can be bound, but it takes no place on the
        // window.
        if (field.hidden) {
            value->Hide();
            label->Hide();
            if (box)
                box->Hide();
        } else {
            ++cell;
        }
        controls_[field.value] = value;
        if (field.entry >= 0 && box)
            ticked_.Add(field.entry, box, value);
    }
    // Rounds up to whole rows: five cells give (5 + 2) / 3 = 2 rows, so 56 is added to the top.
    return top + ((cell + kColumns - 1) / kColumns) * kRowHeight + 4;
}

namespace {

// Width of the text a field's edit is made for: the digits its check
// allows, a dotted address, or a short number.
int EditTextWidth(const AclField &field, const QWidget &edit) {
    QString sample(8, QLatin1Char('0'));
    switch (field.check) {
    case AclFieldCheck::MacMask: sample = QString(12, QLatin1Char('0')); break;
    case AclFieldCheck::FixedHex:
    case AclFieldCheck::HexUpTo:
        sample = QString(static_cast<int>(std::clamp<int64_t>(field.limit, 1, 32)), QLatin1Char('0'));
        break;
    case AclFieldCheck::DottedIPv4: sample = QStringLiteral("000.000.000.000"); break;
    case AclFieldCheck::Range:
        // Sized by the longer bound: 0 to 4094 gives four digits.
        sample = QString(static_cast<int>(std::to_string(std::max(field.limit, -field.low)).size()), QLatin1Char('0'));
        break;
    default:
        // A hexadecimal edit whose constraint gives its length ("%h{l32f}":
        // an IPv6 address as 32 digits).
        if (const std::string format = field.format; format.rfind("%h", 0) == 0) {
            // In "%h{l32f}" the number starts two characters after the brace, and atoi stops at
            // the "f", giving 32.
            const std::size_t length = format.find("{l");
            if (length != std::string::npos) {
                const int digits = std::atoi(format.c_str() + length + 2);
                if (digits > 0)
                    sample = QString(std::min(digits, 32), QLatin1Char('0'));
            }
        }
        break;
    }
    // Frame and text margins of an edit.
    return edit.fontMetrics().horizontalAdvance(sample) + 12;
}

} // namespace

// Measures each visible field against the designed widths. If all fit, the layout stays untouched;
// otherwise each column takes the width of its widest caption and value, and the window grows to
// hold them.
void TAclForm::FitFieldColumns() {
    const int designedCell = (spec_.width - kButtonColumnWidth - 2 * kMargin) / kColumns;
    const int designedValue = designedCell - kBoxWidth - kCaptionWidth - kColumnGap;
    // Both widths start at the designed ones, so a column can grow but not shrink.
    std::array<int, kColumns> captionWidth;
    std::array<int, kColumns> valueWidth;
    captionWidth.fill(kCaptionWidth);
    valueWidth.fill(designedValue);
    bool fits = true;
    for (const FieldCell &cell : cells_) {
        if (cell.field->hidden)
            continue;
        const int column = cell.index % kColumns;
        const int caption = text_fit::NeededWidth(*cell.label) + 4;
        auto *combo = dynamic_cast<TComboBox *>(cell.value);
        const int value = combo ? text_fit::NeededWidth(*combo) : EditTextWidth(*cell.field, *cell.value->Widget());
        fits = fits && caption <= kCaptionWidth && value <= designedValue;
        captionWidth[static_cast<std::size_t>(column)] = std::max(captionWidth[static_cast<std::size_t>(column)], caption);
        valueWidth[static_cast<std::size_t>(column)] = std::max(valueWidth[static_cast<std::size_t>(column)], value);
    }
    if (fits)
        return;
    std::array<int, kColumns> left;
    int next = kMargin;
    for (std::size_t column = 0; column < kColumns; ++column) {
        left[column] = next;
        // With values of 60 and a first caption grown from 110 to 140, the columns start at 8, 232
        // and 426 and end at 620, so the window needs 620 + 8 + 100 = 728.
        next += kBoxWidth + captionWidth[column] + valueWidth[column] + kColumnGap;
    }
    for (const FieldCell &cell : cells_) {
        const auto column = static_cast<std::size_t>(cell.index % kColumns);
        if (cell.box)
            cell.box->SetLeft(left[column]);
        cell.label->SetBounds(left[column] + kBoxWidth, cell.label->Top(), captionWidth[column] - 4,
                              cell.label->Height());
        cell.value->SetBounds(left[column] + kBoxWidth + captionWidth[column], cell.top, valueWidth[column],
                              cell.value->Height());
    }
    // A window that is already wider keeps its width.
    const int width = std::max(ClientWidth(), next + kMargin + kButtonColumnWidth);
    const int areaWidth = width - kButtonColumnWidth - 2 * kMargin;
    ListView1->SetWidth(areaWidth);
    if (auto *ports = FindControlAs<TPanel>(*this, "StackingPortPanel"))
        ports->SetWidth(areaWidth);
    SetClientSize(width, DesignedClientSize().height());
}

void TAclForm::Bind() {
    binding_ = std::make_unique<AclBinding>(this, spec_.hexIntegerEntries);
    binding_->asyncMode = spec_.async ? 1 : 0;
    // Entries below keyCount are the table's keys; the withholding rules start after them.
    binding_->request.varList = VnSNMPVarList(spec_.table, MVT_UMV, spec_.keyCount);
    binding_->onSelected = [this](TListItem *item, bool selected) { RowSelected(item, selected); };
    binding_->BindListView(ListView1, false);
    for (const auto fields : {spec_.keys, std::span<const AclField>(fields_)}) {
        for (const AclField &field : fields) {
            // A negative entry marks a control that belongs to no column; it is left to the
            // window's own hooks.
            if (field.entry < 0)
                continue;
            if (field.kind == AclFieldKind::Combo) {
                binding_->BindComboBox(field.entry, ComboOf(field.value));
                // An initial item of -1 leaves the box without a choice, and WithholdUnsent then
                // keeps its entry back.
                ComboOf(field.value)->SetItemIndex(field.initialItem);
            } else {
                binding_->BindEdit(field.entry, field.format, {EditOf(field.value)});
            }
        }
    }
    if (Ports && spec_.portEntry >= 0) {
        std::vector<TCheckBox *> boxes(Ports->portBoxes.begin(),
                                       Ports->portBoxes.begin() + std::min<std::size_t>(Ports->portBoxes.size(), 64));
        binding_->BindCheckBoxes(spec_.portEntry, portBitNames, boxes);
    }
    binding_->SetStatusTarget(StatusBar->Panel(0));
    binding_->SetConstraintOwner(this);
    binding_->onAfterGet = [this](VnSNMPRequest2Edits &) { ShowCount(); };
    // An asynchronous read has finished, well or not; the library has put
    // its outcome in the status line.
    binding_->onGetDone = [this](VnSNMPRequest2Controls &, const VnSNMPError &) {
        // Set after a failed read as well, or Idle would go on refusing every later operation.
        dataComplete_ = true;
        ShowCount();
    };
}

// ---- controls --------------------------------------------------------------------------

TControl *TAclForm::Field(const std::string &name) const {
    // An unknown name gives null, which SetUsable and the lookups below accept.
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

TEdit *TAclForm::EditOf(const std::string &name) const { return dynamic_cast<TEdit *>(Field(name)); }
TComboBox *TAclForm::ComboOf(const std::string &name) const { return dynamic_cast<TComboBox *>(Field(name)); }
TCheckBox *TAclForm::BoxOf(const std::string &name) const { return dynamic_cast<TCheckBox *>(Field(name)); }

std::string TAclForm::Choice(const std::string &comboName) const {
    const TComboBox *combo = ComboOf(comboName);
    return combo && combo->ItemIndex() >= 0 ? combo->Text() : std::string();
}

std::string TAclForm::TextOf(const std::string &editName) const {
    const TEdit *edit = EditOf(editName);
    return edit ? edit->Text() : std::string();
}

// A ticked box that is disabled counts as not ticked.
bool TAclForm::Ticked(const std::string &boxName) const {
    const TCheckBox *box = BoxOf(boxName);
    return box && box->Checked() && box->Enabled();
}

void TAclForm::Refuse(const std::string &message, TControl *focus) {
    MessageBox(message, ApplicationTitle(), mbOK);
    FocusIfEnabled(focus);
}

// Null is allowed: Idle refuses without naming a control.
void TAclForm::FocusIfEnabled(TControl *control) {
    if (control && control->Enabled() && control->CanFocus())
        control->SetFocus();
}

// Clearing does not depend on usable: a control can be emptied while it is being enabled.
void TAclForm::SetUsable(TControl *control, bool usable, bool clear) {
    if (!control)
        return;
    control->SetEnabled(usable);
    if (auto *edit = dynamic_cast<TEdit *>(control)) {
        edit->SetColor(usable ? clWindow : clBtnFace);
        if (clear)
            edit->Clear();
    } else if (auto *box = dynamic_cast<TCheckBox *>(control); box && clear) {
        box->SetChecked(false);
    } else if (auto *combo = dynamic_cast<TComboBox *>(control); combo && clear) {
        combo->SetItemIndex(-1);
    }
}

void TAclForm::ShowCount() { ShowRowCount(CountText, ListView1); }

void TAclForm::RunRules() {
    if (spec_.applyRules)
        spec_.applyRules(*this);
}

void TAclForm::Reset() {
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    // Called directly as well, because without a selected row there is no selection change to
    // trigger it. RowSelected may therefore run twice and must stand repetition.
    RowSelected(nullptr, false);
}

void TAclForm::RowSelected(TListItem *item, bool selected) {
    const bool row = selected && item;
    // The keys identify the row being edited, so they are locked while one is selected.
    for (const AclField &key : spec_.keys)
        SetUsable(Field(key.value), !row);
    AddButton->SetEnabled(!row);
    DeleteButton->SetEnabled(row);
    if (EditButton)
        EditButton->SetEnabled(row);
    // With a row selected the binding has already filled the controls, so they are cleared only
    // without one. Combo boxes and hidden edits keep their values here.
    if (!row) {
        for (const auto fields : {spec_.keys, std::span<const AclField>(fields_)})
            for (const AclField &field : fields)
                if (field.kind == AclFieldKind::Edit && !field.hidden)
                    EditOf(field.value)->Clear();
        ticked_.ClearTicks();
        if (Ports)
            Ports->UncheckAll();
        ShowCount();
        if (spec_.afterReset)
            spec_.afterReset(*this);
    }
    if (spec_.rowSelected)
        spec_.rowSelected(*this, row);
    // Runs last, so that the rules see the controls as the hooks above left them.
    RunRules();
}

// ---- operations ------------------------------------------------------------------------

void TAclForm::Guarded(void (TAclForm::*operation)()) {
    // Keeps exceptions, such as the one CollectValues throws for a bad hexadecimal text, from
    // leaving a button's click handler.
    try {
        (this->*operation)();
    } catch (const std::exception &e) {
        // The accesses are back already (the write's guard); the window is
        // left as after any other write, with the error in its status line.
        binding_->ShowStatus(e.what());
        Reset();
    }
}

void TAclForm::StartRefresh() {
    if (!spec_.async) {
        binding_->Refresh();
        return;
    }
    // Set before the read starts, so that a completion reported during the call is not
    // overwritten.
    dataComplete_ = false;
    // StopClick sets this to 0, so each new read has to set it again.
    binding_->request.active = 1;
    if (!binding_->Refresh())
        dataComplete_ = true; // nothing under way: no completion will come
}

bool TAclForm::Idle() {
    if (!binding_->busy && dataComplete_)
        return true;
    Refuse(kBusyMessage);
    return false;
}

void TAclForm::RefreshClick() {
    if (!Idle())
        return;
    Reset();
    StartRefresh();
    // An asynchronous read may still be filling the list here, so only a finished read is followed
    // by a second reset.
    if (!spec_.async)
        Reset();
}

void TAclForm::StopClick() {
    binding_->request.active = 0;
    // Idle still refuses while the binding reports itself busy, even though the read now counts as
    // complete.
    dataComplete_ = true;
}

bool TAclForm::KeysGiven() {
    // keyMessages runs parallel to keys and needs a message for each of them.
    for (std::size_t i = 0; i < spec_.keys.size(); ++i) {
        TControl *edit = Field(spec_.keys[i].value);
        if (TextOf(spec_.keys[i].value).empty()) {
            Refuse(spec_.keyMessages[i], edit);
            return false;
        }
        // Comes after the test for empty text, because the constraint check may let an empty text
        // pass.
        if (!IsAcceptedInput(spec_.keys[i].format, TextOf(spec_.keys[i].value)))
            return false;
    }
    return true;
}

bool TAclForm::FieldsValid() {
    // A tick promises a value, so a ticked field left empty is refused before any format is
    // checked.
    if (const TickedValue *empty = ticked_.FirstTickedEmpty()) {
        Refuse(spec_.emptyFieldMessage, empty->value);
        return false;
    }
    for (const AclField &field : fields_) {
        // A field whose box is not ticked is not sent, so whatever is typed in it does not matter.
        if (field.check == AclFieldCheck::None || (field.box && !Ticked(field.box)))
            continue;
        TEdit *edit = EditOf(field.value);
        // Only fields without a tick can be empty here; WithholdUnsent keeps their entries out.
        if (!edit || edit->Text().empty())
            continue;
        const std::string text = edit->Text();
        bool valid = true;
        switch (field.check) {
        case AclFieldCheck::DottedIPv4:
            valid = IsDottedIPv4(text, field.checkMessage, field.checkMessage);
            break;
        case AclFieldCheck::FixedHex:
            valid = IsFixedHex(text, static_cast<std::size_t>(field.limit), field.checkMessage);
            break;
        case AclFieldCheck::HexUpTo:
            valid = IsHexDigits(text) && text.size() <= static_cast<std::size_t>(field.limit);
            if (!valid)
                MessageBox(field.checkMessage, ApplicationTitle(), mbOK);
            break;
        case AclFieldCheck::Range:
            valid = IsDecimalIn(text, field.low, field.limit);
            if (!valid)
                MessageBox(field.checkMessage, ApplicationTitle(), mbOK);
            break;
        case AclFieldCheck::MacMask: {
            // Dashes or colons read as hex text would turn into zero digits
            // and another mask would be sent: the digits alone go out.
            const std::string digits = MacDigits(text);
            valid = IsFixedHex(digits, 12, field.checkMessage);
            // "00-1B-21-3C-4D-5E" is replaced in the edit by "001B213C4D5E", since the binding
            // collects the text from there.
            if (valid)
                edit->SetText(digits);
            break;
        }
        case AclFieldCheck::None:
            break;
        }
        // The check has shown its message by now; only the focus is left to set.
        if (!valid) {
            FocusIfEnabled(edit);
            return false;
        }
    }
    return true;
}

bool TAclForm::IsDuplicate() {
    // The list shows the first key as the caption and the second as the first subitem, so at least
    // one key must be in the spec.
    for (int i = 0; i < ListView1->ItemCount(); ++i) {
        const TListItem *row = ListView1->Item(i);
        bool same = row->Caption() == TextOf(spec_.keys[0].value);
        if (spec_.keys.size() > 1)
            same = same && row->SubItem(0) == TextOf(spec_.keys[1].value);
        if (same) {
            Refuse(spec_.duplicateMessage, Field(spec_.keys[0].value));
            return true;
        }
    }
    return false;
}

void TAclForm::WithholdUnsent(ScopedColumnAccess &access) {
    access.Withhold(ticked_.Unticked());
    // Without this, a window with no port ticked would send an empty port list.
    if (Ports && spec_.portRule == AclPortRule::WithheldIfNone && Ports->CheckedPorts().empty())
        access.Withhold({spec_.portEntry});
    if (spec_.withhold)
        spec_.withhold(*this, access);
    // Last, whatever a window's own rule left in: a combo box left without
    // a choice has nothing to say (it is never sent as the number 0), nor
    // has an empty edit, nor a column no control of the window shows.
    std::set<int> shown{spec_.portEntry, spec_.rowStatusEntry};
    for (const AclField &field : fields_) {
        if (field.entry < 0)
            continue;
        shown.insert(field.entry);
        if (field.kind == AclFieldKind::Combo ? ComboOf(field.value)->ItemIndex() < 0 : TextOf(field.value).empty())
            access.Withhold({field.entry});
    }
    // Keys are not withheld, since they name the row: with a keyCount of 2 the loop starts at
    // entry 2.
    const VnSNMPVarList &list = binding_->request.varList;
    for (int entry = spec_.keyCount; entry < list.Count(); ++entry)
        if (!shown.count(entry))
            access.Withhold({entry});
}

void TAclForm::WithholdForAdd(ScopedColumnAccess &access) {
    WithholdUnsent(access);
    // Must follow WithholdUnsent, which may have withheld the row status; a new row cannot be
    // created without it.
    access.Set(spec_.rowStatusEntry, VN_ACCESS_READWRITE);
}

void TAclForm::WithholdForDelete(ScopedColumnAccess &access) {
    const VnSNMPVarList &list = binding_->request.varList;
    // Leaves the keys and the row status, so that old or half-typed field values do not go out
    // with a deletion.
    for (int entry = spec_.keyCount; entry < list.Count(); ++entry)
        if (entry != spec_.rowStatusEntry)
            access.Withhold({entry});
    access.Set(spec_.rowStatusEntry, VN_ACCESS_READWRITE);
}

void TAclForm::Write(void (TAclForm::*withhold)(ScopedColumnAccess &)) {
    if (!Idle())
        return;
    bool written;
    {
        // The guard lives only in this block, so the column accesses are back before the list is
        // read again, also when Send throws.
        FeatureWrite write(*binding_);
        (this->*withhold)(write.Access());
        written = write.Send();
    }
    // The new read only starts here and ends in onGetDone, so the reset comes before it. A failed
    // write takes the path below.
    if (spec_.async && written) {
        Reset();
        StartRefresh();
        return;
    }
    RefreshAfterWrite(*binding_, written);
    Reset();
}

void TAclForm::AddClick() {
    // The checks run from the typed texts to the window's own rule, duplicates, permit, ports and
    // row status. The first failure ends the click with nothing sent.
    if (!KeysGiven() || !FieldsValid())
        return;
    if (spec_.validate && !spec_.validate(*this))
        return;
    if (IsDuplicate())
        return;
    if (spec_.permitBox && !Ticked(spec_.permitBox)) {
        Refuse("Permit option must be checked.", Field(spec_.permitBox));
        return;
    }
    if (Ports && spec_.portRule == AclPortRule::Required && !HasCheckedPort())
        return;
    TComboBox *status = ComboOf(spec_.rowStatusCombo);
    const TickedValue *statusPair = ticked_.Find(spec_.rowStatusEntry);
    // The row status must stand at the create item, and its box, if it has one, must be ticked.
    if (status->ItemIndex() != spec_.createItem || (statusPair && !Ticked(statusPair->box->Name()))) {
        Refuse(spec_.rowStatusMessage, status);
        return;
    }
    Write(&TAclForm::WithholdForAdd);
}

void TAclForm::DeleteClick() {
    // Delete acts on the selected row, never on texts left in the edits.
    if (!ListView1->Selected())
        return;
    // The binding collects the row status from this combo box, so the destroy item has to be
    // chosen before Write.
    ComboOf(spec_.rowStatusCombo)->SetItemIndex(spec_.destroyItem);
    Write(&TAclForm::WithholdForDelete);
}

void TAclForm::EditClick() {
    if (!ListView1->Selected() || !FieldsValid())
        return;
    if (spec_.validate && !spec_.validate(*this))
        return;
    const TickedValue *statusPair = ticked_.Find(spec_.rowStatusEntry);
    // Where the spec allows it, an Edit with the row status ticked and set to destroy is sent as a
    // deletion, with the keys and the row status alone. Without a box for the row status this does
    // not happen.
    const bool destroy = spec_.editDestroys && statusPair && Ticked(statusPair->box->Name()) &&
                         ComboOf(spec_.rowStatusCombo)->ItemIndex() == spec_.destroyItem;
    Write(destroy ? &TAclForm::WithholdForDelete : &TAclForm::WithholdUnsent);
}
