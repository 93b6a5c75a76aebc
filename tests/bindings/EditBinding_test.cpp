// Showing entry values in the control kinds and collecting them back, on
// real controls offscreen (no agent: the values are set as a read leaves them).
#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Automation.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include "tests/bindings/ExpectLibraryError.h"

#include <gtest/gtest.h>

namespace {

// Moves values between SNMP variable entries and real controls, in both directions, and checks
// what arrives on each side. A test puts a value into an entry, calls ShowValues, reads the
// controls, changes them and collects the result back into the entry. Tests with a list view play
// a read cycle by hand: BeforeGet, then RowReceived after each filling of the list, then AfterGet.
// The fixture supplies the form and a binding, and controls are tied to entries by their index in
// the variable list.
const VnOptionPair kEnableOptions[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const VnOptionList kEnable(kEnableOptions);
const VnTextOptionPair kPrefixOptions[] = {{"1.3.6.1.4.1", "enterprises"}, {"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};
// With TextPrefixValues an option matches the start of a value and the remainder is kept beside
// it: 1.3.6.1.4.1.32473.5 splits into enterprises and 32473.5.
const VnOptionList kPrefix(kPrefixOptions, VnOptionList::TextPrefixValues);

// The hooks as a cycle calls them.
class ExposedBinding : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;
    using VnSNMPRequest2Edits::AfterGet;
    using VnSNMPRequest2Edits::BeforeGet;
    using VnSNMPRequest2Edits::CollectValues;
    using VnSNMPRequest2Edits::RowReceived;
};

class EditBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr, "F_Edits");
        binding = std::make_unique<ExposedBinding>(form.get());
    }
    // The binding goes first because it was built on the form and is tied to controls on it.
    void TearDown() override {
        binding.reset();
        form.reset();
    }
    // A list with one entry of the syntax (and options) under test.
    VnSNMPVarEntry &UseEntry(int syntax, const VnOptionList *options = nullptr, int access = VN_ACCESS_READWRITE) {
        // The whole list is replaced, so index 0 is the new entry and a reference from an earlier
        // call must not be used any more.
        binding->request.varList = VnSNMPVarList();
        binding->request.varList.AppendVar("1.3.6.1.4.1.32473.1", "Entry", syntax, access, options);
        return binding->request.varList.Item(0);
    }
    // The form owns the new edits; the vector only borrows the pointers.
    std::vector<TEdit *> Edits(int count) {
        std::vector<TEdit *> edits;
        for (int i = 0; i < count; ++i)
            edits.push_back(new TEdit(form.get(), "ED_" + std::to_string(i)));
        return edits;
    }
    static std::vector<std::string> Texts(const std::vector<TEdit *> &edits) {
        std::vector<std::string> texts;
        for (const TEdit *edit : edits)
            texts.push_back(edit->Text());
        return texts;
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<ExposedBinding> binding;
};

TEST_F(EditBindingTest, PortListCheckBoxesWithoutAListView) {
    VnSNMPVarEntry &entry = UseEntry(VN_SYNTAX_BITSTR);
    std::vector<TCheckBox *> boxes;
    for (int i = 0; i < 10; ++i)
        boxes.push_back(new TCheckBox(form.get()));
    // The text gives one bit position per box, in the order of the vector. Position 0 is the top
    // bit of the first byte.
    binding->BindCheckBoxes(0, "0,1,2,3,4,5,6,7,8,9", boxes);
    // C040 is 1100 0000 0100 0000 in binary, so bits 0, 1 and 9 are set.
    entry.value = "C040";
    boxes[3]->SetEnabled(false);
    binding->ShowValues();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(boxes[static_cast<size_t>(i)]->Checked(), i == 0 || i == 1 || i == 9) << i;
    EXPECT_FALSE(boxes[3]->Enabled()) << "the enabled state comes back";
    // Clearing bit 1 turns C0 into 80, while bit 9 keeps the second byte at 40.
    boxes[1]->SetChecked(false);
    binding->CollectFromControls();
    EXPECT_EQ(entry.value, "8040");
    entry.value = "C0"; // bit 9 lies beyond the data
    ExpectLibraryError(-519, [&] { binding->ShowValues(); });
}

TEST_F(EditBindingTest, CheckBoxesOfOptionsAndBooleans) {
    VnSNMPVarEntry &entry = UseEntry(VN_SYNTAX_INTEGER, &kEnable);
    auto *box = new TCheckBox(form.get());
    binding->BindChoice(0, box);
    // A value may come as a label or as the raw number: 3 means enabled in the options and checks
    // the box just as the label does.
    for (const auto &[value, checked] : {std::pair{"enabled", true}, {"disabled", false}, {"3", true}}) {
        entry.value = value;
        binding->ShowValues();
        EXPECT_EQ(box->Checked(), checked) << value;
    }
    box->SetChecked(true);
    binding->CollectFromControls();
    // Collecting gives the label and not the number; LabelToValue turns it back into 3.
    EXPECT_EQ(entry.value, "enabled");
    EXPECT_EQ(kEnable.LabelToValue(entry.value), "3");

    VnSNMPVarEntry &flag = UseEntry(VN_SYNTAX_BOOL8);
    // The new list reuses index 0, so the binding made for the old entry is taken off before the
    // box is bound again.
    binding->Unbind(0);
    binding->BindChoice(0, box);
    flag.value = "true";
    binding->ShowValues();
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    binding->CollectFromControls();
    EXPECT_EQ(flag.value, "false");

    // A plain integer without options gives a check box nothing to decide its state by. Binding is
    // accepted and the error comes when the value is shown, whereas a combo box or radio group is
    // refused at binding.
    UseEntry(VN_SYNTAX_INTEGER).value = "1";
    binding->Unbind(0);
    binding->BindChoice(0, box);
    ExpectLibraryError(-517, [&] { binding->ShowValues(); });
}

// The options are checked while binding: with none, both controls are refused with -520, and
// prefix options without an edit for the remainder give -522. A refused binding must leave no
// entry behind, hence the empty Bindings list at the end.
TEST_F(EditBindingTest, ChoiceControlsNeedOptions) {
    UseEntry(VN_SYNTAX_INTEGER);
    auto *combo = new TComboBox(form.get());
    ExpectLibraryError(-520, [&] { binding->BindComboBox(0, combo); });
    ExpectLibraryError(-520, [&] { binding->BindChoice(0, new TRadioGroup(form.get())); });
    UseEntry(VN_SYNTAX_OBJECTID, &kPrefix);
    ExpectLibraryError(-522, [&] { binding->BindComboBox(0, combo); });
    EXPECT_TRUE(binding->Bindings().empty());
}

TEST_F(EditBindingTest, ComboBoxesAndRadioGroupsTrackChanges) {
    VnSNMPVarEntry &entry = UseEntry(VN_SYNTAX_INTEGER, &kEnable);
    auto *combo = new TComboBox(form.get(), "CB_State");
    auto *radio = new TRadioGroup(form.get(), "RG_State");
    int ownChanges = 0;
    // Set before binding, so the binding has to pass the event on instead of replacing the
    // handler.
    combo->OnChange = [&] { ++ownChanges; };
    binding->BindComboBox(0, combo);
    binding->BindChoice(0, radio);
    EXPECT_EQ(combo->Style(), csDropDownList);
    EXPECT_EQ(combo->Items().ToVector(), (std::vector<std::string>{"disabled", "enabled"}));
    entry.value = "enabled";
    binding->ShowValues();
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(radio->ItemIndex(), 1);
    // Zeroed here so that the flag below comes from the operator's choice and not from the show
    // before it.
    binding->modified = 0;
    form->ShowForm();
    ChooseComboItem(*combo, 0);
    EXPECT_EQ(ownChanges, 1) << "the window's own handler still runs";
    EXPECT_EQ(binding->modified, 1);
    // The combo box now stands at disabled and the radio group still at enabled, and both feed
    // entry 0.
    binding->CollectFromControls();
    EXPECT_EQ(entry.value, "enabled") << "the last binding of the entry (the radio group) wins";
    // The window's handler must outlive the binding, so one more choice raises its count from 1 to
    // 2.
    binding->Unbind(0);
    ChooseComboItem(*combo, 1);
    EXPECT_EQ(ownChanges, 2);
}

TEST_F(EditBindingTest, PrefixComboWithTheRestInAnEdit) {
    VnSNMPVarEntry &entry = UseEntry(VN_SYNTAX_OBJECTID, &kPrefix);
    auto *combo = new TComboBox(form.get());
    auto *rest = new TEdit(form.get());
    binding->BindComboBox(0, combo, rest);
    entry.value = kPrefix.ValueToLabel("1.3.6.1.4.1.32473.5");
    binding->ShowValues();
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(rest->Text(), "32473.5");
    // The combo box still holds enterprises, so the new remainder 9.1 is joined to 1.3.6.1.4.1.
    rest->SetText("9.1");
    binding->CollectFromControls();
    EXPECT_EQ(kPrefix.LabelToValue(entry.value), "1.3.6.1.4.1.9.1");
}

// One value spread over several edits, with the text expected in each. The collected value is kept
// apart from the starting one because the round trip can change it, as when 0A0B comes back as
// 0A0B00.
struct MultiEditCase {
    int syntax;
    int edits;
    const char *value;
    std::vector<std::string> shown;
    const char *collected; // the value collected back from the shown texts
};

// Joins the fixture with the parameter interface, so each case runs as its own test with a fresh
// form and binding.
class MultiEditTest : public EditBindingTest, public ::testing::WithParamInterface<MultiEditCase> {};

TEST_P(MultiEditTest, ShowsOnePartPerEditAndCollectsThemBack) {
    const MultiEditCase &c = GetParam();
    VnSNMPVarEntry &entry = UseEntry(c.syntax);
    const auto edits = Edits(c.edits);
    binding->BindEdit(0, "", edits);
    entry.value = c.value;
    binding->ShowValues();
    EXPECT_EQ(Texts(edits), c.shown);
    // The edits are untouched since the show, so a difference from the starting value comes from
    // splitting and joining alone.
    binding->CollectFromControls();
    EXPECT_EQ(entry.value, c.collected);
}

// Numbers lose their padding when shown and regain it where the format has it: the month of
// 2010/01/15 shows as 1 and collects as 01, while 2009-3-7 has none to restore. The date with a
// zone gives its sign an edit of its own. Two octets over three edits collect as three, the spare
// one as 00, whereas the spare edit of an integer adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Syntaxes, MultiEditTest,
    ::testing::Values(
        MultiEditCase{VN_SYNTAX_MACADDRESS, 6, "001B213C4D5E", {"00", "1B", "21", "3C", "4D", "5E"}, "001B213C4D5E"},
        MultiEditCase{VN_SYNTAX_IPADDRESS, 4, "10.0.1.254", {"10", "0", "1", "254"}, "10.0.1.254"},
        MultiEditCase{VN_SYNTAX_OCTETSTR, 3, "0A0B", {"0A", "0B", ""}, "0A0B00"},
        MultiEditCase{VN_SYNTAX_OBJECTID, 3, "1.3.6", {"1", "3", "6"}, "1.3.6"},
        MultiEditCase{VN_SYNTAX_TIMETICKS, 5, "1 day 2:03:04.05", {"1", "2", "3", "4", "5"}, "1 day 2:03:04.05"},
        MultiEditCase{VN_SYNTAX_DATETIME, 10, "2009-3-7,8:5:0.0,+8:0",
                      {"2009", "3", "7", "8", "5", "0", "0", "+", "8", "0"}, "2009-3-7,8:5:0.0,+8:0"},
        MultiEditCase{VN_SYNTAX_BCDATETIME, 7, "2010/01/15 12:30:45", {"2010", "1", "15", "12", "30", "45", "0"},
                      "2010/01/15 12:30:45"},
        MultiEditCase{VN_SYNTAX_INETADDRESS, 4, "192.168.0.1", {"192", "168", "0", "1"}, "192.168.0.1"},
        MultiEditCase{VN_SYNTAX_INTEGER, 2, "42", {"42", ""}, "42"}));

