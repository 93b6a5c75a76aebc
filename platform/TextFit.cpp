#include "platform/TextFit.h"

#include "platform/Control.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace text_fit {
namespace {

// Pixels kept free between a grown control and its neighbour, and inside
// its container's edge. A text's advance already ends in blank space.
constexpr int kGap = 1;
// Longest text an edit is widened for: an IPv6 address in full.
constexpr int kLongestDesignedEdit = 39;
// Space a group box's title keeps from the frame on either side.
constexpr int kGroupTitleChrome = 16;
// A radio group's buttons start 8 pixels in and leave 2 at the right.
constexpr int kRadioGroupChrome = 10;

const char *const kFittedProperty = "kxtTextsFitted";
const char *const kChangedProperty = "kxtTextsFitChanges";

int Advance(const QWidget &widget, const QString &text) { return widget.fontMetrics().horizontalAdvance(text); }

bool IsContainer(const QWidget &widget) {
    return dynamic_cast<const TWinControl *>(ControlOf(const_cast<QWidget *>(&widget))) != nullptr;
}

// The label's room for text: its contents less margin and indent.
int LabelTextRoom(const QLabel &label) {
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    return label.contentsRect().width() - 2 * label.margin() - indent;
}

int ButtonTextRoom(const QAbstractButton &button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QCheckBox *>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
    if (qobject_cast<const QRadioButton *>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
    int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - 4;
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    return room;
}

int ComboTextRoom(const QComboBox &combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
           2;
}

int WidestItem(const QComboBox &combo) {
    int widest = 0;
    for (int i = 0; i < combo.count(); ++i)
        widest = std::max(widest, Advance(combo, combo.itemText(i)));
    return widest;
}

// The text the widget shows and the room it has for it now; false for
// widgets without a single-line text of their own.
bool TextAndRoom(const QWidget &widget, QString &text, int &room) {
    if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->wordWrap() || label->textFormat() != Qt::PlainText)
            return false;
        text = label->text();
        room = LabelTextRoom(*label);
        return true;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        text = button->text();
        room = ButtonTextRoom(*button);
        return true;
    }
    if (auto *combo = qobject_cast<const QComboBox *>(&widget)) {
        text = combo->currentText();
        room = ComboTextRoom(*combo);
        return true;
    }
    if (auto *group = qobject_cast<const QGroupBox *>(&widget)) {
        text = group->title();
        room = group->width() - kGroupTitleChrome;
        return true;
    }
    return false;
}

// The control a text fit may move: a control of the kit directly inside a
// container of the kit, placed by coordinates.
bool Placeable(const QWidget &widget) {
    const TControl *control = ControlOf(const_cast<QWidget *>(&widget));
    return control && control->Widget() == &widget && control->Align() == alNone && !widget.isWindow() &&
           widget.parentWidget();
}

// Widgets of the kit that share the parent and so can be in the way.
std::vector<const QWidget *> Neighbours(const QWidget &widget) {
    std::vector<const QWidget *> result;
    for (QObject *object : widget.parentWidget()->children()) {
        auto *other = qobject_cast<QWidget *>(object);
        if (!other || other == &widget || other->isWindow() || !ControlOf(other))
            continue;
        result.push_back(other);
    }
    return result;
}

bool SameRow(const QRect &a, const QRect &b) { return a.top() < b.bottom() && b.top() < a.bottom(); }

int ParentClientWidth(const QWidget &widget) {
    const QWidget *parent = widget.parentWidget();
    if (auto *group = qobject_cast<const QGroupBox *>(parent))
        return group->width() - kGap;
    if (auto *frame = qobject_cast<const QFrame *>(parent))
        return frame->width() - frame->frameWidth();
    return parent->width();
}

bool ApplyWidth(QWidget &widget, int left, int width) {
    if (left == widget.x() && width == widget.width())
        return false;
    if (TControl *control = ControlOf(&widget))
        control->SetBounds(left, widget.y(), width, widget.height());
    else
        widget.setGeometry(left, widget.y(), width, widget.height());
    return true;
}

bool RightAligned(const QWidget &widget) {
    auto *label = qobject_cast<const QLabel *>(&widget);
    return label && (label->alignment() & Qt::AlignRight);
}

} // namespace

int NeededWidth(const QWidget &widget) {
    if (auto *radioGroup = dynamic_cast<const TRadioGroup *>(&widget)) {
        int widest = 0;
        for (int i = 0; i < radioGroup->Items().Count(); ++i)
            if (QRadioButton *button = radioGroup->Button(i))
                widest = std::max(widest, NeededWidth(*button));
        const int title = Advance(widget, radioGroup->title()) + kGroupTitleChrome;
        return std::max(title, widest > 0 ? widest * radioGroup->Columns() + kRadioGroupChrome : 0);
    }
    QString text;
    int room = 0;
    if (!TextAndRoom(widget, text, room))
        return 0;
    int textWidth = Advance(widget, text);
    if (auto *combo = qobject_cast<const QComboBox *>(&widget))
        textWidth = std::max(textWidth, WidestItem(*combo));
    if (textWidth == 0)
        return 0;
    return textWidth + (widget.width() - room);
}

