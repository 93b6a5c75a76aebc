// Windows built from real catalogue lines against the simulated switch: each
// setting a line names (no edit, delete only, hooks, time-out, pages, the
// outer height, a format's check, an access changed before use) takes effect
// in the window and in what reaches the switch.
#include "catalogue/Catalogue.h"
#include "configwin/ConfigWindowBuilder.h"
#include "configwin/RecoveryTimeCheck.h"
#include "tests/catalogue/CatalogueChecks.h"
#include "tests/configwin/ConfigWindowFixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace configwin_test {
namespace {

// The areas are searched in turn and the first line found under the path is returned. A path that
// no area holds throws, so a renamed catalogue line fails its test with the path in the message.
const MenuLine &LineAt(const std::string &path) {
    for (MenuArea area : CatalogueAreas())
        if (const MenuLine *line = catalogue_checks::FindLine(area, path))
            return *line;
    throw std::runtime_error("no catalogue line " + path);
}

class CatalogueWindowTest : public ConfigWindowTest {
public:
    // The window of the line, for the simulated switch, as the main menu
    // builds it (requests copy the default session record).
    TConfigForm &Open(const std::string &path) {
        const MenuLine &line = LineAt(path);
        // Taken by reference, so the settings below change the record itself. They are written on
        // every call because each test starts its own agent, and they must be in place before the
        // window is built.
        auto &record = DefaultSessionRecord();
        record.device.address = "127.0.0.1";
        record.device.port = static_cast<uint16_t>(agent_->port());
        record.security.version = VN_SNMP_V2C;
        record.security.readCommunity = "public";
        record.security.writeCommunity = "private";
        // No time-out is set above, unlike in PointAt, so a time-out named by the line stays in
        // effect in the window's request.
        form_ = BuildConfigWindow(line, line.title ? line.title : line.caption, "127.0.0.1");
        return *form_;
    }

    // The search starts at the form, which suits windows with one table. The pages test looks
    // inside its page instead.
    TListView *View() const { return FindControlAs<TListView>(*form_, "LV_Table"); }

    // Read lines of the request log that answered an object under `prefix`.
    int ReadsUnder(const std::string &prefix) const {
        // Counts log lines, so a request naming several matching objects counts once. The prefix
        // is compared as plain text and callers end it with a dot: a prefix ending in ".1" would
        // also count column 10, one ending in ".1." does not.
        int reads = 0;
        for (const auto &line : agent_->logLines())
            if (line.find("\"operation\":\"set\"") == std::string::npos &&
                line.find("\"oid\":\"" + prefix) != std::string::npos)
                ++reads;
        return reads;
    }
};

struct EditCase {
    const char *path;
    bool editButton;
    bool doubleClickEdits;
};

TEST_F(CatalogueWindowTest, NoEditAndNoEditButtonDifferInTheDoubleClick) {
    const EditCase cases[] = {
        {"Basic Configuration > Agent Management > Trusted Host > Trusted Host Table", false, false}, // no edit
        {"Layer 2 > ACL > Flow Meter Table", false, true},                                         // no edit button
        {"Layer 2 > BPDU Protection > Port Table", true, true},                                    // neither
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.path);
        Open(c.path);
        ShowAndWaitForRead();
        ASSERT_GT(View()->ItemCount(), 0);
        EXPECT_EQ(Find<TBitBtn>("Button_Edit")->Visible(), c.editButton);
        std::string dialog;
        // The handler notes the dialog's name and cancels it, so nothing is edited and the
        // double-click can return. If no dialog opens the string stays empty, which is what the
        // first case expects.
        onModal_ = [&](TForm &form) {
            dialog = form.Name();
            form.SetModalResult(mrCancel);
        };
        DoubleClickListRow(*View(), 0);
        // The handler refers to a string local to this turn of the loop, so it is removed before
        // that string goes.
        onModal_ = nullptr;
        EXPECT_EQ(dialog, c.doubleClickEdits ? "F_EditDialog" : "");
        // Without this the next Open would build its window while the old one still exists.
        form_.reset();
    }
}

TEST_F(CatalogueWindowTest, DeleteOnlyTableDeletesButHasNoAdd) {
    Open("Security > IP-MAC Binding > Blocked Table");
    ShowAndWaitForRead();
    EXPECT_FALSE(Find<TBitBtn>("Button_Add")->Visible());
    EXPECT_TRUE(Find<TBitBtn>("Button_Delete")->Visible());
    EXPECT_FALSE(Find<TBitBtn>("Button_Edit")->Visible());
}

