/*
 * Lists the switch's IPv6 static routes, adds a default route through a modal dialog and deletes
 * the selected route. One VnSNMPRequest2Edits object serves all of this: it is bound to the list
 * and to the dialog's controls, so a write takes its values from the dialog, even for a delete,
 * when the dialog is not shown. The controls and the dialog must exist before Bind, and Bind must
 * run before the first refresh. After a write the table is read again and Delete stays off until a
 * row is selected.
 */
#include "features/system/Ipv6StaticRouteForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/system/Ipv6StaticRouteEditForm.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <cctype>

namespace {

// Positions in kRouteTable, used for binding and for Withhold, so both must keep the same order.
// They are not OID numbers: the table skips .6, so kProtocol is 5 while its row ends in .7.
enum Ipv6StaticRouteItem { kDestination, kPrefixLength, kInterfaceName, kNextHop, kMetric, kProtocol, kStatus };

const VnSNMPVarDesc kRouteTable[] = {
    {ENTERPRISE_ROOT ".12.26.3.1.1.1", "Destination", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.26.3.1.1.2", "Prefix Length", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.26.3.1.1.3", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.26.3.1.1.4", "Next Hop", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.26.3.1.1.5", "Metric", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.26.3.1.1.7", "Protocol", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.26.3.1.1.8", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {nullptr}};

constexpr std::size_t kIpv6HexDigits = 32;
constexpr long kMinMetric = 1;
constexpr long kMaxMetric = 65535;

// A typed metric, or -1 when it is no number.
long MetricOf(const std::string &text) {
    // Nine digits at most keep std::stol in range even where long has 32 bits. A sign or space
    // fails the digit test, so "-5" gives -1, while "0070" gives 70.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(text);
}

void FocusIfPossible(TEdit *edit) {
    if (edit->CanFocus())
        edit->SetFocus();
}

} // namespace

bool IsIpv6HexText(const std::string &text) {
    if (text.size() != kIpv6HexDigits)
        return false;
    // The unsigned char matters: std::isxdigit is undefined for negative values other than EOF,
    // which a plain char may hold. A colon is no hex digit, so the usual notation with separators
    // is refused.
    for (unsigned char c : text)
        if (!std::isxdigit(c))
            return false;
    return true;
}

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TForm *owner) : TForm(owner, "Ipv6StaticRouteForm") {
    SetCaption("IPV6 Static Route Table");
    SetPosition(poScreenCenter);
    SetClientSize(554, 365);
    CreateControls();
    dialog_ = new TIpv6StaticRouteEditForm(this);
    // The reset runs on each show, so neither the values of an earlier add nor the "destroy" that
    // a delete puts in the status box reach the next add.
    dialog_->OnShow = [this] { dialog_->PrepareDefaultRoute(); };
    dialog_->OnSet = [this] { RunReportingErrors(*binding_, [this] { DialogSet(); }); };
    OnClose = [this](TCloseAction &) { FormClose(); };
    Bind();
    btnGetClick();
}

// Defined here because std::unique_ptr needs the complete VnSNMPRequest2Edits to delete it, and
// the header only declares that class.
TIpv6StaticRouteForm::~TIpv6StaticRouteForm() = default;

void TIpv6StaticRouteForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "StaticText1",
                                          {{"btnGet", "Refresh"},
                                           {"btnAddDefault", "Add Default"},
                                           {"btnDelete", "Delete"},
                                           {"btnClose", "Close"}});
    StaticText1 = column.count;
    btnGet = column.buttons[0];
    btnAddDefault = column.buttons[1];
    btnDelete = column.buttons[2];
    btnClose = column.buttons[3];
    btnGet->OnClick = [this] { btnGetClick(); };
    btnAddDefault->OnClick = [this] { btnAddDefaultClick(); };
    btnDelete->OnClick = [this] { btnDeleteClick(); };
    btnClose->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 442, 332);
    ListView1->OnSelectItem = [this](TListItem *, bool selected) { btnDelete->SetEnabled(selected); };
    ListView1->OnChange = [this] { ShowCount(); };
}

