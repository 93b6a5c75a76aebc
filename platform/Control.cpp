/*
 * Binds each TControl to its QWidget: an event filter installed at construction passes the
 * widget's events to FilterEvent, which raises the On... handlers before the widget acts on the
 * event. Size, position and visibility changes travel from there to the parent's ChildChanged, and
 * for aligned children on to Realign, which sets their bounds and so produces further resize
 * events; a flag on the client widget ends that loop. SetBounds also delivers resizes to hidden
 * widgets, so layouts are up to date before a window is shown. The filters hold plain pointers to
 * their control, so the destructor removes them before the widget part goes.
 */
#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/TextFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPolygon>
#include <QRegion>
#include <QToolTip>

#include <cmath>

// Red sits in the low byte: 0x0000FF gives red 255, green 0, blue 0. Bits above the low 24 are
// ignored, so clDefault would come out as black and has to be tested for beforehand.
QColor ToQColor(TColor colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Alpha is dropped; a TColor has no place for it.
TColor FromQColor(const QColor &colour) {
    return RGBColor(colour.red(), colour.green(), colour.blue());
}

// Routes the widget's events to its TControl. A separate object because
// TControl is not a QObject; it is a child of the widget, so it dies with it.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(TControl *control, QObject *parent) : QObject(parent), control_(control) {}
    // Lets the destructor tell this control's filter from those of controls nested inside it.
    const TControl *Owner() const { return control_; }
    bool eventFilter(QObject *, QEvent *event) override {
        bool consumed = false;
        // The result goes through a captured variable because RunGuarded's own return value only
        // tells whether the handler got through.
        if (!RunGuarded([&] { consumed = control_->FilterEvent(event); }))
            // A key whose handler failed is not typed; other events (focus
            // changes, clicks) have happened already and go on to the widget.
            return event->type() == QEvent::KeyPress;
        return consumed;
    }

private:
    TControl *control_;
};

namespace {

// Reports resizes of a container's separate client widget.
class ClientWatcher : public QObject {
public:
    ClientWatcher(TWinControl *owner, QObject *parent) : QObject(parent), owner_(owner) {}
    const TControl *Owner() const { return owner_; }
    bool eventFilter(QObject *, QEvent *event) override {
        // The client widget can change size while the outer control keeps its own, so the
        // control's own Resize event is not enough to keep aligned children fitted.
        if (event->type() == QEvent::Resize)
            owner_->Realign();
        // Only observes; the client widget still handles its resize.
        return false;
    }

private:
    TWinControl *owner_;
};

// Exits and enters mean the focus moved between controls of one window;
// these reasons come from the window system, not from the user moving on.
bool IsWindowFocusChange(Qt::FocusReason reason) {
    // Without this test, opening a context menu over an edit or switching to another program would
    // raise OnExit, and coming back would raise OnEnter.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// Other modifiers, such as the keypad flag, are left out, so handlers can compare the state with
// ssShift, ssAlt and ssCtrl directly.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    return shift;
}

// Geometry set on a hidden widget is only announced when it is shown; the
// library applied it at once, and layouts of hidden windows rely on that.
void DeliverPendingResize(QWidget *widget, const QSize &oldSize) {
    // A visible widget got its event from setGeometry itself; the attribute marks a resize that is
    // still owed.
    if (widget->isVisible() || !widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    // Cleared so that showing the widget later does not announce the same resize a second time.
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(widget->size(), oldSize);
    // sendEvent runs the event filters before it returns, so the children are already realigned
    // when SetBounds comes back to its caller.
    QCoreApplication::sendEvent(widget, &resize);
}

// 8 points give 10.67, rounded to 11 pixels; Font() turns 11 pixels into 8.25 and so back into 8
// points.
int PixelsOfPoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

} // namespace

// The widget base has to be constructed before TControl, so derived classes name it first in their
// base list; self_ is used here at once.
TControl::TControl(QWidget *self, const std::string &name) : self_(self) {
    self_->setObjectName(ToQ(name));
    self_->installEventFilter(new ControlEventFilter(this, self_));
    // Controls are visible from birth, also when added to a window that is
    // already on screen (Qt would keep those hidden).
    if (!self_->isWindow() && self_->parentWidget() && self_->parentWidget()->isVisible())
        self_->show();
}

// Bases are destroyed in reverse order, so the widget part still exists here and self_ can be
// used.
TControl::~TControl() {
    // Qt still delivers events while it destroys the widget part, after this
    // object has gone: the filters that would call back here go first.
    for (QObject *child : self_->findChildren<QObject *>()) {
        // findChildren searches the whole subtree, and child controls are deleted only later by
        // the widget's destructor. The owner test leaves their filters in place until then.
        if (auto *filter = dynamic_cast<ControlEventFilter *>(child); filter && filter->Owner() == this)
            delete filter;
        else if (auto *watcher = dynamic_cast<ClientWatcher *>(child); watcher && watcher->Owner() == this)
            delete watcher;
    }
}

std::string TControl::Name() const { return FromQ(self_->objectName()); }
void TControl::SetName(const std::string &name) { self_->setObjectName(ToQ(name)); }

int TControl::Left() const { return self_->x(); }
int TControl::Top() const { return self_->y(); }
int TControl::Width() const { return self_->width(); }
int TControl::Height() const { return self_->height(); }
void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

// The other geometry setters end here, so an override of this virtual method sees them too.
// Negative sizes become 0.
void TControl::SetBounds(int left, int top, int width, int height) {
    const QSize oldSize = self_->size();
    self_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    DeliverPendingResize(self_, oldSize);
}

int TControl::ClientWidth() const {
    // Containers may have a client area smaller than themselves; a plain control's client area is
    // its whole size.
    auto *container = dynamic_cast<const TWinControl *>(this);
    return container ? container->ClientSize().width() : Width();
}

int TControl::ClientHeight() const {
    auto *container = dynamic_cast<const TWinControl *>(this);
    return container ? container->ClientSize().height() : Height();
}

// Reads the control's own flag: a control inside a disabled parent still reports true here, while
// CanFocus reports false for it.
bool TControl::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled) { self_->setEnabled(enabled); }
bool TControl::Visible() const { return !self_->isHidden(); }
bool TControl::Showing() const { return self_->isVisible(); }

