#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

const QEvent::Type kFormMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class FormMessageEvent : public QEvent {
public:
    explicit FormMessageEvent(unsigned message) : QEvent(kFormMessageEvent), message(message) {}
    unsigned message;
};

Qt::WindowFlags FlagsOf(TFormBorderStyle style) {
    switch (style) {
    case bsNone:
        return Qt::Window | Qt::FramelessWindowHint;
    case bsSingle:
    case bsDialog:
    case bsToolWindow:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    default:
        return Qt::Window;
    }
}

// Button of the form that answers Enter (default) or Escape (cancel).
TButton *KeyButton(const QWidget *form, bool cancel) {
    for (TButton *button : form->findChildren<TButton *>()) {
        if (button->window() != form || !button->isVisible() || !button->isEnabled())
            continue;
        if (cancel ? button->Cancel() : button->Default())
            return button;
    }
    return nullptr;
}

} // namespace

TForm::TForm(TForm *owner, const std::string &name)
    : QWidget(owner, Qt::Window), TWinControl(this, name), owner_(owner), client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("kxtClientArea"));
    WatchClient(client_);
    resize(400, 300);
    LayoutFrame();
}

TForm::~TForm() {
    // The menu's entries go with the children, after this destructor: the
    // bar must not call back into the half-destroyed form.
    if (menuBar_)
        disconnect(menuBar_, nullptr, this, nullptr);
    RaiseEvent(OnDestroy);
    if (modalLoop_) {
        kit_detail::LeaveModal(this);
        modalLoop_->exit();
        modalLoop_ = nullptr;
    }
    if (MainForm() == this)
        SetMainForm(nullptr);
}

std::string TForm::Caption() const { return FromQ(windowTitle()); }
void TForm::SetCaption(const std::string &caption) { setWindowTitle(ToQ(caption)); }

void TForm::SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
void TForm::SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }

void TForm::SetClientSize(int width, int height) {
    menuHeight_ = MenuHeightFor(width);
    SetBounds(Left(), Top(), width, height + menuHeight_);
    LayoutFrame();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (isWindow()) {
        const bool wasVisible = isVisible();
        setWindowFlags(FlagsOf(style));
        if (wasVisible)
            show();
    }
}

int TForm::MenuHeightFor(int width) const {
    if (!menuBar_ || menuBar_->isHidden())
        return 0;
    return menuBar_->HeightFor(width);
}

void TForm::AttachMenu(TMainMenu *menu, TMenuBar *bar) {
    menu_ = menu;
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    connect(bar, &TMenuBar::EntriesChanged, this, [this] { LayoutFrame(); });
    // The bar arrives above the client area, which gives up the room.
    menuHeight_ = MenuHeightFor(width());
    LayoutFrame();
}

void TForm::LayoutFrame() {
    const int menuHeight = MenuHeightFor(width());
    if (menuHeight != menuHeight_) {
        // The menu takes another number of lines (a new width, entries that
        // came or went): the window's outer height follows, and the client
        // area keeps the size it was given.
        const int clientHeight = std::max(0, height() - menuHeight_);
        menuHeight_ = menuHeight;
        SetBounds(Left(), Top(), width(), clientHeight + menuHeight);
    }
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    const QSize oldSize = client_->size();
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    if (client_->size() != oldSize && !client_->isVisible())
        Realign();
}

void TForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    LayoutFrame();
    RaiseEvent(OnResize);
}

void TForm::Centre(TPosition where) {
    QRect target;
    const TForm *anchor = where == poMainFormCenter ? MainForm() : where == poOwnerFormCenter ? owner_ : nullptr;
    if (anchor && anchor != this && anchor->isVisible())
        target = anchor->geometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        target = screen->availableGeometry();
    else
        return;
    move(target.center().x() - width() / 2, target.center().y() - height() / 2);
}

void TForm::PlaceOnFirstShow() {
    if (placed_ || !isWindow())
        return;
    placed_ = true;
    if (position_ != poDesigned)
        Centre(position_);
}

void TForm::ShowForm() {
    PlaceOnFirstShow();
    show();
    if (isWindow()) {
        RaiseWindow(this);
        activateWindow();
    }
}

void TForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        RaiseEvent(OnShow);
}

bool TForm::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        RaiseEvent(OnActivate);
        break;
    case QEvent::WindowDeactivate:
        RaiseEvent(OnDeactivate);
        break;
    case QEvent::KeyPress: {
        // Keys no control took: Enter presses the default button, Escape the
        // cancel button, as in the original dialogs.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool cancel = key == Qt::Key_Escape;
        if (cancel || key == Qt::Key_Return || key == Qt::Key_Enter)
            if (TButton *button = KeyButton(this, cancel)) {
                RunGuarded([button] { button->Click(); });
                return true;
            }
        break;
    }
    default:
        if (event->type() == kFormMessageEvent) {
            const unsigned message = static_cast<FormMessageEvent *>(event)->message;
            RunGuarded([&] { Perform(message); });
            return true;
        }
        break;
    }
    return QWidget::event(event);
}

int TForm::ShowModal() {
    QPointer<TForm> alive(this);
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    kit_detail::EnterModal(this);
    ShowForm();
    // The hook runs from inside the loop: answering the window synchronously
    // before the loop runs would leave the loop waiting forever.
    QTimer::singleShot(0, this, [this] {
        if (modalLoop_)
            RunGuarded([this] { kit_detail::RunModalShowHook(*this); });
    });
    loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    if (modalLoop_) {
        kit_detail::LeaveModal(this);
        modalLoop_ = nullptr;
    }
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (result == mrNone || !modalLoop_)
        return;
    // The original ended a modal show only after the current event had been
    // handled, so a button's OnClick still runs after its ModalResult is set.
    QPointer<TForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || !self->modalLoop_ || self->modalResult_ == mrNone)
            return;
        // A close handler that fails keeps the window open, as a refusal would.
        bool closed = false;
        RunGuarded([&] { closed = self->RunCloseSequence(caHide); });
        if (!self)
            return;
        if (!closed) {
            self->modalResult_ = mrNone;
            return;
        }
        if (self && self->modalLoop_) {
            kit_detail::LeaveModal(self);
            QEventLoop *loop = self->modalLoop_;
            self->modalLoop_ = nullptr;
            loop->exit();
        }
    });
}

bool TForm::Close() {
    if (modalLoop_) {
        SetModalResult(mrCancel);
        return true;
    }
    return RunCloseSequence(caHide);
}

bool TForm::RunCloseSequence(TCloseAction defaultAction) {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    if (!canClose)
        return false;
    TCloseAction action = defaultAction;
    if (OnClose)
        OnClose(action);
    switch (action) {
    case caNone:
        return false;
    case caMinimize:
        showMinimized();
        return true;
    case caFree:
        closing_ = true;
        hide();
        // Deferred so that the caller's handler finishes on a live object;
        // an owner that deletes the form first cancels this safely.
        deleteLater();
        return true;
    case caHide:
        closing_ = true;
        hide();
        closing_ = false;
        return true;
    }
    return true;
}

void TForm::closeEvent(QCloseEvent *event) {
    // The window system's close button takes the same road as Close().
    event->ignore();
    if (!closing_)
        RunGuarded([this] { Close(); });
}

void TForm::SetMessageHandler(unsigned message, std::function<void()> handler) {
    messageHandlers_[message] = std::move(handler);
}

void TForm::Perform(unsigned message) {
    if (auto it = messageHandlers_.find(message); it != messageHandlers_.end() && it->second) {
        it->second();
        return;
    }
    if (message == WM_NEXTDLGCTL)
        SelectNext(true);
}

void TForm::SelectNext(bool forward) {
    QWidget *start = focusWidget() ? focusWidget() : this;
    QWidget *w = start;
    // The focus chain is circular; the bound only guards a broken chain.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return;
        if (w->window() != this || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(this) || !w->isEnabled())
            continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

TControl *TForm::ActiveControl() const {
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget())
        if (TControl *control = ControlOf(w))
            return control;
    return nullptr;
}

void PostMessage(TForm *form, unsigned message) {
    if (form)
        QCoreApplication::postEvent(form, new FormMessageEvent(message));
}
