#pragma once
// The tick-box and value-control pairs of the rule windows: every optional
// field of a rule is a check box beside an edit or combo box, and only the
// ticked fields go out. The pairs are kept here in list order with the entry
// of the variable list they stand for, so a window asks one object which
// entries to withhold, which ticked field is still empty, and ticks, clears
// or empties them all alike.

#include <string>
#include <vector>

class TCheckBox;
class TControl;

struct TickedValue {
    int entry = -1;            // the variable-list entry the pair writes
    TCheckBox *box = nullptr;  // null: the entry is always sent
    TControl *value = nullptr; // the edit or combo box holding the value
};

class TickedValues {
public:
    void Add(int entry, TCheckBox *box, TControl *value);

    const std::vector<TickedValue> &Pairs() const { return pairs_; }
    // The pair of an entry; null when the window has none.
    const TickedValue *Find(int entry) const;

    // Ticked and enabled: an entry whose box is greyed out does not count,
    // whatever it shows. Entries without a box always count as ticked.
    bool IsTicked(int entry) const;
    // Entries whose box is not both ticked and enabled: what a write withholds.
    std::vector<int> Unticked() const;
    // The first pair, in list order, that is ticked but whose value is empty
    // (an edit without text, a combo box without a selection); null if none.
    const TickedValue *FirstTickedEmpty() const;

    // "Check All" and "Clear Checks": only boxes that are enabled change.
    void TickAll();
    void ClearTicks();
    // Empties the edits and clears the combo boxes' selection.
    void ClearValues();

    std::vector<TControl *> Boxes() const;
    std::vector<TControl *> Values() const;

private:
    std::vector<TickedValue> pairs_;
};

// True when `value` holds nothing to send: an edit or memo without text, a
// combo box with no selection (or, typed into, no text).
bool IsEmptyValue(const TControl &value);
