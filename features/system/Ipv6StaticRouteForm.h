#pragma once
// "IPv6 Static Route Table": the switch's IPv6 static routes. A default
// route is added through the dialog TIpv6StaticRouteEditForm; routes are
// removed by selecting them.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TIpv6StaticRouteEditForm;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kNextHopMissingMessage = "Please Set Next Hop Address";
inline constexpr const char *kIpv6AddressMessage = "Please input a valid IPv6 address";
inline constexpr const char *kNextHopDuplicateMessage = "Duplicate IP address, Please input a valid Next Hop";
inline constexpr const char *kMetricRangeMessage = "Metric should between 1-65535";
inline constexpr const char *kChooseItemMessage = "Choose the item first.";
inline constexpr const char *kRouteDataNotCompleteMessage = "Get data not complete";

// An IPv6 address as typed: exactly 32 hexadecimal digits.
bool IsIpv6HexText(const std::string &text);

class TIpv6StaticRouteForm : public TForm {
public:
    explicit TIpv6StaticRouteForm(TForm *owner = nullptr);
    ~TIpv6StaticRouteForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TButton *btnGet;
    TButton *btnAddDefault;
    TButton *btnDelete;
    TButton *btnClose;
    TStatusBar *StatusBar1;
    TIpv6StaticRouteEditForm *Dialog() const { return dialog_; }

    void btnGetClick();
    void btnAddDefaultClick();
    void btnDeleteClick();

private:
    void CreateControls();
    void Bind();
    void DialogSet();
    bool DialogInputIsValid();
    void ShowCount();
    void FormClose();

    TIpv6StaticRouteEditForm *dialog_;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
