#pragma once
// Containers, status bars, pictures, shapes, progress bars and timers.

#include "platform/Control.h"

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <memory>

// ---- status bar ----------------------------------------------------------------

class TStatusBar;

class TStatusPanel {
public:
    std::string Text() const;
    // Plain text, never rich text.
    void SetText(const std::string &text);
    int Width() const { return width_; }
    void SetWidth(int width);
    int Index() const { return index_; }
    // The bar the panel belongs to (it owns the panel).
    TStatusBar &Bar() const { return bar_; }

private:
    friend class TStatusBar;
    TStatusPanel(TStatusBar &bar, QLabel *label, int index, int width)
        : bar_(bar), label_(label), index_(index), width_(width) {}
    TStatusBar &bar_;
    QLabel *label_;
    int index_;
    int width_;
};

class TStatusBar : public QFrame, public TControl {
    Q_OBJECT
public:
    // Aligned to the bottom of its parent, 19 pixels high.
    explicit TStatusBar(TWinControl *parent, const std::string &name = {});
    ~TStatusBar() override;
    TStatusPanel *AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Null for an index that does not exist.
    TStatusPanel *Panel(int index) const;
    // Simple text replaces the panels while SimplePanel is true; a bar
    // without panels shows it too. Written while the panels show, it covers
    // them until a panel's text is written again: a status text is never
    // written and left unseen.
    std::string SimpleText() const;
    void SetSimpleText(const std::string &text);
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool simple);
    // The text the bar shows now: the simple text or panel 0's.
    std::string ShownText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TStatusPanel;
    void ArrangePanels();
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    bool ShowsSimpleText() const { return simplePanel_ || panels_.empty() || simpleOverPanels_; }
    QLabel *simple_;
    bool simplePanel_ = false;
    bool simpleOverPanels_ = false;
};

// ---- containers ----------------------------------------------------------------

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public TWinControl {
    Q_OBJECT
public:
    explicit TPanel(TWinControl *parent, const std::string &name = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string &caption);
    void SetBevelOuter(TBevelCut cut);
    void SetBevelInner(TBevelCut cut);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ApplyBevels();
    std::string caption_;
    TBevelCut outer_ = bvRaised;
    TBevelCut inner_ = bvNone;
};

class TScrollBox : public QScrollArea, public TWinControl {
    Q_OBJECT
public:
    explicit TScrollBox(TWinControl *parent, const std::string &name = {});
    QWidget *ClientWidget() const override { return content_; }
    // With AutoScroll the box shows scroll bars when its controls reach
    // beyond it; without, it never scrolls.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll);
    void SetBorder(bool visible) { setFrameShape(visible ? QFrame::StyledPanel : QFrame::NoFrame); }
    void ChildChanged(TControl *child) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitContent();
    QWidget *content_;
    bool autoScroll_ = true;
};

// Drag bar that resizes the aligned control on its near side.
class TSplitter : public QWidget, public TControl {
    Q_OBJECT
public:
    // Aligned to the left with 3 pixels, as the original's default.
    explicit TSplitter(TWinControl *parent, const std::string &name = {});
    int MinSize() const { return minSize_; }
    void SetMinSize(int size) { minSize_ = std::max(0, size); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    TControl *Neighbour() const;
    void UpdateCursor();
    int minSize_ = 30;
    QPoint dragStart_;
    int startSize_ = 0;
    TControl *dragging_ = nullptr;
};

class TPageControl;

class TTabSheet : public QWidget, public TWinControl {
    Q_OBJECT
public:
    // Appends itself as the control's last page.
    explicit TTabSheet(TPageControl *pageControl, const std::string &name = {});
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    bool TabVisible() const;
    void SetTabVisible(bool visible);
    int PageIndex() const;
    TPageControl *PageControl() const { return pageControl_; }

private:
    TPageControl *pageControl_;
};

class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
public:
    explicit TPageControl(TWinControl *parent, const std::string &name = {});
    int PageCount() const { return count(); }
    TTabSheet *Page(int index) const;
    TTabSheet *ActivePage() const;
    // Changes the page without raising OnChange.
    void SetActivePage(TTabSheet *sheet);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);
    // Tabs in several rows in the original; here the tab bar scrolls.
    void SetMultiLine(bool) {}

    // The user chose another page.
    std::function<void()> OnChange;

private:
    int quiet_ = 0;
};

// ---- graphics ------------------------------------------------------------------

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TShape(TWinControl *parent, const std::string &name = {});
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TColor BrushColor() const { return brush_; }
    void SetBrushColor(TColor colour);
    TColor PenColor() const { return pen_; }
    void SetPenColor(TColor colour);
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TShapeType shape_ = stRectangle;
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penWidth_ = 1;
};

class TImage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TImage(TWinControl *parent, const std::string &name = {});
    // Loads a picture file (bitmap, JPEG, PNG); false and no picture when it
    // cannot be read.
    bool LoadFromFile(const std::string &fileName);
    void SetPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    void SetStretch(bool stretch);
    void SetCenter(bool center);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool center_ = false;
};

class TProgressBar : public QProgressBar, public TControl {
    Q_OBJECT
public:
    explicit TProgressBar(TWinControl *parent, const std::string &name = {});
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetMin(int min) { setMinimum(min); }
    void SetMax(int max) { setMaximum(max); }
    int Position() const { return value(); }
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Advances by Step; past the maximum it starts again from the minimum.
    void StepIt();
    void SetSmooth(bool) {}

private:
    int step_ = 10;
};

// Timer with the original's defaults: enabled, 1000 ms. It fires from any
// running event loop, so also while a modal window is open.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject *owner, const std::string &name = {});
    int Interval() const { return interval_; }
    // Changing the interval starts the count again.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    void Restart();
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};