struct HookCase {
    const char *path;
    // The first keyCount rows of the dialog are the index fields. The ticked row and the hidden
    // rows come after them.
    int keyCount;
    int checkedRow;            // a row the operator ticks in the dialog
    const char *checkedValue;
    std::vector<int> hiddenRows;
    std::vector<std::string> hiddenOids; // columns of the hidden rows
    std::string rowStatusOid;
};

TEST_F(CatalogueWindowTest, AddHooksHideTheirRowsAndLeaveThemUnwritten) {
    const HookCase cases[] = {
        {"Layer 2 > CFM > MA > Net Table", 2, 3, "net7", {4}, {"1.3.111.2.802.1.1.8.1.6.1.1.4"},
         "1.3.111.2.802.1.1.8.1.6.1.1.5"},
        {"Layer 2 > CFM > MA > Component Table", 3, 3, "7", {4, 5, 6},
         {"1.3.111.2.802.1.1.8.1.6.2.1.3", "1.3.111.2.802.1.1.8.1.6.2.1.4", "1.3.111.2.802.1.1.8.1.6.2.1.5"},
         "1.3.111.2.802.1.1.8.1.6.2.1.6"},
    };
    for (const HookCase &c : cases) {
        SCOPED_TRACE(c.path);
        Open(c.path);
        ShowAndWaitForRead();
        // The agent's log runs on through both cases, so the set of the first is still there when
        // the second starts. Each case is measured from its own count: 0 to 1, then 1 to 2.
        const size_t setsBefore = Sets().size();
        // Filled by the handler and compared after the click. A dialog that never opened leaves it
        // empty, and the comparison with one true per hidden row fails.
        std::vector<bool> hiddenInDialog;
        onModal_ = [&](TForm &dialog) {
            for (int row : c.hiddenRows)
                hiddenInDialog.push_back(!Find<TCheckBox>("CB_Row" + std::to_string(row), &dialog)->Visible() &&
                                         !Find<TLabel>("Label_Row" + std::to_string(row), &dialog)->Visible());
            // The key rows are filled without being ticked; only the checked row is.
            for (int key = 0; key < c.keyCount; ++key)
                Find<TEdit>("ED_Row" + std::to_string(key), &dialog)->SetText("7");
            const std::string row = std::to_string(c.checkedRow);
            Find<TEdit>("ED_Row" + row, &dialog)->SetText(c.checkedValue);
            ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row" + row, &dialog)));
            ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked", &dialog)));
            if (dialog.isVisible()) // a refused row leaves the dialog open
                dialog.SetModalResult(mrCancel);
        };
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_Add")));
        onModal_ = nullptr;

        EXPECT_EQ(hiddenInDialog, std::vector<bool>(c.hiddenRows.size(), true));
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), setsBefore + 1);
        const std::string &set = sets.back();
        // HasBinding reads the OID as a regular expression, so the added part accepts whatever
        // index the key fields produced. The value 4 is createAndGo.
        EXPECT_TRUE(HasBinding(set, c.rowStatusOid + "\\.[0-9.]+", "4")) << set;
        // The dot after the OID keeps the search to this column: column 4 does not match a column
        // 40.
        for (const std::string &oid : c.hiddenOids)
            EXPECT_EQ(set.find("\"oid\":\"" + oid + "."), std::string::npos) << oid << " in " << set;
        // After the dialog the rows are shown again and their entries no
        // longer hidden.
        auto *edits = form_->bindings.front().get();
        for (int row : c.hiddenRows)
            EXPECT_EQ(edits->request.varList.Item(row).access & VN_ACCESS_HIDDEN, 0) << row;
        // The window is destroyed only when its bindings are idle, so no request of this case is
        // still waiting for an answer.
        ASSERT_TRUE(WaitFor([&] { return !AnyBindingBusy(); }));
        form_.reset();
    }
}

// SetUp asks AgentArguments when it starts the agent, so the override alone slows the switch for
// this class.
class SlowSwitchTest : public CatalogueWindowTest {
public:
    // Every answer takes longer than the default time-out of one second.
    std::vector<std::string> AgentArguments() const override { return {"--fault", "delay=1300"}; }
};

