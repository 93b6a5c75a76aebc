/*
 * Ties window controls and a list view to the entries of the request's variable list and moves
 * their values both ways. The Bind calls append Binding records; the list must hold the entry
 * before a control is bound to it. During a read, the hooks called by the base class turn each row
 * into a list view item or, without a view, put it straight into the controls; selecting an item
 * copies its texts into the list and from there into the controls. Before a write, CollectValues
 * goes the other way: it empties the list, takes the selected row and lays the controls' input
 * over it. Values convert between text, option label and byte image, so that several bindings can
 * each cover a part of one entry.
 */
#include "VnNML/VnSNMPRequest2Edits.h"

#include "VnNML/VnOptionControls.h"
#include "VnNML/core/VnDateTime.h"
#include "VnNML/core/VnHexText.h"
#include "VnNML/core/VnNumberText.h"
#include "VnNML/core/VnNumList.h"
#include "VnNML/core/VnPortList.h"
#include "VnNML/core/VnTimeText.h"
#include "VnNML/core/VnValueImage.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <optional>
#include <QDateTime>
#include <QHeaderView>

#include <algorithm>
#include <cstdio>

namespace {

// Matches the two placeholder texts only. An empty string is not one of them, so callers for which
// empty matters test for it separately.
bool IsNoValue(const std::string &text) { return text == kValueNull || text == kValueNotDone; }

bool IsBooleanSyntax(int syntax) {
    return syntax == VN_SYNTAX_BOOLEAN || syntax == VN_SYNTAX_BOOL8 || syntax == VN_SYNTAX_BOOL16;
}

// Gives null for a control of another class, so the result serves both as the type test and as the
// typed pointer.
template <class T> T *As(TControl *control) { return dynamic_cast<T *>(control); }

// The twelve hex digits of a MAC address exactly as typed: twelve digits, or
// six parts of two digits each with "-" (or else ":", or else ".") between
// them. Empty for any other text.
std::string ExactMacDigits(const std::string &text) {
    // One separator is chosen for the whole text, "-" before ":" before ".". Mixed separators are
    // refused: "00-11-22:33-44-55" is split at "-" and its part "22:33" has five characters
    // instead of two.
    const char separator = text.find('-') != std::string::npos   ? '-'
                           : text.find(':') != std::string::npos ? ':'
                           : text.find('.') != std::string::npos ? '.'
                                                                 : 0;
    std::string digits;
    if (!separator) {
        digits = text;
    } else {
        std::size_t start = 0;
        int parts = 0;
        for (;;) {
            const std::size_t end = text.find(separator, start);
            const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
            // The count stops a seventh part; too few parts are caught by the length test at the
            // end, since five parts give only ten digits. A trailing separator yields an empty
            // part and fails here.
            if (part.size() != 2 || ++parts > 6)
                return {};
            digits += part;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    // Parts were checked only for their length, and text without a separator not at all, so both
    // tests are needed here: "1:" passes as a part of two characters but is no hex, and an empty
    // text counts as hex but has no twelve digits.
    const bool hex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return hex && digits.size() == 12 ? digits : std::string();
}

// An edit bound with a MAC address constraint ("%s{M}") to a column whose
// value travels as hex text.
bool IsMacText(const VnEditConstraint &constraint, const TEdit *edit, int syntax) {
    if (syntax != VN_SYNTAX_MACADDRESS && syntax != VN_SYNTAX_OCTETSTR)
        return false;
    // An edit bound without a format may have no constraint record; its text then goes out as
    // typed, without the MAC check.
    const _EditConstraint_s *record = constraint.Find(edit);
    if (!record)
        return false;
    const uint8_t kind = record->spec.addressKind;
    return kind == VN_ADDR_MAC || kind == VN_ADDR_MCAST_MAC || kind == VN_ADDR_UNICAST_MAC;
}

// The exit check reads only the first two characters of each part, and the
// hex text conversion would read whatever else a part holds as digits: the
// switch would get another address than the one typed. What goes out is the
// typed address as its twelve digits, or nothing at all.
std::string MacTextToSend(const std::string &text) {
    // Empty input passes through, so that CollectFromControls can treat it as missing input
    // instead of a malformed address.
    if (text.empty() || IsNoValue(text))
        return text;
    std::string digits = ExactMacDigits(text);
    if (digits.empty())
        RaiseCommonError(VN_CMSG_MAC);
    return digits;
}

// Keeps the order of the controls, because the multi-edit functions take an edit's position as the
// number of the value's part it holds.
std::vector<TEdit *> EditsOf(const std::vector<TControl *> &controls) {
    std::vector<TEdit *> edits;
    for (TControl *control : controls)
        if (auto *edit = As<TEdit>(control))
            edits.push_back(edit);
    return edits;
}

void RequireControls(size_t have, size_t need) {
    if (have < need)
        RaiseLibraryError(VN_MSG_NOT_ENOUGH_CONTROLS);
}

// A number typed into one edit of a multi-edit value; an empty edit is 0.
uint64_t EditNumber(const std::string &text, uint64_t max) {
    // Blanks count as empty here, so an edit holding only spaces gives 0 as well and does not
    // reach the parser.
    if (TrimBlanks(text).empty())
        return 0;
    const auto number = ParseUnsignedText(text, max);
    if (!number)
        RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
    return *number;
}

std::string HexByte(uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// One byte per edit, two hex digits each ("A" counts as "0A", "" as "00").
std::string JoinHexEdits(const std::vector<TEdit *> &edits) {
    std::string hex;
    for (const TEdit *edit : edits) {
        const std::string text = edit->Text();
        hex += text.empty() ? "00" : text.size() == 1 ? "0" + text : text;
    }
    return hex;
}

std::string JoinDecimalEdits(const std::vector<TEdit *> &edits, size_t count, uint64_t max) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i)
            text += '.';
        text += std::to_string(EditNumber(edits[i]->Text(), max));
    }
    return text;
}

// Every field starts at 0, so whatever ReadCalendar does not find in the text reads as 0.
struct Calendar {
    int year = 0, month = 0, day = 0, hour = 0, minutes = 0, seconds = 0;
};

// "yyyy/mm/dd hh:nn:ss", the text form of the day-count syntax.
Calendar ReadCalendar(const std::string &text) {
    Calendar c;
    // sscanf returns how many fields it converted. Three are enough: "2024/05/06" fills the date
    // and leaves the time at 00:00:00, while a text that breaks off within the date is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minutes, &c.seconds) < 3)
        RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
    return c;
}

} // namespace

