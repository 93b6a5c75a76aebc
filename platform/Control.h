#pragma once
// Base of every control of the window kit. A control is a Qt widget that
// keeps the habits of the classic form library the windows were designed
// for: absolute pixel geometry, a Tag, enter/exit events that mean "the focus
// moved to another control of this window", and byte-exact Latin-1 texts.
//
// Each concrete control derives from its Qt widget and from TControl; the Qt
// parent/child tree owns the controls, so `new TEdit(form, "ED_Name")` is the
// usual way to make one and the form deletes it.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TWinControl;
class TForm;

// Colours are 0x00BBGGRR like the original library's; the special values
// below are not RGB.
using TColor = int32_t;
constexpr TColor RGBColor(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clBtnFace = RGBColor(240, 240, 240);
constexpr TColor clWindow = clWhite;
constexpr TColor clWindowText = clBlack;
// The control keeps its style's own colour.
constexpr TColor clDefault = 0x20000000;

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor &colour);

// Display strings are byte strings: one byte is one character both ways.
inline QString ToQ(const std::string &text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQ(const QString &text) { return text.toLatin1().toStdString(); }

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4;

// Font in the library's terms; Size is in points at 96 pixels per inch.
struct TFont {
    std::string Name;
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clWindowText;
};

class TControl {
public:
    TControl(QWidget *self, const std::string &name);
    virtual ~TControl();
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    QWidget *Widget() const { return self_; }

    std::string Name() const;
    void SetName(const std::string &name);

    // Geometry in pixels of the parent's client area; changes apply at once,
    // also on hidden windows.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The control's own visibility flag, independent of its parents'.
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible on screen: its own flag and all of its parents'.
    bool Showing() const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TWinControl *Parent() const;
    // Moves the control into another container (or out of any with null);
    // its visibility flag stays as it was.
    void SetParent(TWinControl *parent);
    TForm *ParentForm() const;

    // Plain-text tooltip; shown only while ShowHint is true.
    std::string Hint() const { return hint_; }
    void SetHint(const std::string &hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    TFont Font() const;
    void SetFont(const TFont &font);
    TColor Color() const { return color_; }
    virtual void SetColor(TColor colour);

    bool TabStop() const;
    void SetTabStop(bool tabStop);
    bool Focused() const;
    bool CanFocus() const;
    void SetFocus();

    // Clips the control to a polygon given in its own pixel coordinates
    // (a window region); an empty polygon removes the clip.
    void SetRegion(const std::vector<QPoint> &polygon);

    // Focus moved here from another control of the same window.
    std::function<void()> OnEnter;
    // Focus moved from here to another control of the same window. Window
    // activation changes and popups are not exits.
    std::function<void()> OnExit;
    // Key pressed while the control has the focus; key is a Qt::Key code.
    // Setting key to 0 swallows the key.
    std::function<void(int &key, TShiftState shift)> OnKeyDown;
    // Character typed; setting key to 0 swallows it, another value types
    // that character instead (controls that take text only).
    std::function<void(char &key)> OnKeyPress;
    std::function<void(int x, int y)> OnMouseMove;
    // Left-button click or double click on the control. Buttons, check
    // boxes, radio groups and list views raise OnClick their own way.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    // False for controls that raise OnClick from their own click signal.
    virtual bool ClickFromMouse() const { return true; }
    // Called by the event filter; controls override to react to their own
    // geometry or visibility changes.
    virtual void GeometryChanged() {}
    // Types a character that OnKeyPress replaced; text controls override.
    virtual void InsertTypedCharacter(char) {}
    // True for events the derived control consumes itself.
    friend class ControlEventFilter;
    bool FilterEvent(QEvent *event);

private:
    void ApplyToolTip();
    void NotifyParent();

    QWidget *self_;
    int tag_ = 0;
    TAlign align_ = alNone;
    std::string hint_;
    bool showHint_ = true;
    TColor color_ = clDefault;
};

// A control that holds other controls.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // The widget children are placed in (the scroll area's content, the
    // form's area below the menu).
    virtual QWidget *ClientWidget() const { return Widget(); }
    // The client area as ClientWidth and ClientHeight give it.
    virtual QSize ClientSize() const { return ClientWidget()->size(); }
    // The part of the client widget aligned children share (a group box
    // keeps its frame and title out of it).
    virtual QRect AlignArea() const { return ClientWidget()->rect(); }
    // Lays out the children that have an alignment, in the original order:
    // top, bottom, left, right, then client.
    void Realign();
    // Child controls directly inside this one, in creation order.
    std::vector<TControl *> Controls() const;
    // A child's geometry or visibility changed.
    virtual void ChildChanged(TControl *child);

protected:
    // Makes a separate client widget report its resizes to this control.
    void WatchClient(QWidget *client);
    void GeometryChanged() override { Realign(); }
};

// The QWidget that children of `parent` get as their Qt parent.
inline QWidget *ClientOf(TWinControl *parent) { return parent ? parent->ClientWidget() : nullptr; }

// The control of that object name under `root`, searched depth first through
// embedded windows but not into other top-level windows; null when none.
TControl *FindControl(const QWidget *root, const std::string &name);
inline TControl *FindControl(const TControl &root, const std::string &name) {
    return FindControl(root.Widget(), name);
}
template <class T> T *FindControlAs(const TControl &root, const std::string &name) {
    return dynamic_cast<T *>(FindControl(root, name));
}

// The TControl behind a widget, or null.
TControl *ControlOf(QWidget *widget);
