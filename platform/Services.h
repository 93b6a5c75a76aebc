#pragma once
// Desktop services of the window kit: the application object's duties,
// message boxes through one replaceable service, the modal-show hook, beeps,
// screen facts, window messages, the help viewer and starting programs.

#include "platform/Form.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class QApplication;

// ---- application ----------------------------------------------------------

// The interface font: Liberation Sans (Debian's fonts-liberation), whose
// widths are those of the sans serif the windows were drawn with, at the
// 11 pixels of an 8-point font at 96 pixels per inch.
inline constexpr const char *kInterfaceFontFamily = "Liberation Sans";
inline constexpr int kInterfacePixelSize = 11;

// Sets up the kit's look once the QApplication exists: the interface font
// (so designed geometry fits) and a fixed style.
void InitializeKit(QApplication &app);

// Runs pending window events (timers, posted messages, repaints) and returns.
void ProcessMessages();

// The application title: the caption of message boxes that name none.
std::string ApplicationTitle();
void SetApplicationTitle(const std::string &title);

// The main form: poMainFormCenter centres on it.
TForm *MainForm();
void SetMainForm(TForm *form);

// Brings a window to the front where the window system can stack windows.
void RaiseWindow(QWidget *window);

// Logical pixels per inch of the primary screen.
int ScreenPixelsPerInch();

// ---- message boxes --------------------------------------------------------

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgButtons { mbOK, mbOKCancel, mbYesNo, mbYesNoCancel };

struct MessageRequest {
    std::string caption;
    std::string text;
    TMsgDlgType kind = mtInformation;
    TMsgDlgButtons buttons = mbOK;
};

// Answers message boxes: the desktop shows them, tests and scripts answer
// them from a list. Returns a TModalResult (mrOk, mrCancel, mrYes, mrNo).
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int Ask(const MessageRequest &request) = 0;
};

// Installs a service and returns the previous one; null restores the
// desktop service.
std::shared_ptr<MessageService> SetMessageService(std::shared_ptr<MessageService> service);

// Message box in the platform's style: plain text, the given caption
// (ApplicationTitle() when empty).
int MessageBox(const std::string &text, const std::string &caption = {}, TMsgDlgButtons buttons = mbOK,
               TMsgDlgType kind = mtInformation);
// Message dialog: its caption names its kind ("Warning", "Error",
// "Information", "Confirm"; ApplicationTitle() for mtCustom).
int MessageDlg(const std::string &text, TMsgDlgType kind, TMsgDlgButtons buttons);

// Answers from a queue and records every request; with the queue empty it
// gives the first button's answer (OK or Yes). For tests and scripts.
class ScriptedMessageService : public MessageService {
public:
    int Ask(const MessageRequest &request) override;
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest> &Asked() const { return asked_; }
    void ClearAsked() { asked_.clear(); }

private:
    std::deque<int> answers_;
    std::vector<MessageRequest> asked_;
};

// Installs a service for the life of the object.
class ScopedMessageService {
public:
    explicit ScopedMessageService(std::shared_ptr<MessageService> service)
        : previous_(SetMessageService(std::move(service))) {}
    ~ScopedMessageService() { SetMessageService(previous_); }
    ScopedMessageService(const ScopedMessageService &) = delete;
    ScopedMessageService &operator=(const ScopedMessageService &) = delete;

private:
    std::shared_ptr<MessageService> previous_;
};

// ---- modal shows ----------------------------------------------------------

// Called for every modal show once the window is shown and its modal loop
// runs; it may answer the window (SetModalResult, clicks). Returns the
// previous hook.
using ModalShowHook = std::function<void(TForm &form)>;
ModalShowHook SetModalShowHook(ModalShowHook hook);

// Forms currently shown modally, innermost last.
const std::vector<TForm *> &ModalForms();
// The innermost modal form, or null.
TForm *ActiveModalForm();

// ---- sound, help, programs ------------------------------------------------

// Beep of a frequency (Hz) and duration (ms). The desktop can only ring its
// bell; a hook sees the request (tests count beeps).
void Beep(int frequency, int durationMs);
using BeepHook = std::function<void(int frequency, int durationMs)>;
BeepHook SetBeepHook(BeepHook hook);

// Opens a help file with the desktop's viewer; false when the file is
// missing or no viewer takes it.
bool OpenHelpFile(const std::string &path);

// F1 in a window asks for that window's help: the hook gets the window
// (the top-level form the key was pressed in). Without a hook F1 does
// nothing. Returns the previous hook.
using HelpRequestHook = std::function<void(TForm &window)>;
HelpRequestHook SetHelpRequestHook(HelpRequestHook hook);

// ---- internal, for Form.cpp ----------------------------------------------
namespace kit_detail {
void EnterModal(TForm *form);
void LeaveModal(TForm *form);
void RunModalShowHook(TForm &form);
// True when a help hook took the request.
bool RequestHelp(TForm &window);
} // namespace kit_detail
