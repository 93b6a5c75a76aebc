// The table panel on the switch's static VLAN table: buttons, selection, row
// count, and Add, Edit and Delete as the switch sees them.
#include "tests/configwin/ConfigWindowFixture.h"

namespace configwin_test {
namespace {

// Adds a VLAN table and lookups in its list view to the shared window fixture. Tests find rows by
// VID rather than by a fixed position, because adding and deleting rows moves them.
class TablePanelTest : public ConfigWindowTest {
public:
    // Builds the table but does not show it; each test calls ShowAndWaitForRead when it needs
    // rows. With row status, the same column gets createAndGo for Add and destroy for Delete, and
    // this is what brings up those two buttons.
    TSNMPListViewPanel *VlanTable(bool withRowStatus) {
        VnSNMPRequest2Edits *binding = NewBinding(kVlanStatic, MVT_UMV, 1);
        form_->SetCaption("VLAN Static: 127.0.0.1");
        return withRowStatus ? form_->SetListView(binding, kVlanRowStatus, "createAndGo", kVlanRowStatus, "destroy")
                             : form_->SetListView(binding);
    }
    TListView *View() { return Find<TListView>("LV_Table"); }
    // Gives -1 when no row has that VID, so check the result before passing it to Item.
    int RowOf(const std::string &vid) {
        for (int i = 0; i < View()->ItemCount(); ++i)
            if (View()->Item(i)->Caption() == vid)
                return i;
        return -1;
    }
    std::string RowCount() { return Find<TStaticText>("ST_RowCount")->Caption(); }
};

TEST_F(TablePanelTest, WithoutRowStatusOnlyRefreshEditAndClose) {
    TSNMPListViewPanel *panel = VlanTable(false);
    ShowAndWaitForRead();
    EXPECT_EQ(VisibleColumn(*panel->buttons),
              (std::vector<std::string>{"ST_RowCount", "Label_Samples", "Button_Refresh", "Button_Edit",
                                        "Button_Close"}));
    EXPECT_FALSE(panel->buttons->edit->Enabled());
    EXPECT_LE(panel->listViewPanel->Width(), 450);
}

TEST_F(TablePanelTest, SelectionEnablesEditAndDeleteAndEmptySpaceClearsTheRows) {
    TSNMPListViewPanel *panel = VlanTable(true);
    ShowAndWaitForRead();
    ASSERT_GE(View()->ItemCount(), 1);
    EXPECT_EQ(RowCount(), std::to_string(View()->ItemCount()));
    EXPECT_FALSE(panel->buttons->edit->Enabled());
    EXPECT_FALSE(panel->buttons->del->Enabled());
    ClickListRow(*View(), 0);
    EXPECT_TRUE(panel->buttons->edit->Enabled());
    EXPECT_TRUE(panel->buttons->del->Enabled());
    EXPECT_EQ(Find<TEdit>("ED_Row0")->Text(), View()->Item(0)->Caption());
    // Row -1 stands for a click on the empty space of the list. It drops the selection, and with
    // it the values that the first click had copied into the edit rows.
    ClickListRow(*View(), -1);
    EXPECT_FALSE(panel->buttons->edit->Enabled());
    EXPECT_FALSE(panel->buttons->del->Enabled());
    EXPECT_EQ(Find<TEdit>("ED_Row0")->Text(), "");
    EXPECT_EQ(Find<TComboBox>("CBox_Row4")->ItemIndex(), -1);
}

// The click on Add opens a modal dialog and returns only after it has closed. Everything the user
// would do in it therefore happens in onModal_, which is set beforehand.
TEST_F(TablePanelTest, AddSendsKeysCheckedColumnsAndCreateAndGoInOneSet) {
    TSNMPListViewPanel *panel = VlanTable(true);
    ShowAndWaitForRead();
    const int rowsBefore = View()->ItemCount();
    std::string caption;
    bool statusShown = false;
    onModal_ = [&](TForm &dialog) {
        caption = dialog.Caption();
        // The dialog is passed to each lookup because the window itself has rows with the same
        // control names.
        auto *status = Find<TComboBox>("CBox_Row4", &dialog);
        statusShown = status->Text() == "createAndGo" && !status->Enabled();
        Find<TEdit>("ED_Row0", &dialog)->SetText("7");
        Find<TEdit>("ED_Row1", &dialog)->SetText("seven");
        ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row1", &dialog)));
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked", &dialog)));
    };
    ASSERT_TRUE(ClickControl(*panel->buttons->add));
    EXPECT_EQ(caption, "VLAN Static: 127.0.0.1 (Add)");
    EXPECT_TRUE(statusShown);
    // The set is already in the log when the click returns. The table is read again in the
    // background, so the row checks further down have to wait until no binding is busy.
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u) << messages_->Asked().size();
    // The two bindings are the ticked name and the row status. VID 7 is not a value of its own: it
    // is the instance at the end of both OIDs, .1.7 for the name and .5.7 for the status, where 4
    // means createAndGo.
    EXPECT_EQ(BindingCount(sets[0]), 2) << sets[0];
    EXPECT_NE(sets[0].find(std::string("\"oid\":\"") + kVlanEntry + ".1.7\""), std::string::npos) << sets[0];
    EXPECT_TRUE(HasBinding(sets[0], std::string(kVlanEntry) + ".5.7", "4")) << sets[0];
    // Back in the table: rows hidden again, table read again.
    EXPECT_FALSE(panel->editsPanel->Visible());
    ASSERT_TRUE(WaitFor([&] { return !AnyBindingBusy(); }));
    EXPECT_EQ(View()->ItemCount(), rowsBefore + 1);
    EXPECT_EQ(RowCount(), std::to_string(rowsBefore + 1));
    EXPECT_GE(RowOf("7"), 0);
    // The write switched the binding to blocking mode; background reading must be in force again
    // afterwards.
    EXPECT_EQ(form_->bindings.front()->asyncMode, 1);
}

// Makes VLAN 9 itself and then deletes it, once with the question cancelled and once confirmed, so
// no row of the simulated switch is used up.
TEST_F(TablePanelTest, DeleteSendsOnlyTheRowStatusWithDestroy) {
    TSNMPListViewPanel *panel = VlanTable(true);
    ShowAndWaitForRead();
    onModal_ = [&](TForm &dialog) {
        Find<TEdit>("ED_Row0", &dialog)->SetText("9");
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked", &dialog)));
    };
    ASSERT_TRUE(ClickControl(*panel->buttons->add));
    ASSERT_TRUE(WaitFor([&] { return !AnyBindingBusy() && RowOf("9") >= 0; }));
    onModal_ = nullptr;
    // Takes a copy of every column's access before Delete, which has to withhold the other columns
    // to send the row status alone. The loop at the end compares against it entry by entry.
    const auto access = [&] {
        std::vector<int32_t> a;
        const auto &list = form_->bindings.front()->request.varList;
        for (int i = 0; i < list.Count(); ++i)
            a.push_back(list.Item(i).access);
        return a;
    }();

    ClickListRow(*View(), RowOf("9"));
    messages_->ClearAsked();
    // Only the first question gets a queued answer. The second Delete runs on the service's own
    // default, which lets it go ahead.
    messages_->QueueAnswer(mrCancel);
    ASSERT_TRUE(ClickControl(*panel->buttons->del));
    // The one set counted here is the Add of VLAN 9.
    EXPECT_EQ(Sets().size(), 1u); // cancelled: nothing sent
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, "Are you sure to delete it?");

