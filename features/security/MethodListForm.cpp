/*
 * Runs the login and the enable method list windows with one class, whose table, control names and
 * messages come from a MethodListSpec. The constructor creates the controls, binds the ten table
 * columns to them and reads the lists. Choosing a row prepares the window for editing or deleting,
 * and Reset brings it back to adding. Add, Edit and Delete leave the values in the bound controls
 * and pass Write only the positions of the entries to leave out, so the controls must be right
 * before Write is called.
 */
#include "features/security/MethodListForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// The second pair table differs only in its sixth item: local (6) here, local-enable (7) there.
// Both must keep eight items in the same order, because the code below works with item positions
// and not with these numbers.
const VnOptionPair kLoginMethodPairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                          {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"},
                                          {0, nullptr}};
const VnOptionPair kEnableMethodPairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                           {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"},
                                           {0, nullptr}};
const VnOptionList kLoginMethodOptions(kLoginMethodPairs);
const VnOptionList kEnableMethodOptions(kEnableMethodPairs);

// Yields ten entries and the closing null entry. The entry argument must be a string literal,
// since the compiler joins it to its neighbours: ".12.5.3.1" with ".2" gives the column ending in
// ".12.5.3.1.2". One option list serves all four type columns.
#define METHOD_LIST_TABLE(entry, options, statusLabel)                                                            \
    {ENTERPRISE_ROOT entry ".1", "Method List Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},                  \
        {ENTERPRISE_ROOT entry ".2", "Method1 Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &options},           \
        {ENTERPRISE_ROOT entry ".3", "Method1 Server Group", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},          \
        {ENTERPRISE_ROOT entry ".4", "Method2 Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &options},           \
        {ENTERPRISE_ROOT entry ".5", "Method2 Server Group", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},          \
        {ENTERPRISE_ROOT entry ".6", "Method3 Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &options},           \
        {ENTERPRISE_ROOT entry ".7", "Method3 Server Group", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},          \
        {ENTERPRISE_ROOT entry ".8", "Method4 Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &options},           \
        {ENTERPRISE_ROOT entry ".9", "Method4 Server Group", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},          \
        {ENTERPRISE_ROOT entry ".10", statusLabel, VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,                        \
         &kRowStatusCreateDestroyOptions},                                                                        \
    {                                                                                                             \
        nullptr                                                                                                   \
    }

const VnSNMPVarDesc kLoginMethodTable[] = {METHOD_LIST_TABLE(".12.5.3.1", kLoginMethodOptions, "Row Status")};
const VnSNMPVarDesc kEnableMethodTable[] = {
    METHOD_LIST_TABLE(".12.5.4.1", kEnableMethodOptions, "Method List Row Status")};
#undef METHOD_LIST_TABLE

// Positions count from 0 while the column numbers in the table count from 1, so the name is 0 and
// the row status, column 10, is 9.
constexpr int kMethodListName = 0;
constexpr int kMethodListRowStatus = 9;
// Type and group entries alternate after the name. Slots 0 to 3 have their types at 1, 3, 5 and 7.
int TypeEntry(int slot) { return 1 + 2 * slot; }
// The group follows its type directly, at 2, 4, 6 and 8 for slots 0 to 3.
int GroupEntry(int slot) { return 2 + 2 * slot; }

// Positions of the type boxes.
constexpr int kServerGroupItem = 4;
// Item 5 has the value 6 in the login list and 7 in the enable list; the shared position is what
// lets one test cover both windows.
constexpr int kLocalItem = 5;
constexpr int kNoneItem = 6;
constexpr int kOtherItem = 7;
// Items of the row status box.
constexpr int kMethodListCreateAndGoItem = 1;
// Both row status positions depend on the order of kRowStatusCreateDestroyOptions, so a change
// there must be followed here.
constexpr int kMethodListDestroyItem = 2;

// Used for the list name and for the server group names alike.
constexpr const char *kNameSpec = "%s{l15}";
constexpr const char *kDefaultList = "default";

} // namespace

