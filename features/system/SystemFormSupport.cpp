/*
 * Holds a control character test, a guarded focus change and transfer status wording, independent
 * of each other.
 */
#include "features/system/SystemFormSupport.h"

#include "platform/Control.h"
#include "platform/ListView.h"

bool IsPlainText(const std::string &text) {
    // Read as unsigned, bytes from 0x80 up pass; as negative signed chars they would fail.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

void FocusWhenEnabled(TControl *control) {
    if (control && control->Enabled() && control->CanFocus())
        control->SetFocus();
}

std::string TransferRunningText(const std::string &slot) {
    return "File slot " + slot + ": the transfer runs...";
}

std::string TransferEndedText(const std::string &slot, const std::string &result) {
    return "File slot " + slot + ": the transfer has ended: " + (result.empty() ? "no report" : result);
}
