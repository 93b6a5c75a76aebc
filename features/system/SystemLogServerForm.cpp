/*
 * Runs the window that lists the switch's syslog servers and adds, changes or deletes one. A
 * single asynchronous request is bound to the list and to the detail controls, so the selected row
 * and the values to write pass through the same edits and combo boxes. Each write checks its
 * input, sends, reads the table again and then empties the details. Selecting a row locks the
 * index and enables Set and Delete; clearing the details undoes this. The handlers that send or
 * read first test that the request exists.
 */
#include "features/system/SystemLogServerForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "features/system/SystemFormSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <charconv>

namespace {

const VnOptionPair kFacilityPairs[] = {{0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"},
                                       {5, "local5"}, {6, "local6"}, {7, "local7"}, {0, nullptr}};
const VnOptionList kFacilityOptions(kFacilityPairs);
// The values start at 1, so a value is not the entry's position: "warning" is the second entry and
// has value 2. The null name ends the list.
const VnOptionPair kSeverityPairs[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr}};
const VnOptionList kSeverityOptions(kSeverityPairs);

// Joined to the column suffixes by literal concatenation, so the address column becomes
// ENTERPRISE_ROOT ".12.12.2.1.2".
#define SERVER_ENTRY ENTERPRISE_ROOT ".12.12.2.1"
const VnSNMPVarDesc kSyslogServerEntry[] = {
    {SERVER_ENTRY ".1", "Server Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {SERVER_ENTRY ".2", "IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {SERVER_ENTRY ".3", "Facility", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kFacilityOptions},
    {SERVER_ENTRY ".4", "Severity", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kSeverityOptions},
    {SERVER_ENTRY ".5", "UDP Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {SERVER_ENTRY ".6", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {SERVER_ENTRY ".7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};
#undef SERVER_ENTRY

// Positions in kSyslogServerEntry, counted from 0 and therefore one below the last OID number: the
// address is 1 here and ".2" there. Bindings and withheld columns use these values, so both lists
// must change together and keep the same order.
enum SystemLogServerEntry : int { kSystemLogServerIndex, kSystemLogServerAddress, kFacility, kSeverity, kUdpPort,
                                 kSystemLogServerState, kSystemLogServerRowStatus };

constexpr const char *kCreateAndGo = "createAndGo";
constexpr const char *kDestroy = "destroy";
constexpr TColor kSystemLogServerFixedKeyColour = clBtnFace;

} // namespace

// Accepts 514 or 6000 to 65535, written as a plain decimal number. The whole text must be
// consumed: "514x" stops before its end and is refused, as are empty text and a number too large
// for int, which from_chars reports as errors.
bool IsSyslogPort(const std::string &text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size())
        port = -1;
    return port == 514 || (port >= 6000 && port <= 65535);
}

TSystemLogServerForm::TSystemLogServerForm(TForm *owner) : TForm(owner, "SystemLogServerForm") {
    SetCaption("System Log Host Table");
    SetClientSize(633, 354);
    SetPosition(poScreenCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) { FormClose(); };
    // Comes last because the bindings and the status target need the controls that CreateControls
    // makes.
    CreateRequests();
}

TSystemLogServerForm::~TSystemLogServerForm() = default;

void TSystemLogServerForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    // The buttons come back in the order given here, and the indexes below rely on it.
    ButtonColumn column = AddButtonColumn(*this, "ST_Count",
                                          {{"Btn_Refresh", "Refresh"},
                                           {"Btn_Edit", "Set"},
                                           {"Btn_Add", "Add"},
                                           {"Btn_Del", "Delete"},
                                           {"Button1", "Close"}});
    ST_Count = column.count;
    Btn_Refresh = column.buttons[0];
    Btn_Edit = column.buttons[1];
    Btn_Add = column.buttons[2];
    Btn_Del = column.buttons[3];
    Button1 = column.buttons[4];
    Btn_Refresh->OnClick = [this] { Btn_RefreshClick(); };
    Btn_Edit->OnClick = [this] { Btn_EditClick(); };
    Btn_Add->OnClick = [this] { Btn_AddClick(); };
    Btn_Del->OnClick = [this] { Btn_DelClick(); };
    Button1->OnClick = [this] { Close(); };

    LV_SystemLogServerEntry = new TListView(this, "LV_SystemLogServerEntry");
    LV_SystemLogServerEntry->SetBounds(4, 4, 520, 180);
    LV_SystemLogServerEntry->OnChange = [this] { ShowRowCount(ST_Count, LV_SystemLogServerEntry); };

