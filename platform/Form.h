#pragma once
// Forms: top-level windows (or windows embedded into another window's
// container) with the original library's life cycle: modal shows that return
// a modal result, close query and close action, posted window messages.

#include "platform/Control.h"

#include <QSize>
#include <QWidget>

#include <map>

class QEventLoop;
class QScrollArea;
class TMainMenu;
class TMenuBar;

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Window message numbers as the original library used them.
constexpr unsigned WM_NEXTDLGCTL = 0x0028;
constexpr unsigned WM_USER = 0x0400;

class TForm : public QWidget, public TWinControl {
    Q_OBJECT
public:
    // A form owned by `owner` is destroyed with it and stays above it; a
    // form without owner belongs to the caller.
    explicit TForm(TForm *owner = nullptr, const std::string &name = {});
    ~TForm() override;

    QWidget *ClientWidget() const override { return client_; }
    // The designed client area, within the client limit.
    QSize ClientSize() const override;

    std::string Caption() const;
    // The title stands exactly as given; nothing is appended to it.
    void SetCaption(const std::string &caption);

    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    // The most the window's client area shows of a larger design; the rest
    // scrolls. 0 in a direction: no limit there.
    void SetClientLimit(int width, int height);
    // The window's content as designed (the client size code asked for, and
    // more when a visible control lies beyond it): a window smaller than
    // that, by its limit, by the screen or by the user, scrolls.
    QSize DesignedClientSize() const { return design_; }
    // Whether the window shows less than its content now (it scrolls).
    bool Scrolls() const;

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    // Centres the window now, as Position would when it is shown.
    void Centre(TPosition where = poScreenCenter);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TForm *Owner() const { return owner_; }

    // Non-modal show.
    void ShowForm();
    // Shows the form modally and returns its modal result once it closes.
    // Timers and posted messages keep running meanwhile.
    int ShowModal();
    bool IsModal() const { return modalLoop_ != nullptr; }
    int ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal show (after the close query agrees).
    void SetModalResult(int result);

    // Asks OnCloseQuery, then runs OnClose and acts on its action (hide by
    // default; a modal form ends its show with mrCancel). Returns true when
    // the form closed.
    bool Close();

    TMainMenu *Menu() const { return menu_; }

    // Handler of a window message posted to this form (PostMessage).
    void SetMessageHandler(unsigned message, std::function<void()> handler);
    // Dispatches a message as if it had been posted; WM_NEXTDLGCTL moves
    // the focus to the next tab stop.
    void Perform(unsigned message);
    // Moves the focus to the next (or previous) control that is a tab stop,
    // visible and enabled, in tab order, wrapping around.
    void SelectNext(bool forward = true);

    TControl *ActiveControl() const;

    void SetBounds(int left, int top, int width, int height) override;

    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void(bool &canClose)> OnCloseQuery;
    std::function<void(TCloseAction &action)> OnClose;
    std::function<void()> OnResize;
    std::function<void()> OnDestroy;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TMainMenu;
    void AttachMenu(TMainMenu *menu, TMenuBar *bar);
    void LayoutFrame();
    int MenuHeightFor(int width) const;
    void PlaceOnFirstShow();
    // Before the first show: texts fit, Tab follows reading order, the
    // design covers every visible control and the window fits the screen.
    void PrepareFirstShow();
    void ResizeFrame(QSize client);
    QSize LimitedClient() const;
    // The client size the window shows of its design within a bound (0 in a
    // direction: none).
    QSize ShownWithin(QSize bound) const;
    bool RunCloseSequence(TCloseAction defaultAction);

    TForm *owner_;
    QScrollArea *scroller_;
    QWidget *client_;
    QSize design_{400, 300};
    QSize limit_{0, 0};
    TMainMenu *menu_ = nullptr;
    TMenuBar *menuBar_ = nullptr;
    // The menu bar's height as the window was last laid out with it.
    int menuHeight_ = 0;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    int modalResult_ = mrNone;
    QEventLoop *modalLoop_ = nullptr;
    bool placed_ = false;
    bool prepared_ = false;
    bool closing_ = false;
    std::map<unsigned, std::function<void()>> messageHandlers_;
};

// Posts a window message to a form; it runs from the event loop, after what
// is already pending. Safe when the form is destroyed meanwhile.
void PostMessage(TForm *form, unsigned message);
