/*
 * Runs a script against the live module. ParseScript checks the text and yields numbered lines;
 * ScriptRunner executes them through a table from command words to methods. All levels share the
 * position next_: when a command opens a modal window, the show hook enters RunLines again, which
 * carries on with the following lines inside that window until it closes. Message boxes get
 * prepared or default answers and beeps are counted. The first failure stops the run, sets the
 * exit status and cancels the open modal windows.
 */
#include "shell/script/ScriptRunner.h"

#include "VnNML/VnActivity.h"
#include "VnNML/VnSNMPEventPump.h"
#include "platform/Automation.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/ListViewExport.h"
#include "platform/Menus.h"
#include "platform/LayoutAudit.h"
#include "platform/StdControls.h"
#include "shell/MainForm.h"
#include "catalogue/Catalogue.h"
#include "shell/script/CatalogueJson.h"
#include "shell/script/ScriptControls.h"
#include "shell/script/ScriptText.h"
#include "shell/script/TourReport.h"
#include "shell/script/WindowTour.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kDefaultWaitMs = 10000;
// How long windows get to close after a failed run before the runner gives
// up on them and ends the process.
constexpr int kCloseGraceMs = 5000;

// Pairs the word for a button with its dialog result; the table is read both ways, by NameOfAnswer
// for output and by ParseAnswer for script words.
struct AnswerName {
    const char *name;
    int answer;
};

const AnswerName kAnswers[] = {
    {"OK", mrOk}, {"Cancel", mrCancel}, {"Abort", mrAbort}, {"Retry", mrRetry},
    {"Ignore", mrIgnore}, {"Yes", mrYes}, {"No", mrNo}, {"Close", mrClose},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A result outside the table is shown as its number.
std::string NameOfAnswer(int answer) {
    for (const auto &entry : kAnswers)
        if (entry.answer == answer)
            return entry.name;
    return std::to_string(answer);
}

int ParseAnswer(const std::string &word) {
    for (const auto &entry : kAnswers)
        if (Lower(word) == Lower(entry.name))
            return entry.answer;
    throw ScriptFailure("unknown button \"" + word + "\" (OK, Cancel, Yes, No, Abort, Retry, Ignore)");
}

// The order matters: Ask takes the first button when no answer was prepared. A set not listed here
// counts as OK alone.
std::vector<int> ButtonsOf(TMsgDlgButtons buttons) {
    switch (buttons) {
    case mbOKCancel: return {mrOk, mrCancel};
    case mbYesNo: return {mrYes, mrNo};
    case mbYesNoCancel: return {mrYes, mrNo, mrCancel};
    default: return {mrOk};
    }
}

std::string ButtonsText(TMsgDlgButtons buttons) {
    std::string text;
    for (int answer : ButtonsOf(buttons))
        text += (text.empty() ? "" : "/") + NameOfAnswer(answer);
    return text;
}

bool ParseYesNo(const std::string &word) {
    const std::string w = Lower(word);
    if (w == "yes" || w == "on" || w == "true")
        return true;
    if (w == "no" || w == "off" || w == "false")
        return false;
    throw ScriptFailure("expected yes or no, not \"" + word + "\"");
}

// Accepts whole numbers from 0 up. stoi stops at the first character it cannot use, so "12x" gives
// 12 with `used` at 2 of 3 characters and is refused. Words that are no number or too large for an
// int make stoi throw and end in the same message.
int ParseNumber(const std::string &word, const char *what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(word, &used);
        if (used == word.size() && value >= 0)
            return value;
    } catch (const std::exception &) {
        // Reported below, with the word.
    }
    throw ScriptFailure(std::string(what) + " must be a number, not \"" + word + "\"");
}

