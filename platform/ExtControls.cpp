/*
 * Fits a set of Qt widgets to the TControl interface: each constructor gives its control a default
 * size, and setters store a value and then either lay the parts out again or ask for a repaint.
 * Containers such as the scroll box hook into the resize and child-change calls of TWinControl to
 * keep their content fitted. The splitter works through its neighbour's size and the parent's
 * Realign. Page changes made by the program are told apart from the user's by a counter, so only
 * the latter raise OnChange.
 */
#include "platform/ExtControls.h"

#include "platform/Application.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTabBar>

#include <filesystem>

// ---- TStatusBar ----------------------------------------------------------------

std::string TStatusPanel::Text() const { return FromQ(label_->text()); }
void TStatusPanel::SetText(const std::string &text) {
    label_->setText(ToQ(text));
    // Writing to a panel ends a simple text that was laid over the panels, so the new panel text
    // becomes visible.
    if (bar_.simpleOverPanels_) {
        bar_.simpleOverPanels_ = false;
        bar_.ArrangePanels();
    }
}

void TStatusPanel::SetWidth(int width) {
    // A negative width would move the panels after this one to the left, over their neighbours.
    width_ = std::max(0, width);
    bar_.ArrangePanels();
}

namespace {

QLabel *PlainLabel(QWidget *parent) {
    auto *label = new QLabel(parent);
    // Without this, QLabel would take a text such as <b>x</b> for markup.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    return label;
}

} // namespace

TStatusBar::TStatusBar(TWinControl *parent, const std::string &name)
    : QFrame(ClientOf(parent)), TControl(this, name), simple_(PlainLabel(this)) {
    // Can deliver a resize at once, which runs ArrangePanels; simple_ is therefore already created
    // in the initializer list.
    SetBounds(0, 0, 200, 19);
    // Comes after the size: the parent's layout keeps the height of 19 and stretches the width.
    SetAlign(alBottom);
    ArrangePanels();
}

TStatusBar::~TStatusBar() = default;

TStatusPanel *TStatusBar::AddPanel(int width) {
    QLabel *label = PlainLabel(this);
    // PanelCount() is read before the panel is in the list, so the first one gets index 0.
    panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(*this, label, PanelCount(), width)));
    ArrangePanels();
    // The bar keeps ownership. The pointer stays valid when more panels are added, because the
    // list holds pointers and not the panels themselves.
    return panels_.back().get();
}

TStatusPanel *TStatusBar::Panel(int index) const {
    return index >= 0 && index < PanelCount() ? panels_[index].get() : nullptr;
}

std::string TStatusBar::SimpleText() const { return FromQ(simple_->text()); }
void TStatusBar::SetSimpleText(const std::string &text) {
    simple_->setText(ToQ(text));
    // With panels in use, a simple text covers them until a panel's text or the SimplePanel
    // setting is written. The flag is only needed when neither SimplePanel nor an empty panel list
    // applies.
    if (!simplePanel_ && !panels_.empty() && !simpleOverPanels_) {
        simpleOverPanels_ = true;
        ArrangePanels();
    }
}

// front() needs at least one panel, so ShowsSimpleText has to be true for a bar without any.
std::string TStatusBar::ShownText() const { return ShowsSimpleText() ? SimpleText() : panels_.front()->Text(); }

void TStatusBar::SetSimplePanel(bool simple) {
    simplePanel_ = simple;
    // An explicit choice of mode also ends a temporary simple text.
    simpleOverPanels_ = false;
    ArrangePanels();
}

void TStatusBar::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    ArrangePanels();
}

void TStatusBar::ArrangePanels() {
    const bool simple = ShowsSimpleText();
    simple_->setVisible(simple);
    simple_->setGeometry(0, 0, width(), height());
    // Panels of 50 and 80 in a bar 200 wide: the second starts at 50 and is drawn 150 wide. In a
    // bar of 100 it keeps its 80 and is cut off at the edge.
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        QLabel *label = panels_[i]->label_;
        label->setVisible(!simple);
        // The last panel reaches to the right edge, as the original drew it.
        const int w = i + 1 == panels_.size() ? std::max(panels_[i]->width_, width() - left) : panels_[i]->width_;
        label->setGeometry(left, 0, w, height());
        // Adds the width that was set, not the stretched one; only the last panel differs, and
        // nothing follows it.
        left += panels_[i]->width_;
    }
}