void TControl::SetVisible(bool visible) {
    // A visible child of a hidden parent only becomes visible with the
    // parent; setVisible on a top-level window shows it at once.
    self_->setVisible(visible);
}

void TControl::SetAlign(TAlign align) {
    // Stored before the parent is told, because ChildChanged reads the new alignment to decide
    // whether to lay out.
    align_ = align;
    NotifyParent();
}

TWinControl *TControl::Parent() const {
    // Plain Qt widgets, such as a scroll area's viewport and content, can lie between a control
    // and its container, so the search climbs past them. The window itself is still tested before
    // the loop stops.
    for (QWidget *w = self_->parentWidget(); w; w = w->parentWidget()) {
        if (auto *container = dynamic_cast<TWinControl *>(w))
            return container;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void TControl::SetParent(TWinControl *parent) {
    // Qt hides a widget when its parent changes and may move it, so flag and geometry are read
    // first and put back afterwards.
    const bool wasVisible = Visible();
    const QRect geometry = self_->geometry();
    if (parent)
        self_->setParent(parent->ClientWidget(), Qt::Widget);
    else
        self_->setParent(nullptr, Qt::Window);
    self_->setGeometry(geometry);
    self_->setVisible(wasVisible);
    NotifyParent();
}

// Null when the top-level widget is not a TForm, for instance after SetParent(nullptr).
TForm *TControl::ParentForm() const { return dynamic_cast<TForm *>(self_->window()); }

void TControl::SetHint(const std::string &hint) {
    hint_ = hint;
    ApplyToolTip();
}

void TControl::SetShowHint(bool show) {
    showHint_ = show;
    ApplyToolTip();
}

void TControl::ApplyToolTip() {
    if (!showHint_ || hint_.empty()) {
        self_->setToolTip({});
        return;
    }
    // Tooltips guess rich text from the content; hints are plain text, with
    // their line feeds and tabs kept as they are.
    self_->setToolTip(QStringLiteral("<p style='white-space:pre'>") + ToQ(hint_).toHtmlEscaped() +
                      QStringLiteral("</p>"));
}

TFont TControl::Font() const {
    const QFont f = self_->font();
    TFont font;
    font.Name = FromQ(f.family());
    // SetFont stores a pixel size, for which Qt reports no point size; the second branch serves
    // fonts that were set in points.
    font.Size = f.pixelSize() > 0 ? static_cast<int>(std::lround(f.pixelSize() * 72.0 / 96.0))
                                  : static_cast<int>(std::lround(f.pointSizeF()));
    font.Bold = f.bold();
    font.Italic = f.italic();
    font.Underline = f.underline();
    font.Color = FromQColor(self_->palette().color(QPalette::WindowText));
    return font;
}

void TControl::SetFont(const TFont &font) {
    // Starts from the current font, so an empty Name keeps the family in use.
    QFont f = self_->font();
    if (!font.Name.empty())
        f.setFamily(ToQ(font.Name));
    f.setPixelSize(PixelsOfPoints(font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    self_->setFont(f);
    QPalette palette = self_->palette();
    const QColor colour = ToQColor(font.Color);
    // Labels, edits and buttons take their text colour from different palette roles; setting all
    // three makes one call work for each kind.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    self_->setPalette(palette);
}

void TControl::SetColor(TColor colour) {
    color_ = colour;
    // Tested before any conversion, since clDefault is a marker and not an RGB value.
    if (colour == clDefault) {
        self_->setAutoFillBackground(false);
        return;
    }
    QPalette palette = self_->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, ToQColor(colour));
    self_->setPalette(palette);
    // A plain QWidget does not paint its palette background unless this is on.
    self_->setAutoFillBackground(true);
}

bool TControl::TabStop() const { return (self_->focusPolicy() & Qt::TabFocus) != 0; }

void TControl::SetTabStop(bool tabStop) {
    // A control that takes no focus at all stays that way. For the others, switching the tab stop
    // off still leaves focus by mouse click.
    if (self_->focusPolicy() == Qt::NoFocus)
        return;
    self_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TControl::Focused() const { return self_->hasFocus(); }

bool TControl::CanFocus() const {
    // Visibility and enabling are the effective ones here, parents included, because Qt does not
    // give focus to a control in a hidden or disabled container.
    return self_->focusPolicy() != Qt::NoFocus && self_->isVisible() && self_->isEnabled();
}

void TControl::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }

void TControl::SetRegion(const std::vector<QPoint> &polygon) {
    if (polygon.empty()) {
        self_->clearMask();
        return;
    }
    self_->setMask(QRegion(QPolygon(QList<QPoint>(polygon.begin(), polygon.end()))));
}

void TControl::NotifyParent() {
    if (TWinControl *parent = Parent())
        parent->ChildChanged(this);
}

// Runs ahead of the widget's own handling, so a key handler still sees the text without the new
// character. Returning true keeps the event from the widget.
bool TControl::FilterEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (OnEnter && !IsWindowFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            OnEnter();
        return false;
    case QEvent::FocusOut:
        if (OnExit && !IsWindowFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            OnExit();
        return false;
    case QEvent::KeyPress: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (OnKeyDown) {
            int key = keyEvent->key();
            // The handler works on a copy: 0 swallows the key, and any other value it writes has
            // no effect on what the widget receives.
            OnKeyDown(key, ShiftOf(keyEvent->modifiers()));
            if (key == 0)
                return true;
        }
        const QString text = keyEvent->text();
        // Arrow and function keys carry no text and skip this part, while Enter and Backspace
        // arrive as control characters. A character beyond Latin-1, such as U+20AC, does not fit a
        // char and goes to the widget without passing the handler.
        if (OnKeyPress && text.size() == 1 && text[0].unicode() < 256) {
            const char typed = static_cast<char>(text[0].unicode());
            char key = typed;
            OnKeyPress(key);
            if (key == 0)
                return true;
            // When a handler turns '.' into ',', the comma is inserted here and the event is
            // consumed; otherwise the widget would type the point as well.
            if (key != typed) {
                InsertTypedCharacter(key);
                return true;
            }
        }
        return false;
    }
    case QEvent::ToolTip:
        // A text painted elided shows itself whole, unless the control has
        // a hint of its own.
        if (!showHint_ || hint_.empty()) {
            const QString whole = text_fit::ElidedWholeText(*self_);
            if (!whole.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole, self_);
                return true;
            }
        }
        return false;
    case QEvent::MouseMove:
        if (OnMouseMove) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            OnMouseMove(p.x(), p.y());
        }
        return false;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The widget that was pressed also gets the release when the mouse has left it, so the
        // position decides: pressing and sliding off before letting go is not a click.
        if (OnClick && ClickFromMouse() && mouse->button() == Qt::LeftButton &&
            self_->rect().contains(mouse->position().toPoint()))
            OnClick();
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double click, release, so with both handlers set OnClick runs
        // once before OnDblClick and once after it.
        if (OnDblClick && ClickFromMouse() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            OnDblClick();
        return false;
    case QEvent::Resize:
        // The control lays out its own children first, then its parent reacts to the new size.
        GeometryChanged();
        NotifyParent();
        return false;
    case QEvent::Move:
    // These two arrive even while the parent is hidden, so a change of the visibility flag alone
    // frees or claims layout space.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        NotifyParent();
        return false;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------

void TWinControl::WatchClient(QWidget *client) { client->installEventFilter(new ClientWatcher(this, client)); }

std::vector<TControl *> TWinControl::Controls() const {
    std::vector<TControl *> controls;
    // Only direct children that are controls count; plain helper widgets and separate windows
    // placed under the client widget are skipped.
    for (QObject *child : ClientWidget()->children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            if (TControl *control = ControlOf(widget); control && !widget->isWindow())
                controls.push_back(control);
    return controls;
}

void TWinControl::ChildChanged(TControl *child) {
    // A child without alignment takes no space from its siblings, so moving it needs no new
    // layout.
    if (child->Align() != alNone)
        Realign();
}

void TWinControl::Realign() {
    // Setting the children's geometry reports back here; one pass is enough.
    QWidget *client = ClientWidget();
    // The flag belongs to this client widget, so containers nested inside still lay out their own
    // children when this pass resizes them.
    if (client->property("kxtRealigning").toBool())
        return;
    client->setProperty("kxtRealigning", true);
    // What is left for the controls still to come. In a 200 by 100 area, a top control 20 high and
    // a left one 50 wide leave the client control 150 by 80 at (50, 20). If the space runs out,
    // SetBounds turns negative sizes into 0.
    QRect rest = AlignArea();
    const auto controls = Controls();
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        // Within one pass creation order counts: the first alTop control ends up uppermost, the
        // first alBottom control lowest.
        for (TControl *c : controls) {
            if (c->Align() != pass || !c->Visible())
                continue;
            switch (pass) {
            case alTop:
                c->SetBounds(rest.left(), rest.top(), rest.width(), c->Height());
                // The height is read again after SetBounds, so a control that settles on another
                // height than asked still takes the right space.
                rest.setTop(rest.top() + c->Height());
                break;
            case alBottom:
                // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 99 and a
                // height of 19 the control starts at 81, and the rest then ends at row 80.
                c->SetBounds(rest.left(), rest.bottom() + 1 - c->Height(), rest.width(), c->Height());
                rest.setBottom(rest.bottom() - c->Height());
                break;
            case alLeft:
                c->SetBounds(rest.left(), rest.top(), c->Width(), rest.height());
                rest.setLeft(rest.left() + c->Width());
                break;
            case alRight:
                // As with bottom, right() is the last column inside: from 199, a width of 50
                // starts at 150 and leaves columns up to 149.
                c->SetBounds(rest.right() + 1 - c->Width(), rest.top(), c->Width(), rest.height());
                rest.setRight(rest.right() - c->Width());
                break;
            default:
                // The rest is not reduced, so several visible alClient controls get the same
                // rectangle and lie on top of each other.
                c->SetBounds(rest.left(), rest.top(), rest.width(), rest.height());
                break;
            }
        }
    }
    client->setProperty("kxtRealigning", false);
}

// ---------------------------------------------------------------------------

TControl *ControlOf(QWidget *widget) { return dynamic_cast<TControl *>(widget); }

TControl *FindControl(const QWidget *root, const std::string &name) {
    const QString wanted = ToQ(name);
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        // A plain widget with the wanted name is not a match; the search goes on among its
        // children. The root itself is not tested.
        if (widget->objectName() == wanted)
            if (TControl *control = ControlOf(widget))
                return control;
        if (TControl *found = FindControl(widget, name))
            return found;
    }
    return nullptr;
}