// True for digits alone, so "-1" and the empty word are not numbers here and are compared as
// captions instead.
bool IsNumber(const std::string &word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Quoted(const std::string &text) { return "\"" + OneLine(text) + "\""; }

// Throws on a mismatch, which Execute turns into the failure of the current line.
void ExpectMatch(const std::string &what, const std::string &pattern, const std::string &actual) {
    if (!GlobMatch(pattern, actual))
        throw ScriptFailure(what + " is " + Quoted(actual) + ", expected " + Quoted(pattern));
}

// Runs the event loop (SNMP answers included) for a while.
void RunEventsFor(int ms) {
    // The nested loop keeps timers, network answers and repaints going. Whatever runs in it may
    // also open a modal window, and then further script lines are executed before this function
    // returns.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Keys by name for the key command; single characters stand for themselves.
struct KeyName {
    const char *name;
    int key;
};

// The names must be lower case, because ParseKey lowers the script's word before it compares.
const KeyName kKeys[] = {
    {"enter", Qt::Key_Return}, {"return", Qt::Key_Return}, {"escape", Qt::Key_Escape},
    {"esc", Qt::Key_Escape},   {"tab", Qt::Key_Tab},       {"backspace", Qt::Key_Backspace},
    {"delete", Qt::Key_Delete}, {"space", Qt::Key_Space},  {"up", Qt::Key_Up},
    {"down", Qt::Key_Down},    {"left", Qt::Key_Left},     {"right", Qt::Key_Right},
    {"home", Qt::Key_Home},    {"end", Qt::Key_End},       {"insert", Qt::Key_Insert},
};

// Splits a key such as "Ctrl+Shift+F5" into the key code and the shift state. Upper and lower case
// make no difference, and `key` is set only when the name is known.
void ParseKey(const std::string &spec, int &key, TShiftState &shift) {
    std::string rest = Lower(spec);
    shift = 0;
    // Each pass strips one modifier, so they may come in any order: "ctrl+shift+f5" leaves
    // "shift+f5", then "f5".
    for (;;) {
        if (rest.rfind("shift+", 0) == 0) {
            shift |= ssShift;
            rest.erase(0, 6);
        } else if (rest.rfind("alt+", 0) == 0) {
            shift |= ssAlt;
            rest.erase(0, 4);
        } else if (rest.rfind("ctrl+", 0) == 0) {
            shift |= ssCtrl;
            rest.erase(0, 5);
        } else {
            break;
        }
    }
    for (const auto &entry : kKeys)
        if (rest == entry.name) {
            key = entry.key;
            return;
        }
    // The length check leaves a lone "f" to the single-character case below. Qt numbers the
    // function keys in sequence, so "f5" is Key_F1 + 4; "f25" matches nothing and ends in the
    // failure.
    if (rest.size() >= 2 && rest[0] == 'f' && IsNumber(rest.substr(1))) {
        const int n = std::stoi(rest.substr(1));
        if (n >= 1 && n <= 24) {
            key = Qt::Key_F1 + n - 1;
            return;
        }
    }
    if (rest.size() == 1) {
        // Qt's codes for letter keys are those of the capital letters, so "k" has to become "K" to
        // mean Qt::Key_K.
        key = QChar(rest[0]).toUpper().unicode();
        return;
    }
    throw ScriptFailure("unknown key \"" + spec + "\"");
}

} // namespace

// ---- message boxes ----------------------------------------------------------

int ScriptMessageService::Ask(const MessageRequest &request) {
    // Recorded whatever the answer will be, so the message checks see each box.
    shown_.push_back(request);
    const auto buttons = ButtonsOf(request.buttons);
    // A box without a prepared answer takes its default button, the first.
    int answer = buttons.front();
    // Each box uses up one prepared answer, the oldest first, even if that answer does not fit.
    if (!answers_.empty()) {
        const int prepared = answers_.front();
        answers_.pop_front();
        // A misfit is not thrown here, because the caller is the code that shows the box. It is
        // kept until Execute asks for it after the command. A Yes/No box with Cancel prepared is
        // answered Yes, and the script line then fails.
        if (std::find(buttons.begin(), buttons.end(), prepared) != buttons.end())
            answer = prepared;
        else
            mismatch_ = "answer " + NameOfAnswer(prepared) + " does not fit the message box " +
                        Quoted(request.text) + " (buttons " + ButtonsText(request.buttons) + ")";
    }
    out_ << "message box [" << OneLine(request.caption) << "] " << OneLine(request.text) << " -> "
         << NameOfAnswer(answer) << std::endl;
    return answer;
}

std::vector<MessageRequest> ScriptMessageService::TakeShown() {
    std::vector<MessageRequest> shown;
    // The swap empties the record, so a message check covers only the boxes since the check before
    // it.
    shown.swap(shown_);
    return shown;
}

std::string ScriptMessageService::TakeMismatch() {
    std::string mismatch;
    // Taken once, so one misfit fails one line.
    mismatch.swap(mismatch_);
    return mismatch;
}

// ---- commands ---------------------------------------------------------------

struct ScriptRunner::Command {
    const char *name;
    // The counts leave out the command word itself.
    int minArgs;
    int maxArgs; // -1: no limit
    // Receives the words after the command word, already checked against the two counts.
    void (ScriptRunner::*run)(const std::vector<std::string> &args);
};

// ParseScript takes the valid names and word counts from this table and Execute the method to
// call, so a new command needs a row here to be known to both.
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"menu", 1, -1, &ScriptRunner::Menu},
    {"set", 2, 2, &ScriptRunner::Set},
    {"check", 2, 2, &ScriptRunner::Check},
    {"click", 1, 1, &ScriptRunner::Click},
    {"focus", 1, 1, &ScriptRunner::Focus},
    {"select", 2, 2, &ScriptRunner::Select},
    {"double-click", 2, 2, &ScriptRunner::DoubleClick},
    {"key", 2, 2, &ScriptRunner::Key},
    {"press", 1, 1, &ScriptRunner::Press},
    {"expect", 2, 2, &ScriptRunner::Expect},
    {"expect-cell", 4, 4, &ScriptRunner::ExpectCell},
    {"expect-caption", 1, 1, &ScriptRunner::ExpectCaption},
    {"expect-status", 1, 1, &ScriptRunner::ExpectStatus},
    {"expect-rows", 2, 2, &ScriptRunner::ExpectRows},
    {"expect-enabled", 2, 2, &ScriptRunner::ExpectEnabled},
    {"expect-visible", 2, 2, &ScriptRunner::ExpectVisible},
    {"expect-focus", 1, 1, &ScriptRunner::ExpectFocus},
    {"expect-menu-enabled", 2, -1, &ScriptRunner::ExpectMenuEnabled},
    {"answer", 1, 1, &ScriptRunner::Answer},
    {"expect-message", 1, 1, &ScriptRunner::ExpectMessage},
    {"expect-no-message", 0, 0, &ScriptRunner::ExpectNoMessage},
    {"expect-beeps", 1, 1, &ScriptRunner::ExpectBeeps},
    {"wait-idle", 0, 1, &ScriptRunner::WaitIdle},
    {"wait-for", 2, 3, &ScriptRunner::WaitFor},
    {"sleep", 1, 1, &ScriptRunner::Sleep},
    {"close", 0, 0, &ScriptRunner::Close},
    {"screenshot", 1, 1, &ScriptRunner::Screenshot},
    {"dump", 1, 1, &ScriptRunner::Dump},
    {"dump-catalogue", 1, 1, &ScriptRunner::DumpCatalogue},
    {"export-list", 2, 2, &ScriptRunner::ExportList},
    {"expect-clipboard", 1, 1, &ScriptRunner::ExpectClipboard},
    {"layout-check", 0, 0, &ScriptRunner::LayoutCheck},
    {"tour", 0, 1, &ScriptRunner::Tour},
    {"window", 0, 1, &ScriptRunner::Window},
};