    auto edit = [this](const char *caption, const char *name, int left, int top) {
        AddCaption(this, caption, left, top);
        auto *control = new TEdit(this, name);
        control->SetBounds(left + 120, top, 120, 21);
        return control;
    };
    auto combo = [this](const char *caption, const char *name, int left, int top) {
        AddCaption(this, caption, left, top);
        auto *control = new TComboBox(this, name);
        control->SetStyle(csDropDownList);
        control->SetBounds(left + 120, top, 120, 21);
        return control;
    };
    Ed_Index = edit("Server Index", "Ed_Index", 8, 196);
    Ed_IP = edit("Server IP Address", "Ed_IP", 268, 196);
    CBox_Facility = combo("Server Facility", "CBox_Facility", 8, 226);
    CBox_Severity = combo("Server Severity", "CBox_Severity", 268, 226);
    Ed_Port = edit("Server UDP Port", "Ed_Port", 8, 256);
    CBox_State = combo("Server State", "CBox_State", 268, 256);
    CBox_RowStatus = combo("Row Status", "CBox_RowStatus", 8, 286);
}

void TSystemLogServerForm::CreateRequests() {
    ST_Count->SetCaption("0");
    // An exception must not leave the constructor, so its text goes to the status bar and the
    // window still opens. If creating the request itself throws, serverRequest_ stays null.
    try {
        serverRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        serverRequest_->request.varList = VnSNMPVarList(kSyslogServerEntry, MVT_UMV, 1);
        serverRequest_->BindListView(LV_SystemLogServerEntry, true);
        AfterBindingShowsRow(LV_SystemLogServerEntry, [this](bool selected) { RowSelected(selected); });
        serverRequest_->BindEdit(kSystemLogServerIndex, "%i{n1x4}", {Ed_Index});
        serverRequest_->BindEdit(kSystemLogServerAddress, "%s", {Ed_IP});
        serverRequest_->BindComboBox(kFacility, CBox_Facility);
        serverRequest_->BindComboBox(kSeverity, CBox_Severity);
        serverRequest_->BindEdit(kUdpPort, "%i", {Ed_Port});
        serverRequest_->BindComboBox(kSystemLogServerState, CBox_State);
        serverRequest_->BindComboBox(kSystemLogServerRowStatus, CBox_RowStatus);
        serverRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Set before the first Refresh, which is started only once every binding and the status
        // target are in place.
        serverRequest_->asyncMode = 1;
        ShowRowCount(ST_Count, LV_SystemLogServerEntry);
        serverRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowRowCount(ST_Count, LV_SystemLogServerEntry);
        if (StatusBar1->Panel(0))
            StatusBar1->Panel(0)->SetText(e.what());
    }
    // No row is chosen yet, and both buttons act only on a selected row. This also holds when the
    // setup above failed.
    Btn_Del->SetEnabled(false);
    Btn_Edit->SetEnabled(false);
}

// Deselecting brings the form back to its state for a new entry; selecting prepares it for
// changing or deleting the row.
void TSystemLogServerForm::RowSelected(bool selected) {
    if (!selected) {
        ClearDetails();
        return;
    }
    Btn_Edit->SetEnabled(true);
    Btn_Del->SetEnabled(true);
    // The index of an existing row cannot be changed.
    Ed_Index->SetEnabled(false);
    Ed_Index->SetColor(kSystemLogServerFixedKeyColour);
}

// Empties the controls and unlocks the index, leaving the form ready for Add. It does not touch
// the list's selection.
void TSystemLogServerForm::ClearDetails() {
    for (TEdit *edit : {Ed_Index, Ed_IP, Ed_Port}) {
        edit->SetText({});
        edit->SetEnabled(true);
        edit->SetReadOnly(false);
    }
    Ed_Index->SetColor(clWhite);
    // Index -1 means nothing chosen, which Add later takes as a column to leave out.
    for (TComboBox *box : {CBox_Facility, CBox_State, CBox_Severity, CBox_RowStatus})
        box->SetItemIndex(-1);
    Btn_Edit->SetEnabled(false);
    Btn_Del->SetEnabled(false);
    Btn_Add->SetEnabled(true);
    Btn_Refresh->SetEnabled(true);
    ShowRowCount(ST_Count, LV_SystemLogServerEntry);
}

// Compares the text exactly with the first column of the rows now in the list, so a row the list
// has not yet read is not found.
bool TSystemLogServerForm::IndexIsListed(const std::string &index) const {
    for (int row = 0; row < LV_SystemLogServerEntry->ItemCount(); ++row)
        if (LV_SystemLogServerEntry->Item(row)->ColumnText(0) == index)
            return true;
    return false;
}

