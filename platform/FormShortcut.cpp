#include "platform/FormShortcut.h"

#include "platform/KeyModifiers.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Watches the application's key presses rather than one widget's: a key
// goes to whichever control has the focus, and the controls' own handlers
// (an edit's Ctrl+K, say) must not see the window's shortcut first. Qt's
// shortcut map would do the same for keys from the keyboard, but not for
// keys that tests and scripts send, which must act alike.
class ShortcutFilter : public QObject {
public:
    ShortcutFilter(TForm &form, int key, TShiftState shift, std::function<void()> action)
        : QObject(&form), form_(form), key_(key), modifiers_(ModifiersOf(shift)), action_(std::move(action)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != form_.window())
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        if (keyEvent->key() != key_ || (keyEvent->modifiers() & relevant) != modifiers_)
            return false;
        if (!keyEvent->isAutoRepeat())
            action_();
        return true;
    }

private:
    TForm &form_;
    int key_;
    Qt::KeyboardModifiers modifiers_;
    std::function<void()> action_;
};

} // namespace

void AddFormShortcut(TForm &form, int key, TShiftState shift, std::function<void()> action) {
    // Parented to the form: the filter leaves the application with it.
    new ShortcutFilter(form, key, shift, std::move(action));
}