// Checks every line before any is run, so a misspelt command near the end fails at once and not
// after minutes of clicking.
std::vector<ScriptLine> ParseScript(const std::string &text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::vector<std::string> words;
        try {
            words = SplitScriptLine(raw);
            // Words are converted to Latin-1 before anything is compared with them.
            for (std::string &word : words)
                word = ScriptWordToLatin1(word);
        } catch (const ScriptSyntaxError &error) {
            throw ScriptFailure("line " + std::to_string(number) + ": " + error.what());
        }
        // Lines without words are dropped but still counted, so the numbers in messages are those
        // of the script's text.
        if (words.empty())
            continue;
        const auto *command = std::find_if(std::begin(ScriptRunner::kCommands), std::end(ScriptRunner::kCommands),
                                           [&](const auto &c) { return words[0] == c.name; });
        if (command == std::end(ScriptRunner::kCommands))
            throw ScriptFailure("line " + std::to_string(number) + ": unknown command \"" + words[0] + "\"");
        // "set name value" has three words and so two arguments, which fits the table's 2 to 2. A
        // maximum of -1 skips the upper check.
        const int args = static_cast<int>(words.size()) - 1;
        if (args < command->minArgs || (command->maxArgs >= 0 && args > command->maxArgs))
            throw ScriptFailure("line " + std::to_string(number) + ": wrong number of words for " + words[0]);
        lines.push_back({number, std::move(words)});
    }
    return lines;
}

// ---- running ----------------------------------------------------------------

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, std::ostream &out)
    : lines_(std::move(lines)), out_(out), messages_(std::make_shared<ScriptMessageService>(out)) {
    // The former service and hooks are kept, so the destructor can put them back.
    previousMessages_ = SetMessageService(messages_);
    // The hook runs the script while the window is being shown, that is, before the command that
    // opened it has returned.
    previousHook_ = SetModalShowHook([this](TForm &form) {
        if (stopped_) {
            // The run has ended: the window only has to go again.
            form.SetModalResult(mrCancel);
            return;
        }
        RunLines(&form);
    });
    // A refused keystroke is heard, not seen: the run records it instead.
    previousBeepHook_ = SetBeepHook([this](int frequency, int durationMs) {
        // ExpectBeeps reads this count and sets it back to zero.
        ++beeps_;
        out_ << "beep " << frequency << " Hz " << durationMs << " ms" << std::endl;
    });
}

// Both hooks hold `this`, so they have to be replaced before the members go.
ScriptRunner::~ScriptRunner() {
    SetBeepHook(std::move(previousBeepHook_));
    SetModalShowHook(std::move(previousHook_));
    SetMessageService(previousMessages_);
}

int ScriptRunner::Run(TForm *mainForm) {
    mainForm_ = mainForm;
    // Null marks the outermost level, which has no window whose closing would end it.
    RunLines(nullptr);
    // An answer left over means that a box the script counted on did not appear. After a failure
    // the check is skipped, since the lines that would have used the answers were not run.
    if (!stopped_ && messages_->PreparedAnswers() > 0)
        Fail(lines_.empty() ? 0 : lines_.back().number,
             std::to_string(messages_->PreparedAnswers()) + " prepared answer(s) left: no message box came");
    return status_;
}