// ---- TPanel --------------------------------------------------------------------

TPanel::TPanel(TWinControl *parent, const std::string &name) : QFrame(ClientOf(parent)), TWinControl(this, name) {
    SetBounds(0, 0, 185, 41);
    ApplyBevels();
}

void TPanel::SetCaption(const std::string &caption) {
    caption_ = caption;
    update();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    outer_ = cut;
    ApplyBevels();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    inner_ = cut;
    ApplyBevels();
}

void TPanel::ApplyBevels() {
    // A QFrame draws one bevel, so the outer one decides the look and the inner one only steps in
    // when there is no outer.
    const TBevelCut cut = outer_ != bvNone ? outer_ : inner_;
    if (cut == bvNone) {
        setFrameStyle(QFrame::NoFrame);
        return;
    }
    setFrameStyle(QFrame::Panel | (cut == bvRaised ? QFrame::Raised : QFrame::Sunken));
    // Two bevels are shown as one of double thickness: a raised outer with a different inner gives
    // a raised frame 2 pixels wide.
    setLineWidth(outer_ != bvNone && inner_ != bvNone ? 2 : 1);
}

void TPanel::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    if (caption_.empty())
        return;
    QPainter painter(this);
    // contentsRect leaves out the frame, so the caption is centred between the bevels.
    painter.drawText(contentsRect(), Qt::AlignCenter, ToQ(caption_));
}

// ---- TScrollBox ----------------------------------------------------------------

TScrollBox::TScrollBox(TWinControl *parent, const std::string &name)
    : QScrollArea(ClientOf(parent)), TWinControl(this, name), content_(new QWidget) {
    content_->setObjectName(QStringLiteral("kxtScrollContent"));
    // A container, not a stop of its own: Tab goes to the controls in it.
    setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the content, which was created without a parent.
    setWidget(content_);
    // FitContent alone decides the content's size; with a resizable widget the scroll area would
    // set it too.
    setWidgetResizable(false);
    // The content can grow while the box keeps its size, and aligned children have to follow the
    // content.
    WatchClient(content_);
    // Last, because the resize it causes runs FitContent, which needs the content in place.
    SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetAutoScroll(bool autoScroll) {
    autoScroll_ = autoScroll;
    const auto policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    FitContent();
}

void TScrollBox::ChildChanged(TControl *child) {
    // The base class lays out aligned children first, then the content is fitted to the outcome.
    TWinControl::ChildChanged(child);
    FitContent();
}

void TScrollBox::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    FitContent();
}

void TScrollBox::FitContent() {
    // The content covers the visible area and, when scrolling, every control.
    QSize size = viewport()->size();
    // With a visible area of 185 by 41, a control at (150, 10) sized 60 by 20 makes the content
    // 210 by 41. Aligned controls are left out: they take their size from the content, and
    // counting them would keep it from ever shrinking.
    if (autoScroll_)
        for (TControl *control : Controls())
            if (control->Visible() && control->Align() == alNone)
                size = size.expandedTo(QSize(control->Left() + control->Width(), control->Top() + control->Height()));
    // A resize leads through the client watcher to Realign and, by way of aligned children, back
    // here; an equal size ends that round.
    if (content_->size() != size)
        content_->resize(size);
}

// ---- TSplitter -----------------------------------------------------------------

TSplitter::TSplitter(TWinControl *parent, const std::string &name) : QWidget(ClientOf(parent)), TControl(this, name) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    UpdateCursor();
}