void TIpv6StaticRouteForm::Bind() {
    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kRouteTable, MVT_UMV, 4);
    binding_->BindListView(ListView1, true);
    binding_->BindEdit(kDestination, "%s{l32}", {dialog_->edtDst});
    binding_->BindEdit(kPrefixLength, "%i{n0x128l3}", {dialog_->edtPrefix});
    binding_->BindEdit(kInterfaceName, "%s{l12}", {dialog_->edtInterface});
    binding_->BindEdit(kNextHop, "%s{l32}", {dialog_->edtNextHop});
    binding_->BindEdit(kMetric, "%i{n1x65535l5}", {dialog_->edtMetric});
    binding_->BindEdit(kProtocol, "%s", {dialog_->edtProtocol});
    binding_->BindComboBox(kStatus, dialog_->cbxStatus);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    binding_->SetConstraintOwner(dialog_);
    binding_->asyncMode = 0;
}

void TIpv6StaticRouteForm::ShowCount() { ShowRowCount(StaticText1, ListView1); }

void TIpv6StaticRouteForm::btnGetClick() {
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
    btnDelete->SetEnabled(false);
    ShowCount();
}

void TIpv6StaticRouteForm::btnAddDefaultClick() {
    dialog_->SetCaption("IPV6 Static Route(Add default): " + deviceAddressText);
    dialog_->ShowModal();
}

bool TIpv6StaticRouteForm::DialogInputIsValid() {
    const std::string nextHop = dialog_->edtNextHop->Text();
    if (nextHop.empty()) {
        MessageBox(kNextHopMissingMessage);
        return false;
    }
    if (!IsIpv6HexText(nextHop)) {
        MessageBox(kIpv6AddressMessage);
        FocusIfPossible(dialog_->edtNextHop);
        return false;
    }
    // The destination is fixed at 32 zeros, so this turns down a next hop of all zeros.
    if (nextHop == dialog_->edtDst->Text()) {
        MessageBox(kNextHopDuplicateMessage);
        FocusIfPossible(dialog_->edtNextHop);
        return false;
    }
    // An empty metric passes here, and DialogSet then withholds it. MetricOf's -1 lies below
    // kMinMetric, so "abc" gets the same message as 0 or 70000.
    const std::string metric = dialog_->edtMetric->Text();
    if (!metric.empty()) {
        const long value = MetricOf(metric);
        if (value < kMinMetric || value > kMaxMetric) {
            MessageBox(kMetricRangeMessage);
            FocusIfPossible(dialog_->edtMetric);
            return false;
        }
    }
    return true;
}

void TIpv6StaticRouteForm::DialogSet() {
    // A write waits until the table has arrived, or says why it did not go out.
    if (!DialogInputIsValid() || !binding_->AwaitCycleInFlight())
        return;
    bool written;
    {
        FeatureWrite write(*binding_);
        // Without a metric the switch gives the route its own.
        if (dialog_->edtMetric->Text().empty())
            write.Withhold({kMetric});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    btnDelete->SetEnabled(false);
    ShowCount();
    // Reached only when the checks passed and nothing threw; on the early returns above, the
    // dialog stays open with its text.
    dialog_->SetModalResult(mrOk);
}

void TIpv6StaticRouteForm::btnDeleteClick() {
    if (!ListView1->Selected()) {
        MessageBox(kChooseItemMessage);
        return;
    }
    if (binding_->busy) {
        MessageBox(kRouteDataNotCompleteMessage);
        return;
    }
    // The status box is bound to kStatus, so the write picks up "destroy" from here although the
    // dialog is closed.
    dialog_->cbxStatus->SetItemIndex(dialog_->cbxStatus->Items().IndexOf("destroy"));
    bool written = false;
    RunReportingErrors(*binding_, [&] {
        FeatureWrite write(*binding_);
        // The selected row's own index names the route, whatever the dialog last showed.
        write.Withhold({kDestination, kPrefixLength, kInterfaceName, kNextHop, kMetric});
        written = write.Send();
    });
    RefreshAfterWrite(*binding_, written);
    btnDelete->SetEnabled(false);
    ShowCount();
}

void TIpv6StaticRouteForm::FormClose() {
    ListView1->SetSelected(nullptr);
    StopAndAwait(*binding_);
}
