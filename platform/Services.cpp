/*
 * Keeps the toolkit's process-wide state and the services that work on it: title, main form,
 * message boxes, the stack of modal forms and replaceable hooks. MessageBox and MessageDlg both
 * build a request and pass it to the installed message service, or to a desktop one when none is
 * installed. Setters for the service and the hooks return what they replace, so a caller can put
 * it back later. InitializeKit needs a constructed QApplication.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Forms are held as plain pointers and are not deleted from here; the message service is shared
// with whoever installed it.
struct KitState {
    std::string title;
    TForm *mainForm = nullptr;
    std::shared_ptr<MessageService> messages;
    ModalShowHook modalHook;
    HelpRequestHook helpHook;
    BeepHook beepHook;
    std::vector<TForm *> modalForms;
};

// A local static is built on the first call, so code running during static initialization
// elsewhere already finds a complete state.
KitState &State() {
    static KitState state;
    return state;
}

// Shows message boxes on the desktop, as plain text above the active window.
class DesktopMessageService : public MessageService {
public:
    int Ask(const MessageRequest &request) override {
        QMessageBox box(IconOf(request.kind), ToQ(request.caption), ToQ(request.text), ButtonsOf(request.buttons),
                        QApplication::activeWindow());
        // Left to itself Qt guesses the format, and a text containing something like "<b>" could
        // be shown as markup instead of literally.
        box.setTextFormat(Qt::PlainText);
        switch (box.exec()) {
        case QMessageBox::Ok: return mrOk;
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        default: return mrCancel;
        }
    }

private:
    static QMessageBox::Icon IconOf(TMsgDlgType kind) {
        switch (kind) {
        case mtWarning: return QMessageBox::Warning;
        case mtError: return QMessageBox::Critical;
        case mtInformation: return QMessageBox::Information;
        case mtConfirmation: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
        }
    }
    static QMessageBox::StandardButtons ButtonsOf(TMsgDlgButtons buttons) {
        switch (buttons) {
        case mbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case mbYesNo: return QMessageBox::Yes | QMessageBox::No;
        case mbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default: return QMessageBox::Ok;
        }
    }
};

MessageService &CurrentMessageService() {
    auto &service = State().messages;
    // Created on first need, so no desktop service exists if another was installed before the
    // first box. Installing null brings the desktop service back at the next request.
    if (!service)
        service = std::make_shared<DesktopMessageService>();
    return *service;
}

} // namespace

void InitializeKit(QApplication &app) {
    // A fixed style keeps control metrics the same on every desktop.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(style);
    // Designed geometry assumes an 8-point font at 96 pixels per inch:
    // 11 pixels, whatever the screen's resolution. The family is metric
    // compatible with the sans serif the positions were drawn with, so the
    // designed sizes hold; the usual Debian default is about an eighth wider
    // and cuts texts. Without it the fit pass (FitFormContent) makes room.
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(QString::fromLatin1(kInterfaceFontFamily)))
        font.setFamily(QString::fromLatin1(kInterfaceFontFamily));
    // A pixel size replaces the font's point size, so the text does not grow with the screen's
    // logical resolution.
    font.setPixelSize(kInterfacePixelSize);
    QApplication::setFont(font);
}

// Handlers for pending input, timers and repaints run inside this call, so the caller's objects
// may have changed when it returns.
void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::string ApplicationTitle() { return State().title; }
void SetApplicationTitle(const std::string &title) { State().title = title; }

TForm *MainForm() { return State().mainForm; }
void SetMainForm(TForm *form) { State().mainForm = form; }

void RaiseWindow(QWidget *window) {
    // Headless runs have no stacking and would only complain.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
}

int ScreenPixelsPerInch() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

// The result is null if no service was installed or needed yet; handing that null back later
// restores the default.
std::shared_ptr<MessageService> SetMessageService(std::shared_ptr<MessageService> service) {
    auto previous = State().messages;
    State().messages = std::move(service);
    return previous;
}

int MessageBox(const std::string &text, const std::string &caption, TMsgDlgButtons buttons, TMsgDlgType kind) {
    return CurrentMessageService().Ask({caption.empty() ? ApplicationTitle() : caption, text, kind, buttons});
}

int MessageDlg(const std::string &text, TMsgDlgType kind, TMsgDlgButtons buttons) {
    static const char *const captions[] = {"Warning", "Error", "Information", "Confirm"};
    // The kind doubles as the array index, so the four captions must stay in the order of the
    // enum's values 0 to 3. mtCustom has no entry and is caught before the lookup.
    const std::string caption = kind == mtCustom ? ApplicationTitle() : captions[kind];
    return CurrentMessageService().Ask({caption, text, kind, buttons});
}

// Records the request, then takes the oldest queued answer; an empty queue gives yes or OK. With
// only mrNo queued, two mbYesNo questions return mrNo, then mrYes.
int ScriptedMessageService::Ask(const MessageRequest &request) {
    asked_.push_back(request);
    if (!answers_.empty()) {
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return request.buttons == mbYesNo || request.buttons == mbYesNoCancel ? mrYes : mrOk;
}

HelpRequestHook SetHelpRequestHook(HelpRequestHook hook) {
    auto previous = std::move(State().helpHook);
    State().helpHook = std::move(hook);
    return previous;
}

ModalShowHook SetModalShowHook(ModalShowHook hook) {
    auto previous = std::move(State().modalHook);
    State().modalHook = std::move(hook);
    return previous;
}

const std::vector<TForm *> &ModalForms() { return State().modalForms; }
TForm *ActiveModalForm() { return State().modalForms.empty() ? nullptr : State().modalForms.back(); }

namespace kit_detail {
void EnterModal(TForm *form) { State().modalForms.push_back(form); }
// Removes the form wherever it stands, so forms may close out of order: after entering A and B,
// leaving A keeps B active.
void LeaveModal(TForm *form) { std::erase(State().modalForms, form); }
bool RequestHelp(TForm &window) {
    if (!State().helpHook)
        return false;
    // The hook may replace itself while it runs.
    HelpRequestHook hook = State().helpHook;
    hook(window);
    return true;
}

void RunModalShowHook(TForm &form) {
    // A copy: the hook may replace itself while it runs.
    if (ModalShowHook hook = State().modalHook)
        hook(form);
}
} // namespace kit_detail

void Beep(int frequency, int durationMs) {
    // An installed hook replaces the sound; the desktop beep ignores frequency and duration.
    if (State().beepHook) {
        State().beepHook(frequency, durationMs);
        return;
    }
    QApplication::beep();
}

BeepHook SetBeepHook(BeepHook hook) {
    auto previous = std::move(State().beepHook);
    State().beepHook = std::move(hook);
    return previous;
}

bool OpenHelpFile(const std::string &path) {
    const QFileInfo file(ToQ(path));
    // Rejects missing paths and directories before the desktop is asked. A relative path is
    // resolved against the current directory.
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
