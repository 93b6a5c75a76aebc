#include "features/multicast/MulticastWindowSupport.h"

#include "VnNML/VnSNMPRequest2Controls.h"
#include "configwin/TypedAddressChecks.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

bool StartWalk(VnSNMPRequest2Controls &binding) {
    // A stopped walk still has its last step in flight; the next one starts
    // over an empty list only once that step has come back.
    if (binding.busy && !binding.request.active)
        binding.WaitUntilIdle(VnSNMPRequest2Controls::kDestroyWaitMs);
    if (binding.busy)
        return false;
    binding.request.active = 1;
    return binding.Refresh();
}

void ShowInStatusBar(TStatusBar *bar, const std::string &message) {
    if (bar && bar->Panel(0))
        bar->Panel(0)->SetText(message);
}

bool RefuseInput(TEdit *edit, const std::string &message) {
    if (!message.empty())
        MessageBox(message);
    if (edit->Enabled())
        edit->SetFocus();
    return false;
}

bool CheckTypedAddress(TEdit *edit, const std::string &emptyMessage) {
    if (edit->Text().empty())
        return RefuseInput(edit, emptyMessage);
    if (!IsDottedIPv4(edit->Text(), "Please input a valid ip", "Please input a valid IP"))
        return RefuseInput(edit);
    return true;
}