    ClickListRow(*View(), RowOf("9"));
    ASSERT_TRUE(ClickControl(*panel->buttons->del));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(BindingCount(sets[1]), 1) << sets[1];
    // Column 5 of VLAN 9 is set to 6, the RowStatus number for destroy.
    EXPECT_TRUE(HasBinding(sets[1], std::string(kVlanEntry) + ".5.9", "6")) << sets[1];
    ASSERT_TRUE(WaitFor([&] { return !AnyBindingBusy(); }));
    EXPECT_LT(RowOf("9"), 0);
    EXPECT_EQ(RowCount(), std::to_string(View()->ItemCount()));
    const auto &list = form_->bindings.front()->request.varList;
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Item(i).access, access[static_cast<size_t>(i)]) << i;
}

// An existing row can be neither created nor, from this dialog, destroyed, so the two texts used
// by Add and Delete are missing from its status list. The key cannot be edited because it names
// the row being written.
TEST_F(TablePanelTest, EditDialogOffersNeitherCreateAndGoNorDestroyAndWritesTheSelectedRow) {
    VlanTable(true);
    ShowAndWaitForRead();
    const int row = RowOf("1");
    ASSERT_GE(row, 0);
    ClickListRow(*View(), row);
    // The full list of status texts is kept from the window's own row, to prove after the dialog
    // that only the dialog saw the shortened one.
    const std::vector<std::string> allItems = Find<TComboBox>("CBox_Row4")->Items().ToVector();
    std::vector<std::string> dialogItems;
    std::string caption, key;
    bool keyReadOnly = false;
    onModal_ = [&](TForm &dialog) {
        caption = dialog.Caption();
        dialogItems = Find<TComboBox>("CBox_Row4", &dialog)->Items().ToVector();
        key = Find<TEdit>("ED_Row0", &dialog)->Text();
        keyReadOnly = Find<TEdit>("ED_Row0", &dialog)->ReadOnly();
        Find<TEdit>("ED_Row1", &dialog)->SetText("core");
        ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row1", &dialog)));
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked", &dialog)));
    };
    DoubleClickListRow(*View(), row);
    EXPECT_EQ(caption, "VLAN Static: 127.0.0.1 (Edit)");
    EXPECT_EQ(dialogItems, (std::vector<std::string>{"active", "notInService", "notReady", "createAndWait"}));
    EXPECT_EQ(key, "1");
    EXPECT_TRUE(keyReadOnly);
    EXPECT_EQ(Find<TComboBox>("CBox_Row4")->Items().ToVector(), allItems);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Only the ticked name goes out; the row status is shown in the dialog but not sent. The OID
    // ends in .1.1: column 1, then VID 1.
    EXPECT_EQ(BindingCount(sets[0]), 1) << sets[0];
    EXPECT_NE(sets[0].find(std::string("\"oid\":\"") + kVlanEntry + ".1.1\""), std::string::npos) << sets[0];
}