VnSNMPRequest2Edits::VnSNMPRequest2Edits(TForm *ownerWindow)
    : VnSNMPRequest2Controls(ownerWindow), constraint(ownerWindow, true) {}

// Undoes everything that points back here. Rows not yet handed to the view still belong to this
// object, and the wrapped control handlers and the select hook capture `this`, so they must be
// gone before the members are. The base destructor, with its wait for answers in flight, runs
// after this body.
VnSNMPRequest2Edits::~VnSNMPRequest2Edits() {
    DropPendingRows();
    for (auto &binding : bindings)
        RestoreHandlers(*binding);
    ReleaseListView();
}

// ---- binding calls ------------------------------------------------------------------

VnSNMPRequest2Edits::Binding &VnSNMPRequest2Edits::AddBinding(int index, const std::vector<TControl *> &controls) {
    const VnSNMPVarEntry &entry = request.varList.Item(index);
    // Held by pointer so that the returned reference stays valid when the vector grows; BindPart
    // and BindCheckBoxes go on filling the record through it.
    auto binding = std::make_unique<Binding>();
    binding->entryIndex = index;
    binding->partSyntax = entry.syntax;
    binding->controls = controls;
    // One guard per control, at the same index as the control. RestoreHandlers and EnableControls
    // test it before they touch a control, which the window may have destroyed in the meantime.
    for (TControl *control : controls)
        binding->alive.emplace_back(control->Widget());
    bindings.push_back(std::move(binding));
    return *bindings.back();
}

void VnSNMPRequest2Edits::BindEdit(int index, const std::string &format, const std::vector<TEdit *> &edits) {
    if (edits.empty())
        RaiseLibraryError(VN_MSG_NOT_ENOUGH_CONTROLS);
    request.varList.Item(index); // a bad index fails before the edits change
    if (!format.empty())
        constraint.AddConstraints(format, edits);
    AddBinding(index, std::vector<TControl *>(edits.begin(), edits.end()));
}

void VnSNMPRequest2Edits::BindEditWithValidator(int index, const std::string &format, TEdit *edit,
                                                Validator validator) {
    // Called for its index check alone, so that a bad index leaves the edit without a new
    // constraint.
    request.varList.Item(index);
    constraint.AddConstraintWithValidator(format, edit, std::move(validator));
    AddBinding(index, {edit});
}

void VnSNMPRequest2Edits::BindComboBox(int index, TComboBox *comboBox, TControl *rest) {
    // With this style the operator can only pick from the list, which matters because collecting
    // reads the chosen item by its index and not the text in the box.
    comboBox->SetStyle(csDropDownList);
    BindChoice(index, comboBox, rest);
}

// Binds the whole value: offset 0, the entry's own syntax and no option list of its own. `rest`
// may be null; if given, it becomes the second control, which shows what follows the chosen item's
// text.
void VnSNMPRequest2Edits::BindChoice(int index, TControl *control, TControl *rest) {
    BindPart(index, PartSpec{0, request.varList.Item(index).syntax, nullptr},
             rest ? std::vector<TControl *>{control, rest} : std::vector<TControl *>{control});
}

// Binds controls to the part of an entry's value that starts at a byte offset. The checks on
// controls and options come before a control is filled or a Binding added, so a call they refuse
// changes nothing.
void VnSNMPRequest2Edits::BindPart(int index, const PartSpec &part, const std::vector<TControl *> &controls,
                                   const std::string &format) {
    if (controls.empty())
        RaiseLibraryError(VN_MSG_NOT_ENOUGH_CONTROLS);
    const VnSNMPVarEntry &entry = request.varList.Item(index);
    const VnOptionList *options = part.optionOverride ? part.optionOverride : entry.options;
    TControl *first = controls.front();
    auto *combo = As<TComboBox>(first);
    auto *radio = As<TRadioGroup>(first);
    // ShowBinding uses the option list of a combo box or radio group without testing for null, so
    // a binding of either kind must not come into being without one.
    if ((combo || radio) && !options)
        RaiseLibraryError(VN_MSG_NO_OPTION_LIST);
    // The items of such a list are only the beginning of a value, so a second control is needed
    // for the remainder.
    if (combo && options->kind() == VnOptionList::TextPrefixValues && controls.size() < 2)
        RaiseLibraryError(VN_MSG_NOT_ENOUGH_CONTROLS);
    if (combo)
        FillComboBox(*options, *combo);
    else if (radio)
        FillRadioGroup(*options, *radio);
    const std::vector<TEdit *> edits = EditsOf(controls);
    // With a combo box in front, `format` is not applied: the edit beside it holds the remainder
    // of the chosen text and gets no constraint from this call.
    if (!combo && !edits.empty() && !format.empty())
        constraint.AddConstraints(format, edits);
    Binding &binding = AddBinding(index, controls);
    binding.byteOffset = part.byteOffset;
    // A part syntax of 0 stands for the entry's own syntax.
    binding.partSyntax = part.partSyntax ? part.partSyntax : entry.syntax;
    binding.optionOverride = part.optionOverride;
    TrackChanges(binding);
}