// Stops at the first bad field, so with both wrong only the address is complained about.
bool TSystemLogServerForm::CheckAddressAndPort() {
    if (!IsDottedIPv4(Ed_IP->Text(), kInvalidIpText, kInvalidIpText)) {
        FocusWhenEnabled(Ed_IP);
        return false;
    }
    // An empty port is allowed here; Add then withholds that column.
    if (!Ed_Port->Text().empty() && !IsSyslogPort(Ed_Port->Text())) {
        MessageBox(kSyslogPortMessage);
        FocusWhenEnabled(Ed_Port);
        return false;
    }
    return true;
}

void TSystemLogServerForm::ReadAgain(bool written) {
    // One walk after a write, whatever its outcome.
    RunReportingErrors(*serverRequest_, [&] { RefreshAfterWrite(*serverRequest_, written); });
}

void TSystemLogServerForm::Btn_RefreshClick() {
    if (!serverRequest_)
        return;
    RunReportingErrors(*serverRequest_, [this] { RefreshWhenIdle(*serverRequest_, StatusBar1->Panel(0)); });
    ClearDetails();
}

// The input check stands last in the condition, so without a request or a selected row no message
// about the fields appears.
void TSystemLogServerForm::Btn_EditClick() {
    if (!serverRequest_ || !LV_SystemLogServerEntry->Selected() || !CheckAddressAndPort())
        return;
    // Stays false when Send throws, since the assignment is then never reached; ReadAgain gets
    // that outcome.
    bool written = false;
    RunReportingErrors(*serverRequest_, [&] { written = FeatureWrite(*serverRequest_).Send(); });
    ReadAgain(written);
    // Cleared only after the write, because the bound controls hold the values to send.
    ClearDetails();
}

void TSystemLogServerForm::Btn_AddClick() {
    if (!serverRequest_)
        return;
    if (Ed_Index->Text().empty()) {
        MessageBox(kServerIndexMissingMessage);
        FocusWhenEnabled(Ed_Index);
        return;
    }
    // Refused here so that Add does not address a row already listed.
    if (IndexIsListed(Ed_Index->Text())) {
        MessageBox(kServerIndexTakenMessage);
        FocusWhenEnabled(Ed_Index);
        return;
    }
    // Tested before CheckAddressAndPort so that a missing address gets its own message instead of
    // the one for an invalid address.
    if (Ed_IP->Text().empty()) {
        MessageBox(kServerAddressMissingMessage);
        return;
    }
    if (!CheckAddressAndPort())
        return;
    // Set only after all checks have passed, so a refused Add leaves the box as it was. It
    // replaces whatever row status the user chose.
    CBox_RowStatus->SetText(kCreateAndGo);
    bool written = false;
    RunReportingErrors(*serverRequest_, [&] {
        // In the list below, -1 stands for no column. With only index, address and port 514 filled
        // in, it is {2, 3, 5, -1}: facility, severity and state are held back and the port is
        // sent.
        FeatureWrite write(*serverRequest_);
        // Optional columns left empty keep the switch's defaults.
        write.Withhold({CBox_Facility->ItemIndex() < 0 ? kFacility : -1,
                        CBox_Severity->ItemIndex() < 0 ? kSeverity : -1,
                        CBox_State->ItemIndex() < 0 ? kSystemLogServerState : -1,
                        Ed_Port->Text().empty() ? kUdpPort : -1});
        written = write.Send();
    });
    ReadAgain(written);
    ClearDetails();
}

// Needs no address or port check, as neither column is sent.
void TSystemLogServerForm::Btn_DelClick() {
    if (!serverRequest_ || !LV_SystemLogServerEntry->Selected())
        return;
    CBox_RowStatus->SetText(kDestroy);
    bool written = false;
    RunReportingErrors(*serverRequest_, [&] {
        FeatureWrite write(*serverRequest_);
        // Holds back every writable column except the row status, so the write carries the destroy
        // order and no detail values.
        write.Withhold({kSystemLogServerAddress, kFacility, kSeverity, kUdpPort, kSystemLogServerState});
        written = write.Send();
    });
    ReadAgain(written);
    ClearDetails();
}

// Drops the selection while the request still exists, then stops the request so that no read or
// write is left running behind a closed window. The request can be null when its creation failed.
void TSystemLogServerForm::FormClose() {
    LV_SystemLogServerEntry->SetSelected(nullptr);
    if (serverRequest_)
        StopAndAwait(*serverRequest_);
}