TEST_F(SlowSwitchTest, TimeoutOfTheLineReachesTheRequest) {
    Open("Layer 2 > 802.3 OAM > Event Log Table"); // t 800
    // Time-outs count hundredths of a second: 800 is 8 s, well above the 1.3 s an answer takes,
    // where the default of 100 would run out first.
    EXPECT_EQ(form_->bindings.front()->request.timeout, 800u);
    form_->ShowForm();
    ActivateForm(*form_);
    // ShowAndWaitForRead gives up after 10 s. At 1.3 s an answer, a walk of eight answers already
    // takes longer, hence the limit of 30 s.
    ASSERT_TRUE(WaitFor([&] { return !Status().empty() && !AnyBindingBusy(); }, 30000)) << Status();
    EXPECT_NE(Status().find("Get: Ok!"), std::string::npos) << Status();
    EXPECT_GT(View()->ItemCount(), 0);
}

TEST_F(CatalogueWindowTest, PagesSwitchAndReadTheNewPage) {
    TConfigForm &form = Open("Layer 2 > ACL > Packet Content Mask");
    ASSERT_EQ(form.pageControl->PageCount(), 2);
    EXPECT_EQ(form.pageControl->Page(0)->Caption(), "Packet Content Mask");
    EXPECT_EQ(form.pageControl->Page(1)->Caption(), "Packet Content Offsets");
    // Each page has its own status bar, so the search starts at the page and not at the form, as
    // Status does.
    const auto pageStatus = [&](int page) {
        return FindControlAs<TStatusBar>(*form.pageControl->Page(page), "StatusBar")->SimpleText();
    };
    form.ShowForm();
    ActivateForm(form);
    ASSERT_TRUE(WaitFor([&] { return !pageStatus(0).empty() && !AnyBindingBusy(); }));
    EXPECT_NE(pageStatus(0).find("Get: Ok!"), std::string::npos) << pageStatus(0);
    EXPECT_EQ(pageStatus(1), "");
    // The profile walk ends on the offsets table's first column; only the
    // offsets page's own walk reads its other columns.
    const std::string offsets = std::string(ENTERPRISE_ROOT ".12.9.2.10.2.1");
    EXPECT_EQ(ReadsUnder(offsets + ".6."), 0);
    // The first page's walk may already have touched this column, so only a rise above this count
    // shows that the second page read it.
    const int profileIdReads = ReadsUnder(offsets + ".1.");

    form.pageControl->setCurrentIndex(1); // as the operator's click on the tab
    ASSERT_TRUE(WaitFor([&] { return !pageStatus(1).empty() && !AnyBindingBusy(); }));
    EXPECT_NE(pageStatus(1).find("Get: Ok!"), std::string::npos) << pageStatus(1);
    // Turning the page makes its binding the current one and leaves the first page's request
    // inactive.
    EXPECT_EQ(form.currentBinding, form.bindings[1].get());
    EXPECT_FALSE(form.bindings[0]->request.active);
    EXPECT_GT(ReadsUnder(offsets + ".6."), 0);
    // The profile ID is read from its own column: the page makes it
    // read-only before use, where its descriptor says not-accessible.
    EXPECT_EQ(form.bindings[1]->request.varList.Item(0).access, VN_ACCESS_READONLY);
    EXPECT_GT(ReadsUnder(offsets + ".1."), profileIdReads);
    auto *view = FindControlAs<TListView>(*form.pageControl->Page(1), "LV_Table");
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->ItemCount(), 0);
}

TEST_F(CatalogueWindowTest, HeightOfTheLineIsTheOuterHeightAndTheWindowStaysCentred) {
    TConfigForm &form = Open("Layer 2 > PPPoE Circuit ID Insertion"); // h 450
    EXPECT_EQ(form.frameGeometry().height(), 450);
    EXPECT_EQ(form.ClientHeight(), 450);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Integer division can move the middle by one pixel. In an area 601 high the centre is 300; a
    // window of 450 placed at (601 - 450) / 2 = 75 ends at 524 and has its centre at 299.
    EXPECT_LE(std::abs(form.geometry().center().y() - centre.y()), 1);
    EXPECT_LE(std::abs(form.geometry().center().x() - centre.x()), 1);
}