void ScriptRunner::RunLines(TForm *modal) {
    // A QPointer turns null when the form is destroyed, so `open` can still be asked after a line
    // has closed and deleted the window.
    QPointer<TForm> window(modal);
    auto open = [&] {
        return window && std::find(ModalForms().begin(), ModalForms().end(), window.data()) != ModalForms().end();
    };
    while (!stopped_ && next_ < lines_.size()) {
        // Once its window is closed this level returns, so the modal call can end and the command
        // that opened the window can finish. The level above then takes the next line.
        if (modal && !open())
            return;
        // The position moves on before the line runs, because the line may enter RunLines again.
        // If line index 4 opens a dialog, the nested level starts at 5; if index 7 closes it, the
        // outer level goes on with 8.
        Execute(lines_[next_++]);
        // Lets the effects of the line, such as a window closing, take place before the next look
        // at `open`.
        ProcessMessages();
    }
    // Still open here means that the lines ran out or a failure stopped the run. Either way the
    // window is cancelled, or its modal loop would hold the program.
    if (modal && open()) {
        if (!stopped_)
            Fail(lines_.empty() ? 0 : lines_.back().number,
                 "modal window " + Quoted(window->Caption()) + " is still open at the end of the script");
        CloseModalWindows();
    }
}

void ScriptRunner::Execute(const ScriptLine &line) {
    currentLine_ = line.number;
    // ParseScript has already accepted the word, so the search finds a row; lines made in another
    // way must meet the same condition.
    const auto *command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const auto &c) { return line.words[0] == c.name; });
    try {
        (this->*command->run)(std::vector<std::string>(line.words.begin() + 1, line.words.end()));
        // Boxes appear while the command runs, so a misfitting answer is known only now.
        if (const std::string mismatch = messages_->TakeMismatch(); !mismatch.empty())
            throw ScriptFailure(mismatch);
    } catch (const ScriptFailure &failure) {
        // Failures end here and do not travel up: in a nested run the callers are the show hook
        // and the module's own code that opened the window.
        Fail(line.number, failure.what());
    } catch (const std::exception &error) {
        Fail(line.number, std::string("exception: ") + error.what());
    }
}

void ScriptRunner::Fail(int lineNumber, const std::string &what) {
    // Only the first failure is reported; what follows from it while the windows close would
    // mislead.
    if (stopped_)
        return;
    // Set before the windows are told to close, since the show hook and each level of RunLines
    // read it to stop running lines.
    stopped_ = true;
    status_ = 1;
    out_ << "line " << lineNumber << ": " << what << std::endl;
    if (!ModalForms().empty())
        CloseModalWindows();
}

void ScriptRunner::CloseModalWindows() {
    // Each window's modal loop ends once control returns to it; a window
    // that refuses to close would keep the run from ending.
    for (auto it = ModalForms().rbegin(); it != ModalForms().rend(); ++it)
        (*it)->SetModalResult(mrCancel);
    // Static, so the timer is started once however often this method is called: Fail and several
    // nested levels of RunLines may each come here.
    static bool watchdog = false;
    if (!watchdog) {
        watchdog = true;
        QTimer::singleShot(kCloseGraceMs, [this] {
            if (ModalForms().empty())
                return;
            // The line must be flushed, as endl does, because _exit ends the process without
            // flushing streams or running destructors. An ordinary exit is not possible while a
            // modal loop holds the stack. The status is never 0 here.
            out_ << "modal window " << Quoted(ModalForms().back()->Caption()) << " would not close" << std::endl;
            ::_exit(status_ ? status_ : 1);
        });
    }
}

// Commands ask for the window afresh, since the line before may have opened or closed one. The
// order is the chosen window, then the modal one, then the main window; a chosen window that has
// been hidden no longer counts.
TForm &ScriptRunner::ActiveWindow() const {
    // A window chosen with `window` counts while it is open.
    if (chosenWindow_ && chosenWindow_->isVisible())
        return *chosenWindow_;
    if (TForm *modal = ActiveModalForm())
        return *modal;
    if (mainForm_ && mainForm_->isVisible())
        return *mainForm_;
    throw ScriptFailure("no window is open (the module has ended)");
}

// Also finds hidden and disabled controls, which the checks need in order to read their state.
TControl &ScriptRunner::Control(const std::string &name) const {
    TForm &window = ActiveWindow();
    if (TControl *control = FindScriptControl(window, name))
        return *control;
    throw ScriptFailure("no control " + Quoted(name) + " in window " + Quoted(window.Caption()));
}

// Used by the commands that act as a user would: a control that is hidden or disabled could not be
// reached, so the line fails instead of changing it.
TControl &ScriptRunner::UsableControl(const std::string &name) const {
    TControl &control = Control(name);
    QWidget *widget = control.Widget();
    // Asks about the control within its window, so one on a page that is not shown counts as
    // hidden.
    if (!widget->isVisibleTo(widget->window()))
        throw ScriptFailure(Quoted(name) + " is not visible");
    if (!widget->isEnabled())
        throw ScriptFailure(Quoted(name) + " is disabled");
    return control;
}

