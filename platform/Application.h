#pragma once
// The application object's run-time duties: the message loop of the main
// form, a request to terminate, and the standard exception message box.

#include <exception>
#include <string>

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