TEST_F(CatalogueWindowTest, RecoveryTimeTakesZeroOrSixtyToAMillion) {
    Open("Layer 2 > BPDU Protection > Global Settings");
    ShowAndWaitForRead();
    auto *recovery = Find<TEdit>("ED_Row1");
    auto *elsewhere = Find<TEdit>("ED_Row3");
    const struct {
        const char *text;
        bool accepted;
    } cases[] = {{"0", true},     {"60", true},       {"1000000", true}, {"59", false},
                 {"1000001", false}, {"-60", false}, {"99999999999999999999", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        messages_->ClearAsked();
        recovery->SetText("");
        TypeText(*recovery, c.text);
        // Leaving the field runs the check, and a refused text keeps the focus, so FocusControl
        // returns false. The last text has 20 digits and exceeds even an unsigned 64-bit number;
        // it must be refused, not wrapped round into the range.
        EXPECT_EQ(FocusControl(*elsewhere), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages_->Asked().empty());
            EXPECT_EQ(recovery->Text(), c.text);
        } else {
            ASSERT_EQ(messages_->Asked().size(), 1u);
            EXPECT_EQ(messages_->Asked()[0].text, "Pleaase Input a Number between 60 and 1000000 or 0!");
            EXPECT_NE(recovery->Text(), c.text);
        }
    }

    // What reaches the switch: a refused time never goes out.
    const std::string oid = std::string(ENTERPRISE_ROOT ".12.76.1.2.0");
    ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row1")));
    recovery->SetText("");
    TypeText(*recovery, "30");
    // The click has to take the focus from the field first. 30 lies between 0 and 60 and is
    // refused there, so the click fails and no set is sent.
    EXPECT_FALSE(ClickControl(*Find<TBitBtn>("Button_SetChecked")));
    EXPECT_TRUE(Sets().empty());
    recovery->SetText("");
    TypeText(*recovery, "120");
    ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked")));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_TRUE(HasBinding(sets[0], oid, "120")) << sets[0];
}

// A table window shows a row only when the request's row filter and the row
// text (expanded against another request's values) both pass it.
TEST_F(CatalogueWindowTest, RowConditionsChooseTheRowsAWindowShows) {
    // Only the table description comes from the catalogue. The window is built by hand so that the
    // test can reach its binding.
    const ConfigList &list = LineAt("Layer 2 > BPDU Protection > Port Table").config->lists[0];
    VnSNMPRequest2Edits *binding = NewBinding(list.table, list.itemType, list.keyCount);
    form_->SetListView(binding);
    ShowAndWaitForRead();
    std::vector<std::string> all;
    for (int i = 0; i < View()->ItemCount(); ++i)
        all.push_back(View()->Item(i)->Caption());
    // The filter takes away the first row and the row text the last, so three rows are the fewest
    // that leave one to show.
    ASSERT_GE(all.size(), 3u);

    VnSNMPRequest source;
    source.varList = VnSNMPVarList(list.table, list.itemType, list.keyCount);
    source.varList.Item(0).value = all.back();
    // $0 stands for entry 0 of the row being read and #0 for entry 0 of the other request. With
    // rows 1, 2 and 3 the filter drops 1, the row text drops 3, and 2 is left.
    binding->request.rowFilter = "$0<>" + all.front();
    binding->rowTextSource = &source;
    binding->rowText = "$0<>#0";
    // The conditions were set after the first read, so the table has to be read again for them to
    // act.
    ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_Refresh")));
    ASSERT_TRUE(WaitFor([&] { return !AnyBindingBusy(); }));

    std::vector<std::string> shown;
    for (int i = 0; i < View()->ItemCount(); ++i)
        shown.push_back(View()->Item(i)->Caption());
    EXPECT_EQ(shown, std::vector<std::string>(all.begin() + 1, all.end() - 1));
    EXPECT_EQ(Find<TStaticText>("ST_RowCount")->Caption(), std::to_string(shown.size()));
    // The source is local to this test, but the window lives until TearDown. The pointer is
    // cleared so that the binding doesn't keep the address of a destroyed request.
    binding->rowTextSource = nullptr;
}

TEST(RecoveryTime, ReadsTheTextAsAWholeNumber) {
    for (const char *text : {"0", "60", "3600", "1000000"})
        EXPECT_TRUE(IsRecoveryTime(text)) << text;
    // Other spellings of sixty are refused as well: 6e1 is 60 in floating-point notation, 0x3C is
    // 60 in hexadecimal, and a space before or after the digits is enough to fail.
    for (const char *text : {"", "1", "59", "1000001", "-0x3C", "60 ", " 60", "6e1", "abc"})
        EXPECT_FALSE(IsRecoveryTime(text)) << text;
}

} // namespace
} // namespace configwin_test
