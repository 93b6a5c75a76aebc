// Exceptions that escape an event handler: wherever Qt calls into the kit
// (menu, control events, timers, posted messages, form events), the
// exception is shown in the standard exception box and the program goes on.
#include "VnNML/core/VnSNMPError.h"
#include "platform/Application.h"
#include "platform/Automation.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the handler throws, and the text the exception box must show.
struct Failure {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::function<void()> raise;
    std::string boxText;
};

std::vector<Failure> Failures() {
    // The library's own text is taken from a real exception, so the test follows the library if
    // its wording changes.
    std::string libraryText;
    try {
        RaiseCommonError(VN_CMSG_BAD_CONSTRAINT);
    } catch (const VnSNMPException &error) {
        libraryText = error.what();
    }
    // Covers three ways to fail: a library exception shown with its text as it is, a standard
    // exception whose text gains a final period, and a thrown int, which carries no text and gets
    // a fixed one.
    return {
        {"VnSNMPException", [] { RaiseCommonError(VN_CMSG_BAD_CONSTRAINT); }, libraryText},
        {"StdException", [] { throw std::invalid_argument("'12x' is not a valid integer value"); },
         "'12x' is not a valid integer value."},
        {"UnknownException", [] { throw 42; }, "Unknown exception."},
    };
}

// A form with a control for every kind of dispatch; `Fire` makes Qt deliver
// the event once, the way the desktop would.
struct Dispatch {
    const char *name;
    // Installs `handler` on the right event of `form`.
    std::function<void(TForm &form, std::function<void()> handler)> install;
    // Called twice on the same form, so it must be repeatable. It shares nothing with `install`
    // but the form and therefore finds its control by name.
    std::function<void(TForm &form)> fire;
};

// Gives up quietly after 2 seconds; the caller's check on the number of calls then reports the
// missing event.
void Wait(const std::function<bool()> &done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000)
        ProcessMessages();
}

const Dispatch kDispatches[] = {
    {"MenuClick",
     [](TForm &form, std::function<void()> handler) {
         auto *menu = new TMainMenu(&form, "MainMenu1");
         // The item sits one level down in a submenu, so firing it also needs the search by name
         // to go below the top level.
         auto *item = new TMenuItem(new TMenuItem(&menu->Items(), "Basic Configuration", "BasicConfiguration1"),
                                    "Reboot", "Reboot1");
         item->OnClick = std::move(handler);
     },
     [](TForm &form) { FindMenuItem(form.Menu()->Items(), "Reboot1")->Action()->trigger(); }},
    {"ButtonClick",
     [](TForm &form, std::function<void()> handler) {
         new TEdit(&form, "ED_First");
         auto *button = new TButton(&form, "Button_Apply");
         button->SetTop(40);
         button->OnClick = std::move(handler);
     },
     [](TForm &form) { ClickControl(*FindControl(form, "Button_Apply")); }},
    {"ControlExit",
     [](TForm &form, std::function<void()> handler) {
         auto *first = new TEdit(&form, "ED_IP");
         (new TEdit(&form, "ED_Mask"))->SetTop(40);
         first->OnExit = std::move(handler);
     },
     [](TForm &form) {
         // Focus goes to the first field every time, since only a field that has the focus can
         // lose it. This also makes the second round work.
         FocusControl(*FindControl(form, "ED_IP"));
         FocusControl(*FindControl(form, "ED_Mask"));
     }},
    {"Timer",
     [](TForm &form, std::function<void()> handler) {
         auto *timer = new TTimer(&form, "Timer1");
         // It runs only when the test fires it.
         timer->SetEnabled(false);
         timer->SetInterval(1);
         // Switches the timer off before calling the handler. The handler may throw, and with a 1
         // ms interval a timer left on would tick again and spoil the count of one call per
         // firing.
         timer->OnTimer = [timer, handler] {
             timer->SetEnabled(false);
             handler();
         };
     },
     [](TForm &form) {
         auto *timer = form.findChild<TTimer *>("Timer1");
         timer->SetEnabled(true);
         // The timer switching itself off is the sign that the tick has arrived.
         Wait([timer] { return !timer->Enabled(); });
     }},
    {"PostedMessage",
     [](TForm &form, std::function<void()> handler) { form.SetMessageHandler(WM_USER + 1, std::move(handler)); },
     [](TForm &form) {
         PostMessage(&form, WM_USER + 1);
         // Posting only queues the message; the handler runs when the queue is processed.
         ProcessMessages();
     }},
    {"FormClose",
     [](TForm &form, std::function<void()> handler) {
         // The close action is left as it came, so the form closes in its default way.
         form.OnClose = [handler](TCloseAction &) { handler(); };
     },
     // The window system's close button.
     [](TForm &form) { form.close(); }},
};

