/*
 * Gives the layer-2 port windows stateless helpers for port numbers, list rows and status text. A
 * table's global port number is split into unit and port texts for the edits, and the edits' texts
 * come back through NumberOrMinusOne before GlobalPort joins them again.
 */
#include "features/l2/L2PortSupport.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnConstraintRules.h"
#include "configwin/FeatureWrite.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <charconv>

namespace {
constexpr const char *kModel = "KXT-5110";
constexpr char kBackspace = '\b';
} // namespace

std::vector<UnitInformation> SingleUnitInformation() { return {{1, PortCountOfModel(kModel), kModel}}; }

const UnitInformation *FindUnit(const std::vector<UnitInformation> &units, int unit) {
    for (const UnitInformation &entry : units)
        if (entry.unit == unit)
            return &entry;
    return nullptr;
}

// An exact multiple of 64 is the last port of its unit, not port 0 of the next: 65 gives unit 2,
// port 1, while 128 gives unit 2, port 64.
UnitAndPort SplitGlobalPort(long globalPort) {
    if (globalPort % kPortsPerUnit != 0)
        return {std::to_string(globalPort / kPortsPerUnit + 1), std::to_string(globalPort % kPortsPerUnit)};
    return {std::to_string(globalPort / kPortsPerUnit), globalPort != 0 ? std::to_string(kPortsPerUnit) : "0"};
}

// The parse must use up the text, so "12a" and " 5" give -1. A minus sign is accepted, so callers
// still check the range.
long NumberOrMinusOne(const std::string &text) {
    long value = 0;
    const char *end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end)
        return -1;
    return value;
}

void AcceptDigitsOnly(TEdit *edit) {
    edit->OnKeyPress = [](char &key) {
        if ((key >= '0' && key <= '9') || key == kBackspace)
            return;
        key = 0;
        Beep(VN_REJECT_BEEP_HZ, VN_REJECT_BEEP_MS);
    };
}

// Column k shows the entry stored at position k of ColumnEntries, so the column is searched for,
// not assumed equal to the entry number.
std::string EntryTextOfRow(const VnSNMPRequest2Edits &binding, const TListItem *row, int entry) {
    if (!row)
        return {};
    const auto &columns = binding.ColumnEntries();
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == entry)
            return row->ColumnText(static_cast<int>(k));
    return {};
}

// Compares displayed texts, so the caller must format a number as the list does.
bool AnyRowShows(const VnSNMPRequest2Edits &binding, const TListView *view, int entry, const std::string &text) {
    for (int i = 0; i < view->ItemCount(); ++i)
        if (EntryTextOfRow(binding, view->Item(i), entry) == text)
            return true;
    return false;
}

// The result is read after RunReportingErrors, so it reflects the busy flag even if the refresh
// failed.
bool ReadAgainAfterWrite(VnSNMPRequest2Controls &binding, bool written) {
    RunReportingErrors(binding, [&] {
        binding.request.active = 1;
        RefreshAfterWrite(binding, written);
    });
    return binding.busy != 0;
}

TButton *AddButton(TWinControl *parent, const std::string &name, const std::string &caption, int left, int top,
                   std::function<void()> onClick) {
    auto *button = new TButton(parent, name);
    button->SetCaption(caption);
    button->SetBounds(left, top, 75, 25);
    button->OnClick = std::move(onClick);
    return button;
}

void ShowStatusText(TStatusBar *bar, const std::string &text) {
    if (bar && bar->Panel(0))
        bar->Panel(0)->SetText(text);
}