// Pairs check boxes with bit numbers by position. There may be more numbers than boxes but not
// fewer: "7,8,15" with two boxes ties them to bits 7 and 8 and leaves 15 unused.
void VnSNMPRequest2Edits::BindCheckBoxes(int index, const std::string &bitNumbers,
                                         const std::vector<TCheckBox *> &checkBoxes) {
    VnNumList<int> numbers(',');
    numbers.Parse(bitNumbers);
    if (checkBoxes.empty() || static_cast<size_t>(numbers.Count()) < checkBoxes.size())
        RaiseLibraryError(VN_MSG_NOT_ENOUGH_CONTROLS);
    Binding &binding = AddBinding(index, std::vector<TControl *>(checkBoxes.begin(), checkBoxes.end()));
    binding.hasBitNumbers = true;
    for (size_t i = 0; i < checkBoxes.size(); ++i)
        binding.bitNumbers.push_back(numbers.Get(static_cast<int>(i)));
    TrackChanges(binding);
}

// Wraps the event handlers of combo boxes, radio groups and check boxes so that a change by the
// operator sets `modified`. The window has to assign its own handlers before binding, because one
// assigned later replaces the wrapper and the flag is no longer set. Edits and labels are not
// wrapped here.
void VnSNMPRequest2Edits::TrackChanges(Binding &binding) {
    binding.savedHandlers.assign(binding.controls.size(), {});
    for (size_t i = 0; i < binding.controls.size(); ++i) {
        TControl *control = binding.controls[i];
        std::function<void()> *handler = nullptr;
        if (auto *combo = As<TComboBox>(control))
            handler = &combo->OnChange;
        else if (As<TRadioGroup>(control) || As<TCheckBox>(control))
            handler = &control->OnClick;
        if (!handler)
            continue;
        // The window's handler is kept twice: in the wrapper, which calls it, and here, from where
        // RestoreHandlers puts it back. Untracked controls keep an empty slot so that the indexes
        // match those of `controls`.
        binding.savedHandlers[i] = *handler;
        *handler = [this, own = *handler] {
            // The window's handler runs first and the flag is set afterwards, so it ends at 1 even
            // if that handler cleared it.
            if (own)
                own();
            modified = 1;
        };
    }
}

void VnSNMPRequest2Edits::RestoreHandlers(Binding &binding) {
    for (size_t i = 0; i < binding.controls.size(); ++i) {
        // A destroyed control must be skipped before the casts below, which already read the
        // object.
        if (!binding.alive[i])
            continue;
        TControl *control = binding.controls[i];
        // Bindings made by BindEdit or BindEditWithValidator have no saved handlers. They hold
        // edits only, and this branch does not index `savedHandlers`.
        if (auto *edit = As<TEdit>(control))
            constraint.RemoveConstraint(edit);
        else if (auto *combo = As<TComboBox>(control))
            combo->OnChange = binding.savedHandlers[i];
        else if (As<TRadioGroup>(control) || As<TCheckBox>(control))
            control->OnClick = binding.savedHandlers[i];
    }
}

// Removes every binding of the entry, as several may each cover a part of it, and gives the
// controls their former handlers back first.
void VnSNMPRequest2Edits::Unbind(int index) {
    for (auto at = bindings.begin(); at != bindings.end();) {
        if ((*at)->entryIndex == index) {
            RestoreHandlers(**at);
            // erase returns the position after the removed element, so the loop advances only in
            // the other branch.
            at = bindings.erase(at);
        } else {
            ++at;
        }
    }
}

void VnSNMPRequest2Edits::EnableControls(bool enabled) {
    for (const auto &binding : bindings)
        for (size_t i = 0; i < binding->controls.size(); ++i)
            if (binding->alive[i])
                binding->controls[i]->SetEnabled(enabled);
}

// The list given for a part takes precedence over the entry's own. The result is null when neither
// exists, which callers must expect for edits, labels and check boxes.
const VnOptionList *VnSNMPRequest2Edits::OptionsOf(const Binding &binding) const {
    return binding.optionOverride ? binding.optionOverride : request.varList.Item(binding.entryIndex).options;
}

// ---- list view --------------------------------------------------------------------

void VnSNMPRequest2Edits::ReleaseListView() {
    // An id of 0 means that no hook is set, so a second call does nothing. A view that is already
    // destroyed is left alone, since its hook list went with it.
    if (listView && listViewAlive_ && selectHookId_)
        listView->RemoveHook(selectHookId_);
    selectHookId_ = 0;
}

// Attaches the table to a view, or detaches it when `view` is null. The previous view loses its
// hook first, as that hook would otherwise keep calling into this binding.
void VnSNMPRequest2Edits::BindListView(TListView *view, bool enableOnSelectRows, WindowHandler windowHandler) {
    ReleaseListView();
    listView = view;
    listViewAlive_ = view;
    enableOnSelect = enableOnSelectRows ? 1 : 0;
    // Emptying the layout makes RebuildColumns work it out anew, even if the new view already has
    // enough columns.
    columnEntries_.clear();
    if (!view)
        return;
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: ReadSelectedRow takes every entry of the list from a single item.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->SetGridLines(true);
    view->SetShowColumnHeaders(true);
    // The names are mirrored: if the window's handler is to run before the binding, the hook runs
    // after that handler. The window then still finds the previous values in the list and the
    // controls; in the other order it finds those of the new row.
    selectHookId_ = view->AddSelectHook([this](TListItem *item, bool selected) { ItemSelected(item, selected); },
                                        windowHandler == WindowHandler::BeforeBinding ? ListHookOrder::AfterHandler
                                                                                      : ListHookOrder::BeforeHandler);
    RebuildColumns();
}

