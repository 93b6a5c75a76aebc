// The configuration window with an editor panel: rows, buttons, Set, the
// programming errors of building a window, and the waiting window.
#include "configwin/GUIWaitingForm.h"
#include "tests/configwin/ConfigWindowFixture.h"

namespace configwin_test {
namespace {

class ConfigFormTest : public ConfigWindowTest {
public:
    // NewBinding makes a form when there is none, so this also works right after form_.reset(). It
    // can run once per form, because a second SetEditor raises an error.
    TSNMPEditorPanel *SystemEditor() {
        VnSNMPRequest2Edits *binding = NewBinding(kSystem, SVT_SV, 0);
        return form_->SetEditor(binding);
    }
};

// Returns a copy of the access values, so a snapshot taken before a Set can be compared with the
// live list after it.
std::vector<int32_t> AccessOf(const VnSNMPVarList &list) {
    std::vector<int32_t> access;
    for (int i = 0; i < list.Count(); ++i)
        access.push_back(list.Item(i).access);
    return access;
}

TEST_F(ConfigFormTest, FourScalarsOneReadOnlyWriteOnlyTheCheckedRows) {
    TSNMPEditorPanel *editor = SystemEditor();
    ShowAndWaitForRead();
    EXPECT_EQ(editor->editsPanel->rows.size(), 4u);
    EXPECT_FALSE(Find<TCheckBox>("CB_Row0")->Visible());
    EXPECT_TRUE(Find<TEdit>("ED_Row0")->ReadOnly());
    EXPECT_FALSE(Find<TEdit>("ED_Row0")->Text().empty()); // the description was read
    for (const char *name : {"CB_Row1", "CB_Row2", "CB_Row3"})
        EXPECT_TRUE(Find<TCheckBox>(name)->Visible()) << name;
    EXPECT_EQ(VisibleColumn(*editor->buttons),
              (std::vector<std::string>{"Button_Refresh", "Button_SetChecked", "Button_CheckAll",
                                        "Button_ClearChecks", "Button_Close"}));
    auto *set = Find<TBitBtn>("Button_SetChecked");
    EXPECT_EQ(set->Caption(), "Set Checked");
    // Nothing is ticked yet, so there is nothing to write and the button stays disabled until the
    // first tick.
    EXPECT_FALSE(set->Enabled());

    Find<TEdit>("ED_Row2")->SetText("lab-switch");
    // Row 3 is changed but not ticked. The single binding expected below shows that the tick, not
    // the edit, decides what is written.
    Find<TEdit>("ED_Row3")->SetText("not written");
    ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row2")));
    EXPECT_TRUE(set->Enabled());
    ASSERT_TRUE(ClickControl(*set));

    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(BindingCount(sets[0]), 1) << sets[0];
    // The trailing .0 is the instance of a scalar; the description table holds the OID without it.
    EXPECT_NE(sets[0].find("\"oid\":\"1.3.6.1.2.1.1.5.0\""), std::string::npos) << sets[0];
    EXPECT_TRUE(messages_->Asked().empty());
    EXPECT_NE(Status().find("Set: Ok!"), std::string::npos) << Status();
}

TEST_F(ConfigFormTest, ButtonColumnStacksTheVisibleControls) {
    TSNMPEditorPanel *editor = SystemEditor();
    const TCtrlBtnPanel &column = *editor->buttons;
    // 116 is the control width of 96 with a margin of 10 on either side.
    EXPECT_EQ(column.Width(), 116);
    int expectedTop = 10;
    for (TControl *control : column.Column()) {
        // A hidden control takes no space, so the next visible one moves up into its place.
        if (!control->Visible())
            continue;
        EXPECT_EQ(control->Left(), 10) << control->Name();
        EXPECT_EQ(control->Width(), 96) << control->Name();
        EXPECT_EQ(control->Top(), expectedTop) << control->Name();
        // The gap between controls is 5. With a first control 25 high, the tops would run 10, 40
        // and so on.
        expectedTop = control->Top() + control->Height() + 5;
    }
    // Close is the lowest control, so the column ends 10 below it, the same margin as at the top.
    EXPECT_EQ(column.ColumnHeight(), column.close->Top() + column.close->Height() + 10);
    EXPECT_EQ(column.Align(), alRight);
}

const VnSNMPVarDesc kOneSettable[] = {
    {"1.3.6.1.2.1.1.1", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

TEST_F(ConfigFormTest, OneSettableEntryGetsASetButtonAndNoSelectBoxes) {
    VnSNMPRequest2Edits *binding = NewBinding(kOneSettable, SVT_SV, 0);
    TSNMPEditorPanel *editor = form_->SetEditor(binding);
    ShowAndWaitForRead();
    EXPECT_EQ(VisibleColumn(*editor->buttons),
              (std::vector<std::string>{"Button_Refresh", "Button_SetChecked", "Button_Close"}));
    auto *set = Find<TBitBtn>("Button_SetChecked");
    EXPECT_EQ(set->Caption(), "Set");
    EXPECT_TRUE(set->Enabled());
    EXPECT_FALSE(Find<TCheckBox>("CB_Row0")->Visible());
    EXPECT_FALSE(Find<TCheckBox>("CB_Row1")->Visible());
    // The row is ticked although its box is hidden. With one settable entry there is nothing to
    // choose, and Set still writes the ticked rows.
    EXPECT_TRUE(Find<TCheckBox>("CB_Row1")->Checked());

    Find<TEdit>("ED_Row1")->SetText("edge-7");
    ASSERT_TRUE(ClickControl(*set));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(BindingCount(sets[0]), 1);
}

TEST_F(ConfigFormTest, CheckedEmptyRowIsRefusedAndNothingIsWritten) {
    TSNMPEditorPanel *editor = SystemEditor();
    ShowAndWaitForRead();
    // A reference to the list the window works on, so the later AccessOf call sees any mark that
    // Set left behind.
    VnSNMPVarList &list = form_->bindings.front()->request.varList;
    const auto access = AccessOf(list);
    Find<TEdit>("ED_Row1")->SetText("");
    ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row1")));
    ASSERT_TRUE(ClickControl(*Find<TBitBtn>("Button_SetChecked")));
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, "Some items are empty.");
    EXPECT_EQ(messages_->Asked()[0].kind, mtWarning);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(AccessOf(list), access);
    // The binding must be back in asynchronous mode even though the Set ended before anything was
    // sent.
    EXPECT_EQ(form_->bindings.front()->asyncMode, 1);
    (void)editor;
}

// Every way out of Set gives the entries their access and the binding its
// mode back: a refused input, a failed write, an exception.
TEST_F(ConfigFormTest, SetPutsMarksAndModeBackOnEveryPath) {
    struct Case {
        const char *name;
        // Runs after the read has ended and row 2 is ticked, just before Set, so each case spoils
        // one thing in an otherwise valid write.
        std::function<void(ConfigFormTest &, VnSNMPRequest2Edits &, TSNMPEditorPanel &)> arrange;
        const char *expectedMessage; // a message box, or null
        const char *expectedStatus;  // part of the status line, or null
    };
    const Case cases[] = {
        {"required entry empty",
         [](ConfigFormTest &t, VnSNMPRequest2Edits &, TSNMPEditorPanel &editor) {
             // Entry 3 is not ticked. As a required entry it must be filled in all the same, or
             // the whole Set is refused.
             editor.editsPanel->requiredEntries = {3};
             t.Find<TEdit>("ED_Row3")->SetText("");
         },
         "Some items are empty.", nullptr},
        {"range rule",
         [](ConfigFormTest &t, VnSNMPRequest2Edits &, TSNMPEditorPanel &editor) {
             // The rule covers entry 2 and allows 1 to 10, so 11 is the first value above it. It
             // replaces the text typed before.
             editor.editsPanel->rangeRule = RangeRule{2, 1, 10, "Name"};
             t.Find<TEdit>("ED_Row2")->SetText("11");
         },
         "Name must be between 1 and 10.", nullptr},
        {"write refused by the switch",
         [](ConfigFormTest &, VnSNMPRequest2Edits &binding, TSNMPEditorPanel &) {
             // Changed only after the read, which therefore succeeds; the write alone is refused.
             // The star accepts any message text, as long as exactly one box appears.
             binding.request.security.writeCommunity = "public"; // may read, not write
         },
         "*", nullptr},
        {"exception while collecting",
         [](ConfigFormTest &, VnSNMPRequest2Edits &binding, TSNMPEditorPanel &) {
             binding.request.varList.Item(2).syntax = 999; // no such syntax: "Bad SNMP syntax!"
         },
         nullptr, "Set: Bad SNMP syntax!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so TearDown comes first. Otherwise SetUp
        // would save this fixture's own hook as the previous one. Each case gets a new window and
        // a new agent.
        TearDown();
        SetUp();
        TSNMPEditorPanel *editor = SystemEditor();
        VnSNMPRequest2Edits &binding = *form_->bindings.front();
        ShowAndWaitForRead();
        // Taken before arrange changes anything, so it holds the access the entries must have
        // again afterwards.
        const auto access = AccessOf(binding.request.varList);
        Find<TEdit>("ED_Row2")->SetText("written");
        ASSERT_TRUE(ClickControl(*Find<TCheckBox>("CB_Row2")));
        c.arrange(*this, binding, *editor);
        messages_->ClearAsked();
        // Called directly with the button as sender, so the case reaches Set without going through
        // a click.
        editor->SetChecked(editor->buttons->setChecked);
        if (c.expectedMessage) {
            ASSERT_EQ(messages_->Asked().size(), 1u);
            if (std::string(c.expectedMessage) != "*") {
                EXPECT_EQ(messages_->Asked()[0].text, c.expectedMessage);
            }
        }
        if (c.expectedStatus) {
            EXPECT_NE(Status().find(c.expectedStatus), std::string::npos) << Status();
        }
        // Checked for every case, whichever way Set ended. A mark left over would change which
        // entries later requests include.
        EXPECT_EQ(AccessOf(binding.request.varList), access);
        EXPECT_EQ(binding.asyncMode, 1);
    }
}

TEST_F(ConfigFormTest, BuildingErrorsRaiseTheirTexts) {
    struct Case {
        const char *name;
        std::function<void(ConfigFormTest &)> act;
        const char *text;
    };
    const Case cases[] = {
        {"SetEditor twice", [](ConfigFormTest &t) { t.form_->SetEditor(t.NewBinding(kSystem, SVT_SV, 0)); },
         "Can not change Type of a Config Form."},
        {"MakePages on an editor form", [](ConfigFormTest &t) { t.form_->MakePages(); },
         "Can not change Type of a Config Form."},
        {"editor page without pages",
         [](ConfigFormTest &t) { t.form_->AddEditorPage("Page", t.NewBinding(kSystem, SVT_SV, 0)); },
         "Can not add editor page to a none-page pannel."},
        {"table page without pages",
         [](ConfigFormTest &t) { t.form_->AddListViewPage("Page", t.NewBinding(kVlanStatic, MVT_UMV, 1)); },
         "Can not add listview page to a none-page pannel."},
        {"unknown form type",
         [](ConfigFormTest &t) {
             // No known form type has this value, so the refresh finds no branch for it.
             t.form_->formType = 7;
             t.form_->RefreshCurrent();
         },
         "Refresh a Form with unknown Form Type."},
        {"octet editor on a read-only label row",
         [](ConfigFormTest &t) {
             auto *editor = dynamic_cast<TSNMPEditorPanel *>(t.Find<TSNMPPanel>("Panel_SNMP"));
             // The kind is changed by hand after the row was built as an edit, to reach the
             // refusal for a label row.
             editor->editsPanel->rows[0].kind = UI_LABEL_EDIT;
             editor->editsPanel->SetOctetEditor(0, 8, 16);
         },
         "You can only assign Octet Item to a Edit."},
        {"format of a row of no known kind",
         [](ConfigFormTest &t) {
             auto *editor = dynamic_cast<TSNMPEditorPanel *>(t.Find<TSNMPPanel>("Panel_SNMP"));
             editor->editsPanel->rows[1].kind = UI_END;
             editor->SetFormat(1, "%i");
         },
         "Unknow UI Control type."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetEditor works once per form, so each case starts from a new one. SystemEditor then
        // builds an editor window, the state all the cases start from.
        form_.reset();
        SystemEditor();
        try {
            c.act(*this);
            // Reached only when the call returned normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const EGUIGenerator &e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

// The pair with a null text ends the list; its number is not an option.
const VnOptionPair kStatePairs[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const VnOptionList kState(kStatePairs);
const VnSNMPVarDesc kWithChoice[] = {
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.11.113.1.1.2.1.2.16", "RMON State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kState},
    {nullptr},
};

TEST_F(ConfigFormTest, FormatOfAComboBoxRowIsRefused) {
    VnSNMPRequest2Edits *binding = NewBinding(kWithChoice, SVT_SV, 0);
    TSNMPEditorPanel *editor = form_->SetEditor(binding);
    // The option list of the entry turns its row into a combo box. Both calls below depend on that
    // kind.
    EXPECT_EQ(editor->editsPanel->rows[1].kind, UI_COMBOBOX);
    ASSERT_NE(Find<TComboBox>("CBox_Row1"), nullptr);
    try {
        editor->SetFormat(1, "%i");
        ADD_FAILURE() << "no exception";
    } catch (const EGUIGenerator &e) {
        EXPECT_STREQ(e.what(), "Can not set Var format to a ComboBox.");
    }
    try {
        editor->editsPanel->SetOctetEditor(1, 8, 8);
        ADD_FAILURE() << "no exception";
    } catch (const EGUIGenerator &e) {
        EXPECT_STREQ(e.what(), "You can only assign Octet Item to a Edit.");
    }
}

TEST_F(ConfigFormTest, ClientAreaFollowsThePanelUpTo800Pixels) {
    TSNMPEditorPanel *editor = SystemEditor();
    EXPECT_EQ(form_->ClientWidth(), editor->Width());
    EXPECT_LT(form_->ClientWidth(), 800);
    // The edits do take the full 1000 pixels; only the window's client area stops at 800.
    editor->SetControlWidth(1000);
    EXPECT_EQ(Find<TEdit>("ED_Row1")->Width(), 1000);
    EXPECT_EQ(form_->ClientWidth(), 800);
    EXPECT_LE(form_->ClientHeight(), 550);
}

TEST_F(ConfigFormTest, HideRowTakesTheRowOutOfLayoutAndWrite) {
    TSNMPEditorPanel *editor = SystemEditor();
    TEditsPanel &rows = *editor->editsPanel;
    const int heightBefore = rows.Height();
    rows.HideRow(2);
    EXPECT_FALSE(Find<TEdit>("ED_Row2")->Visible());
    EXPECT_TRUE(form_->bindings.front()->request.varList.Item(2).access & VN_ACCESS_HIDDEN);
    EXPECT_LT(rows.Height(), heightBefore);
    // An edit is 21 high and the gap is 5, so row 3 now stands directly below row 1, where row 2
    // was.
    EXPECT_EQ(Find<TEdit>("ED_Row3")->Top(), Find<TEdit>("ED_Row1")->Top() + 21 + 5);
    rows.ShowRow(2);
    EXPECT_TRUE(Find<TEdit>("ED_Row2")->Visible());
    // Hiding is reversible: the panel returns to exactly the height it had.
    EXPECT_EQ(rows.Height(), heightBefore);
}

TEST_F(ConfigFormTest, WaitingWindowAlwaysClosesOnTime) {
    for (const int duration : {1, 250, 1000}) {
        SCOPED_TRACE(duration);
        TGUIWaitingForm waiting;
        waiting.duration = duration;
        QElapsedTimer clock;
        clock.start();
        // A second way out, two seconds late. If the window's own timer fails, ShowModal still
        // returns and mrAbort tells the two apart. The window is the timer's context, so the call
        // is dropped once the window is destroyed.
        QTimer::singleShot(duration + 2000, &waiting, [&] { waiting.SetModalResult(mrAbort); });
        const int result = waiting.ShowModal();
        EXPECT_NE(result, mrAbort) << "still open after its time";
        // Even a duration of 1 must leave the timer an interval above zero.
        EXPECT_GT(waiting.timer->Interval(), 0);
        // Allows for 20 ms of timer inaccuracy: for 250 the window may close after 230 ms but not
        // earlier.
        EXPECT_GE(clock.elapsed() + 20, duration);
        EXPECT_EQ(waiting.Caption(), "Please Wait...");
    }
}

} // namespace
} // namespace configwin_test