void ScriptRunner::Menu(const std::vector<std::string> &args) {
    std::string why;
    TForm &window = ActiveWindow();
    TMenuItem *item = FindMenuPath(window, args, why);
    if (!item)
        throw ScriptFailure(why);
    // Goes up from the item to its top-level menu, so a disabled menu also blocks the commands
    // below it. The root has no parent and is not asked.
    for (TMenuItem *step = item; step && step->Parent(); step = step->Parent())
        if (!step->Enabled() || !step->Visible())
            throw ScriptFailure("menu item " + Quoted(step->Caption()) + " is " +
                                (step->Visible() ? "disabled" : "hidden"));
    if (item->Count() > 0)
        throw ScriptFailure("menu item " + Quoted(item->Caption()) + " is a submenu, not a command");
    ActivateForm(window);
    // If the command opens a modal window, this call returns only after that window has closed,
    // and the script lines in between have been run by the nested RunLines.
    item->Click();
}

void ScriptRunner::Set(const std::vector<std::string> &args) {
    TControl &control = UsableControl(args[0]);
    const std::string &text = args[1];
    // Replaces the text through keys rather than by assignment, so the window's handlers see what
    // they would see from a user. The select-all call is passed in because edits and memos spell
    // it differently.
    auto retype = [&](auto &widget, auto selectAll) {
        if (!FocusControl(control))
            throw ScriptFailure(Quoted(args[0]) + " does not take the focus");
        selectAll();
        // With everything selected one Backspace clears the field. An empty field gets no key at
        // all, as there is nothing to delete.
        if (!widget.Text().empty())
            PressKey(control, Qt::Key_Backspace);
        TypeText(control, text);
    };
    if (auto *edit = dynamic_cast<TEdit *>(&control)) {
        if (edit->ReadOnly())
            throw ScriptFailure(Quoted(args[0]) + " is read-only");
        retype(*edit, [&] { edit->SelectAll(); });
    } else if (auto *memo = dynamic_cast<TMemo *>(&control)) {
        if (memo->ReadOnly())
            throw ScriptFailure(Quoted(args[0]) + " is read-only");
        retype(*memo, [&] { memo->selectAll(); });
    } else if (auto *box = dynamic_cast<TComboBox *>(&control)) {
        // The exact text, upper and lower case included, is looked for first; the item list's own
        // search is the second try.
        int index = box->findText(ToQ(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0)
            index = box->Items().IndexOf(text);
        if (index >= 0) {
            // A text that is in the list is chosen, not typed, even where the box allows typing.
            ChooseComboItem(*box, index);
        } else if (box->Style() == csDropDown) {
            // Only a box of this style takes free text, and only then is there a line edit to
            // select in. In other styles an unknown item is a failure.
            FocusControl(*box);
            box->lineEdit()->selectAll();
            if (!box->Text().empty())
                PressKey(*box, Qt::Key_Backspace);
            TypeText(*box, text);
        } else {
            throw ScriptFailure(Quoted(args[0]) + " has no item " + Quoted(text));
        }
    } else if (auto *group = dynamic_cast<TRadioGroup *>(&control)) {
        const int index = group->Items().IndexOf(text);
        if (index < 0)
            throw ScriptFailure(Quoted(args[0]) + " has no item " + Quoted(text));
        ChooseRadioItem(*group, index);
    } else {
        throw ScriptFailure(Quoted(args[0]) + " is a " + ControlKind(control) + ", which takes no text");
    }
}

void ScriptRunner::Check(const std::vector<std::string> &args) {
    auto *box = dynamic_cast<TCheckBox *>(&UsableControl(args[0]));
    if (!box)
        throw ScriptFailure(Quoted(args[0]) + " is not a check box");
    // A box already in the wanted state is not clicked, so its click handler does not run.
    const bool want = ParseYesNo(args[1]);
    // Only the box and its label take a click, not the whole control's
    // width: after the focus move, click the button itself.
    if (box->Checked() != want && FocusControl(*box)) {
        box->click();
        ProcessMessages();
    }
    // Looks at the result and not at the click, so both a refused focus move and a handler that
    // sets the box back fail the line.
    if (box->Checked() != want)
        throw ScriptFailure(Quoted(args[0]) + " stayed " + (box->Checked() ? "on" : "off"));
}

void ScriptRunner::Click(const std::vector<std::string> &args) {
    TControl &control = UsableControl(args[0]);
    // Unlike the focus command, a click needs the focus to move, so a control that keeps it makes
    // the line fail.
    if (!ClickControl(control))
        throw ScriptFailure(Quoted(args[0]) + " was not clicked: the focus stayed where it was");
}

void ScriptRunner::Focus(const std::vector<std::string> &args) {
    // An exit check may keep the focus where it was; that is the window's
    // answer, for the script to check, not a failure of the command.
    FocusControl(UsableControl(args[0]));
}

void ScriptRunner::Select(const std::vector<std::string> &args) {
    TControl &control = UsableControl(args[0]);
    const std::string &which = args[1];
    if (auto *view = dynamic_cast<TListView *>(&control)) {
        // Stays -1 for "none", which goes to ClickListRow as "no row".
        int index = -1;
        if (which != "none") {
            // Digits always mean a row number counted from 0, so a row with the caption "10" is
            // not found by that caption but by its position.
            if (IsNumber(which)) {
                index = std::stoi(which);
            } else {
                // The loop ends at the first row with the caption, so later duplicates are reached
                // only by number.
                for (int i = 0; i < view->ItemCount() && index < 0; ++i)
                    if (view->Item(i)->Caption() == which)
                        index = i;
            }
            if (index < 0 || index >= view->ItemCount())
                throw ScriptFailure(Quoted(args[0]) + " has no row " + Quoted(which) + " (" +
                                    std::to_string(view->ItemCount()) + " rows)");
        }
        ClickListRow(*view, index);
    } else if (auto *pages = dynamic_cast<TPageControl *>(&control)) {
        int index = -1;
        // Caption and number are tried together on each page, and the first page that fits wins:
        // "1" picks page 0 if that page has the caption "1", otherwise page 1.
        for (int i = 0; i < pages->PageCount() && index < 0; ++i)
            if (pages->Page(i)->Caption() == which || (IsNumber(which) && std::stoi(which) == i))
                index = i;
        if (index < 0)
            throw ScriptFailure(Quoted(args[0]) + " has no page " + Quoted(which));
        // What clicking the tab does: the user's page change.
        pages->setCurrentIndex(index);
        ProcessMessages();
    } else {
        throw ScriptFailure(Quoted(args[0]) + " is a " + ControlKind(control) + ", not a list view or page control");
    }
}

void ScriptRunner::DoubleClick(const std::vector<std::string> &args) {
    auto *view = dynamic_cast<TListView *>(&UsableControl(args[0]));
    if (!view)
        throw ScriptFailure(Quoted(args[0]) + " is not a list view");
    // ParseNumber lets no negative row through, so only the upper end is left to check.
    const int index = ParseNumber(args[1], "row");
    if (index >= view->ItemCount())
        throw ScriptFailure(Quoted(args[0]) + " has no row " + args[1]);
    DoubleClickListRow(*view, index);
}

// Sends the key to the named control, whereas Press below sends it to whatever has the focus in
// the active window.
void ScriptRunner::Key(const std::vector<std::string> &args) {
    TControl &control = UsableControl(args[0]);
    int key = 0;
    TShiftState shift = 0;
    ParseKey(args[1], key, shift);
    PressKey(control, key, shift);
}

void ScriptRunner::Press(const std::vector<std::string> &args) {
    int key = 0;
    TShiftState shift = 0;
    ParseKey(args[0], key, shift);
    PressFocusedKey(ActiveWindow(), key, shift);
}

void ScriptRunner::Expect(const std::vector<std::string> &args) {
    // Reads through Control, so the value of a hidden or disabled control can be checked as well.
    ExpectMatch(Quoted(args[0]), args[1], ControlValue(Control(args[0])));
}

void ScriptRunner::ExpectCell(const std::vector<std::string> &args) {
    auto *view = dynamic_cast<TListView *>(&Control(args[0]));
    if (!view)
        throw ScriptFailure(Quoted(args[0]) + " is not a list view");
    // Rows and columns count from 0, and column 0 is the row's caption.
    const int row = ParseNumber(args[1], "row");
    const int column = ParseNumber(args[2], "column");
    if (row >= view->ItemCount())
        throw ScriptFailure(Quoted(args[0]) + " has no row " + args[1] + " (" + std::to_string(view->ItemCount()) +
                            " rows)");
    ExpectMatch(Quoted(args[0]) + " row " + args[1] + " column " + args[2], args[3],
                view->Item(row)->ColumnText(column));
}

void ScriptRunner::ExpectCaption(const std::vector<std::string> &args) {
    ExpectMatch("the window caption", args[0], ActiveWindow().Caption());
}

void ScriptRunner::ExpectStatus(const std::vector<std::string> &args) {
    TForm &window = ActiveWindow();
    TStatusBar *bar = WindowStatusBar(window);
    if (!bar)
        throw ScriptFailure("window " + Quoted(window.Caption()) + " has no status bar");
    ExpectMatch("the status line", args[0], StatusText(*bar));
}

void ScriptRunner::ExpectRows(const std::vector<std::string> &args) {
    const int rows = ControlRowCount(Control(args[0]));
    // Zero rows is a valid count to compare; only a control of a kind without rows is refused.
    if (rows < 0)
        throw ScriptFailure(Quoted(args[0]) + " has no rows or items");
    const int want = ParseNumber(args[1], "row count");
    if (rows != want)
        throw ScriptFailure(Quoted(args[0]) + " has " + std::to_string(rows) + " rows, expected " + args[1]);
}

namespace {

// A control, or else a main-menu item, of that name: menu items have
// object names like controls and scripts check their states the same way.
void ExpectState(const TForm &window, const std::string &name, const std::string &word, const char *what,
                 bool (*controlState)(const TControl &), bool (*itemState)(const TMenuItem &)) {
    const bool want = ParseYesNo(word);
    bool actual;
    // A control is looked for first, so it hides a menu item of the same name. The two plain
    // function pointers let one search serve both the enabled and the visible check.
    if (TControl *control = FindScriptControl(window, name))
        actual = controlState(*control);
    else if (TMenuItem *item = window.Menu() ? FindMenuItem(window.Menu()->Items(), name) : nullptr)
        actual = itemState(*item);
    else
        throw ScriptFailure("no control or menu item " + Quoted(name) + " in window " + Quoted(window.Caption()));
    if (actual != want)
        throw ScriptFailure(Quoted(name) + " is " + (actual ? "" : "not ") + what);
}

} // namespace

void ScriptRunner::ExpectEnabled(const std::vector<std::string> &args) {
    ExpectState(ActiveWindow(), args[0], args[1], "enabled",
                [](const TControl &c) { return c.Widget()->isEnabled(); },
                [](const TMenuItem &i) { return i.Enabled(); });
}

void ScriptRunner::ExpectVisible(const std::vector<std::string> &args) {
    ExpectState(ActiveWindow(), args[0], args[1], "visible",
                [](const TControl &c) { return c.Widget()->isVisibleTo(c.Widget()->window()); },
                [](const TMenuItem &i) { return i.Visible(); });
}

void ScriptRunner::ExpectFocus(const std::vector<std::string> &args) {
    TControl &control = Control(args[0]);
    // The controls are compared by address, so another control with the same caption does not
    // pass. The focus may also be on no control at all.
    TControl *focused = ActiveWindow().ActiveControl();
    if (focused != &control)
        throw ScriptFailure("the focus is on " + (focused ? Quoted(focused->Name()) : std::string("nothing")) +
                            ", expected " + Quoted(args[0]));
}

void ScriptRunner::ExpectMenuEnabled(const std::vector<std::string> &args) {
    std::string why;
    // The last word is the yes or no and the words before it are the path; the table's minimum of
    // two words leaves at least one caption.
    const std::vector<std::string> path(args.begin(), args.end() - 1);
    TMenuItem *item = FindMenuPath(ActiveWindow(), path, why);
    if (!item)
        throw ScriptFailure(why);
    const bool want = ParseYesNo(args.back());
    // An item under a disabled menu cannot be chosen either.
    bool enabled = true;
    for (TMenuItem *step = item; step && step->Parent(); step = step->Parent())
        enabled = enabled && step->Enabled();
    if (enabled != want)
        throw ScriptFailure("menu item " + Quoted(item->Caption()) + " is " + (enabled ? "enabled" : "disabled"));
}

// Has to stand before the line that brings up the box: the answer waits in a queue until Ask takes
// it.
void ScriptRunner::Answer(const std::vector<std::string> &args) { messages_->PrepareAnswer(ParseAnswer(args[0])); }

void ScriptRunner::ExpectMessage(const std::vector<std::string> &args) {
    const auto shown = messages_->TakeShown();
    if (shown.empty())
        throw ScriptFailure("no message box was shown since the last message check");
    // Only the newest box is compared, but TakeShown has cleared them all, so of two boxes since
    // the last check the first can no longer be checked.
    ExpectMatch("the message", args[0], shown.back().text);
}

void ScriptRunner::ExpectNoMessage(const std::vector<std::string> &) {
    // This check clears the record too, so the next one starts afresh.
    const auto shown = messages_->TakeShown();
    if (!shown.empty())
        throw ScriptFailure("message box " + Quoted(shown.back().text) + " was shown");
}

void ScriptRunner::ExpectBeeps(const std::vector<std::string> &args) {
    const int expected = ParseNumber(args[0], "beep count");
    // Read and reset in one step: with two beeps heard, "expect-beeps 2" passes and a second check
    // right after it finds 0.
    const int heard = std::exchange(beeps_, 0);
    if (heard != expected)
        throw ScriptFailure(std::to_string(heard) + " beep(s) since the last beep check, expected " +
                            std::to_string(expected));
}

void ScriptRunner::WaitIdle(const std::vector<std::string> &args) {
    const int limit = args.empty() ? kDefaultWaitMs : ParseNumber(args[0], "time");
    QElapsedTimer clock;
    clock.start();
    // Posted work may start requests: let it run before looking.
    ProcessPendingMessages();
    // The front panel polls for as long as the module runs, so a switch that
    // does not answer keeps a request pending: the time limit ends the wait
    // then, and the lines that follow check what they need.
    while (IsSnmpActivityPending() && clock.elapsed() < limit)
        RunEventsFor(5);
    // The last answers may have posted updates of the window; these are handled before the next
    // line reads it.
    ProcessMessages();
}

void ScriptRunner::WaitFor(const std::vector<std::string> &args) {
    const int limit = args.size() > 2 ? ParseNumber(args[2], "time") : kDefaultWaitMs;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The control is looked up in each round, because the active window may change during the
        // wait. If it is not there, Control throws and the line fails at once without using up the
        // time.
        const std::string value = ControlValue(Control(args[0]));
        if (GlobMatch(args[1], value))
            return;
        // Tested after the comparison, so even a limit of 0 looks at the value once.
        if (clock.elapsed() >= limit)
            throw ScriptFailure(Quoted(args[0]) + " is " + Quoted(value) + " after " + std::to_string(limit) +
                                " ms, expected " + Quoted(args[1]));
        RunEventsFor(20);
    }
}

