// The script runner's commands on a window of the test's own, in-process.
#include "platform/ListView.h"
#include "platform/StdControls.h"
#include "shell/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A window with one control of each kind the commands drive.
class ControlsForm : public TForm {
public:
    // Members are built in one pass, and handlers are attached after the first values are set
    // where that matters for counting. The names given here, such as ED_Name, are what the scripts
    // use to find a control; a caption such as Active or Apply works too, as the first test shows.
    ControlsForm() : TForm(nullptr, "ControlsForm") {
        SetCaption("Controls: 127.0.0.5");
        SetClientSize(400, 300);
        name = new TEdit(this, "ED_Name");
        name->SetBounds(8, 8, 120, 21);
        name->SetText("old");
        // Attached after SetText, so filling in "old" is not counted and the counter starts at 0
        // for the script.
        name->OnChange = [this] { ++changes; };
        digits = new TEdit(this, "ED_Digits");
        digits->SetBounds(8, 36, 120, 21);
        digits->SetMaxLength(3);
        // Setting key to 0 refuses the keystroke. Characters below the space are let through, so
        // editing keys such as Backspace are not swallowed by the digit filter.
        digits->OnKeyPress = [](char &key) {
            if (key >= ' ' && (key < '0' || key > '9')) {
                key = 0;
                Beep(1000, 200);
            }
        };
        state = new TComboBox(this, "CBox_State");
        state->SetBounds(8, 64, 120, 21);
        state->SetStyle(csDropDownList);
        // Two items, so expect-rows on this box gives 2, and a text outside the list is reported
        // as a missing item.
        state->Items().Assign({"disabled", "enabled"});
        state->OnChange = [this] { ++comboChanges; };
        on = new TCheckBox(this, "CB_On");
        on->SetBounds(8, 92, 120, 17);
        on->SetCaption("Active");
        rows = new TListView(this, "LV_Rows");
        rows->SetBounds(140, 8, 240, 120);
        rows->AddColumn("Port", 60);
        rows->AddColumn("State", 80);
        // Captions are "1" to "3" while script rows count from 0, so row 2 carries caption "3".
        // The two differ on purpose in the checks: a mix-up of index and caption would show.
        for (const char *port : {"1", "2", "3"}) {
            TListItem *item = rows->AddItem();
            item->SetCaption(port);
            item->AddSubItem(std::string("state ") + port);
        }
        button = new TButton(this, "Button_Apply");
        button->SetBounds(8, 140, 75, 25);
        button->SetCaption("Apply");
        // The text is read at the click, so the message shows what the script typed. The OK and
        // Cancel buttons let a prepared answer of Cancel fit.
        button->OnClick = [this] { MessageDlg("Applied " + name->Text(), mtInformation, mbOKCancel); };
        hidden = new TButton(this, "Button_Hidden");
        hidden->Hide();
    }
    TEdit *name, *digits;
    TComboBox *state;
    TCheckBox *on;
    TListView *rows;
    TButton *button, *hidden;
    int changes = 0, comboChanges = 0;
};

struct Outcome {
    int status;
    std::string out;
};

// The form is shown before the runner starts, because the commands work on open windows and refuse
// controls that are not visible. The stream is declared before the runner and so outlives it.
// Status is 0 when the script passes and 1 when a line fails.
Outcome RunScript(TForm &form, const std::string &script) {
    std::ostringstream out;
    form.ShowForm();
    ScriptRunner runner(ParseScript(script), out);
    const int status = runner.Run(&form);
    return {status, out.str()};
}

// Typing 12a34 ends as 123: the filter refuses the a, and the length limit of 3 drops the 4. Cell
// 1 1 is the second row and its first subitem, "state 2". The answer has to be prepared before the
// click, since the box is answered while the click is still running. The message check uses up the
// message, which is why expect-no-message passes right after it.
TEST(ScriptCommands, DriveControlsLikeAUser) {
    ControlsForm form;
    const auto result = RunScript(form, "set ED_Name \"new name\"\n"
                                        "expect ED_Name \"new name\"\n"
                                        "set ED_Digits 12a34\n"
                                        "expect ED_Digits 123\n"
                                        "set CBox_State enabled\n"
                                        "expect CBox_State enabled\n"
                                        "check Active on\n"
                                        "expect CB_On on\n"
                                        "select LV_Rows 2\n"
                                        "expect LV_Rows 3\n"
                                        "select LV_Rows 1\n"
                                        "expect-cell LV_Rows 1 1 \"state 2\"\n"
                                        "expect-rows LV_Rows 3\n"
                                        "expect-rows CBox_State 2\n"
                                        "focus ED_Digits\n"
                                        "expect-focus ED_Digits\n"
                                        "expect-visible Button_Hidden no\n"
                                        "expect-enabled Apply yes\n"
                                        "answer Cancel\n"
                                        "click Apply\n"
                                        "expect-message \"Applied new name\"\n"
                                        "expect-no-message\n");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("message box [Information] Applied new name -> Cancel"), std::string::npos)
        << result.out;
    // Typed: one change event per key and one for clearing the old text.
    EXPECT_EQ(form.changes, 1 + 8);
    // Choosing an item from the list is one change, unlike typed text, which raises one per key.
    EXPECT_EQ(form.comboChanges, 1);
}

