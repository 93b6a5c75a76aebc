/*
 * Plays a user at the keyboard and mouse: it brings a control's window to the front, gives the
 * control focus, and sends Qt key and mouse events straight to the widget that would receive them.
 * Qt's focus widget is the state the functions share, so most of them settle focus before sending
 * input. Events are delivered synchronously, and ProcessMessages then lets queued work run before
 * the caller looks at the result.
 */
#include "platform/Automation.h"

#include "platform/KeyModifiers.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

void ActivateForm(TForm &form) {
    QWidget *window = form.window();
    if (!window->isVisible())
        window->show();
    RaiseWindow(window);
    window->activateWindow();
    // activateWindow only asks the window system, which may answer later; this sets Qt's own
    // active window at once, so that focus can take effect.
    QApplication::setActiveWindow(window);
    ProcessMessages();
}

bool FocusControl(TControl &control) {
    QWidget *widget = control.Widget();
    if (QApplication::activeWindow() != widget->window()) {
        if (TForm *form = control.ParentForm())
            ActivateForm(*form);
    }
    widget->setFocus(Qt::MouseFocusReason);
    ProcessMessages();
    // Read after the messages have run, so a control that refused focus, or whose handlers moved
    // it elsewhere, gives false.
    return widget->hasFocus();
}

namespace {

void SendKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// The widget that receives key events for the control (a focus proxy's
// owner gets them through the proxy's focus).
QWidget *KeyTarget(TControl &control) {
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : control.Widget();
}

void SendMouseClick(QWidget *target, const QPoint &at, bool doubleClick) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    // A double click is the full sequence press, release, double click, release, so the target
    // sees an ordinary click first.
    if (doubleClick) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dbl);
        QApplication::sendEvent(target, &release);
    }
    ProcessMessages();
}

} // namespace

void TypeText(TControl &control, const std::string &text) {
    if (!control.Focused())
        FocusControl(control);
    for (unsigned char c : text) {
        const QString typed(QChar(static_cast<char16_t>(c)));
        // 'a' and 'A' both give Qt::Key_A, and '7' gives its own code, 0x37. Other bytes get key 0
        // and act through their text alone. Capitals are sent without Shift.
        const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c >= ' ' && c < 0x7f ? QChar(c).toUpper().unicode() : 0;
        // The target is looked up for each character, so typing follows the focus if a handler
        // moves it.
        SendKey(KeyTarget(control), key, Qt::NoModifier, typed);
    }
    ProcessMessages();
}

namespace {

// The text a key press carries, as the keyboard gives it: control
// characters for the editing keys, a character key's character unless Ctrl
// or Alt is held.
QString KeyText(int key, TShiftState shift) {
    if (key == Qt::Key_Backspace)
        return QStringLiteral("\b");
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Escape)
        return QString(QChar(27));
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    // Letter key codes are the capitals: Qt::Key_A is 0x41, giving "a" alone, "A" with Shift and
    // no text with Ctrl.
    if (key > 0x20 && key < 0x7f && !(shift & (ssCtrl | ssAlt)))
        return (shift & ssShift) ? QString(QChar(key)) : QString(QChar(key)).toLower();
    return {};
}

} // namespace

void PressKey(TControl &control, int key, TShiftState shift) {
    if (!control.Focused())
        FocusControl(control);
    SendKey(KeyTarget(control), key, ModifiersOf(shift), KeyText(key, shift));
    ProcessMessages();
}

void PressFocusedKey(TForm &window, int key, TShiftState shift) {
    QWidget *target = QApplication::focusWidget();
    // Focus is left as it is; when it lies in another window or nowhere, the form itself gets the
    // key.
    if (!target || target->window() != &window)
        target = &window;
    SendKey(target, key, ModifiersOf(shift), KeyText(key, shift));
    ProcessMessages();
}

bool ClickControl(TControl &control) {
    QWidget *widget = control.Widget();
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    if (widget->focusPolicy() & Qt::ClickFocus) {
        // True from ClickControl means the click was sent, so a control that cannot take focus
        // gets none.
        if (!FocusControl(control))
            return false;
    } else if (TForm *form = control.ParentForm()) {
        ActivateForm(*form);
    }
    SendMouseClick(widget, widget->rect().center(), false);
    return true;
}

void ChooseComboItem(TComboBox &box, int index) {
    // Focus moves first, so the control being left handles its exit before the choice changes.
    FocusControl(box);
    // What the drop-down list does when the user picks an entry.
    box.setCurrentIndex(index);
    ProcessMessages();
}

void ChooseRadioItem(TRadioGroup &group, int index) {
    // An index without a button does nothing.
    if (QRadioButton *button = group.Button(index)) {
        if (TForm *form = group.ParentForm())
            ActivateForm(*form);
        button->setFocus(Qt::MouseFocusReason);
        button->click();
        ProcessMessages();
    }
}

namespace {

QPoint RowPoint(TListView &view, int index) {
    if (TListItem *item = view.Item(index)) {
        // Scrolling must come first, because visualItemRect depends on the scroll position. A row
        // 1000 wide in a viewport 300 wide, scrolled fully left, is then clicked at about x 150,
        // not 500.
        view.scrollToItem(item);
        // A row wider than the view is clicked in its visible part, as a user would.
        return view.visualItemRect(item).intersected(view.viewport()->rect()).center();
    }
    // Below the last row: empty space.
    return QPoint(view.viewport()->width() / 2, view.viewport()->height() - 2);
}

void ClickRow(TListView &view, int index, bool doubleClick) {
    FocusControl(view);
    // Item views take mouse input on their viewport, and RowPoint gives its coordinates.
    SendMouseClick(view.viewport(), RowPoint(view, index), doubleClick);
}

} // namespace

void ClickListRow(TListView &view, int index) { ClickRow(view, index, false); }
void DoubleClickListRow(TListView &view, int index) { ClickRow(view, index, true); }

bool SaveScreenshot(TForm &form, const std::string &fileName) {
    // grab renders the whole top-level window, even when form is embedded in it; false means the
    // image was not written.
    return form.window()->grab().save(ToQ(fileName));
}
