/*
 * Helpers shared by the security windows: checks on typed addresses and file names, the look of
 * unusable inputs, and a write followed by a new read. The check functions that take an edit tell
 * the user what is wrong and return false, so a caller only has to stop.
 */
#include "features/security/SecurityWindowSupport.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {
const VnOptionPair kAuthProtocolPairs[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {0, nullptr}};
} // namespace

// The extern declaration in the header gives this const object external linkage; without it, it
// would be private to this source.
const VnOptionList kAuthProtocolOptions(kAuthProtocolPairs);

void SetInputUsable(TEdit *edit, bool usable) {
    // The text is dropped, not kept: an edit made usable again starts empty.
    if (!usable)
        edit->SetText({});
    edit->SetEnabled(usable);
    edit->SetColor(usable ? clWindow : kGreyedColor);
}

bool CheckIpEdit(TEdit *edit) {
    if (IsDottedIPv4(edit->Text(), kValidIpMessage, kValidIpMessage))
        return true;
    if (edit->Enabled())
        edit->SetFocus();
    return false;
}

bool IsPlainFileName(const std::string &name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    // unsigned char matters: where plain char is signed, bytes from 0x80 up would be negative and
    // fail the test for control characters. "boot.cfg" passes; "cfg/boot" and "c:boot" do not.
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

bool CheckFileNameEdit(TEdit *edit, const std::string &message) {
    if (IsPlainFileName(edit->Text()))
        return true;
    MessageBox(message);
    if (edit->Enabled())
        edit->SetFocus();
    return false;
}

std::string RowText(const VnSNMPRequest2Edits &binding, const TListItem *row, int entryIndex) {
    if (!row)
        return {};
    const auto &columns = binding.ColumnEntries();
    // A column's place in the row is its place in ColumnEntries, which can differ from the entry
    // index.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == entryIndex)
            return row->ColumnText(static_cast<int>(k));
    return {};
}

bool WriteThenRefresh(VnSNMPRequest2Edits &binding, const std::vector<int> &withheld) {
    bool written = false;
    RunReportingErrors(binding, [&] {
        FeatureWrite write(binding);
        for (const int entry : withheld)
            write.Withhold({entry});
        written = write.Send();
    });
    // Runs in a call of its own, so the table is also read again after a refused write.
    RunReportingErrors(binding, [&] { RefreshAfterWrite(binding, written); });
    return written;
}

TStatusBar *AddNamedStatusBar(TWinControl *form, const std::string &name, int width) {
    auto *bar = new TStatusBar(form, name);
    bar->AddPanel(width);
    return bar;
}
