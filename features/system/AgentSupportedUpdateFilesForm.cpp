/*
 * Builds a window over a table of the switch's file slots, sends the ticked columns of one row and
 * polls that row while its control reads "start". The constructor makes the controls, then the
 * table request bound to them; picking a row runs RowSelected, which enables the Set button.
 * EditButtonClick checks, writes, walks the table again and hands a started slot to WatchTransfer.
 * From there the timer calls TransferRead, which uses a second request until the control leaves
 * "start". The two share watchedSlot_, and statusAfterWalk_ carries the result text across the
 * closing table walk.
 */
#include "features/system/AgentSupportedUpdateFilesForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "features/system/SystemFormSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>
#include <array>

namespace {

// Each pair ties a number of the switch to the text shown for it, and the null text ends the list.
// Numbering starts at 2 in these three lists, so a 1 has no text here.
const VnOptionPair kTransferTypePairs[] = {{2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}};
const VnOptionList kTransferTypeOptions(kTransferTypePairs);
const VnOptionPair kLoadTypePairs[] = {{2, "upload"}, {3, "download"}, {0, nullptr}};
const VnOptionList kLoadTypeOptions(kLoadTypePairs);
const VnOptionPair kAgentSupportedUpdateFilesFileControlPairs[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {0, nullptr}};
const VnOptionList kAgentSupportedUpdateFilesFileControlOptions(kAgentSupportedUpdateFilesFileControlPairs);

// Adjacent string literals join, so FILE_ENTRY ".2" is a single OID string.
#define FILE_ENTRY ENTERPRISE_ROOT ".12.1.2.1.1"
// The order of these rows is a contract: the enum below indexes them and the tick boxes follow the
// same sequence. Column .11 is left to kTransferState, so the IPv6 address is entry 10 although
// its OID ends in .12.
const VnSNMPVarDesc kUpdateFileEntry[] = {
    {FILE_ENTRY ".1", "File Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {FILE_ENTRY ".2", "File Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {FILE_ENTRY ".3", "File Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {FILE_ENTRY ".4", "File Transfer Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTransferTypeOptions},
    {FILE_ENTRY ".5", "File", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {FILE_ENTRY ".6", "File Locate ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {FILE_ENTRY ".7", "File Load Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kLoadTypeOptions},
    {FILE_ENTRY ".8", "File Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAgentSupportedUpdateFilesFileControlOptions},
    {FILE_ENTRY ".9", "File BIncrement", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrueFalseOptions},
    {FILE_ENTRY ".10", "Multiple Image Control ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {FILE_ENTRY ".12", "File IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {nullptr},
};
// The slot's control and the switch's report of its last transfer, read
// while a transfer runs.
const VnSNMPVarDesc kTransferState[] = {
    {FILE_ENTRY ".8", "File Control", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kAgentSupportedUpdateFilesFileControlOptions},
    {FILE_ENTRY ".11", "File Transfer Result", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
#undef FILE_ENTRY

// Positions in kUpdateFileEntry counted from 0, not OID columns: kFileName is 4 while its column
// is .5. A new column needs the same place in both, and a box in TickBoxes at its position minus
// one.
enum AgentSupportedUpdateFilesEntry : int {
    kIndex, kDescription, kAgentSupportedUpdateFilesAddress, kTransferType, kFileName, kLocateId, kLoadType,
    kControl, kBIncrement,
    kMultipleImageId, kIpv6Address, kEntryCount
};

// Must be spelled exactly as in the File Control pairs, because the code compares the option's
// text and not its number.
constexpr const char *kAgentSupportedUpdateFilesStart = "start";
// A key that cannot be edited shows in the menu colour.
constexpr TColor kFixedKeyColour = clBtnFace;

} // namespace

// CreateRequests binds the pointers that CreateControls fills in, so the two calls cannot change
// places.
TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(TForm *owner)
    : TBasicForm(owner, "frmAgentSupportedUpdateFiles") {
    SetCaption("Agent Supported Update Files");
    SetDesignedSize(640, 560);
    SetPosition(poScreenCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) { FormClose(); };
    CreateRequests();
}

// Defined here because the header only forward-declares VnSNMPRequest2Edits, and unique_ptr needs
// the complete type to delete it.
TfrmAgentSupportedUpdateFiles::~TfrmAgentSupportedUpdateFiles() = default;

void TfrmAgentSupportedUpdateFiles::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 628, 210);
    ListView1->OnChange = [this] { ShowRowCount(Static, ListView1); };

    AddCaption(this, "Rows:", 8, 220);
    Static = AddValueText(this, "Static", 60, 220, 60);
    Static->SetCaption("0");

    AddCaption(this, "File Index", 8, 246);
    ED_Index = new TEdit(this, "ED_Index");
    ED_Index->SetBounds(200, 244, 110, 21);

    // The tick boxes stand left of their fields, two columns of five.
    struct Field {
        // Address of the member pointer, so the loop below can store the new box in the form
        // itself.
        TCheckBox **box;
        const char *boxName;
        const char *caption;
    };
    const std::array<Field, 10> fields = {{
        {&chk_FileDscr, "chk_FileDscr", " File Description"},
        {&chk_FileAddr, "chk_FileAddr", " File Address"},
        {&chk_FileTransferType, "chk_FileTransferType", " File Transfer Type"},
        {&chk_File, "chk_File", " File Name"},
        {&chk_FileLocateId, "chk_FileLocateId", " File Locate ID"},
        {&chk_FileLoadType, "chk_FileLoadType", " File Load Type"},
        {&chk_FileCtrl, "chk_FileCtrl", " File Control"},
        {&chk_FileBIncrement, "chk_FileBIncrement", " File BIncrement"},
        {&chk_FileCtrlID, "chk_FileCtrlID", " Multiple Image Control ID"},
        {&chk_FileIPv6Addr, "chk_FileIPv6Addr", " File IPv6 Address"},
    }};
    // The first five boxes go to the left column and the rest to the right. Box 7, for example,
    // gets left 322 and top 274 + 2 * 30 = 334.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int left = i < 5 ? 8 : 322;
        const int top = 274 + static_cast<int>(i % 5) * 30;
        *fields[i].box = new TCheckBox(this, fields[i].boxName);
        (*fields[i].box)->SetCaption(fields[i].caption);
        (*fields[i].box)->SetBounds(left, top, 186, 21);
    }
    // Both helpers take their position from the tick box, so the loop above has to have created
    // the boxes first.
    auto edit = [this](const char *name, TCheckBox *box) {
        auto *control = new TEdit(this, name);
        control->SetBounds(box->Left() + 192, box->Top(), 110, 21);
        return control;
    };
    auto combo = [this](const char *name, TCheckBox *box) {
        auto *control = new TComboBox(this, name);
        // A drop-down list takes no typed text, which is why ValidateTickedFields has no format
        // checks for the combo boxes.
        control->SetStyle(csDropDownList);
        control->SetBounds(box->Left() + 192, box->Top(), 110, 21);
        return control;
    };
    ED_Description = edit("ED_Description", chk_FileDscr);
    ED_IPAddress = edit("ED_IPAddress", chk_FileAddr);
    CBox_TransferType = combo("CBox_TransferType", chk_FileTransferType);
    ED_Name = edit("ED_Name", chk_File);
    ED_LocateID = edit("ED_LocateID", chk_FileLocateId);
    CBox_LoadType = combo("CBox_LoadType", chk_FileLoadType);
    CBox_Control = combo("CBox_Control", chk_FileCtrl);
    CBox_FileBIncrement = combo("CBox_FileBIncrement", chk_FileBIncrement);
    ED_MultipleImageControlID = edit("ED_MultipleImageControlID", chk_FileCtrlID);
    edt_FileIPv6Addr = edit("edt_FileIPv6Addr", chk_FileIPv6Addr);
    // Ten pixels wider than the other fields; it ends at 322 + 192 + 120 = 634, still inside the
    // designed width of 640.
    edt_FileIPv6Addr->SetBounds(chk_FileIPv6Addr->Left() + 192, chk_FileIPv6Addr->Top(), 120, 21);

    GetButton = new TButton(this, "GetButton");
    GetButton->SetCaption("Refresh");
    GetButton->SetBounds(300, 500, 100, 25);
    GetButton->OnClick = [this] { GetButtonClick(); };
    EditButton = new TButton(this, "EditButton");
    EditButton->SetCaption("Set");
    EditButton->SetBounds(412, 500, 100, 25);
    EditButton->OnClick = [this] { EditButtonClick(); };
    Button1 = new TButton(this, "Button1");
    Button1->SetCaption("Close");
    Button1->SetBounds(524, 500, 100, 25);
    Button1->OnClick = [this] { Close(); };

    TransferTimer = new TTimer(this, "TransferTimer");
    // Stays off until WatchTransfer has a slot to follow.
    TransferTimer->SetEnabled(false);
    TransferTimer->SetInterval(kTransferPollMs);
    TransferTimer->OnTimer = [this] { TransferTimerTimer(); };
}

// An exception during the setup ends up in the status line and the window still opens. If the
// request object itself could not be made, fileRequest_ stays null, which the button handlers test
// for.
void TfrmAgentSupportedUpdateFiles::CreateRequests() {
    EditButton->SetEnabled(false);
    try {
        fileRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        fileRequest_->request.varList = VnSNMPVarList(kUpdateFileEntry, MVT_UMV, 1);
        fileRequest_->BindListView(ListView1, true);
        // RowSelected reads the index and control fields, so it has to run once the binding has
        // filled them from the row.
        AfterBindingShowsRow(ListView1, [this](bool selected) { RowSelected(selected); });
        fileRequest_->BindEdit(kIndex, "%s", {ED_Index});
        fileRequest_->BindEdit(kDescription, "%s{l64}", {ED_Description});
        fileRequest_->BindEdit(kAgentSupportedUpdateFilesAddress, "%s{l16}", {ED_IPAddress});
        fileRequest_->BindComboBox(kTransferType, CBox_TransferType);
        fileRequest_->BindEdit(kFileName, "%s{l128}", {ED_Name});
        fileRequest_->BindEdit(kLocateId, "%i{n1x16}", {ED_LocateID});
        fileRequest_->BindComboBox(kLoadType, CBox_LoadType);
        fileRequest_->BindComboBox(kControl, CBox_Control);
        fileRequest_->BindComboBox(kBIncrement, CBox_FileBIncrement);
        fileRequest_->BindEdit(kMultipleImageId, "%s", {ED_MultipleImageControlID});
        fileRequest_->BindEdit(kIpv6Address, "%s{l32f}", {edt_FileIPv6Addr});
        fileRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Runs when a walk of the table ends. A failed walk shows its error in place of a waiting
        // transfer result, and the result is dropped either way so that no later walk shows it
        // again.
        fileRequest_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            // Replaces the library's failure report, so show it here.
            if (error.code != 0)
                binding.ShowStatus(error.message);
            else if (!statusAfterWalk_.empty())
                ShowStatus(statusAfterWalk_);
            statusAfterWalk_.clear();
        };
        fileRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowStatus(e.what());
    }
    ShowRowCount(Static, ListView1);
}

// Position i belongs to entry i + 1 of kUpdateFileEntry, and EditButtonClick relies on that.
// Reordering this list would send columns whose boxes are not ticked.
std::vector<TCheckBox *> TfrmAgentSupportedUpdateFiles::TickBoxes() const {
    return {chk_FileDscr, chk_FileAddr,  chk_FileTransferType, chk_File,       chk_FileLocateId,
            chk_FileLoadType, chk_FileCtrl, chk_FileBIncrement,  chk_FileCtrlID, chk_FileIPv6Addr};
}

void TfrmAgentSupportedUpdateFiles::ShowStatus(const std::string &text) {
    if (StatusBar1->Panel(0))
        StatusBar1->Panel(0)->SetText(text);
}

// Switches the form between a chosen row, where Set is enabled and the key is locked, and no row,
// where the fields are emptied.
void TfrmAgentSupportedUpdateFiles::RowSelected(bool selected) {
    EditButton->SetEnabled(selected);
    // The key of an existing row cannot be edited.
    ED_Index->SetEnabled(!selected);
    ED_Index->SetColor(selected ? kFixedKeyColour : clWhite);
    if (!selected) {
        ClearAllFields();
        return;
    }
    // A slot that already reads "start" is followed too, so a transfer that was not started from
    // this window also gets its outcome reported.
    if (CBox_Control->Text() == kAgentSupportedUpdateFilesStart)
        WatchTransfer(ED_Index->Text());
}

// Empties the values but leaves the ticks alone, which UntickAll handles. The key gets its white
// colour back here, while its enabled state is left to RowSelected.
void TfrmAgentSupportedUpdateFiles::ClearAllFields() {
    ED_Index->SetText({});
    ED_Index->SetColor(clWhite);
    ClearControls({ED_Description, ED_IPAddress, edt_FileIPv6Addr, ED_Name, ED_LocateID, ED_MultipleImageControlID,
                   CBox_TransferType, CBox_LoadType, CBox_Control, CBox_FileBIncrement});
}

void TfrmAgentSupportedUpdateFiles::UntickAll() {
    for (TCheckBox *box : TickBoxes())
        box->SetChecked(false);
}

void TfrmAgentSupportedUpdateFiles::GetButtonClick() {
    if (!fileRequest_)
        return;
    try {
        fileRequest_->Refresh();
    } catch (const std::exception &) {
        // The refresh reports its own failures in the status line.
    }
    // The fields still hold the row picked before the refresh, so they are emptied even when the
    // refresh failed.
    ClearAllFields();
}

// Looks only at ticked fields, since the others are withheld from the write. It stops at the first
// problem, so the user sees one message at a time.
bool TfrmAgentSupportedUpdateFiles::ValidateTickedFields() {
    if (chk_FileAddr->Checked() && !IsDottedIPv4(ED_IPAddress->Text(), kInvalidIpText, kInvalidIpText)) {
        if (ED_IPAddress->CanFocus())
            ED_IPAddress->SetFocus();
        return false;
    }
    // Emptiness is tested before the format checks below, so a blank field gets its own message.
    // The IPv4 address is not listed because it was checked above.
    const std::array<std::pair<TCheckBox *, TEdit *>, 5> required = {{{chk_FileDscr, ED_Description},
                                                                      {chk_File, ED_Name},
                                                                      {chk_FileIPv6Addr, edt_FileIPv6Addr},
                                                                      {chk_FileLocateId, ED_LocateID},
                                                                      {chk_FileCtrlID, ED_MultipleImageControlID}}};
    for (const auto &[box, edit] : required)
        if (!CheckTickedField(box, edit, kCheckedFieldEmptyMessage))
            return false;
    // A digit that is not hex would go out as 0.
    if (chk_FileIPv6Addr->Checked() && !IsFixedHex(edt_FileIPv6Addr->Text(), 32, kInvalidIpv6Message)) {
        // The text has to be written out in full without colons: 2001:db8::1 is entered as
        // 20010DB8000000000000000000000001.
        FocusWhenEnabled(edt_FileIPv6Addr);
        return false;
    }
    // The switch uses these texts in TFTP requests and its log.
    for (const auto &[box, edit] : {std::pair{chk_File, ED_Name}, std::pair{chk_FileDscr, ED_Description}})
        if (box->Checked() && !IsPlainText(edit->Text())) {
            MessageBox(kControlCharacterMessage);
            FocusWhenEnabled(edit);
            return false;
        }
    // Uses the same format text as the BindEdit call for this field. Change both together, or the
    // check and the write will disagree on what is valid.
    if (chk_FileLocateId->Checked() && !IsAcceptedInput("%i{n1x16}", ED_LocateID->Text()))
        return false;
    return true;
}

void TfrmAgentSupportedUpdateFiles::EditButtonClick() {
    if (!fileRequest_ || !ValidateTickedFields())
        return;
    // With nothing ticked every column would be withheld, so the method stops here with a message
    // and no write.
    const auto boxes = TickBoxes();
    if (std::none_of(boxes.begin(), boxes.end(), [](TCheckBox *box) { return box->Checked(); })) {
        ShowStatus(kNothingTickedMessage);
        return;
    }
    // Slot and start choice are read now because UntickAll and ClearAllFields wipe them before
    // they are needed at the end.
    const std::string slot = ED_Index->Text();
    const bool starts = chk_FileCtrl->Checked() && CBox_Control->Text() == kAgentSupportedUpdateFilesStart;
    bool written = false;
    try {
        // Columns without a tick are held back one by one. With only File Name ticked, entry 4
        // maps to boxes[3] and stays in, while 1 to 3 and 5 to 10 are withheld.
        FeatureWrite write(*fileRequest_);
        // Entries 1 to 10 follow the tick boxes in order.
        for (int entry = kDescription; entry < kEntryCount; ++entry)
            if (!boxes[static_cast<std::size_t>(entry - kDescription)]->Checked())
                write.Withhold({entry});
        written = write.Send();
    } catch (const std::exception &e) {
        ShowStatus(e.what());
    }
    // Done after success and failure alike, so ticks from one set never carry over into the next.
    UntickAll();
    // Reached by an exception as well as by a false result from Send. Set stays disabled until a
    // row is selected again.
    if (!written) {
        EditButton->SetEnabled(false);
        ClearAllFields();
        return;
    }
    RefreshAfterWrite(*fileRequest_, true);
    ClearAllFields();
    // Comes last so that the running text replaces whatever the write and the refresh put in the
    // status line.
    if (starts)
        WatchTransfer(slot);
}

// ---- following a transfer ------------------------------------------------------

void TfrmAgentSupportedUpdateFiles::WatchTransfer(const std::string &slot) {
    if (slot.empty())
        return;
    // One slot is followed at a time, and a new one replaces the old. The first read comes with
    // the next timer tick, about two seconds later, not at once.
    watchedSlot_ = slot;
    ShowStatus(TransferRunningText(slot));
    TransferTimer->SetEnabled(true);
}

void TfrmAgentSupportedUpdateFiles::TransferTimerTimer() {
    // With no slot left to follow, the timer turns itself off.
    if (watchedSlot_.empty()) {
        TransferTimer->SetEnabled(false);
        return;
    }
    TransferRead();
}

void TfrmAgentSupportedUpdateFiles::TransferRead() {
    try {
        // Built on the first read and kept for later ones, so a window that never follows a
        // transfer never creates it.
        if (!transferRequest_) {
            transferRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
            transferRequest_->request.varList = VnSNMPVarList(kTransferState, MVT_SV, 0);
            transferRequest_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
                // A failed read leaves the timer and the slot as they are, so the next tick tries
                // again.
                if (error.code != 0) {
                    ShowStatus(error.message);
                    return;
                }
                const auto &list = binding.request.varList;
                // Item 0 is the control and item 1 the result text, in the order of
                // kTransferState. The timer keeps running while the control still reads "start".
                if (list.Item(0).value == kAgentSupportedUpdateFilesStart) {
                    ShowStatus(TransferRunningText(watchedSlot_));
                    return;
                }
                TransferTimer->SetEnabled(false);
                // The text needs the slot's name, so it is built before watchedSlot_ is cleared.
                const std::string ended = TransferEndedText(watchedSlot_, list.Item(1).value);
                watchedSlot_.clear();
                ShowStatus(ended);
                // The table shows the slot inactive again; the outcome stays in the status line.
                if (fileRequest_ && !fileRequest_->busy) {
                    // Stored before the refresh starts, so that the handler in CreateRequests
                    // finds it when the walk ends. If no walk starts, it is cleared again, or an
                    // unrelated later walk would show this old outcome.
                    statusAfterWalk_ = ended;
                    if (!fileRequest_->Refresh())
                        statusAfterWalk_.clear();
                }
            };
        }
        // One small read of the slot, never while the last one still runs.
        if (transferRequest_->busy)
            return;
        // The request is reused for different slots, so the instance is set anew before each read.
        transferRequest_->request.varList.instance = watchedSlot_;
        transferRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowStatus(e.what());
    }
}

// The timer stops first so that no tick starts another read while the requests are being stopped.
// transferRequest_ is still null if no transfer was followed, hence the test in the loop.
void TfrmAgentSupportedUpdateFiles::FormClose() {
    TransferTimer->SetEnabled(false);
    ListView1->SetSelected(nullptr);
    for (VnSNMPRequest2Edits *binding : {fileRequest_.get(), transferRequest_.get()})
        if (binding)
            StopAndAwait(*binding);
}