// Events go on during the pause, so timers fire and answers arrive as usual.
void ScriptRunner::Sleep(const std::vector<std::string> &args) { RunEventsFor(ParseNumber(args[0], "time")); }

void ScriptRunner::Close(const std::vector<std::string> &) {
    TForm &window = ActiveWindow();
    // A window may refuse to close. That is not reported here; the script has to check for it.
    window.Close();
    ProcessMessages();
}

void ScriptRunner::Screenshot(const std::vector<std::string> &args) {
    if (!SaveScreenshot(ActiveWindow(), args[0]))
        throw ScriptFailure("cannot write " + Quoted(args[0]));
    // The script may give a relative path; the full one is printed so that the picture can be
    // found.
    out_ << "screenshot " << QFileInfo(ToQ(args[0])).absoluteFilePath().toStdString() << std::endl;
}

void ScriptRunner::LayoutCheck(const std::vector<std::string> &) {
    const auto problems = AuditLayout(ActiveWindow());
    if (problems.empty())
        return;
    // The details are printed first, because the failure itself carries only their number.
    out_ << DescribeProblems(problems);
    throw ScriptFailure(std::to_string(problems.size()) + " layout problems in " + Quoted(ActiveWindow().Caption()));
}

void ScriptRunner::Tour(const std::vector<std::string> &args) {
    // The tour begins at the main window, which cannot be used while a modal window is open.
    if (ActiveModalForm())
        throw ScriptFailure("the tour starts from the main window, not from a modal window");
    TForm *main = MainForm();
    if (!main)
        throw ScriptFailure("the module's main window is not open");
    TourReport report(out_, args.empty() ? std::string() : args[0]);
    // The report looks at each window while the tour has it open, through this callback.
    WindowTour tour(*main, [&](const TourPath &path, TForm &window) { report.Visit(path, window); });
    const std::vector<std::string> missed = tour.Run();
    // Index, missed windows and summary are all written before the failure below is thrown, so a
    // tour with problems leaves a complete report.
    report.WriteIndex(missed);
    for (const std::string &line : missed)
        out_ << "missed " << line << std::endl;
    out_ << "tour: " << report.Windows() << " windows, " << report.Problems() << " layout problems in "
         << report.WindowsWithProblems() << " windows, " << missed.size() << " not shown" << std::endl;
    if (report.Problems() > 0 || !missed.empty())
        throw ScriptFailure("the tour found " + std::to_string(report.Problems()) + " layout problems and " +
                            std::to_string(missed.size()) + " windows not shown");
}