void VnSNMPRequest2Edits::RebuildColumns() {
    const VnSNMPVarList &list = request.varList;
    const int wanted = list.HiddenCount() + list.ShownCount();
    if (listView->ColumnCount() >= wanted && !columnEntries_.empty())
        return;
    // The layout is remembered: entries marked invalid for a write move
    // between hidden and shown, but a row keeps the columns it was built with.
    columnEntries_.clear();
    // Hidden entries come first, then the shown ones, and column k belongs to entry
    // columnEntries_[k]. With entries 0 to 3 of which 2 is hidden, the layout is 2, 0, 1, 3.
    // AppendRow and ReadSelectedRow both rely on this order.
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            columnEntries_.push_back(i);
    const size_t hidden = columnEntries_.size();
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShownColumn(i))
            columnEntries_.push_back(i);
    if (listView->ColumnCount() >= wanted)
        return; // the window laid the columns out itself, in this order
    listView->ClearColumns();
    columnWidths_.clear();
    columnTextLengths_.clear();
    const QFontMetrics metrics = listView->header()->fontMetrics();
    for (size_t k = 0; k < columnEntries_.size(); ++k) {
        const std::string &label = list.Item(columnEntries_[k]).label;
        // Hidden columns exist with width 0, since their texts are needed when a row is selected.
        // Their recorded width of -1 tells GrowColumns to leave them closed.
        const bool zero = k < hidden || std::find(keptHidden_.begin(), keptHidden_.end(), columnEntries_[k]) !=
                                            keptHidden_.end();
        const int width = zero ? 0 : metrics.horizontalAdvance(ToQ(label)) + 16;
        listView->AddColumn(label, width);
        columnWidths_.push_back(zero ? -1 : width);
    }
}

// Works before and after the columns exist: the remembered index takes effect at the next rebuild,
// the loop closes a column already laid out. The column keeps its text, so selecting a row still
// fills the entry.
void VnSNMPRequest2Edits::KeepColumnHidden(int entryIndex) {
    keptHidden_.push_back(entryIndex);
    // Both limits are needed because no widths are recorded for columns that the window laid out
    // itself.
    for (size_t k = 0; k < columnEntries_.size() && k < columnWidths_.size(); ++k) {
        if (columnEntries_[k] != entryIndex)
            continue;
        columnWidths_[k] = -1;
        if (listView && listViewAlive_)
            listView->SetColumnWidth(static_cast<int>(k), 0);
    }
}

void VnSNMPRequest2Edits::MaskColumn(int entryIndex) {
    masked_.push_back(entryIndex);
    // The list carries the mark too, so that nothing below the window (the
    // journal of writes) records the value.
    if (entryIndex >= 0 && entryIndex < request.varList.Count())
        request.varList.Item(entryIndex).secret = true;
}

bool VnSNMPRequest2Edits::IsMasked(int entryIndex) const {
    return std::find(masked_.begin(), masked_.end(), entryIndex) != masked_.end();
}

std::string VnSNMPRequest2Edits::ColumnText(int entryIndex) const {
    const VnSNMPVarEntry &entry = request.varList.Item(entryIndex);
    // An absent value stays blank instead of masked, so the operator can see whether there is one
    // without seeing what it is.
    if (IsMasked(entryIndex))
        return IsNoValue(entry.value) || entry.value.empty() ? std::string{} : std::string(kMaskedText);
    // ReadSelectedRow takes the hex form back out of this text with HexInBrackets, so the text
    // shown here must go on carrying it.
    if (entry.syntax == VN_SYNTAX_BITLIST && !IsNoValue(entry.value))
        return BitsToPortText(entry.value, true);
    return entry.value;
}

void VnSNMPRequest2Edits::AppendRow() {
    std::vector<std::string> texts;
    texts.reserve(columnEntries_.size());
    // Hidden entries are included, because the item's texts are the only copy of the row once the
    // next one overwrites the list.
    for (const int entry : columnEntries_)
        texts.push_back(ColumnText(entry));
    // Filled before it joins the view: one insertion, no per-column updates.
    auto *item = new TListItem();
    if (!texts.empty()) {
        item->SetCaption(texts.front());
        item->SetSubItems(std::vector<std::string>(texts.begin() + 1, texts.end()));
    }
    // Until FlushRows hands it over, the item belongs to this object and not to the view.
    pendingRows_.append(item);
    GrowColumns(texts);
}

// Rows join the view in batches: every insertion makes the view lay out all
// its rows again at the next pass of the event loop, which would make a
// table of thousands of rows cost the square of its size.
void VnSNMPRequest2Edits::FlushRows() {
    if (pendingRows_.isEmpty())
        return;
    // The view takes ownership of the items it receives. With the view gone they have no owner and
    // are deleted here; in both cases clearing the list afterwards drops only pointers.
    if (listView && listViewAlive_)
        listView->addTopLevelItems(pendingRows_);
    else
        qDeleteAll(pendingRows_);
    pendingRows_.clear();
}

void VnSNMPRequest2Edits::DropPendingRows() {
    qDeleteAll(pendingRows_);
    pendingRows_.clear();
}

// Widens a shown column that a new text does not fit; the cost of a row does
// not depend on how many rows came before it.
void VnSNMPRequest2Edits::GrowColumns(const std::vector<std::string> &texts) {
    // The sizes differ, for example, when the window laid out its own columns: no widths were
    // recorded then, and the window's widths stay as they are.
    if (columnWidths_.size() != texts.size())
        return;
    // Measuring text is the costly part of a row; most rows of a table are
    // no longer than the longest one seen, so only longer texts are measured.
    if (columnTextLengths_.size() != texts.size())
        columnTextLengths_.assign(texts.size(), 0);
    std::optional<QFontMetrics> metrics;
    for (size_t k = 0; k < texts.size(); ++k) {
        // Skips closed columns and texts no longer than the longest so far. After a text of 8
        // bytes, one of 5 is not measured, while one of 9 is.
        if (columnWidths_[k] < 0 || texts[k].size() <= columnTextLengths_[k])
            continue;
        columnTextLengths_[k] = texts[k].size();
        if (!metrics)
            metrics.emplace(listView->fontMetrics());
        const int needed = metrics->horizontalAdvance(ToQ(texts[k])) + 12;
        // Columns only grow. At a width of 60, a text measuring 110 needs 122 with its margin and
        // widens the column; one measuring 40 needs 52 and changes nothing.
        if (needed > columnWidths_[k]) {
            columnWidths_[k] = needed;
            listView->SetColumnWidth(static_cast<int>(k), needed);
        }
    }
}