class EventGuardTest : public ::testing::TestWithParam<std::tuple<Dispatch, Failure>> {
protected:
    // The title is shared by the whole program and is the caption expected on the exception box,
    // so TearDown clears it again.
    void SetUp() override { SetApplicationTitle("KXT-5100-10Module"); }
    void TearDown() override { SetApplicationTitle({}); }

    // Must be declared before `scope_`, which is initialised from it. It records the boxes that
    // would otherwise wait for a user.
    std::shared_ptr<ScriptedMessageService> messages_ = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope_{messages_};
};

// The first event throws and must give exactly one box. The second runs normally: two calls, still
// one box.
TEST_P(EventGuardTest, ShowsTheExceptionAndKeepsDispatching) {
    const auto &[dispatch, failure] = GetParam();
    TForm form(nullptr, "GuardForm");
    form.SetClientSize(300, 200);
    int calls = 0;
    // `raise` is copied by name because a C++17 lambda cannot capture a structured binding such as
    // `failure`.
    dispatch.install(form, [&, raise = failure.raise] {
        // The first event fails, the next one must still arrive.
        if (++calls == 1)
            raise();
    });
    form.ShowForm();
    ActivateForm(form);

    dispatch.fire(form);
    ASSERT_EQ(calls, 1);
    // Stops the test here if there is no box, since the next line reads the first one.
    ASSERT_EQ(messages_->Asked().size(), 1u);
    const MessageRequest &box = messages_->Asked()[0];
    EXPECT_EQ(box.text, failure.boxText);
    EXPECT_EQ(box.caption, "KXT-5100-10Module");
    EXPECT_EQ(box.kind, mtError);
    EXPECT_EQ(box.buttons, mbOK);

    // In the close case the first firing may have hidden the form, so it is shown and activated
    // again before the second.
    form.ShowForm();
    ActivateForm(form);
    dispatch.fire(form);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(messages_->Asked().size(), 1u);
}

// Six dispatch points times three failures make 18 tests, with names such as "Timer_StdException".
INSTANTIATE_TEST_SUITE_P(EveryDispatchPoint, EventGuardTest,
                         ::testing::Combine(::testing::ValuesIn(kDispatches), ::testing::ValuesIn(Failures())),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The hook throws with the key still set to 'x', so the exception itself has to discard the
// character. The "2" that follows is typed as usual.
TEST(EventGuard, AKeyWhoseHandlerFailedIsNotTyped) {
    auto messages = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope(messages);
    TForm form;
    auto *edit = new TEdit(&form, "ED_VLANID");
    edit->OnKeyPress = [](char &key) {
        if (key == 'x')
            throw std::invalid_argument("not a digit");
    };
    form.ShowForm();
    TypeText(*edit, "1x2");
    EXPECT_EQ(edit->Text(), "12");
    ASSERT_EQ(messages->Asked().size(), 1u);
    EXPECT_EQ(messages->Asked()[0].text, "not a digit.");
}

// The first query throws, which counts as a refusal: the box appears and the window stays. The
// second query passes, and ShowModal returns mrOk.
TEST(EventGuard, AFailingCloseHandlerKeepsTheModalWindowOpen) {
    auto messages = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope(messages);
    TForm dialog(nullptr, "DialogForm");
    int queries = 0;
    dialog.OnCloseQuery = [&](bool &) {
        if (++queries == 1)
            throw std::runtime_error("Get data not complete");
    };
    // ShowModal does not return until the window closes, so the steps of the test run from this
    // hook and from a timer inside the modal loop.
    const ModalShowHook previous = SetModalShowHook([](TForm &shown) {
        shown.SetModalResult(mrOk);
        // Naming the form as context cancels the timer if the form is destroyed first.
        QTimer::singleShot(20, &shown, [&shown] {
            EXPECT_TRUE(shown.isVisible()) << "the failed close query must not close the window";
            shown.SetModalResult(mrOk);
        });
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    // The hook applies to every modal window in the program, so it is put back before an assertion
    // can leave the test.
    SetModalShowHook(previous);
    EXPECT_EQ(queries, 2);
    ASSERT_EQ(messages->Asked().size(), 1u);
    EXPECT_EQ(messages->Asked()[0].text, "Get data not complete.");
}

} // namespace