TEST_F(EditBindingTest, MultiEditFaultsAndGaps) {
    VnSNMPVarEntry &mac = UseEntry(VN_SYNTAX_MACADDRESS);
    auto edits = Edits(6);
    // One specifier per edit puts constraints on them as well, which Unbind has to remove again.
    binding->BindEdit(0, "%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}", edits);
    mac.value = "001B213C4D5E";
    binding->ShowValues();
    // An emptied edit counts as byte 00 and does not shift the later bytes forward: 4D becomes 00
    // and 5E stays last.
    edits[4]->SetText("");
    binding->CollectFromControls();
    EXPECT_EQ(mac.value, "001B213C005E");
    mac.value = "(NULL)";
    binding->ShowValues();
    EXPECT_EQ(edits[0]->Text(), "00") << "no value leaves the edits as they are";

    binding->Unbind(0);
    EXPECT_EQ(binding->constraint.Count(), 0);
    VnSNMPVarEntry &ip = UseEntry(VN_SYNTAX_IPADDRESS);
    // An IP address has four parts. Three edits are accepted at binding, and the mismatch is
    // reported with -522 by both the show and the collection.
    binding->BindEdit(0, "", Edits(3));
    ip.value = "10.0.0.1";
    ExpectLibraryError(-522, [&] { binding->ShowValues(); });
    ExpectLibraryError(-522, [&] { binding->CollectFromControls(); });
}