bool VnSNMPRequest2Edits::ReadSelectedRow() {
    if (!listView || !listViewAlive_)
        return false;
    FlushRows();
    const TListItem *item = listView->Selected();
    if (!item)
        return false;
    // Follows the remembered layout and not the current hidden or shown state, as the item was
    // built with that layout.
    for (size_t k = 0; k < columnEntries_.size(); ++k) {
        VnSNMPVarEntry &entry = request.varList.Item(columnEntries_[k]);
        // The item holds only the mask text, which must not get into the list, where it could be
        // written to the switch as a value.
        if (IsMasked(columnEntries_[k])) {
            entry.value.clear();
            continue;
        }
        const std::string text = item->ColumnText(static_cast<int>(k));
        // A bit list is displayed as port text, but the list needs its hex form. Placeholders for
        // a missing value are copied unchanged.
        entry.value = entry.syntax == VN_SYNTAX_BITLIST && !IsNoValue(text) ? HexInBrackets(text) : text;
    }
    return true;
}

void VnSNMPRequest2Edits::ItemSelected(TListItem *item, bool selected) {
    if (savedSelectHandler) {
        // Called through a copy, so that the handler may replace or clear `savedSelectHandler`
        // while it is running.
        const auto own = savedSelectHandler;
        own(item, selected);
    }
    // Deselecting leaves the list and the controls as they are; only the window's handler above
    // hears of it.
    if (!selected || !item)
        return;
    try {
        if (enableOnSelect)
            EnableControls(true);
        // The row has to be in the list before the controls are filled, because ShowValues reads
        // nothing but the list.
        ReadSelectedRow();
        ShowValues();
        // Cleared last, because filling the controls may fire the wrapped handlers, and showing a
        // row is no change by the operator.
        modified = 0;
    } catch (const std::exception &e) {
        // Raised inside the view's own event: reported, never passed on.
        if (HasStatusTarget())
            ShowStatus(e.what());
        else
            ShowMessage(e.what());
    }
}

// ---- hooks ------------------------------------------------------------------------

void VnSNMPRequest2Edits::BeforeGet() {
    // Rows of an earlier read that did not reach the view must not turn up among the new ones.
    DropPendingRows();
    if (listView && listViewAlive_) {
        RebuildColumns();
        listView->ClearItems();
    }
    // With 0 as the last time, the first row already exceeds the interval and appears at once
    // instead of waiting for a batch.
    lastRepaintMs_ = 0;
    if (onBeforeGet)
        onBeforeGet(*this);
}

void VnSNMPRequest2Edits::RowReceived() {
    // Without a view, what was read goes straight to the bound controls. With one, it gets there
    // only when the operator selects a row.
    if (!listView || !listViewAlive_) {
        ShowValues();
        return;
    }
    AppendRow();
    // The table grows visibly and Stop stays pressable, without a layout
    // pass of the whole view after every row.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Rows that arrive within the interval stay pending; AfterGet flushes the last batch.
    if (now - lastRepaintMs_ >= kRepaintIntervalMs) {
        lastRepaintMs_ = now;
        FlushRows();
        // A blocking read keeps the event loop from running, so messages are processed here. In
        // asynchronous mode control returns to the event loop between answers anyway.
        if (!asyncMode)
            ProcessMessages(); // may destroy this binding's window: nothing after it
    }
}

// Rebuilds the list for a write: every value is saved and cleared, the selected row is filled in,
// then the input of the controls goes on top. Without a selected row the entries start empty, so
// one that is not bound to a control stays without a value.
void VnSNMPRequest2Edits::CollectValues() {
    VnSNMPVarList &list = request.varList;
    valuesBeforeCollect_.assign(static_cast<size_t>(list.Count()), {});
    for (int i = 0; i < list.Count(); ++i) {
        // Saved because a port list must be written at the size it was read with, which
        // CollectFromControls could not tell once the value is cleared.
        valuesBeforeCollect_[static_cast<size_t>(i)] = list.Item(i).value;
        list.Item(i).value.clear();
    }
    ReadSelectedRow();
    CollectFromControls();
}

void VnSNMPRequest2Edits::AfterGet() {
    // Adds the rows still pending since the last repaint, before the window's own closure looks at
    // the table.
    FlushRows();
    modified = 0;
    // BeforeGet emptied the view, so no row is selected yet. The controls stay disabled until
    // ItemSelected enables them for a row.
    if (listView && listViewAlive_ && request.varList.itemType == MVT_FMV && enableOnSelect)
        EnableControls(false);
    if (onAfterGet)
        onAfterGet(*this);
}

// ---- showing values -----------------------------------------------------------------

void VnSNMPRequest2Edits::ShowValues(int entry) {
    // A negative `entry` shows all bindings, any other value only those of that entry.
    const VnSNMPVarList &list = request.varList;
    for (const auto &binding : bindings) {
        if (entry >= 0 && binding->entryIndex != entry)
            continue;
        // Entries marked invalid are passed over, and their controls keep what they showed before.
        if (list.Item(binding->entryIndex).access & VN_ACCESS_INVALID)
            continue;
        ShowBinding(*binding);
    }
}

