#pragma once
// "SSL Management": the switch's SSL state, session cache time-out and the
// four cipher suites it offers. The suites travel as the first octet of a
// bit string, suite 1 in its most significant bit; the window shows one
// enabled/disabled box per suite and packs them into that octet on "Set".
#include "platform/Form.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kSomeItemsEmptyMessage = "Some items are empty.";

// The suites' boxes (true: enabled) from the octet text when it is exactly
// two characters (its first one read as a hexadecimal digit); nullopt otherwise.
std::optional<std::array<bool, 4>> DecodeCipherSuites(const std::string &octetText);
// The octet text of the suites: one hexadecimal digit (upper case) and "0".
std::string EncodeCipherSuites(const std::array<bool, 4> &enabled);

class TSSLManagementForm : public TForm {
    Q_OBJECT
public:
    explicit TSSLManagementForm(TForm *owner = nullptr);
    ~TSSLManagementForm() override;

    TComboBox *cbxSSLVersion;
    TEdit *edtCacheTimeOut;
    std::array<TComboBox *, 4> cipherBoxes{};
    TEdit *edtciphersuites;
    TButton *btnGet;
    TButton *btnSet;
    TStatusBar *StatusBar1;

    void btnGetClick();
    void btnSetClick();

private:
    void CreateControls();
    void ShowCipherSuites();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
