/*
 * Keeps a list of box and value pairs and answers questions about it by scanning in the order of
 * the Add calls. Whether a pair counts as ticked is decided in one helper, which the queries
 * share, so they agree on greyed-out and missing boxes. The controls are read afresh on every
 * call; no tick state is stored here.
 */
#include "configwin/TickedValues.h"

#include "platform/StdControls.h"

namespace {

bool BoxTicked(const TickedValue &pair) {
    return !pair.box || (pair.box->Checked() && pair.box->Enabled());
}

} // namespace

bool IsEmptyValue(const TControl &value) {
    if (const auto *combo = dynamic_cast<const TComboBox *>(&value))
        return combo->Style() == csDropDownList ? combo->ItemIndex() < 0 : combo->Text().empty();
    if (const auto *edit = dynamic_cast<const TEdit *>(&value))
        return edit->Text().empty();
    if (const auto *memo = dynamic_cast<const TMemo *>(&value))
        return memo->Text().empty();
    return false;
}

void TickedValues::Add(int entry, TCheckBox *box, TControl *value) { pairs_.push_back({entry, box, value}); }

const TickedValue *TickedValues::Find(int entry) const {
    // If an entry was added twice, the first pair wins.
    for (const TickedValue &pair : pairs_)
        if (pair.entry == entry)
            return &pair;
    return nullptr;
}

bool TickedValues::IsTicked(int entry) const {
    const TickedValue *pair = Find(entry);
    return pair && BoxTicked(*pair);
}

std::vector<int> TickedValues::Unticked() const {
    std::vector<int> entries;
    for (const TickedValue &pair : pairs_)
        if (!BoxTicked(pair))
            entries.push_back(pair.entry);
    return entries;
}

const TickedValue *TickedValues::FirstTickedEmpty() const {
    // A pair without a box counts as ticked elsewhere but is skipped here, so its empty value is
    // not reported.
    for (const TickedValue &pair : pairs_)
        if (pair.box && BoxTicked(pair) && pair.value && IsEmptyValue(*pair.value))
            return &pair;
    return nullptr;
}

void TickedValues::TickAll() {
    for (const TickedValue &pair : pairs_)
        if (pair.box && pair.box->Enabled())
            pair.box->SetChecked(true);
}

void TickedValues::ClearTicks() {
    for (const TickedValue &pair : pairs_)
        if (pair.box && pair.box->Enabled())
            pair.box->SetChecked(false);
}

void TickedValues::ClearValues() {
    for (const TickedValue &pair : pairs_) {
        // A null value fails both casts and is passed over.
        if (auto *combo = dynamic_cast<TComboBox *>(pair.value))
            combo->SetItemIndex(-1);
        else if (auto *edit = dynamic_cast<TEdit *>(pair.value))
            edit->Clear();
    }
}

std::vector<TControl *> TickedValues::Boxes() const {
    std::vector<TControl *> boxes;
    // Pairs without a box contribute a null pointer, which keeps the positions in step with
    // Pairs() and Values(); callers must expect it.
    for (const TickedValue &pair : pairs_)
        boxes.push_back(pair.box);
    return boxes;
}

std::vector<TControl *> TickedValues::Values() const {
    std::vector<TControl *> values;
    for (const TickedValue &pair : pairs_)
        values.push_back(pair.value);
    return values;
}