namespace {

void SetEditText(VnEditConstraint &constraint, TEdit *edit, const std::string &text) {
    edit->SetText(text);
    // A value read from the switch is what a refused input falls back to.
    constraint.RememberText(edit);
}

// Several edits showing one value, one part each.
void ShowMultiEdit(VnEditConstraint &constraint, int syntax, const std::string &text, const std::vector<TEdit *> &edits) {
    // Leaves all edits untouched when there is no value; a single edit, handled in ShowBinding,
    // shows the placeholder text instead.
    if (IsNoValue(text))
        return;
    std::vector<std::string> parts;
    switch (syntax) {
    case VN_SYNTAX_BITSTR:
    case VN_SYNTAX_OCTETSTR:
    case VN_SYNTAX_OPAQUE:
    case VN_SYNTAX_MACADDRESS:
    case VN_SYNTAX_IPV6ADDRESS: {
        const std::string bytes = ValueTextToImage(syntax, text);
        const size_t fixed = FixedPartSize(syntax);
        // A syntax of fixed size needs that many edits, the others one for each byte present: the
        // bytes 0A 1B 2C need three. The check comes before any edit changes.
        RequireControls(edits.size(), fixed ? fixed : bytes.size());
        for (const char byte : bytes)
            parts.push_back(HexByte(static_cast<uint8_t>(byte)));
        break;
    }
    case VN_SYNTAX_OBJECTID: {
        VnNumList<uint32_t> ids('.');
        ids.Parse(text);
        RequireControls(edits.size(), static_cast<size_t>(ids.Count()));
        for (int i = 0; i < ids.Count(); ++i)
            parts.push_back(std::to_string(ids.Get(i)));
        break;
    }
    case VN_SYNTAX_IPADDRESS:
    case VN_SYNTAX_NSAPADDR: {
        RequireControls(edits.size(), 4);
        for (const char byte : ValueTextToImage(syntax, text))
            parts.push_back(std::to_string(static_cast<uint8_t>(byte)));
        break;
    }
    case VN_SYNTAX_TIMETICKS: {
        RequireControls(edits.size(), 5);
        const auto ticks = TextToTimeTicks(text);
        if (!ticks)
            RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
        const uint64_t t = *ticks;
        // Ticks are hundredths of a second: 360000 make an hour, 6000 a minute and 100 a second.
        // 754321 ticks become 0 days, 2 hours, 5 minutes, 43 seconds and 21 hundredths.
        parts = {std::to_string(t / kTicksPerDay), std::to_string(t / 360000 % 24), std::to_string(t / 6000 % 60),
                 std::to_string(t / 100 % 60), std::to_string(t % 100)};
        break;
    }
    case VN_SYNTAX_DATETIME: {
        RequireControls(edits.size(), 10);
        const auto time = VnDateTime::FromTextChecked(text);
        if (!time)
            RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
        // The direction is shown as the character itself, which is what
        // collecting reads back from the eighth edit.
        parts = {std::to_string(time->year),        std::to_string(time->month),
                 std::to_string(time->day),         std::to_string(time->hour),
                 std::to_string(time->minutes),     std::to_string(time->seconds),
                 std::to_string(time->deciSeconds), std::string(1, time->direction),
                 std::to_string(time->utcHours),    std::to_string(time->utcMinutes)};
        break;
    }
    case VN_SYNTAX_BCDATETIME: {
        RequireControls(edits.size(), 7);
        const Calendar c = ReadCalendar(text);
        // The text has no fraction of a second, so the seventh edit shows a fixed 0, and
        // CollectMultiEdit does not read it back.
        parts = {std::to_string(c.year), std::to_string(c.month),   std::to_string(c.day), std::to_string(c.hour),
                 std::to_string(c.minutes), std::to_string(c.seconds), "0"};
        break;
    }
    case VN_SYNTAX_INETADDRESS: {
        const std::string bytes = ValueTextToImage(syntax, text);
        // The number of edits selects the notation: 16 or more show hex bytes, fewer show the
        // first four bytes in decimal. CollectMultiEdit uses the same limit, and the two must
        // agree or hex digits would be read as decimal numbers.
        if (edits.size() > 15) {
            for (const char byte : bytes)
                parts.push_back(HexByte(static_cast<uint8_t>(byte)));
        } else {
            RequireControls(edits.size(), 4);
            for (size_t i = 0; i < 4 && i < bytes.size(); ++i)
                parts.push_back(std::to_string(static_cast<uint8_t>(bytes[i])));
        }
        RequireControls(edits.size(), parts.size());
        break;
    }
    default:
        parts = {text};
        break;
    }
    // Edits without a part are emptied, so that nothing of a longer value shown earlier stays
    // behind.
    for (size_t i = 0; i < edits.size(); ++i)
        SetEditText(constraint, edits[i], i < parts.size() ? parts[i] : std::string());
}

// The inverse of ShowMultiEdit: the value text of several edits.
std::string CollectMultiEdit(int syntax, const std::vector<TEdit *> &edits) {
    switch (syntax) {
    case VN_SYNTAX_BITSTR:
    case VN_SYNTAX_OCTETSTR:
    case VN_SYNTAX_OPAQUE:
    case VN_SYNTAX_MACADDRESS:
    case VN_SYNTAX_IPV6ADDRESS:
        // Sets a minimum only for syntaxes of fixed size. For the others the number of edits
        // decides the length: "A", "" and "1F" give the three bytes 0A001F.
        RequireControls(edits.size(), FixedPartSize(syntax));
        return JoinHexEdits(edits);
    case VN_SYNTAX_OBJECTID:
        return JoinDecimalEdits(edits, edits.size(), UINT32_MAX);
    case VN_SYNTAX_IPADDRESS:
    case VN_SYNTAX_NSAPADDR:
        RequireControls(edits.size(), 4);
        return JoinDecimalEdits(edits, 4, 255);
    case VN_SYNTAX_TIMETICKS: {
        RequireControls(edits.size(), 5);
        // Undoes the division in ShowMultiEdit: 0, 2, 5, 43 and 21 give 720000 + 30000 + 4300 + 21
        // = 754321. The fields are weighted, not held to clock ranges, so 90 in the minutes edit
        // adds 540000 ticks, an hour and a half.
        const uint64_t ticks = EditNumber(edits[0]->Text(), UINT32_MAX) * kTicksPerDay +
                               EditNumber(edits[1]->Text(), UINT32_MAX) * 360000 +
                               EditNumber(edits[2]->Text(), UINT32_MAX) * 6000 +
                               EditNumber(edits[3]->Text(), UINT32_MAX) * 100 + EditNumber(edits[4]->Text(), UINT32_MAX);
        return TimeTicksToText(ticks);
    }
    case VN_SYNTAX_DATETIME: {
        RequireControls(edits.size(), 10);
        const auto n = [&](int i, uint64_t max) { return EditNumber(edits[static_cast<size_t>(i)]->Text(), max); };
        const std::string direction = edits[7]->Text();
        char text[64];
        // The limits only keep each number within the width of its field; whether it is a real
        // date is decided by FromTextChecked below. An empty direction counts as "+", and of a
        // longer one only the first character is used. At its longest the text has 38 characters
        // and fits the buffer.
        std::snprintf(text, sizeof text, "%u-%u-%u,%u:%u:%u.%u,%c%u:%u", unsigned(n(0, 65535)), unsigned(n(1, 255)),
                      unsigned(n(2, 255)), unsigned(n(3, 255)), unsigned(n(4, 255)), unsigned(n(5, 255)),
                      unsigned(n(6, 255)), direction.empty() ? '+' : direction[0], unsigned(n(8, 255)),
                      unsigned(n(9, 255)));
        const auto time = VnDateTime::FromTextChecked(text);
        if (!time)
            RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
        return time->Format();
    }
    case VN_SYNTAX_BCDATETIME: {
        RequireControls(edits.size(), 7);
        // The limit keeps every field to four digits, so the longest text has 29 characters and
        // fits the buffer below.
        const auto n = [&](int i) { return unsigned(EditNumber(edits[static_cast<size_t>(i)]->Text(), 9999)); };
        char text[40];
        std::snprintf(text, sizeof text, "%04u/%02u/%02u %02u:%02u:%02u", n(0), n(1), n(2), n(3), n(4), n(5));
        return text;
    }
    case VN_SYNTAX_INETADDRESS:
        if (edits.size() > 15)
            return JoinHexEdits(edits);
        RequireControls(edits.size(), 4);
        return JoinDecimalEdits(edits, 4, 255);
    default:
        return edits.front()->Text();
    }
}

} // namespace

