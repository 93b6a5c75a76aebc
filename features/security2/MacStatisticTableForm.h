#pragma once
// MAC-based 802.1X: the EAPOL frames counted per host.

#include "features/security2/MacCounterTableForm.h"

class TMacStatisticTableForm : public TMacCounterTableForm {
public:
    explicit TMacStatisticTableForm(TForm *owner = nullptr);
};