void TSplitter::UpdateCursor() {
    setCursor(Align() == alTop || Align() == alBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
}

TControl *TSplitter::Neighbour() const {
    // The aligned control that touches the splitter on the side it is
    // aligned to.
    TWinControl *parent = Parent();
    if (!parent)
        return nullptr;
    for (TControl *c : parent->Controls()) {
        // Only visible controls with the splitter's own alignment qualify, so the client control
        // on its other side is never the one resized.
        if (c == this || c->Align() != Align() || !c->Visible())
            continue;
        // The edges must meet exactly: a left-aligned list at 0 with width 120 is the neighbour of
        // a splitter whose Left is 120.
        const bool touches = (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                             (Align() == alRight && Left() + Width() == c->Left()) ||
                             (Align() == alTop && c->Top() + c->Height() == Top()) ||
                             (Align() == alBottom && Top() + Height() == c->Top());
        if (touches)
            return c;
    }
    return nullptr;
}

void TSplitter::mousePressEvent(QMouseEvent *event) {
    // The alignment may have changed since the cursor was last chosen.
    UpdateCursor();
    // Looked up once for the whole drag; null, when nothing touches the splitter, makes the moves
    // that follow do nothing.
    dragging_ = Neighbour();
    // Screen coordinates, because the splitter itself moves during the drag and positions relative
    // to it would shift along.
    dragStart_ = event->globalPosition().toPoint();
    if (dragging_)
        startSize_ = Align() == alLeft || Align() == alRight ? dragging_->Width() : dragging_->Height();
}

void TSplitter::mouseMoveEvent(QMouseEvent *event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Measured from the start of the drag and not from the last event, so the size returns to its
    // starting value when the mouse does, even after the minimum had stopped it.
    const QPoint delta = event->globalPosition().toPoint() - dragStart_;
    int size = startSize_;
    switch (Align()) {
    case alLeft: size += delta.x(); break;
    // A right-aligned control grows to the left: from 100, moving the mouse 20 pixels left gives
    // 120.
    case alRight: size -= delta.x(); break;
    case alTop: size += delta.y(); break;
    case alBottom: size -= delta.y(); break;
    default: return;
    }
    size = std::max(minSize_, size);
    if (Align() == alLeft || Align() == alRight)
        dragging_->SetWidth(size);
    else
        dragging_->SetHeight(size);
    // Places the splitter and the remaining aligned controls against the new edge.
    if (TWinControl *parent = Parent())
        parent->Realign();
}

// ---- TPageControl, TTabSheet ---------------------------------------------------

TTabSheet::TTabSheet(TPageControl *pageControl, const std::string &name)
    : QWidget(pageControl), TWinControl(this, name), pageControl_(pageControl) {
    // QTabWidget moves its pages into an inner stack widget, so the page control is kept in
    // pageControl_ and not looked up through the Qt parent.
    pageControl->addTab(this, QString());
}

std::string TTabSheet::Caption() const { return FromQ(pageControl_->tabText(PageIndex())); }
void TTabSheet::SetCaption(const std::string &caption) { pageControl_->setTabText(PageIndex(), ToQ(caption)); }
bool TTabSheet::TabVisible() const { return pageControl_->isTabVisible(PageIndex()); }
void TTabSheet::SetTabVisible(bool visible) { pageControl_->setTabVisible(PageIndex(), visible); }
// Looked up on each call, so caption and visibility still reach the right tab after others were
// inserted or removed.
int TTabSheet::PageIndex() const { return pageControl_->indexOf(const_cast<TTabSheet *>(this)); }

TPageControl::TPageControl(TWinControl *parent, const std::string &name) : QTabWidget(ClientOf(parent)), TControl(this, name) {
    SetBounds(0, 0, 289, 193);
    // Qt emits this signal for the user's changes and the program's alike; quiet_ tells them
    // apart.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (quiet_ == 0)
            RaiseEvent(OnChange);
    });
}

// Null for an index without a page, and for a page that is not a TTabSheet.
TTabSheet *TPageControl::Page(int index) const { return dynamic_cast<TTabSheet *>(widget(index)); }
TTabSheet *TPageControl::ActivePage() const { return dynamic_cast<TTabSheet *>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet *sheet) {
    // The signal is emitted inside the call, so the count has to surround it. A counter, unlike a
    // flag, stays set when such calls nest.
    ++quiet_;
    setCurrentWidget(sheet);
    --quiet_;
}

void TPageControl::SetActivePageIndex(int index) {
    ++quiet_;
    setCurrentIndex(index);
    --quiet_;
}

// ---- TShape --------------------------------------------------------------------

TShape::TShape(TWinControl *parent, const std::string &name) : QWidget(ClientOf(parent)), TControl(this, name) {
    SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    update();
}