void VnSNMPRequest2Edits::ShowBinding(const Binding &binding) {
    const VnSNMPVarEntry &entry = request.varList.Item(binding.entryIndex);
    const VnOptionList *options = OptionsOf(binding);
    const int syntax = binding.partSyntax;
    // With an option list, the entry holds the label and not the value; the conversions below need
    // the value.
    std::string text = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
    // A part is cut out of the byte image of the whole value and turned into text of its own
    // syntax, so a part at offset 4 starts with the fifth byte. A binding to the whole value skips
    // this and shows the text unconverted.
    if (binding.byteOffset != 0 || syntax != entry.syntax) {
        const std::string image = ValueTextToImage(entry.syntax, text);
        text = ImageToValueText(syntax, CutImagePart(syntax, image, static_cast<size_t>(binding.byteOffset)));
    }
    const std::string shown = options ? options->ValueToLabel(text) : text;

    // The first control decides how the whole binding is shown; CollectBindingText makes the same
    // choice.
    TControl *first = binding.controls.front();
    if (auto *label = As<TLabel>(first)) {
        label->SetCaption(shown);
    } else if (As<TCheckBox>(first)) {
        std::vector<bool> states;
        if (binding.hasBitNumbers) {
            const std::string image = ValueTextToImage(syntax, text);
            for (const int bit : binding.bitNumbers)
                states.push_back(ImageBit(image, bit));
        } else if (options) {
            // The option at index 0 means unchecked and a later one checked. CollectBindingText
            // relies on this when it returns the label of option 1 or 0.
            states.push_back(FindOption(*options, shown) > 0);
        } else if (IsBooleanSyntax(syntax)) {
            states.push_back(shown == "true");
        } else {
            RaiseLibraryError(VN_MSG_BAD_ASSOC_SYNTAX);
        }
        // Only bindings with bit numbers yield more than one state, and BindCheckBoxes puts
        // nothing but check boxes into them. In the other cases only the first control is set,
        // which is known to be a check box, so the cast below needs no test.
        for (size_t i = 0; i < states.size() && i < binding.controls.size(); ++i) {
            auto *box = As<TCheckBox>(binding.controls[i]);
            const bool wasEnabled = box->Enabled();
            box->SetEnabled(true);
            box->SetChecked(states[i]);
            box->SetEnabled(wasEnabled);
        }
    } else if (auto *combo = As<TComboBox>(first)) {
        const int index = SelectInComboBox(*options, *combo, shown);
        if (binding.controls.size() > 1) {
            std::string rest = shown;
            // The second control gets what follows the chosen item: for the item "1.3.6" and the
            // text "1.3.6.4.1" that is ".4.1". If no item fits, it gets the whole text.
            if (index >= 0) {
                const std::string item = combo->Items()[index];
                rest = shown.compare(0, item.size(), item) == 0 ? shown.substr(item.size()) : shown;
            }
            // The dot that joins the two halves is not displayed, so ".4.1" becomes "4.1";
            // CollectBindingText puts it back.
            if (syntax == VN_SYNTAX_OBJECTID && !rest.empty() && rest.front() == '.')
                rest.erase(0, 1);
            if (auto *edit = As<TEdit>(binding.controls[1]))
                SetEditText(constraint, edit, rest);
            else if (auto *label = As<TLabel>(binding.controls[1]))
                label->SetCaption(rest);
        }
    } else if (auto *radio = As<TRadioGroup>(first)) {
        SelectInRadioGroup(*options, *radio, shown);
    } else if (As<TEdit>(first)) {
        const std::vector<TEdit *> edits = EditsOf(binding.controls);
        if (edits.size() == 1)
            SetEditText(constraint, edits.front(),
                        syntax == VN_SYNTAX_BITLIST && !IsNoValue(text) ? BitsToPortText(text, false) : shown);
        else
            ShowMultiEdit(constraint, syntax, options ? shown : text, edits);
    } else {
        RaiseLibraryError(VN_MSG_BAD_CONTROL_TYPE);
    }
}

// ---- collecting values ----------------------------------------------------------------

