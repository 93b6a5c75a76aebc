/*
 * Collects a window's visible controls once, then runs independent checks over that list and
 * gathers the findings as name and text pairs. The checks of text, position and overlap only read
 * the widgets. The last check moves the keyboard focus by sending Tab key events, so it changes
 * the window's focus and can set off focus handlers. The list holds plain pointers, so no control
 * may be destroyed while an audit runs.
 */
#include "platform/LayoutAudit.h"

#include "platform/Automation.h"
#include "platform/Control.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"
#include "platform/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

// An unnamed widget is told by its class and its parent's name: an unnamed QLabel on a parent
// named Box gives "QLabel in Box".
std::string NameOf(const QWidget &widget) {
    const std::string name = FromQ(widget.objectName());
    if (!name.empty())
        return name;
    const QWidget *parent = widget.parentWidget();
    return std::string(widget.metaObject()->className()) + " in " +
           (parent ? FromQ(parent->objectName()) : std::string("?"));
}

std::string Quoted(const QString &text) { return "\"" + FromQ(text) + "\""; }

// Gives position, then size: a 75 by 25 rectangle at 10,20 reads "10,20 75x25".
std::string Box(const QRect &rect) {
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    return out.str();
}

// The cast back to TWinControl gives null for a plain control and for a widget without one, so
// both count as no container.
bool IsContainer(const QWidget &widget) { return dynamic_cast<const TWinControl *>(ControlOf(const_cast<QWidget *>(&widget))); }

// The text a control paints as its caption (not the values it shows).
QString CaptionOf(const QWidget &widget) {
    if (auto *panel = dynamic_cast<const TPanel *>(&widget))
        return ToQ(panel->Caption());
    if (auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(&widget))
        return group->title();
    // Any other kind has no caption here; CheckNamePainted passes over the empty text.
    return {};
}

class Auditor {
public:
    // Inner parts of a compound control are left out: only a widget that is its control's own
    // Widget() counts. Visibility is taken relative to the window, so controls on a hidden page
    // drop out.
    explicit Auditor(QWidget &window) : window_(window) {
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            TControl *control = ControlOf(widget);
            if (!control || control->Widget() != widget)
                continue;
            names_.insert(widget->objectName());
            if (widget->isVisibleTo(&window))
                shown_.push_back(widget);
        }
    }

    // Moves the findings out at the end, so an Auditor is good for one run. The Tab walk comes
    // last because it disturbs the focus.
    std::vector<LayoutProblem> Run() {
        for (QWidget *widget : shown_) {
            CheckFit(*widget);
            CheckInside(*widget);
            CheckNamePainted(*widget);
        }
        CheckOverlaps();
        CheckTabReach();
        return std::move(problems_);
    }

