/*
 * Lists the switch's authentication servers and adds, changes and deletes them through one SNMP
 * request object whose columns are bound to the list, the edits and two boxes. The constructor
 * builds the controls first, because CreateRequest binds them, and then reads the table. Selecting
 * a row switches the window from adding to editing. The button handlers check the inputs, name the
 * columns to leave out and hand over to Write, which sends, reads the table again and clears the
 * form. The row status box doubles as the command: create-and-go for a new row, destroy for a
 * removal.
 */
#include "features/security/ServerInformationForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/TypedInputChecks.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <array>

namespace {

// The server table: address and protocol are the row's index.
const VnSNMPVarDesc kServerEntry[] = {
    {ENTERPRISE_ROOT ".12.5.10.1.1", "IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.5.10.1.2", "Authtication Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kAuthProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.10.1.3", "Authtication Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.10.1.4", "Authtication Key", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.10.1.5", "Timeout", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.10.1.6", "Retry Count", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.10.1.7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// Positions in kServerEntry, so both must keep the same order: kRetry is 5 because the retry count
// is the sixth descriptor. The bindings, the masked column, HasServer and the withheld lists all
// use these numbers.
enum ServerInformationEntry : int { kServerInformationAddress = 0, kServerInformationProtocol, kPort, kKey, kTimeout,
                                   kRetry, kServerInformationRowStatus };

// Items of the protocol and row status boxes.
constexpr int kTacacsItem = 0;
constexpr int kXtacacsItem = 1;
constexpr int kTacacsPlusItem = 2;
constexpr int kServerInformationCreateAndGoItem = 1;
// One spec serves both the edit's binding and the check before a write, so the two cannot drift
// apart; for a port it admits 1 to 65535.
constexpr const char *kPortSpec = "%i{n1x65535l5}";
constexpr const char *kCountSpec = "%i{n1x255}";
constexpr int kServerInformationDestroyItem = 2;

} // namespace

TServerInformationForm::TServerInformationForm(TForm *owner) : TForm(owner, "ServerInformationForm") {
    SetCaption("AAC Server Information Table");
    SetClientSize(640, 430);
    SetPosition(poScreenCenter);
    CreateControls();
    SetCaption("AAC Server Information Table: " + deviceAddressText);
    // A request may still be under way when the window closes, so it is stopped and waited for.
    // The null test covers a request object that CreateRequest could not build.
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    CreateRequest();
}

// Defined here because the header only forward-declares VnSNMPRequest2Edits, and unique_ptr needs
// the complete type to delete it.
TServerInformationForm::~TServerInformationForm() = default;

void TServerInformationForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "txtStatic1",
                                          {{"GetButton", "Refresh"},
                                           {"EditButton", "Edit"},
                                           {"AddButton", "Add"},
                                           {"DeleteButton", "Delete"}});
    txtStatic1 = column.count;
    GetButton = column.buttons[0];
    EditButton = column.buttons[1];
    AddButton = column.buttons[2];
    DeleteButton = column.buttons[3];
    GetButton->OnClick = [this] { GetButtonClick(); };
    EditButton->OnClick = [this] { EditButtonClick(); };
    AddButton->OnClick = [this] { AddButtonClick(); };
    DeleteButton->OnClick = [this] { DeleteButtonClick(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 530, 230);
    ListView1->OnChange = [this] { ShowRowCount(txtStatic1, ListView1); };

    // Puts the edit 130 pixels right of its caption: a caption at 272 gets its edit at 402. The
    // two boxes below are placed by hand at the same 402 and 138 to stay in those columns.
    const auto addEdit = [this](const char *name, const char *caption, int left, int top) {
        AddCaption(this, caption, left, top);
        auto *edit = new TEdit(this, name);
        edit->SetBounds(left + 130, top, 120, 21);
        return edit;
    };
    IPEdit = addEdit("IPEdit", "Server IP", 8, 246);
    AddCaption(this, "Server Auth Protocol", 272, 246);
    ProtocolComboBox = new TComboBox(this, "ProtocolComboBox");
    ProtocolComboBox->SetBounds(402, 246, 120, 21);
    PortEdit = addEdit("PortEdit", "Server Auth Port", 8, 276);
    KeyEdit = addEdit("KeyEdit", "Server Auth Key", 272, 276);
    KeyEdit->SetPasswordChar('*');
    TimeoutEdit = addEdit("TimeoutEdit", "Server Timeout", 8, 306);
    RetryCEdit = addEdit("RetryCEdit", "Server Retry Count", 272, 306);
    AddCaption(this, "Server Row Status", 8, 336);
    RowComboBox = new TComboBox(this, "RowComboBox");
    RowComboBox->SetBounds(138, 336, 120, 21);
    // Set before binding: the binding calls the box's own change handler.
    ProtocolComboBox->OnChange = [this] { ApplyProtocolRule(); };
}

// An exception from binding or from the first read ends up as status text and the window still
// opens. Reset runs in either case, since it touches only controls that already exist.
void TServerInformationForm::CreateRequest() {
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // The 2 makes the first two columns, address and protocol, the index of a row.
        request_->request.varList = VnSNMPVarList(kServerEntry, MVT_UMV, 2);
        request_->BindListView(ListView1, true);
        request_->BindEdit(kServerInformationAddress, "%s{l16}", {IPEdit});
        request_->BindComboBox(kServerInformationProtocol, ProtocolComboBox);
        request_->BindEdit(kPort, kPortSpec, {PortEdit});
        request_->BindEdit(kKey, "%s{l254}", {KeyEdit});
        request_->BindEdit(kTimeout, kCountSpec, {TimeoutEdit});
        request_->BindEdit(kRetry, kCountSpec, {RetryCEdit});
        request_->BindComboBox(kServerInformationRowStatus, RowComboBox);
        request_->MaskColumn(kKey);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->asyncMode = 0;
        // RowSelected ends in ApplyProtocolRule, which reads the protocol box, so it has to run
        // after the row's values have reached the controls.
        AfterBindingShowsRow(ListView1, [this](bool chosen) { RowSelected(chosen); });
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    Reset();
    // Reset has just cleared this box, and Add accepts nothing but create-and-go, so the fresh
    // window starts with it chosen.
    RowComboBox->SetItemIndex(kServerInformationCreateAndGoItem);
}

// Decides by the box's position alone: 0 or 1 makes the key edit unusable, 2 the retry edit.
// Anything else, including -1 for no choice, leaves both usable. The positions follow
// kAuthProtocolOptions, so reordering that list would move the rules to other protocols.
void TServerInformationForm::ApplyProtocolRule() {
    const int protocol = ProtocolComboBox->ItemIndex();
    // TACACS and XTACACS carry no key; TACACS+ makes no retries.
    SetInputUsable(KeyEdit, protocol != kTacacsItem && protocol != kXtacacsItem);
    SetInputUsable(RetryCEdit, protocol != kTacacsPlusItem);
}

void TServerInformationForm::RowSelected(bool selected) {
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
    AddButton->SetEnabled(!selected);
    // A server's address and protocol are its index: changed only by a new row.
    IPEdit->SetEnabled(!selected);
    ProtocolComboBox->SetEnabled(!selected);
    if (selected)
        ApplyProtocolRule();
}

void TServerInformationForm::Reset() {
    for (TEdit *edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
        edit->SetText({});
    ProtocolComboBox->SetItemIndex(-1);
    RowComboBox->SetItemIndex(-1);
    ShowRowCount(txtStatic1, ListView1);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    IPEdit->SetEnabled(true);
    ProtocolComboBox->SetEnabled(true);
    // Undoes ApplyProtocolRule. After a TACACS row the key edit would otherwise stay unusable for
    // the next entry, because RowSelected(false) does not touch it.
    for (TEdit *edit : {KeyEdit, RetryCEdit})
        SetInputUsable(edit, true);
}

// Compares the texts shown in the list, so it knows only the servers of the last read. The same
// address under another protocol is not a duplicate.
bool TServerInformationForm::HasServer(const std::string &address, const std::string &protocol) const {
    for (int row = 0; row < ListView1->ItemCount(); ++row) {
        const TListItem *item = ListView1->Item(row);
        if (RowText(*request_, item, kServerInformationAddress) == address &&
            RowText(*request_, item, kServerInformationProtocol) == protocol)
            return true;
    }
    return false;
}

// An empty edit passes, because EmptyValueEntries withholds it from the write. The key is not
// checked here, having no numeric range.
bool TServerInformationForm::TypedValuesAccepted() const {
    const std::array<std::pair<const char *, TEdit *>, 3> numbers = {
        {{kPortSpec, PortEdit}, {kCountSpec, TimeoutEdit}, {kCountSpec, RetryCEdit}}};
    for (const auto &[spec, edit] : numbers)
        if (!edit->Text().empty() && !IsAcceptedInput(spec, edit->Text()))
            return false;
    return true;
}

// Returns column positions, not edits: with the key and the retry count left blank the result is
// {3, 5}. This also covers a value that the chosen protocol does not use and that was left blank.
std::vector<int> TServerInformationForm::EmptyValueEntries() const {
    std::vector<int> empty;
    const std::array<std::pair<int, TEdit *>, 4> values = {
        {{kPort, PortEdit}, {kKey, KeyEdit}, {kTimeout, TimeoutEdit}, {kRetry, RetryCEdit}}};
    for (const auto &[entry, edit] : values)
        if (edit->Text().empty())
            empty.push_back(entry);
    return empty;
}

// Joins the two lists into one: Edit with a blank key passes {6} and {3}, and columns 6 and 3 stay
// out of the request. Reset comes last, because the write takes its values from the controls that
// Reset clears.
void TServerInformationForm::Write(std::vector<int> withheld, const std::vector<int> &emptyWithheld) {
    withheld.insert(withheld.end(), emptyWithheld.begin(), emptyWithheld.end());
    WriteThenRefresh(*request_, withheld);
    Reset();
}

// Clears the form only if the read went ahead; otherwise what the user has typed stays.
void TServerInformationForm::GetButtonClick() {
    if (RefreshWhenIdle(*request_, StatusBar1->Panel(0)))
        Reset();
}

// The order of the checks matters: the duplicate search needs a chosen protocol, so that is tested
// first. Each failed check returns before anything is sent and leaves the input in place for
// correction.
void TServerInformationForm::AddButtonClick() {
    if (!request_ || request_->busy)
        return;
    if (!CheckIpEdit(IPEdit))
        return;
    if (ProtocolComboBox->ItemIndex() < 0) {
        MessageBox(kProtocolMustBeSetMessage);
        return;
    }
    if (HasServer(IPEdit->Text(), ProtocolComboBox->Text())) {
        MessageBox(kDuplicateServerMessage);
        return;
    }
    if (RowComboBox->ItemIndex() != kServerInformationCreateAndGoItem) {
        MessageBox(kRowStateMustBeCreateAndGoMessage);
        return;
    }
    if (!TypedValuesAccepted())
        return;
    Write({}, EmptyValueEntries());
}

// Changes the selected row, or removes it if the row status box is set to destroy. The address and
// protocol edits are disabled at this point and still hold the row's index.
void TServerInformationForm::EditButtonClick() {
    if (!request_ || request_->busy || !ListView1->Selected())
        return;
    if (IPEdit->Text().empty()) {
        MessageBox(kServerIpMustBeSetMessage);
        return;
    }
    if (ProtocolComboBox->ItemIndex() < 0) {
        MessageBox(kProtocolMustBeSetMessage);
        return;
    }
    // The same write as Delete. The ranges are not checked, since none of the four values is sent.
    if (RowComboBox->ItemIndex() == kServerInformationDestroyItem) {
        Write({kPort, kKey, kTimeout, kRetry});
        return;
    }
    if (!TypedValuesAccepted())
        return;
    // The row already exists, so its status is left out and only the filled-in values are sent.
    Write({kServerInformationRowStatus}, EmptyValueEntries());
}

void TServerInformationForm::DeleteButtonClick() {
    if (!request_ || request_->busy || !ListView1->Selected())
        return;
    // Must precede Write, which sends what the box holds. With the four values withheld, the row
    // status is the only writable column left.
    RowComboBox->SetItemIndex(kServerInformationDestroyItem);
    Write({kPort, kKey, kTimeout, kRetry});
}
