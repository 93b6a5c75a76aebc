#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/Services.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include <cstdio>
#include <stdexcept>

namespace {

// What the exception box says about an exception that carries no message.
constexpr const char *kUnknownException = "Unknown exception";

bool &Terminated() {
    static bool terminated = false;
    return terminated;
}

QEventLoop *&RunningLoop() {
    static QEventLoop *loop = nullptr;
    return loop;
}

// Ends the loop when the main form goes away: closing the main form ends
// the application whatever its close action was.
class MainFormWatch : public QObject {
public:
    explicit MainFormWatch(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget *>(watched)->isVisible())
            loop_.exit();
        return false;
    }

private:
    QEventLoop &loop_;
};

} // namespace

void TerminateApplication() {
    Terminated() = true;
    if (QEventLoop *loop = RunningLoop())
        loop->exit();
}

bool ApplicationTerminated() { return Terminated(); }
void ResetApplicationTerminated() { Terminated() = false; }

void RunApplication(TForm &mainForm) {
    SetMainForm(&mainForm);
    if (Terminated())
        return;
    QPointer<TForm> form(&mainForm);
    QEventLoop loop;
    MainFormWatch watch(loop);
    QObject::connect(&mainForm, &QObject::destroyed, &loop, &QEventLoop::quit);
    mainForm.installEventFilter(&watch);
    RunningLoop() = &loop;
    mainForm.ShowForm();
    if (!Terminated())
        loop.exec();
    RunningLoop() = nullptr;
    if (form)
        form->removeEventFilter(&watch);
}

std::string ExceptionBoxText(const std::string &message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void ShowException(const std::exception &error) {
    MessageBox(ExceptionBoxText(error.what()), ApplicationTitle(), mbOK, mtError);
}

void ShowCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception &error) {
            ShowException(error);
        } catch (...) {
            ShowException(std::runtime_error(kUnknownException));
        }
    } catch (const std::exception &error) {
        // The box itself failed (no memory, a broken message service); the
        // error stream is the only place left to tell.
        std::fprintf(stderr, "exception while showing an exception: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "exception while showing an exception\n");
    }
}
