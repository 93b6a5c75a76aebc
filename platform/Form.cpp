#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "platform/TabOrder.h"
#include "platform/TextFit.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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

// What a window's frame and title bar take from the screen's available
// area, before the window system has told.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 40;
// Room kept beyond a control that lies outside the designed client area.
constexpr int kEdgeMargin = 8;

QSize Bounded(QSize size, QSize limit) {
    if (limit.width() > 0)
        size.setWidth(std::min(size.width(), limit.width()));
    if (limit.height() > 0)
        size.setHeight(std::min(size.height(), limit.height()));
    return size;
}

} // namespace

TForm::TForm(TForm *owner, const std::string &name)
    : QWidget(owner, Qt::Window), TWinControl(this, name), owner_(owner), scroller_(new QScrollArea(this)),
      client_(new QWidget) {
    // The client area lies in a scroll area that scrolls only when the
    // window shows less than its design (a limit, a small screen).
    scroller_->setObjectName(QStringLiteral("kxtFormScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    client_->setObjectName(QStringLiteral("kxtClientArea"));
    scroller_->setWidget(client_);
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

void TForm::SetClientWidth(int width) { SetClientSize(width, design_.height()); }
void TForm::SetClientHeight(int height) { SetClientSize(design_.width(), height); }

void TForm::SetClientSize(int width, int height) {
    design_ = QSize(std::max(0, width), std::max(0, height));
    ResizeFrame(LimitedClient());
}

void TForm::SetClientLimit(int width, int height) {
    limit_ = QSize(std::max(0, width), std::max(0, height));
    ResizeFrame(LimitedClient());
}

QSize TForm::LimitedClient() const { return ShownWithin(limit_); }

QSize TForm::ShownWithin(QSize bound) const {
    QSize shown = Bounded(design_, bound);
    // A window that scrolls one way widens (or heightens) by the scroll
    // bar where it may, so it does not scroll the other way for that bar.
    const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (shown.height() < design_.height() && shown.width() == design_.width())
        shown = Bounded(QSize(shown.width() + bar, shown.height()), bound);
    else if (shown.width() < design_.width() && shown.height() == design_.height())
        shown = Bounded(QSize(shown.width(), shown.height() + bar), bound);
    return shown;
}

QSize TForm::ClientSize() const { return isWindow() ? Bounded(client_->size(), limit_) : client_->size(); }

bool TForm::Scrolls() const {
    const QSize area(width(), std::max(0, height() - menuHeight_));
    return client_->width() > area.width() || client_->height() > area.height();
}

void TForm::ResizeFrame(QSize client) {
    menuHeight_ = MenuHeightFor(client.width());
    TControl::SetBounds(Left(), Top(), client.width(), client.height() + menuHeight_);
    LayoutFrame();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    // Code that sizes the window sizes its design; a size it passes on as
    // the window shows it (SetWidth keeps the height, a move keeps both)
    // keeps the design, which the window may show cut by the screen.
    if (width != this->width())
        design_.setWidth(std::max(0, width));
    if (height != this->height())
        design_.setHeight(std::max(0, height - menuHeight_));
    const QSize client = LimitedClient();
    TControl::SetBounds(left, top, client.width(), client.height() + menuHeight_);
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
        TControl::SetBounds(Left(), Top(), width(), clientHeight + menuHeight);
    }
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    const QSize area(width(), std::max(0, height() - menuHeight));
    scroller_->setGeometry(0, menuHeight, area.width(), area.height());
    QSize content = area;
    if (isWindow()) {
        // The content keeps the design; scroll bars take their room from
        // the area only where the design does not fit it.
        const int bar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        bool wide = design_.width() > area.width();
        const bool tall = design_.height() > area.height() - (wide ? bar : 0);
        wide = design_.width() > area.width() - (tall ? bar : 0);
        const QSize view(area.width() - (tall ? bar : 0), area.height() - (wide ? bar : 0));
        content = view.expandedTo(design_);
    }
    const QSize oldSize = client_->size();
    client_->resize(content);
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

void TForm::PrepareFirstShow() {
    if (prepared_)
        return;
    prepared_ = true;
    text_fit::FitWindow(*this);
    ApplyReadingTabOrder(*this);
    if (!isWindow())
        return;
    // No visible control lies outside the window: the design grows to hold
    // one placed beyond it.
    QSize needed = design_;
    for (TControl *control : Controls()) {
        QWidget *widget = control->Widget();
        if (control->Align() != alNone || !widget->isVisibleTo(this))
            continue;
        const QRect rect = widget->geometry();
        if (rect.right() >= design_.width())
            needed.setWidth(std::max(needed.width(), rect.right() + 1 + kEdgeMargin));
        if (rect.bottom() >= design_.height())
            needed.setHeight(std::max(needed.height(), rect.bottom() + 1 + kEdgeMargin));
    }
    design_ = needed;
    // A window larger than the screen's available area shows what fits and
    // scrolls the rest.
    QSize bound = limit_;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        bound = Bounded(QSize(available.width() - kFrameAllowanceWidth,
                              available.height() - kFrameAllowanceHeight - MenuHeightFor(design_.width())),
                        limit_);
    }
    ResizeFrame(ShownWithin(bound));
}

void TForm::ShowForm() {
    PrepareFirstShow();
    PlaceOnFirstShow();
    show();
    if (isWindow()) {
        RaiseWindow(this);
        activateWindow();
    }
}

void TForm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    const bool first = !prepared_;
    PrepareFirstShow();
    RaiseEvent(OnShow);
    // What OnShow wrote (captions, combo items) fits as well.
    if (first)
        text_fit::FitWindow(*this);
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
        // cancel button, as in the original dialogs. A window without a
        // cancel button closes on Escape as its close button would; the
        // main window, whose closing ends the module, does not.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F1 && isWindow()) {
            bool taken = false;
            RunGuarded([&] { taken = kit_detail::RequestHelp(*this); });
            if (taken)
                return true;
        }
        const bool cancel = key == Qt::Key_Escape;
        if (cancel || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (TButton *button = KeyButton(this, cancel)) {
                RunGuarded([button] { button->Click(); });
                return true;
            }
            if (cancel && isWindow() && MainForm() != this) {
                RunGuarded([this] { Close(); });
                return true;
            }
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