// Colours are set again and again by the LED binding's blink timer; only a
// change needs a repaint.
void TShape::SetBrushColor(TColor colour) {
    if (brush_ == colour)
        return;
    brush_ = colour;
    update();
}

void TShape::SetPenColor(TColor colour) {
    if (pen_ == colour)
        return;
    pen_ = colour;
    update();
}

void TShape::SetPenWidth(int width) {
    penWidth_ = std::max(0, width);
    update();
}

void TShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setBrush(ToQColor(brush_));
    // In Qt a pen of width 0 still draws a line one pixel thick, so no outline needs NoPen.
    painter.setPen(penWidth_ > 0 ? QPen(ToQColor(pen_), penWidth_) : QPen(Qt::NoPen));
    // The outline lies inside the control, as the original drew it.
    const int inset = penWidth_ / 2;
    // Half the pen lies outside the path, and Qt draws the right and bottom lines one pixel
    // further. A 65 by 65 control gets a 64 by 64 path with pen width 1, and 62 by 62 with pen
    // width 3.
    QRect r = rect().adjusted(inset, inset, -inset - (penWidth_ > 0 ? 1 : 0), -inset - (penWidth_ > 0 ? 1 : 0));
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        // These shapes keep equal sides and are centred: a path area of 99 by 39 gives a side of
        // 39, starting 30 from the left.
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (shape_) {
    case stEllipse:
    case stCircle:
        painter.drawEllipse(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        // The corners follow the shorter side: 64 gives a radius of 16.
        const int radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    default:
        painter.drawRect(r);
        break;
    }
}

// ---- TImage --------------------------------------------------------------------

TImage::TImage(TWinControl *parent, const std::string &name) : QWidget(ClientOf(parent)), TControl(this, name) {
    SetBounds(0, 0, 105, 105);
}

bool TImage::LoadFromFile(const std::string &fileName) {
    QPixmap picture;
    if (!std::filesystem::is_regular_file(fileName) || !picture.load(ToQ(fileName))) {
        // A failed load also removes the previous picture, so an outdated one does not stay on
        // screen.
        SetPicture({});
        return false;
    }
    SetPicture(picture);
    return true;
}

void TImage::SetPicture(const QPixmap &picture) {
    picture_ = picture;
    update();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Stretching takes precedence over centring and fills the control without keeping the
    // picture's proportions.
    if (stretch_) {
        painter.drawPixmap(rect(), picture_);
        return;
    }
    // A picture larger than the control gets a negative origin and shows its middle part: 205 wide
    // in a control of 105 starts at -50.
    const QPoint origin = center_ ? QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2) : QPoint();
    painter.drawPixmap(origin, picture_);
}

// ---- TProgressBar --------------------------------------------------------------

TProgressBar::TProgressBar(TWinControl *parent, const std::string &name)
    : QProgressBar(ClientOf(parent)), TControl(this, name) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    SetBounds(0, 0, 150, 16);
}

// QProgressBar ignores values outside its range, so without the clamp 120 would leave the bar
// where it was instead of at 100.
void TProgressBar::SetPosition(int position) { setValue(std::clamp(position, minimum(), maximum())); }

void TProgressBar::StepIt() {
    // Passing the end wraps round with the surplus: in a range of 0 to 100, 95 plus a step of 10
    // gives 5. Landing exactly on 100 stays there.
    const int next = value() + step_;
    setValue(next > maximum() ? minimum() + (next - maximum()) : next);
}

// ---- TTimer --------------------------------------------------------------------

TTimer::TTimer(QObject *owner, const std::string &name) : QObject(owner) {
    setObjectName(ToQ(name));
    connect(&timer_, &QTimer::timeout, this, [this] { RaiseEvent(OnTimer); });
    Restart();
}

void TTimer::SetInterval(int ms) {
    // Negative values become 0, which Restart treats as off.
    interval_ = std::max(0, ms);
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart() {
    // Any change of interval or enabling begins a full new interval, even when the value was the
    // same as before.
    timer_.stop();
    // A QTimer with interval 0 would fire on every pass of the event loop, so 0 does not start it.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