// Filled by position in the order of the MethodListSpec fields. Many neighbours have the same
// type, so two swapped texts would still compile.
const MethodListSpec kLoginMethodListSpec{
    "LoginMethodListForm",
    "Login Method List",
    "Login Method List: ",
    kLoginMethodTable,
    "ListnameEdit",
    {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
    {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
    {"Method1 Type", "Method2 Type", "Method3 Type", "Method4 Type"},
    {"Method1 ServerGroup", "Method2 ServerGroup", "Method3 ServerGroup", "Method4 ServerGroup"},
    "AAC Login Method List Name",
    "Method List RowStatus",
    "AAC Login Method List Name must be set.",
    "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
};

const MethodListSpec kEnableMethodListSpec{
    "EnableMethodForm",
    "Enable Method List",
    "Enable Method: ",
    kEnableMethodTable,
    "NameEdit",
    {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
    {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
    {"Enable Method1 Type", "Enable Method2 Type", "Enable Method3 Type", "Enable Method4 Type"},
    {"Enable Method1 ServerGroup", "Enable Method2 ServerGroup", "Enable Method3 ServerGroup",
     "Enable Method4 ServerGroup"},
    "Enable MethodList Name",
    "Enable MethodList RowStatus",
    "Enable MethodList Name must be set.",
    "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
};

// spec_ is a reference, so the spec must outlive the window. The two specs above exist for the
// whole run of the program.
TMethodListForm::TMethodListForm(TForm *owner, const MethodListSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetCaption(spec.designCaption);
    SetClientSize(633, 423);
    SetPosition(poScreenCenter);
    CreateControls();
    SetCaption(spec.captionPrefix + deviceAddressText);
    OnClose = [this](TCloseAction &) {
        // request_ can be null if CreateRequest failed; otherwise a running exchange is ended
        // before the window closes.
        if (request_)
            StopAndAwait(*request_);
    };
    // Must come after CreateControls, because the bindings need the finished controls.
    CreateRequest();
}

// Defined here because the header only forward-declares VnSNMPRequest2Edits, which unique_ptr must
// see in full to delete.
TMethodListForm::~TMethodListForm() = default;

void TMethodListForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "StaticText1",
                                          {{"RefreshButton", "Refresh"},
                                           {"EditButton", "Edit"},
                                           {"AddButton", "Add"},
                                           {"DeleteButton", "Delete"}});
    StaticText1 = column.count;
    // The buttons come back in the order of the list above, so both must be changed together.
    RefreshButton = column.buttons[0];
    EditButton = column.buttons[1];
    AddButton = column.buttons[2];
    DeleteButton = column.buttons[3];
    RefreshButton->OnClick = [this] { RefreshButtonClick(); };
    EditButton->OnClick = [this] { EditButtonClick(); };
    AddButton->OnClick = [this] { AddButtonClick(); };
    DeleteButton->OnClick = [this] { DeleteButtonClick(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 525, 200);
    ListView1->OnChange = [this] { ShowRowCount(StaticText1, ListView1); };

    AddCaption(this, spec_.nameCaption, 8, 214);
    nameEdit = new TEdit(this, spec_.nameEdit);
    nameEdit->SetBounds(220, 214, 150, 21);
    for (int slot = 0; slot < 4; ++slot) {
        // The four slot rows start at 242, 270, 298 and 326, which leaves 356 for the row status.
        const int top = 242 + 28 * slot;
        AddCaption(this, spec_.typeCaptions[slot], 8, top);
        typeBoxes[slot] = new TComboBox(this, spec_.typeBoxes[slot]);
        typeBoxes[slot]->SetBounds(160, top, 110, 21);
        // Set before binding: the binding calls the box's own change handler.
        typeBoxes[slot]->OnChange = [this, slot] { ApplyTypeRule(slot, true); };
        AddCaption(this, spec_.groupCaptions[slot], 282, top);
        groupEdits[slot] = new TEdit(this, spec_.groupEdits[slot]);
        groupEdits[slot]->SetBounds(440, top, 90, 21);
    }
    AddCaption(this, spec_.rowStatusCaption, 8, 356);
    RowComboBox = new TComboBox(this, "RowComboBox");
    RowComboBox->SetBounds(220, 356, 110, 21);
}

void TMethodListForm::CreateRequest() {
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // The 1 stands for the single index column, the method list name.
        request_->request.varList = VnSNMPVarList(spec_.table, MVT_UMV, 1);
        request_->BindListView(ListView1, true);
        request_->BindEdit(kMethodListName, kNameSpec, {nameEdit});
        for (int slot = 0; slot < 4; ++slot) {
            request_->BindComboBox(TypeEntry(slot), typeBoxes[slot]);
            request_->BindEdit(GroupEntry(slot), kNameSpec, {groupEdits[slot]});
        }
        request_->BindComboBox(kMethodListRowStatus, RowComboBox);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->asyncMode = 0;
        // ListClick has to run after the binding has copied the chosen row into the controls,
        // because ApplyTypeRule reads the type boxes.
        AfterBindingShowsRow(ListView1, [this](bool chosen) { ListClick(chosen); });
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    // Outside the try block, so the buttons and fields get their starting state even when the
    // setup failed.
    Reset();
    // Reset does not touch the type boxes or the enabled state of the group edits, so the rule is
    // applied once to each slot here.
    for (int slot = 0; slot < 4; ++slot)
        ApplyTypeRule(slot, true);
}

void TMethodListForm::ApplyTypeRule(int slot, bool emptyGroup) {
    // False also when no type is chosen (index -1), so an empty slot has its group edit disabled.
    const bool serverGroup = typeBoxes[slot]->ItemIndex() == kServerGroupItem;
    if (emptyGroup)
        groupEdits[slot]->SetText({});
    groupEdits[slot]->SetEnabled(serverGroup);
}

void TMethodListForm::ListClick(bool rowChosen) {
    const TListItem *row = ListView1->Selected();
    EditButton->SetEnabled(rowChosen);
    // The row itself is tested as well, because its caption is read next.
    DeleteButton->SetEnabled(rowChosen && row && row->Caption() != kDefaultList);
    // The name is the row's index: it stays fixed while a row is chosen, so that an edit reaches
    // this list and not another name.
    nameEdit->SetEnabled(!rowChosen);
    AddButton->SetEnabled(!rowChosen);
    // The group names just read stay: only a type the operator changes empties one.
    for (int slot = 0; slot < 4; ++slot)
        ApplyTypeRule(slot, false);
}

void TMethodListForm::Reset() {
    nameEdit->SetText({});
    for (TEdit *edit : groupEdits)
        edit->SetText({});
    // Preselected because AddButtonClick accepts no other item.
    RowComboBox->SetItemIndex(kMethodListCreateAndGoItem);
    ShowRowCount(StaticText1, ListView1);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    nameEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
}

// Compares with the rows now in the list view, exactly and with case, so "Admin" and "admin" count
// as two names.
bool TMethodListForm::HasList(const std::string &name) const {
    for (int row = 0; row < ListView1->ItemCount(); ++row)
        if (ListView1->Item(row)->Caption() == name)
            return true;
    return false;
}

TMethodListForm::SlotPositions TMethodListForm::Positions() const {
    SlotPositions positions{};
    for (int slot = 0; slot < 4; ++slot) {
        const int item = typeBoxes[slot]->ItemIndex();
        // An unselected box and "other" both become -1. Boxes at 4, 3, 7 and -1 give {4, 3, -1,
        // -1}.
        positions[slot] = item < 0 || item == kOtherItem ? -1 : item;
    }
    return positions;
}

// Example: {5, 3, -1, -1} has local in slot 0, so the method in slot 1 would never be reached and
// the question appears. Yes returns nullopt; any other answer returns {5, -1, -1, -1}.
std::optional<TMethodListForm::SlotPositions> TMethodListForm::CheckIneffectiveMethods() {
    SlotPositions positions = Positions();
    int last = -1; // the first local or none slot: the switch never gets past it
    // The loop ends at the first match, since every later slot is judged against that one.
    for (int slot = 0; slot < 4 && last < 0; ++slot)
        if (positions[slot] == kLocalItem || positions[slot] == kNoneItem)
            last = slot;
    if (last < 0)
        return positions;
    bool ineffective = false;
    // Empty slots after the last effective one do no harm; a single filled one is enough to ask.
    for (int slot = last + 1; slot < 4; ++slot)
        ineffective = ineffective || positions[slot] != -1;
    if (!ineffective)
        return positions;
    // Yes means the operator wants to correct the list, so the callers stop without writing.
    if (MessageBox(kIneffectiveMethodsQuestion, {}, mbYesNo, mtConfirmation) == mrYes)
        return std::nullopt;
    for (int slot = last + 1; slot < 4; ++slot)
        positions[slot] = -1;
    return positions;
}

// Example: {4, 3, -1, -1} gives {4, 6, 5, 8, 7} for Add. For Edit it gives {4, 6, 8}, as the types
// of slots 2 and 3 are then sent as "other".
std::vector<int> TMethodListForm::SlotWithholding(const SlotPositions &positions, bool clearEmptySlots) {
    std::vector<int> withheld;
    for (int slot = 0; slot < 4; ++slot) {
        if (positions[slot] == -1) {
            withheld.push_back(GroupEntry(slot));
            // Changes the box on screen because the write takes its value from there.
            if (clearEmptySlots)
                typeBoxes[slot]->SetItemIndex(kOtherItem); // written as "other": the slot holds no method
            else
                withheld.push_back(TypeEntry(slot));
        } else if (positions[slot] != kServerGroupItem) {
            // Only server-group uses a group name; for other methods the type is sent alone.
            withheld.push_back(GroupEntry(slot));
        }
    }
    return withheld;
}

void TMethodListForm::Write(const std::vector<int> &withheld) {
    WriteThenRefresh(*request_, withheld);
    // Runs whether or not the write succeeded, so the window is ready for adding afterwards.
    Reset();
}

void TMethodListForm::RefreshButtonClick() {
    // Reset only follows a successful read; otherwise what the operator has typed stays.
    if (request_ && RefreshWhenIdle(*request_, StatusBar1->Panel(0)))
        Reset();
}

void TMethodListForm::AddButtonClick() {
    if (!request_ || request_->busy)
        return;
    const std::string name = nameEdit->Text();
    if (name.empty()) {
        MessageBox(spec_.nameMissingMessage);
        return;
    }
    // Checked here so that Add does not write over a list already shown; changing one is left to
    // Edit.
    if (HasList(name)) {
        MessageBox(spec_.duplicateNameMessage);
        return;
    }
    if (RowComboBox->ItemIndex() != kMethodListCreateAndGoItem) {
        MessageBox(kRowStateMustBeCreateAndGoMessage);
        return;
    }
    const auto positions = CheckIneffectiveMethods();
    if (!positions)
        return;
    // False leaves the empty slots out altogether: a new list has no earlier method there to
    // overwrite.
    Write(SlotWithholding(*positions, false));
}

void TMethodListForm::EditButtonClick() {
    const TListItem *row = ListView1->Selected();
    if (!request_ || request_->busy || !row)
        return;
    if (nameEdit->Text().empty()) {
        MessageBox(spec_.nameMissingMessage);
        return;
    }
    // Choosing destroy in the row status box turns Edit into a deletion, with the same protection
    // for "default" as the Delete button.
    if (RowComboBox->ItemIndex() == kMethodListDestroyItem) {
        if (row->Caption() == kDefaultList) {
            MessageBox(kDefaultListKeptMessage);
            return;
        }
        // Leaves out the types and groups of all four slots, so of the writable entries only the
        // row status is sent.
        Write({1, 2, 3, 4, 5, 6, 7, 8});
        return;
    }
    const auto positions = CheckIneffectiveMethods();
    if (!positions)
        return;
    // True because the row already exists: a slot emptied on screen must be overwritten, or its
    // former method would remain.
    std::vector<int> withheld = SlotWithholding(*positions, true);
    // The row status stays out, so an edit changes the methods and not the existence of the row.
    withheld.push_back(kMethodListRowStatus);
    Write(withheld);
}

void TMethodListForm::DeleteButtonClick() {
    const TListItem *row = ListView1->Selected();
    if (!request_ || request_->busy || !row)
        return;
    // Repeats the rule from ListClick, so it holds even if this public method is called without
    // the button.
    if (row->Caption() == kDefaultList) {
        MessageBox(kDefaultListKeptMessage);
        return;
    }
    // The write reads the bound box, so destroy must be selected first. Reset inside Write then
    // puts the box back to its item for adding.
    RowComboBox->SetItemIndex(kMethodListDestroyItem);
    Write({1, 2, 3, 4, 5, 6, 7, 8});
}
