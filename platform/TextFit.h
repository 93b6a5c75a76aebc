#pragma once
// The kit's one fit policy for texts. Window positions were drawn for an
// 8-point sans serif at 96 pixels per inch; the interface font keeps its
// widths closely but not to the pixel, and some designs were tight even for
// their own font. So, before a window first shows, every text control whose
// text does not fit grows within the room its container and its neighbours
// leave: labels, check boxes, buttons and group titles to the right (a
// right-aligned label to the left), combo boxes to their widest item, edits
// to the characters they take. A label or check box whose box covers its
// right-hand neighbour narrows to the free room. What still does not fit is
// elided where it is painted, with the whole text as its tooltip. Where
// everything fits, nothing moves.

#include <QString>

class QPainter;
class QWidget;

namespace text_fit {

// Width the widget needs to show its whole text: the text with the
// control's own chrome (indicator, frame, drop-down arrow), measured with the
// control's own font. For a combo box its widest item; for a radio group its
// widest item in each column; for a list view 0 (see ColumnNeeds). 0 when
// the widget shows no text.
int NeededWidth(const QWidget &widget);

// Width an edit needs for the characters it takes (its maximum length, up
// to an IPv6 address's 39), 0 for an edit without a maximum length.
int DesignedEditWidth(const QWidget &widget);

// Room to the right: the x in the parent's client coordinates where the
// nearest neighbour on the same row starts (less a gap), or where the
// parent's client area ends.
int RoomRight(const QWidget &widget);
// Room to the left, for right-aligned labels: where the nearest neighbour
// on the left ends (plus a gap), or 0.
int RoomLeft(const QWidget &widget);

// Applies the policy to one control; true when it changed its geometry.
bool FitControl(QWidget &widget);

// Applies the policy to every control of a window (forms embedded in it
// included) and marks the window fitted: later caption changes of its
// labels and check boxes fit themselves.
void FitWindow(QWidget &window);
bool WindowFitted(const QWidget &widget);
// How many times the fits of a window changed the bounds of a control shown.
int FitChanges(const QWidget &window);

// The room the widget has for its text now, in pixels.
int TextRoom(const QWidget &widget);

// The text as painted into `width` pixels with the widget's font, elided at
// the right when it does not fit.
QString Elided(const QWidget &widget, const QString &text, int width);

// The whole text of a control that paints its text elided now; empty when
// it shows all of it. Tooltips show it.
QString ElidedWholeText(const QWidget &widget);

} // namespace text_fit
