#pragma once
// The application object's run-time duties: the message loop of the main
// form, a request to terminate, and the standard exception message box.

#include <exception>
#include <functional>
#include <string>
#include <utility>

class TForm;

// Asks the application to end: a message loop that runs ends at once, one
// that has not started yet ends as soon as it starts.
void TerminateApplication();
bool ApplicationTerminated();
// Forgets an earlier request (tests and scripts that start the module again).
void ResetApplicationTerminated();

// Runs the message loop with `mainForm` as the application's main form until
// that form closes or the application is asked to terminate. The form is
// shown first unless termination was asked for before the loop started.
void RunApplication(TForm &mainForm);

// The text the standard exception box shows: the message, with a full stop
// added unless it already ends in punctuation (characters up to '.').
std::string ExceptionBoxText(const std::string &message);
// Shows an exception in the standard exception box: an error box captioned
// with the application title.
void ShowException(const std::exception &error);

// Shows the exception being handled (call it inside a catch block) in the
// standard exception box: the message of a std::exception (the library's
// VnSNMPException among them), a fixed text for anything else.
void ShowCurrentException() noexcept;

// Runs `body` where Qt calls into the kit: signals, events, timers, posted
// messages. An exception must not unwind through Qt's dispatch, which does
// not support it; as the platform's message loop did, it is shown in the
// standard exception box and the program carries on with the next event.
// Returns false when the body ended with an exception.
template <class Body> bool RunGuarded(Body &&body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// Raises an event from a Qt dispatch point: runs the handler, when one is
// set, guarded as above.
template <class... Params, class... Args>
void RaiseEvent(const std::function<void(Params...)> &handler, Args &&...args) noexcept {
    if (handler)
        RunGuarded([&] { handler(std::forward<Args>(args)...); });
}