private:
    void Report(const QWidget &widget, const std::string &what) { problems_.push_back({NameOf(widget), what}); }

    // Picks what to measure by kind: radio buttons one by one against their own widths, a list by
    // its column captions, anything else by its own text.
    void CheckFit(QWidget &widget) {
        if (auto *radios = dynamic_cast<TRadioGroup *>(&widget))
            for (int i = 0; i < radios->Items().Count(); ++i)
                if (QRadioButton *button = radios->Button(i); button && button->isVisibleTo(&window_))
                    CheckTextFits(*button);
        if (auto *view = dynamic_cast<TListView *>(&widget)) {
            for (int column = 0; column < view->ColumnCount(); ++column) {
                const int width = view->ColumnWidth(column);
                // A hidden column has width 0 and is passed over. A caption needing 80 pixels in a
                // 60 pixel column is reported.
                if (width > 0 && view->CaptionWidth(column) > width)
                    Report(widget, "column " + Quoted(ToQ(view->ColumnCaption(column))) + " needs " +
                                       std::to_string(view->CaptionWidth(column)) + " pixels, has " +
                                       std::to_string(width));
            }
            return;
        }
        // Group boxes stay in although they hold other controls, because their title can be cut
        // off too.
        if (IsContainer(widget) && !qobject_cast<QGroupBox *>(&widget))
            return;
        CheckTextFits(widget);
    }

    // An exact fit passes: a text needing 90 pixels is reported at width 89, not at 90.
    void CheckTextFits(QWidget &widget) {
        const int needed = text_fit::NeededWidth(widget);
        if (needed > widget.width())
            Report(widget, "text " + Quoted(WidestText(widget)) + " needs " + std::to_string(needed) +
                               " pixels, has " + std::to_string(widget.width()));
    }

    // Names the text to blame in the report. For a combo box that is the entry widest in pixels,
    // not the longest in characters; it starts from the current text, which wins a tie.
    static QString WidestText(const QWidget &widget) {
        if (auto *combo = dynamic_cast<const TComboBox *>(&widget)) {
            QString widest = combo->currentText();
            for (int i = 0; i < combo->count(); ++i)
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) >
                    combo->fontMetrics().horizontalAdvance(widest))
                    widest = combo->itemText(i);
            return widest;
        }
        return CaptionOf(widget);
    }

    // The parent's rectangle starts at 0,0 and the geometry is relative to the parent, so the two
    // compare directly. In a 200 pixel wide parent, a control at x 180 that is 40 wide ends at 220
    // and is reported. Aligned controls and pages of a stacked widget get their place from their
    // parent and are skipped.
    void CheckInside(QWidget &widget) {
        TControl *control = ControlOf(&widget);
        QWidget *parent = widget.parentWidget();
        // Pictures (the front panel's LEDs) are clipped by their panels on
        // purpose.
        if (!parent || control->Align() != alNone || qobject_cast<QStackedWidget *>(parent) ||
            dynamic_cast<TShape *>(control) || dynamic_cast<TImage *>(control))
            return;
        if (!parent->rect().contains(widget.geometry()))
            Report(widget, "lies outside its container: " + Box(widget.geometry()) + " in " +
                               std::to_string(parent->width()) + "x" + std::to_string(parent->height()));
    }

    void CheckNamePainted(QWidget &widget) {
        // A control that shows its own name shows a default, not a caption
        // the window gave it.
        const QString caption = CaptionOf(widget);
        if (!caption.isEmpty() && caption == widget.objectName())
            Report(widget, "shows the object name " + Quoted(caption));
        // Tab texts belong to the page control, so they are reported under its name. Hidden tabs,
        // or a hidden tab bar, paint nothing and are skipped.
        if (auto *pages = dynamic_cast<TPageControl *>(&widget))
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i) && pages->tabBar()->isVisibleTo(&window_) &&
                    pages->tabText(i) == pages->widget(i)->objectName())
                    Report(widget, "tab shows the object name " + Quoted(pages->tabText(i)));
    }

    // Starting j after i compares each pair once. Only siblings are compared, because geometries
    // share coordinates only under the same parent. Neighbours that merely touch pass: 50 wide at
    // x 0 and the next at x 50 share no pixel, at x 49 they do.
    void CheckOverlaps() {
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const QWidget *a = shown_[i];
            if (!Overlappable(*a))
                continue;
            for (std::size_t j = i + 1; j < shown_.size(); ++j) {
                const QWidget *b = shown_[j];
                if (b->parentWidget() != a->parentWidget() || !Overlappable(*b))
                    continue;
                if (a->geometry().intersects(b->geometry()))
                    Report(*a, "overlaps " + NameOf(*b) + ": " + Box(a->geometry()) + " and " + Box(b->geometry()));
            }
        }
    }

    static bool Overlappable(const QWidget &widget) {
        // Containers hold others by design; aligned controls tile by design.
        return !IsContainer(widget) && ControlOf(const_cast<QWidget *>(&widget))->Align() == alNone;
    }

    // Presses Tab from the first control until the focus comes back or
    // stops moving, and reports the enabled controls it never stopped at.
    void CheckTabReach() {
        // The controls the walk is expected to reach. Containers and page controls are not
        // demanded, though the focus may still pass through them.
        std::vector<QWidget *> stops;
        for (QWidget *widget : shown_)
            if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !IsContainer(*widget) &&
                !dynamic_cast<TPageControl *>(widget))
                stops.push_back(widget);
        if (stops.empty())
            return;
        std::set<const QWidget *> reached;
        // The application reports a focus widget only for its active window, so a form is
        // activated before the walk reads the focus.
        auto *form = dynamic_cast<TForm *>(&window_);
        if (form)
            ActivateForm(*form);
        QWidget *first = nullptr;
        // The focus chain is a ring through the window itself, so coming back to the window means
        // that no widget can start the walk.
        for (QWidget *w = window_.nextInFocusChain(); w && w != &window_; w = w->nextInFocusChain())
            if (TabStop(*w)) {
                first = w;
                break;
            }
        if (!first)
            return;
        first->setFocus(Qt::TabFocusReason);
        // Bounds the walk in case the focus circles without coming back to the first stop. Five
        // stops allow 25 presses, which leaves room for inner parts that take the focus
        // themselves.
        const std::size_t limit = 3 * stops.size() + 10;
        for (std::size_t step = 0; step < limit; ++step) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != &window_)
                break;
            reached.insert(focus);
            for (QWidget *up = focus->parentWidget(); up && up != &window_; up = up->parentWidget())
                reached.insert(up); // a compound control's part stands for it
            // sendEvent delivers at once, so the focus has already moved, if it moves at all, when
            // the loop looks again.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &tab);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &release);
            // The first press does not end the walk even if the focus is still on the first stop;
            // one more is tried.
            if (QApplication::focusWidget() == first && step > 0)
                break;
        }
        for (QWidget *widget : stops) {
            // A control with a focus proxy hands its focus on, so reaching the proxy counts as
            // reaching the control.
            const QWidget *target = widget->focusProxy() ? widget->focusProxy() : widget;
            if (!reached.count(target) && !reached.count(widget))
                Report(*widget, "Tab never reaches it");
        }
    }

    // Widgets with a proxy are no starting point, since the focus would land on another widget.
    bool TabStop(const QWidget &w) const {
        return w.window() == &window_ && (w.focusPolicy() & Qt::TabFocus) && w.isVisibleTo(&window_) &&
               w.isEnabled() && !w.focusProxy();
    }

    QWidget &window_;
    std::vector<QWidget *> shown_;
    std::set<QString> names_;
    std::vector<LayoutProblem> problems_;
};

} // namespace

std::vector<LayoutProblem> AuditLayout(QWidget &window) { return Auditor(window).Run(); }

// No problems give an empty string; otherwise each line ends in a newline, the last included.
std::string DescribeProblems(const std::vector<LayoutProblem> &problems) {
    std::string text;
    for (const LayoutProblem &problem : problems)
        text += problem.control + ": " + problem.what + "\n";
    return text;
}