std::string VnSNMPRequest2Edits::CollectBindingText(const Binding &binding, const std::string &previousValue) {
    // Returns what the controls hold as text, still as a label where options exist; the caller
    // converts it. `previousValue` matters only for a port list in a single edit.
    const VnOptionList *options = OptionsOf(binding);
    const int syntax = binding.partSyntax;
    TControl *first = binding.controls.front();
    if (auto *label = As<TLabel>(first))
        return label->Caption();
    if (auto *box = As<TCheckBox>(first)) {
        if (options) {
            // A check box needs a label for both states, at index 0 for unchecked and 1 for
            // checked.
            if (options->Count() < 2)
                RaiseLibraryError(VN_MSG_NO_OPTION_LIST);
            return options->Item(box->Checked() ? 1 : 0).label;
        }
        if (!IsBooleanSyntax(syntax))
            RaiseLibraryError(VN_MSG_BAD_ASSOC_SYNTAX);
        return box->Checked() ? "true" : "false";
    }
    if (auto *combo = As<TComboBox>(first)) {
        // No choice gives an empty text, from which the caller may conclude that there was no
        // input.
        std::string text = combo->ItemIndex() >= 0 ? combo->Items()[combo->ItemIndex()] : std::string();
        if (binding.controls.size() > 1) {
            TControl *second = binding.controls[1];
            const std::string rest = As<TEdit>(second)  ? As<TEdit>(second)->Text()
                                     : As<TLabel>(second) ? As<TLabel>(second)->Caption()
                                                          : std::string();
            text += (syntax == VN_SYNTAX_OBJECTID ? "." : "") + rest;
        }
        return text;
    }
    if (auto *radio = As<TRadioGroup>(first))
        return radio->ItemIndex() >= 0 ? radio->Items()[radio->ItemIndex()] : std::string();
    if (As<TEdit>(first)) {
        const std::vector<TEdit *> edits = EditsOf(binding.controls);
        if (edits.size() > 1)
            return CollectMultiEdit(syntax, edits);
        const std::string text = edits.front()->Text();
        if (IsMacText(constraint, edits.front(), syntax))
            return MacTextToSend(text);
        if (syntax != VN_SYNTAX_BITLIST)
            return text;
        // A port list is written at the size of the value last read.
        const int digits = static_cast<int>(CompactHexText(previousValue).size());
        std::string hex;
        // The length comes from the earlier value because the typed ports do not tell it: 8 hex
        // digits leave room for 32 bits. Without an earlier value the size is unknown, and the
        // input is refused.
        if (digits == 0 || IsNoValue(previousValue) || !PortTextToBits(text, digits, hex))
            RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
        return hex;
    }
    RaiseLibraryError(VN_MSG_BAD_CONTROL_TYPE);
}

void VnSNMPRequest2Edits::CollectFromControls(int entry) {
    VnSNMPVarList &list = request.varList;
    for (int i = 0; i < list.Count(); ++i) {
        // Entries that cannot be set, and below those without a binding, keep what the list
        // already holds, such as the text of the selected row.
        if ((entry >= 0 && i != entry) || !list.IsSettable(i))
            continue;
        VnSNMPVarEntry &item = list.Item(i);
        const bool bound = std::any_of(bindings.begin(), bindings.end(),
                                       [i](const auto &b) { return b->entryIndex == i; });
        if (!bound)
            continue;
        const std::string current = item.options ? item.options->LabelToValue(item.value) : item.value;
        // CollectValues may have cleared the value, in which case the saved copy serves. The size
        // test covers a call made before anything was saved.
        const std::string previous =
            !current.empty() || static_cast<size_t>(i) >= valuesBeforeCollect_.size()
                ? current
                : valuesBeforeCollect_[static_cast<size_t>(i)];
        std::string image;
        // The image starts with the bytes of the current value, and each binding then replaces its
        // part. A display string starts empty and is built from its controls alone.
        if (item.syntax != VN_SYNTAX_DISPLAYSTR) {
            // What no binding covers keeps its value; a value that has none
            // (cleared, or never read) starts from no bytes.
            try {
                image = ValueTextToImage(item.syntax, current);
            } catch (const VnSNMPException &) {
                image.clear();
            }
        }
        bool noInput = false;
        for (const auto &binding : bindings) {
            if (binding->entryIndex != i)
                continue;
            const auto offset = static_cast<size_t>(binding->byteOffset);
            // Check boxes supply bits and not text, so they bypass CollectBindingText. The bits
            // are gathered in an image of their own and pasted at the binding's offset, so bit
            // numbers count from that offset, as they do when shown.
            if (binding->hasBitNumbers) {
                std::string bits;
                for (size_t k = 0; k < binding->bitNumbers.size(); ++k)
                    SetImageBit(bits, binding->bitNumbers[k], As<TCheckBox>(binding->controls[k])->Checked());
                PasteImagePart(image, offset, bits);
                continue;
            }
            std::string text = CollectBindingText(*binding, previous);
            // A label has to become its value first, as the conversion to bytes works on the
            // value's text in the syntax of this part.
            if (const VnOptionList *options = OptionsOf(*binding))
                text = options->LabelToValue(text);
            std::string part;
            try {
                part = ValueTextToImage(binding->partSyntax, text);
            } catch (const VnSNMPException &) {
                // An input that holds nothing (an empty number edit, a combo
                // box without a choice) leaves the entry without a value, as
                // collecting for a write starts: whether that row may be
                // written is the window's decision ("Some items are empty."),
                // and a row left out of the write must not stop the others.
                if (!text.empty())
                    throw;
                // One part without input leaves the whole entry without a value, as a partly
                // filled one could not be told from a complete one. The remaining bindings of the
                // entry are therefore not read.
                noInput = true;
                break;
            }
            // A part of variable size is the rest of the value.
            if (FixedPartSize(binding->partSyntax) == 0 && image.size() > offset)
                image.resize(offset);
            // Cutting first matters when the new part is shorter: with 6 bytes and a variable part
            // at offset 2, one new byte gives 3 bytes in all, and none of the old bytes stays
            // behind it.
            PasteImagePart(image, offset, part);
        }
        if (noInput) {
            item.value.clear();
            continue;
        }
        const std::string value = ImageToValueText(item.syntax, image);
        // Stored as a label again where options exist, the form that ShowBinding and the next
        // collection expect in the list.
        item.value = item.options ? item.options->ValueToLabel(value) : value;
    }
}