// A refused write must leave the dialog open for another try, and must still give back the
// blocking mode and the withheld columns.
TEST_F(TablePanelTest, FailedAddKeepsTheDialogOpenAndMarksComeBack) {
    TSNMPListViewPanel *panel = VlanTable(true);
    ShowAndWaitForRead();
    // Changed only after the table has been read, and only for writing, so the read succeeds and
    // the Add is what fails.
    form_->bindings.front()->request.security.writeCommunity = "public"; // may not write
    int shows = 0;
    onModal_ = [&](TForm &dialog) {
        ++shows;
        Find<TEdit>("ED_Row0", &dialog)->SetText("12");
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked", &dialog)));
        EXPECT_TRUE(dialog.IsModal()); // still open after the failure
        // The failed write does not end the dialog, so it has to be closed here; otherwise the
        // click on Add would not return.
        ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_Close", &dialog)));
    };
    ASSERT_TRUE(ClickControl(*panel->buttons->add));
    EXPECT_EQ(shows, 1);
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(form_->bindings.front()->asyncMode, 1);
    // The withheld mark is tested as a bit, so it is also found when it is combined with another
    // right.
    for (int i = 0; i < form_->bindings.front()->request.varList.Count(); ++i)
        EXPECT_FALSE(form_->bindings.front()->request.varList.Item(i).access & VN_ACCESS_INVALID) << i;
}

// The first call names a text that the status column does not have. The second uses a good text on
// row 1, which is an edit row and has no list of texts to find it in. After either failure the
// button must stay hidden.
TEST_F(TablePanelTest, WrongStatusTextsRaise) {
    TSNMPListViewPanel *panel = VlanTable(false);
    try {
        panel->SetAddStatus(kVlanRowStatus, "create");
        ADD_FAILURE();
    } catch (const EGUIGenerator &e) {
        EXPECT_STREQ(e.what(), "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create");
    }
    try {
        panel->SetDeleteStatus(1, "destroy"); // an edit row
        ADD_FAILURE();
    } catch (const EGUIGenerator &e) {
        EXPECT_STREQ(e.what(), "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy");
    }
    EXPECT_FALSE(panel->buttons->add->Visible());
    EXPECT_FALSE(panel->buttons->del->Visible());
}

TEST_F(TablePanelTest, RowHintListsCaptionsAndValues) {
    TSNMPListViewPanel *panel = VlanTable(true);
    ShowAndWaitForRead();
    const std::string hint = panel->RowHint(*View()->Item(RowOf("1")));
    // Cuts out the first line with its line end. Without any line end, find gives npos, adding 1
    // wraps to 0, and the empty result fails the comparison.
    EXPECT_EQ(hint.substr(0, hint.find('\n') + 1), "VID\t\t\t\t\t\t\t\t\t\t\t  1\n");
    EXPECT_NE(hint.find("\nRow Status\t\t\t\t  active\n"), std::string::npos) << hint;
}

// The fixture's switch is replaced by one with 3000 forwarding entries, so that the walk lasts
// long enough to be interrupted.
TEST_F(TablePanelTest, ClosingDuringAWalkEndsWithinTheBound) {
    // googletest calls TearDown again after the body, so the fixture's version has to bear running
    // twice in one test.
    TearDown();
    agent_ = std::make_unique<kxt::test::SimAgent>(std::vector<std::string>{"--fdb-entries", "3000"});
    ASSERT_TRUE(agent_->running());
    // Static storage keeps the table valid until the fixture drops the form, which happens after
    // this function has returned.
    static const VnSNMPVarDesc kFdb[] = {
        {"", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
        {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
        {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
        {nullptr},
    };
    form_ = std::make_unique<TConfigForm>();
    auto *binding = new VnSNMPRequest2Edits(form_.get());
    binding->request.varList = VnSNMPVarList(kFdb, MVT_UMV, 1);
    PointAt(binding->request);
    form_->SetListView(binding);
    form_->ShowForm();
    // More than 50 rows show that the walk is under way, and the busy flag below shows that it has
    // not finished; only then does closing interrupt something.
    ASSERT_TRUE(WaitFor([&] { return View()->ItemCount() > 50; }));
    ASSERT_TRUE(binding->busy);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_Close")));
    // The form object stays alive in form_, so the end of closing is recognised by its list of
    // bindings becoming empty.
    ASSERT_TRUE(WaitFor([&] { return form_->bindings.empty(); }, 3000));
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(form_->isVisible());
}

} // namespace
} // namespace configwin_test
