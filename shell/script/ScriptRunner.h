#pragma once
// Runs a script against the module's live windows, one command a line
// (docs/script-runner.md). Lines after a command that opens a modal window
// run inside that window's modal loop until it closes.

#include "platform/Services.h"

#include <QPointer>

#include <deque>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TControl;
class TForm;

struct ScriptLine {
    int number = 0; // 1-based line of the script file
    std::vector<std::string> words;
};

// A check or command that did not hold.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a script: the commands with their line numbers; blank and comment
// lines are dropped. Raises ScriptFailure ("line N: ...") for a syntax error,
// an unknown command or a wrong number of words.
std::vector<ScriptLine> ParseScript(const std::string &text);

// Answers message boxes for the script and records every one shown; each
// box is printed with its caption, text and answer.
class ScriptMessageService : public MessageService {
public:
    explicit ScriptMessageService(std::ostream &out) : out_(out) {}
    int Ask(const MessageRequest &request) override;

    void PrepareAnswer(int answer) { answers_.push_back(answer); }
    int PreparedAnswers() const { return static_cast<int>(answers_.size()); }
    // Boxes shown since the last call.
    std::vector<MessageRequest> TakeShown();
    // A prepared answer that the box had no button for; "" when none.
    std::string TakeMismatch();

private:
    std::ostream &out_;
    std::deque<int> answers_;
    std::vector<MessageRequest> shown_;
    std::string mismatch_;
};

class ScriptRunner {
public:
    // Installs the message service and the modal-show hook at once, so that
    // boxes shown while the module starts are recorded too.
    ScriptRunner(std::vector<ScriptLine> lines, std::ostream &out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner &) = delete;
    ScriptRunner &operator=(const ScriptRunner &) = delete;

    // Runs every line against `mainForm` (null when the module did not
    // start or ended). Returns 0 when every line held, 1 otherwise; the
    // failure is printed as "line N: what failed".
    int Run(TForm *mainForm);

private:
    struct Command;
    static const Command kCommands[];
    friend std::vector<ScriptLine> ParseScript(const std::string &text);

    void RunLines(TForm *modal);
    void Execute(const ScriptLine &line);
    void Fail(int lineNumber, const std::string &what);
    void CloseModalWindows();

    TForm &ActiveWindow() const;
    TControl &Control(const std::string &name) const;
    TControl &UsableControl(const std::string &name) const;

    // Commands.
    void Menu(const std::vector<std::string> &args);
    void Set(const std::vector<std::string> &args);
    void Check(const std::vector<std::string> &args);
    void Click(const std::vector<std::string> &args);
    void Focus(const std::vector<std::string> &args);
    void Select(const std::vector<std::string> &args);
    void DoubleClick(const std::vector<std::string> &args);
    void Key(const std::vector<std::string> &args);
    void Press(const std::vector<std::string> &args);
    void Expect(const std::vector<std::string> &args);
    void ExpectCell(const std::vector<std::string> &args);
    void ExpectCaption(const std::vector<std::string> &args);
    void ExpectStatus(const std::vector<std::string> &args);
    void ExpectRows(const std::vector<std::string> &args);
    void ExpectEnabled(const std::vector<std::string> &args);
    void ExpectVisible(const std::vector<std::string> &args);
    void ExpectFocus(const std::vector<std::string> &args);
    void ExpectMenuEnabled(const std::vector<std::string> &args);
    void Answer(const std::vector<std::string> &args);
    void ExpectMessage(const std::vector<std::string> &args);
    void ExpectNoMessage(const std::vector<std::string> &args);
    void ExpectBeeps(const std::vector<std::string> &args);
    void WaitIdle(const std::vector<std::string> &args);
    void WaitFor(const std::vector<std::string> &args);
    void Sleep(const std::vector<std::string> &args);
    void Close(const std::vector<std::string> &args);
    void Screenshot(const std::vector<std::string> &args);
    void Dump(const std::vector<std::string> &args);
    void DumpCatalogue(const std::vector<std::string> &args);
    void ExportList(const std::vector<std::string> &args);
    void ExpectClipboard(const std::vector<std::string> &args);
    void LayoutCheck(const std::vector<std::string> &args);
    void Tour(const std::vector<std::string> &args);
    void Window(const std::vector<std::string> &args);

    std::vector<ScriptLine> lines_;
    std::ostream &out_;
    std::shared_ptr<ScriptMessageService> messages_;
    std::shared_ptr<MessageService> previousMessages_;
    ModalShowHook previousHook_;
    BeepHook previousBeepHook_;
    // Beeps since the last beep check.
    int beeps_ = 0;
    QPointer<TForm> mainForm_;
    // The window the lines act on while it is open, when a script chose
    // one that is not modal (`window`).
    QPointer<TForm> chosenWindow_;
    std::size_t next_ = 0;
    int currentLine_ = 0;
    bool stopped_ = false;
    int status_ = 0;
    // Boxes shown since the last message check, the latest last.
    std::vector<MessageRequest> unchecked_;
};