// The refused a gives the single beep. Checking beeps starts the count again, so the second set,
// which has digits alone, has to report 0 and not 1.
TEST(ScriptCommands, RefusedKeysAreHeardAndCounted) {
    ControlsForm form;
    const auto result = RunScript(form, "set ED_Digits 1a2\n"
                                        "expect ED_Digits 12\n"
                                        "expect-beeps 1\n"
                                        "set ED_Digits 34\n"
                                        "expect-beeps 0\n");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("beep 1000 Hz 200 ms\n"), std::string::npos) << result.out;
}

TEST(ScriptCommands, KeysAndWordsTypeCharactersAsTheKeyboardDoes) {
    ControlsForm form;
    // A key goes through the edit's typing filter like a keystroke; a word
    // of the UTF-8 script types its characters, not its bytes.
    const auto result = RunScript(form, "set ED_Digits 1\n"
                                        "key ED_Digits 2\n"
                                        "key ED_Digits a\n"
                                        "expect ED_Digits 12\n"
                                        "expect-beeps 1\n"
                                        "set ED_Name caf\xC3\xA9\n"
                                        "expect ED_Name caf\xC3\xA9\n");
    EXPECT_EQ(result.status, 0) << result.out;
    // Read straight from the control, past the script's own comparison: the two UTF-8 bytes have
    // become one Latin-1 character.
    EXPECT_EQ(form.name->Text(), "caf\xE9");
}

// A bare window line goes back to the form given to Run, and so does closing the chosen window.
// The raw string starts with a line break, which is just an empty script line.
TEST(ScriptCommands, WindowChoosesAnOpenWindowUntilItClosesOrIsLeft) {
    ControlsForm form;
    TForm other(nullptr, "OtherForm");
    other.SetCaption("Other");
    auto *edit = new TEdit(&other, "ED_Other");
    edit->SetBounds(8, 8, 120, 21);
    other.ShowForm();
    const auto result = RunScript(form, R"script(
window OtherForm
expect-caption Other
set ED_Other typed
window
expect-caption "Controls: 127.0.0.5"
window OtherForm
close
expect-caption "Controls: 127.0.0.5"
)script");
    EXPECT_EQ(result.status, 0) << result.out;
    // The script has closed this window by now, but the form is a local of the test, so the edit
    // can still be read.
    EXPECT_EQ(edit->Text(), "typed");
    EXPECT_FALSE(other.isVisible());
}

TEST(ScriptCommands, FailuresSayWhatAndWhere) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect ED_Name new\n", "line 1: \"ED_Name\" is \"old\", expected \"new\""},
        {"set CBox_State sometimes\n", "line 1: \"CBox_State\" has no item \"sometimes\""},
        {"set CB_On x\n", "line 1: \"CB_On\" is a check, which takes no text"},
        {"click Button_Hidden\n", "line 1: \"Button_Hidden\" is not visible"},
        {"select LV_Rows 7\n", "line 1: \"LV_Rows\" has no row \"7\" (3 rows)"},
        {"expect-rows LV_Rows 4\n", "line 1: \"LV_Rows\" has 3 rows, expected 4"},
        {"expect-message x\n", "line 1: no message box was shown since the last message check"},
        {"click Apply\nexpect-message \"Applied old\"\nexpect-message \"Applied old\"\n",
         "line 3: no message box was shown since the last message check"},
        {"expect-status x\n", "line 1: window \"Controls: 127.0.0.5\" has no status bar"},
        {"wait-for CB_On on 50\n", "line 1: \"CB_On\" is \"off\" after 50 ms, expected \"on\""},
        {"expect-beeps 1\n", "line 1: 0 beep(s) since the last beep check, expected 1"},
        {"set ED_Digits 1a2b\nexpect-beeps 1\n", "line 2: 2 beep(s) since the last beep check, expected 1"},
        {"window NoSuchWindow\n", "line 1: no open window \"NoSuchWindow\""},
    };
    // Every case gets a new form, so text, beeps or messages left by one script cannot change the
    // next.
    for (const auto &[script, message] : cases) {
        ControlsForm form;
        const auto result = RunScript(form, script);
        EXPECT_EQ(result.status, 1) << script;
        EXPECT_NE(result.out.find(message), std::string::npos) << script << "\n" << result.out;
    }
}

} // namespace
