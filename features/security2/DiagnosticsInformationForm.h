#pragma once
// MAC-based 802.1X: the authenticator's state machine counters per host.

#include "features/security2/MacCounterTableForm.h"

class TDiagnosticsInformationForm : public TMacCounterTableForm {
public:
    explicit TDiagnosticsInformationForm(TForm *owner = nullptr);
};