int DesignedEditWidth(const QWidget &widget) {
    auto *edit = dynamic_cast<const TEdit *>(&widget);
    if (!edit || edit->MaxLength() <= 0)
        return 0;
    const int characters = std::min(edit->MaxLength(), kLongestDesignedEdit);
    // Digits are the widest of what these edits take (addresses, numbers,
    // hexadecimal); the frame and text margins come on top.
    const int text = widget.fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0')));
    return text + 2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
}

int RoomRight(const QWidget &widget) {
    const QRect own = widget.geometry();
    int room = ParentClientWidth(widget) - kGap;
    for (const QWidget *other : Neighbours(widget)) {
        const QRect rect = other->geometry();
        if (rect.left() > own.left() && SameRow(own, rect))
            room = std::min(room, rect.left() - kGap);
    }
    return room;
}

int RoomLeft(const QWidget &widget) {
    const QRect own = widget.geometry();
    const int ownRight = own.left() + own.width();
    int room = kGap;
    for (const QWidget *other : Neighbours(widget)) {
        const QRect rect = other->geometry();
        const int right = rect.left() + rect.width();
        if (right < ownRight && rect.left() < own.left() && SameRow(own, rect))
            room = std::max(room, right + kGap);
    }
    return room;
}

bool FitControl(QWidget &widget) {
    if (!Placeable(widget))
        return false;
    if (auto *label = qobject_cast<QLabel *>(&widget); label && (label->wordWrap() || label->textFormat() != Qt::PlainText))
        return false; // a text laid out in lines (or a picture) keeps its box
    const bool labelLike = qobject_cast<QLabel *>(&widget) || qobject_cast<QCheckBox *>(&widget);
    int needed = NeededWidth(widget);
    const bool isEdit = dynamic_cast<TEdit *>(&widget) != nullptr;
    if (isEdit)
        needed = DesignedEditWidth(widget);
    if (needed <= 0 && !labelLike)
        return false;
    if (IsContainer(widget) && !qobject_cast<QGroupBox *>(&widget))
        return false;

    const int left = widget.x();
    const int width = widget.width();
    if (RightAligned(widget)) {
        const int right = left + width;
        const int room = right - RoomLeft(widget);
        int target = width;
        if (target > room && needed <= room)
            target = room;
        if (needed > target)
            target = std::min(needed, std::max(room, width));
        return ApplyWidth(widget, right - target, target);
    }
    const int room = RoomRight(widget) - left;
    int target = width;
    if (labelLike && width > room + kGap) {
        // A label or check box that covers its neighbour (or passes its
        // container's edge) gives the room back; what then does not fit is
        // elided.
        target = std::max(room, 1);
    } else if (needed > target) {
        target = std::min(needed, std::max(room, width));
    }
    return ApplyWidth(widget, left, target);
}

void FitWindow(QWidget &window) {
    // Containers first, so that what they hold measures its room against
    // their final size.
    std::vector<QWidget *> widgets;
    for (QWidget *widget : window.findChildren<QWidget *>())
        if (ControlOf(widget))
            widgets.push_back(widget);
    std::stable_partition(widgets.begin(), widgets.end(), [](QWidget *w) { return IsContainer(*w); });
    int changed = window.property(kChangedProperty).toInt();
    for (QWidget *widget : widgets)
        if (FitControl(*widget) && widget->isVisibleTo(&window))
            ++changed;
    window.setProperty(kChangedProperty, changed);
    for (QWidget *widget : widgets)
        if (auto *view = dynamic_cast<TListView *>(widget))
            view->FitColumnsToCaptions();
    window.setProperty(kFittedProperty, true);
}

int FitChanges(const QWidget &window) { return window.property(kChangedProperty).toInt(); }

bool WindowFitted(const QWidget &widget) {
    const QWidget *window = widget.window();
    return window && window->property(kFittedProperty).toBool();
}

int TextRoom(const QWidget &widget) {
    QString text;
    int room = 0;
    return TextAndRoom(widget, text, room) ? room : widget.width();
}

QString Elided(const QWidget &widget, const QString &text, int width) {
    return widget.fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width));
}

QString ElidedWholeText(const QWidget &widget) {
    // An edit scrolls its text rather than eliding it; its tooltip still
    // shows a value longer than the edit.
    if (auto *edit = qobject_cast<const QLineEdit *>(&widget)) {
        if (edit->echoMode() != QLineEdit::Normal)
            return {};
        const int room = edit->contentsRect().width() - 8;
        return Advance(widget, edit->text()) > room ? edit->text() : QString();
    }
    QString text;
    int room = 0;
    if (!TextAndRoom(widget, text, room) || text.isEmpty())
        return {};
    return Advance(widget, text) > room ? text : QString();
}

} // namespace text_fit
