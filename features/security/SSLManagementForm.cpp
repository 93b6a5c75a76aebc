/*
 * Shows and changes the switch's SSL state, cache time-out and four cipher suites. State and
 * time-out are bound directly to their controls, but the suites take a detour: the request is
 * bound to a hidden edit holding the octet as hexadecimal text, and the four visible boxes are not
 * bound at all. After a read, ShowCipherSuites decodes that edit into the boxes; before a write,
 * btnSetClick encodes the boxes back into it. Any new path that reads or writes the settings must
 * keep the hidden edit and the boxes in step.
 */
#include "features/security/SSLManagementForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnHexText.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedInputChecks.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnSNMPVarDesc kSslSettings[] = {
    {ENTERPRISE_ROOT ".12.7.1.1", "Status Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.7.1.2", "Cipher Suites", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.7.1.3", "Cache Timeout", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {nullptr},
};
// Positions of the rows in kSslSettings; the two must keep the same order.
enum SSLManagementEntry : int { kStatus = 0, kCipherSuites, kCacheTimeout };
constexpr const char *kCacheTimeoutSpec = "%i{n60x86400l5}";

// The suites, most significant bit of the octet first.
constexpr std::array<const char *, 4> kCipherSuiteLabels = {
    "RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA", "RSA-EXPORT-with-RC4-40-MD5"};
// Index of "enabled" in the item list that CreateControls gives each suite box; the code compares
// positions, not texts.
constexpr int kEnabledItem = 1;

} // namespace

// For "A0" the high digit is 10, binary 1010, so suites 1 and 3 are enabled and 2 and 4 are not.
// The low digit is ignored: "AF" gives the same result.
std::optional<std::array<bool, 4>> DecodeCipherSuites(const std::string &octetText) {
    // An empty text, as before the first read, or one of more than one octet ends here, so front()
    // is not called on an empty string.
    if (octetText.size() != 2)
        return std::nullopt;
    const int high = static_cast<unsigned char>(HexTextToBytes(octetText).front()) >> 4;
    return std::array<bool, 4>{(high & 8) != 0, (high & 4) != 0, (high & 2) != 0, (high & 1) != 0};
}

// Reverse of DecodeCipherSuites: suites 1 and 3 enabled give 8 | 2 = 10, shifted left by four to
// 160, which is the text "A0".
std::string EncodeCipherSuites(const std::array<bool, 4> &enabled) {
    const int high = (enabled[0] ? 8 : 0) | (enabled[1] ? 4 : 0) | (enabled[2] ? 2 : 0) | (enabled[3] ? 1 : 0);
    // The low four bits are always written as 0.
    return BytesToHexText(std::string(1, static_cast<char>(high << 4)));
}

TSSLManagementForm::TSSLManagementForm(TForm *owner) : TForm(owner, "SSLManagementForm") {
    SetCaption("SSL Management Table");
    SetClientSize(440, 280);
    SetPosition(poScreenCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kSslSettings, SVT_SV, 0);
        request_->BindComboBox(kStatus, cbxSSLVersion);
        // Bound to the hidden edit, so what this entry sends is the text found there, whatever the
        // suite boxes show.
        request_->BindEdit(kCipherSuites, "%s{l2}", {edtciphersuites});
        request_->BindEdit(kCacheTimeout, kCacheTimeoutSpec, {edtCacheTimeOut});
        // The suite boxes have no binding of their own, so they are filled here once a read has
        // put the octet into the hidden edit. On an error they keep their earlier choice. It is
        // set before Refresh so that the first read finds it.
        request_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0) {
                binding.ShowStatus(error.message);
                return;
            }
            ShowCipherSuites();
        };
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

// Defined here rather than in the header because unique_ptr needs the complete VnSNMPRequest2Edits
// type to delete it, and the header only declares that class.
TSSLManagementForm::~TSSLManagementForm() = default;

void TSSLManagementForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    AddCaption(this, "SSL Status", 16, 16);
    cbxSSLVersion = new TComboBox(this, "cbxSSLVersion");
    cbxSSLVersion->SetBounds(260, 16, 150, 21);
    AddCaption(this, "Cache Time Out", 16, 46);
    edtCacheTimeOut = new TEdit(this, "edtCacheTimeOut");
    edtCacheTimeOut->SetBounds(260, 46, 150, 21);
    for (int suite = 0; suite < 4; ++suite) {
        // Suites count from 0 here but from 1 in the control names: suite 2 sits at 76 + 60 = 136
        // and is named cbxciphersuites3.
        const int top = 76 + 30 * suite;
        AddCaption(this, kCipherSuiteLabels[suite], 16, top);
        cipherBoxes[suite] = new TComboBox(this, "cbxciphersuites" + std::to_string(suite + 1));
        cipherBoxes[suite]->SetBounds(260, top, 150, 21);
        cipherBoxes[suite]->SetStyle(csDropDownList);
        cipherBoxes[suite]->Items().Assign({"disabled", "enabled"});
    }
    edtciphersuites = new TEdit(this, "edtciphersuites");
    edtciphersuites->SetBounds(16, 200, 40, 21);
    // Serves only as the bound store for the octet text; the user works with the four boxes.
    edtciphersuites->SetVisible(false);
    btnGet = new TButton(this, "btnGet");
    btnGet->SetCaption("Refresh");
    btnGet->SetBounds(120, 210, 75, 25);
    btnGet->OnClick = [this] { btnGetClick(); };
    btnSet = new TButton(this, "btnSet");
    btnSet->SetCaption("Set");
    btnSet->SetBounds(240, 210, 75, 25);
    btnSet->OnClick = [this] { btnSetClick(); };
}

void TSSLManagementForm::ShowCipherSuites() {
    const auto suites = DecodeCipherSuites(edtciphersuites->Text());
    // A text that cannot be decoded leaves the boxes as they are instead of showing every suite as
    // disabled.
    if (!suites)
        return;
    for (int suite = 0; suite < 4; ++suite)
        cipherBoxes[suite]->SetItemIndex((*suites)[suite] ? kEnabledItem : 0);
}

void TSSLManagementForm::btnGetClick() {
    if (request_)
        RefreshWhenIdle(*request_, StatusBar1->Panel(0));
}

void TSSLManagementForm::btnSetClick() {
    if (!request_ || request_->busy)
        return;
    bool empty = cbxSSLVersion->ItemIndex() < 0 || edtCacheTimeOut->Text().empty();
    // A box without a choice has a negative index. Without this test the packing loop below would
    // take it for disabled and switch that suite off.
    for (const TComboBox *box : cipherBoxes)
        empty = empty || box->ItemIndex() < 0;
    if (empty) {
        MessageDlg(kSomeItemsEmptyMessage, mtWarning, mbOK);
        btnSet->SetFocus();
        return;
    }
    if (!IsAcceptedInput(kCacheTimeoutSpec, edtCacheTimeOut->Text()))
        return;
    std::array<bool, 4> enabled{};
    for (int suite = 0; suite < 4; ++suite)
        enabled[suite] = cipherBoxes[suite]->ItemIndex() == kEnabledItem;
    // Must come before the write, which takes the suites from this bound edit.
    edtciphersuites->SetText(EncodeCipherSuites(enabled));
    bool written = false;
    RunReportingErrors(*request_, [&] {
        FeatureWrite write(*request_);
        written = write.Send();
    });
    // After a refusal the window shows the switch's whole state again, the
    // suites included: that read runs blocking and does not reach onGetDone.
    RunReportingErrors(*request_, [&] { RefreshAfterWrite(*request_, written); });
    // After a successful write the boxes already show what was sent. After a refusal they still
    // show the user's choice, so they are decoded again from the hidden edit.
    if (!written)
        ShowCipherSuites();
}