// A window collects every input before it leaves out the rows it does not
// write: an empty input must give no value, not fail the whole collection.
TEST_F(EditBindingTest, EmptyInputsCollectAsNoValue) {
    binding->request.varList = VnSNMPVarList();
    binding->request.varList.AppendVar("1.3.6.1.4.1.32473.1", "Timeout", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE);
    binding->request.varList.AppendVar("1.3.6.1.4.1.32473.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
                                       &kEnable);
    binding->request.varList.AppendVar("1.3.6.1.4.1.32473.3", "Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE);
    auto edits = Edits(2);
    auto *combo = new TComboBox(form.get(), "CBox_State");
    binding->BindEdit(0, "%s", {edits[0]});
    binding->BindComboBox(1, combo);
    binding->BindEdit(2, "%s", {edits[1]});
    VnSNMPVarList &list = binding->request.varList;
    list.Item(0).value = "5";
    list.Item(1).value = "1"; // not one of the options: the combo box shows no choice
    list.Item(2).value = "10.0.0.1";
    binding->ShowValues();
    // The check of State further down means something only if the combo box really has no choice.
    ASSERT_EQ(combo->ItemIndex(), -1);
    edits[0]->SetText("");
    edits[1]->SetText("");

    // The three entries still hold the values set above, so empty results prove that the
    // collection overwrote them.
    binding->CollectFromControls();
    EXPECT_EQ(list.Item(0).value, "");
    EXPECT_EQ(list.Item(1).value, "");
    EXPECT_EQ(list.Item(2).value, "");

    edits[0]->SetText("5x"); // a text that is not a number still fails
    ExpectLibraryError(-518, [&] { binding->CollectFromControls(); });
}

TEST_F(EditBindingTest, PortListTextsInAnEditAndInTheListView) {
    VnSNMPVarEntry &entry = UseEntry(VN_SYNTAX_BITLIST);
    auto *edit = new TEdit(form.get());
    binding->BindEdit(0, "%s", {edit});
    // E8 is 1110 1000 in binary. Port 1 is the top bit, so ports 1, 2, 3 and 5 are set and the run
    // is shortened to 1-3.
    entry.value = "E8";
    binding->ShowValues();
    EXPECT_EQ(edit->Text(), "1-3,5");
    // Ports 1 and 8 are the outer bits of the byte, 1000 0001, which is 81.
    edit->SetText("1,8");
    binding->CollectFromControls();
    EXPECT_EQ(entry.value, "81");
    // Collecting for a write clears the values first; the port list keeps
    // the size of the value last read.
    edit->SetText("2");
    // Port 2 alone is 0100 0000, so one byte must come out as 40.
    binding->CollectValues();
    EXPECT_EQ(entry.value, "40");
    edit->SetText("9"); // beyond the eight ports of the value
    ExpectLibraryError(-518, [&] { binding->CollectValues(); });
}

// One column that is only read, one port list that can be edited and one write-only text. The
// element with the null OID ends the array.
const VnSNMPVarDesc kPorts[] = {
    {"1.3.6.1.4.1.32473.2.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.4.1.32473.2.2", "Members", VN_SYNTAX_BITLIST, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.2.3", "Secret", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_WRITEONLY},
    {nullptr},
};

TEST_F(EditBindingTest, ListViewRowsFeedTheSelectedRowBack) {
    binding->request.varList = VnSNMPVarList(kPorts, MVT_FMV, 1);
    auto &list = binding->request.varList;
    auto *view = new TListView(form.get(), "LV_Ports");
    auto *members = new TEdit(form.get(), "ED_Members");
    binding->BindListView(view);
    binding->BindEdit(1, "%s", {members});
    // The write-only entry 2 is moved ahead of the others, so view column 2 shows entry 1. Cell
    // checks have to follow this order and not the entry index.
    EXPECT_EQ(binding->ColumnEntries(), (std::vector<int>{2, 0, 1}));
    binding->BeforeGet();
    // The list holds one row at a time, so its values are filled in afresh before each RowReceived
    // takes them into the view.
    for (const auto &[index, ports] : {std::pair{"1", "E8"}, {"2", "01"}}) {
        list.Item(0).value = index;
        list.Item(1).value = ports;
        list.Item(2).value = std::string("s") + index;
        binding->RowReceived();
    }
    binding->AfterGet();
    ASSERT_EQ(view->ItemCount(), 2);
    // The cell carries the raw hex in brackets behind the port text, while the edit gets the port
    // text alone.
    EXPECT_EQ(view->Item(0)->ColumnText(2), "1-3,5[E8]");
    EXPECT_FALSE(members->Enabled()) << "MVT_FMV waits for a row";
    form->ShowForm();
    ClickListRow(*view, 0);
    EXPECT_TRUE(members->Enabled());
    EXPECT_EQ(members->Text(), "1-3,5");
    EXPECT_EQ(list.Item(1).value, "E8");
    // A write that withholds the index column must still find the row's key.
    list.Item(0).access |= VN_ACCESS_INVALID;
    ClickListRow(*view, 1);
    // Port 8 alone is 0000 0001, or 01. The index and the write-only text have no edit, so 2 and
    // s2 can come only from the selected row.
    members->SetText("8");
    binding->CollectValues();
    EXPECT_EQ(list.Item(0).value, "2");
    EXPECT_EQ(list.Item(1).value, "01");
    EXPECT_EQ(list.Item(2).value, "s2");
}

const VnSNMPVarDesc kServerKeys[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "Server", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.32473.99.1.2", "Key", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.99.1.3", "Description of the server, long enough to make the row wider than the view",
     VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

TEST_F(EditBindingTest, MaskedColumnNeverHoldsTheSecret) {
    binding->request.varList = VnSNMPVarList(kServerKeys, MVT_UMV, 1);
    auto &list = binding->request.varList;
    auto *view = new TListView(form.get(), "LV_Servers");
    view->SetBounds(0, 0, 200, 100);
    auto *key = new TEdit(form.get(), "ED_Key");
    binding->BindListView(view);
    binding->BindEdit(1, "%s", {key});
    // Set before the cycle starts, because the cells are filled as the rows come in.
    binding->MaskColumn(1);
    binding->BeforeGet();
    for (const auto &[server, secret] : {std::pair{"radius", "Sw0rdfish"}, {"tacacs", ""}}) {
        list.Item(0).value = server;
        list.Item(1).value = secret;
        list.Item(2).value = "a server";
        binding->RowReceived();
    }
    binding->AfterGet();
    ASSERT_EQ(view->ItemCount(), 2);
    // Eight stars stand for a value of nine characters, so the mask does not follow its length.
    EXPECT_EQ(view->Item(0)->ColumnText(1), "********");
    EXPECT_EQ(view->Item(1)->ColumnText(1), "");
    form->ShowForm();
    // The rows are wider than the view: the click lands in their visible part.
    ClickListRow(*view, 0);
    // If the click had selected nothing, the checks for an empty key would pass for the wrong
    // reason.
    ASSERT_EQ(view->ItemIndex(), 0);
    EXPECT_EQ(key->Text(), "");
    EXPECT_EQ(list.Item(1).value, "");
    // The unmasked server name does come back from the row, which shows that the selection was fed
    // into the list.
    EXPECT_EQ(list.Item(0).value, "radius");
}

// The window's own selection handler runs before the binding shows the row
// by default, or after it when the window undoes what the binding did.
TEST_F(EditBindingTest, WindowSelectionHandlerRunsBeforeOrAfterTheBinding) {
    // Each pass has a binding and controls of its own on the shared form; the fixture's binding
    // stays unused.
    for (const auto order : {VnSNMPRequest2Edits::WindowHandler::BeforeBinding,
                             VnSNMPRequest2Edits::WindowHandler::AfterBinding}) {
        auto fresh = std::make_unique<ExposedBinding>(form.get());
        fresh->request.varList = VnSNMPVarList(kPorts, MVT_FMV, 1);
        auto *view = new TListView(form.get(), "LV_Order");
        auto *members = new TEdit(form.get(), "ED_Order");
        std::string seen;
        fresh->BindListView(view, true, order);
        // Set after binding: the binding keeps following the selection.
        view->OnSelectItem = [&](TListItem *, bool selected) {
            if (selected) {
                // The handler notes what it finds and then disables the edit, so the final state
                // tells who ran last: the binding enables the edit again, the window leaves it
                // disabled.
                seen = members->Text() + (members->Enabled() ? "/on" : "/off");
                members->SetEnabled(false);
            }
        };
        fresh->BindEdit(1, "%s", {members});
        fresh->BeforeGet();
        fresh->request.varList.Item(0).value = "1";
        fresh->request.varList.Item(1).value = "E8";
        fresh->RowReceived();
        fresh->AfterGet();
        form->ShowForm();
        ClickListRow(*view, 0);
        // An MVT_FMV list keeps the edit disabled until a row is shown, so a handler that runs
        // first finds no text and a disabled edit.
        if (order == VnSNMPRequest2Edits::WindowHandler::BeforeBinding) {
            EXPECT_EQ(seen, "/off");
            EXPECT_TRUE(members->Enabled());
        } else {
            EXPECT_EQ(seen, "1-3,5/on");
            EXPECT_FALSE(members->Enabled());
        }
        EXPECT_EQ(members->Text(), "1-3,5");
        // The binding goes before the controls it is tied to. The view must go before this pass
        // ends, because its handler holds references to locals of the pass.
        fresh.reset();
        delete view;
        delete members;
    }
}

} // namespace