void ScriptRunner::DumpCatalogue(const std::vector<std::string> &args) {
    // The cast is needed for MenuItemOf, which ties a catalogue line to its live menu item.
    auto *main = dynamic_cast<TMainForm *>(MainForm());
    if (!main)
        throw ScriptFailure("the module's main window is not open");
    std::ofstream file(args[0], std::ios::binary);
    file << CatalogueJson(CatalogueAreas(), [main](const MenuLine &line) {
        const TMenuItem *item = main->MenuItemOf(line);
        // A line without a live item is written as not enabled.
        return item && item->Enabled();
    });
    // A stream that failed to open ignores the writes and stays failed, so this one check covers
    // opening and writing.
    if (!file.flush())
        throw ScriptFailure("cannot write " + Quoted(args[0]));
}

void ScriptRunner::Dump(const std::vector<std::string> &args) {
    std::ofstream file(args[0], std::ios::binary);
    file << DumpWindowJson(ActiveWindow());
    // As in DumpCatalogue, a file that could not be opened also shows up here.
    if (!file.flush())
        throw ScriptFailure("cannot write " + Quoted(args[0]));
}

void ScriptRunner::ExportList(const std::vector<std::string> &args) {
    // Takes the list through Control, so a hidden or disabled one can be exported too.
    auto *view = dynamic_cast<TListView *>(&Control(args[0]));
    if (!view)
        throw ScriptFailure(Quoted(args[0]) + " is not a list view");
    // The file "Export CSV..." would write, without its file dialog.
    if (const std::string error = ExportListViewCsv(*view, args[1]); !error.empty())
        throw ScriptFailure("cannot write " + Quoted(args[1]) + ": " + error);
    out_ << "export-list " << QFileInfo(ToQ(args[1])).absoluteFilePath().toStdString() << " " << view->ItemCount()
         << " rows" << std::endl;
}

void ScriptRunner::Window(const std::vector<std::string> &args) {
    // Cleared first, so "window" without a name returns to the usual choice, and so does a name
    // that is not found.
    chosenWindow_.clear();
    if (args.empty())
        return;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *form = dynamic_cast<TForm *>(widget);
        // Matches the object name only, not the caption, and passes over hidden forms, which
        // ActiveWindow would not use either.
        if (form && form->isVisible() && form->objectName() == ToQ(args[0])) {
            chosenWindow_ = form;
            return;
        }
    }
    throw ScriptFailure("no open window " + Quoted(args[0]));
}

void ScriptRunner::ExpectClipboard(const std::vector<std::string> &args) {
    ExpectMatch("the clipboard", args[0], FromQ(QGuiApplication::clipboard()->text()));
}
