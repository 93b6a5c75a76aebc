#pragma once
// The read-only window the two MAC-based 802.1X counter tables share: one
// row per authenticating host, keyed by its MAC address and port, and a
// "Refresh" button. The walk blocks until it ends.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TListView;
class TStatusBar;

struct MacCounterTableSpec {
    const VnSNMPVarDesc *table = nullptr;
    const char *formName = "";
    const char *designCaption = "";
    int width = 0;
    int height = 0;
};

class TMacCounterTableForm : public TForm {
public:
    TMacCounterTableForm(TForm *owner, const MacCounterTableSpec &spec);
    ~TMacCounterTableForm() override;

    TListView *ListView1;
    TButton *Button1;
    TStatusBar *StatusBar1;

private:
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};

// The keys every counter table starts with: the host's MAC address (six
// octets of the row index) and its port.
#define MAC_COUNTER_KEYS                                                                                      \
    {" ", "PAE MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},                                      \
        {" ", "PAE Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS}
