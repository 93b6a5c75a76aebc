#pragma once
// The route dialog of the IPv6 static route window: destination and prefix
// length (fixed to the default route), interface name, next hop and metric.
// Each time it is shown it starts as a new default route; "Set" hands the
// work back to the route window.

#include "platform/Form.h"

#include <functional>

class TButton;
class TComboBox;
class TEdit;

class TIpv6StaticRouteEditForm : public TForm {
public:
    explicit TIpv6StaticRouteEditForm(TForm *owner);

    TEdit *edtDst;
    TEdit *edtPrefix;
    TEdit *edtInterface;
    TEdit *edtNextHop;
    TEdit *edtMetric;
    TEdit *edtProtocol; // hidden
    TComboBox *cbxStatus;
    TButton *btnSet;
    TButton *btnClose;

    // "Set" was pressed.
    std::function<void()> OnSet;

    // Starts a new default route: the status createAndGo, destination all
    // zeros and prefix 0 (both fixed), the other fields empty.
    void PrepareDefaultRoute();
};
