#include "platform/Menus.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>

// ---- TMenuBar -------------------------------------------------------------

TMenuBar::TMenuBar(QWidget *parent) : QWidget(parent) {}

QMenuBar *TMenuBar::Line(int index) const {
    return index >= 0 && index < lineCount_ ? lines_[static_cast<std::size_t>(index)] : nullptr;
}

QMenuBar *TMenuBar::EnsureLine(int index) {
    while (static_cast<int>(lines_.size()) <= index) {
        auto *line = new QMenuBar(this);
        line->setObjectName(objectName() + QStringLiteral("_line%1").arg(lines_.size() + 1));
        line->setNativeMenuBar(false);
        lines_.push_back(line);
    }
    return lines_[static_cast<std::size_t>(index)];
}

QRect TMenuBar::EntryRect(const QAction *entry) const {
    for (int i = 0; i < lineCount_; ++i) {
        QMenuBar *line = lines_[static_cast<std::size_t>(i)];
        if (!line->actions().contains(entry))
            continue;
        const QRect rect = line->actionGeometry(const_cast<QAction *>(entry));
        if (rect.isEmpty() || !line->rect().contains(rect))
            return {};
        return rect.translated(line->pos());
    }
    return {};
}

int TMenuBar::LineHeight(QMenuBar *line) const {
    // An empty line would measure 0 and the client area would jump when the
    // first entry arrives; it keeps the height of one line of entries.
    return std::max(line->sizeHint().height(), line->fontMetrics().height() + 8);
}

int TMenuBar::HeightFor(int width) {
    Arrange(width);
    int height = 0;
    for (int i = 0; i < lineCount_; ++i)
        height += LineHeight(lines_[static_cast<std::size_t>(i)]);
    return height;
}

std::vector<std::vector<QAction *>> TMenuBar::Distribute(int width) {
    // Qt's own bar measures the entries, all of them on one line far wider
    // than any screen: nothing may ever overflow into its extension menu,
    // whose entries Qt goes on pointing at after that menu is gone.
    constexpr int kRulerWidth = 1 << 20;
    if (!ruler_) {
        ruler_ = new QMenuBar(this);
        ruler_->setNativeMenuBar(false);
        ruler_->hide();
    }
    const QList<QAction *> entries = actions();
    if (ruler_->actions() != entries) {
        for (QAction *action : ruler_->actions())
            ruler_->removeAction(action);
        ruler_->addActions(entries);
    }
    ruler_->setGeometry(0, 0, kRulerWidth, LineHeight(ruler_));
    // Greedy, in the entries' order: an entry that does not fit entirely
    // between the margins Qt keeps at a line's ends opens the next line,
    // unless it would be alone on its line.
    std::vector<std::vector<QAction *>> lines(1);
    int margin = -1;    // Qt's space before the first entry of a line
    int lineStart = -1; // where the current line's first entry lies on the ruler
    for (QAction *action : entries) {
        const QRect rect = ruler_->actionGeometry(action);
        if (action->isVisible() && !rect.isEmpty()) {
            if (margin < 0)
                margin = rect.left();
            if (lineStart < 0) {
                lineStart = rect.left();
            } else if (rect.right() - lineStart + 2 * margin >= width) {
                lines.emplace_back();
                lineStart = rect.left();
            }
        }
        lines.back().push_back(action);
    }
    return lines;
}

void TMenuBar::Arrange(int width) {
    if (!dirty_ && width == arrangedWidth_)
        return;
    dirty_ = false;
    arrangedWidth_ = width;
    const auto wanted = Distribute(width);
    lineCount_ = static_cast<int>(wanted.size());
    int top = 0;
    for (std::size_t i = 0; i < std::max(lines_.size(), wanted.size()); ++i) {
        QMenuBar *line = EnsureLine(static_cast<int>(i));
        const bool used = i < wanted.size();
        // A line that keeps its entries is left alone, so a menu that is
        // open on it stays open.
        const QList<QAction *> now = line->actions();
        const std::vector<QAction *> target = used ? wanted[i] : std::vector<QAction *>{};
        if (!std::equal(now.begin(), now.end(), target.begin(), target.end())) {
            for (QAction *action : now)
                line->removeAction(action);
            for (QAction *action : target)
                line->addAction(action);
        }
        line->setVisible(used);
        if (!used)
            continue;
        line->setGeometry(0, top, width, LineHeight(line));
        top += line->height();
    }
}

void TMenuBar::actionEvent(QActionEvent *event) {
    QWidget::actionEvent(event);
    dirty_ = true;
    emit EntriesChanged();
}

void TMenuBar::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Arrange(width());
}

// ---- TMenuItem ------------------------------------------------------------

TMenuItem::TMenuItem(TMenuBar *bar) : QObject(bar), bar_(bar) {}

TMenuItem::TMenuItem(TMenuItem *parent, const std::string &caption, const std::string &name)
    : QObject(parent), parent_(parent), action_(new QAction(this)) {
    setObjectName(ToQ(name));
    action_->setObjectName(ToQ(name));
    SetCaption(caption);
    connect(action_, &QAction::triggered, this, [this] { RaiseEvent(OnClick); });
    parent->ChildContainer()->addAction(action_);
    parent->children_.push_back(this);
}

TMenuItem::~TMenuItem() {
    // The children go first, while the list they take themselves out of
    // still exists: Qt would delete them only after this destructor, when
    // children_ is gone.
    while (!children_.empty())
        delete children_.back();
    if (parent_)
        std::erase(parent_->children_, this);
}

QWidget *TMenuItem::ChildContainer() {
    if (bar_)
        return bar_;
    if (!submenu_) {
        // An item becomes a submenu when its first child arrives.
        submenu_ = new QMenu();
        submenu_->setObjectName(objectName());
        connect(this, &QObject::destroyed, submenu_, &QObject::deleteLater);
        action_->setMenu(submenu_);
    }
    return submenu_;
}

std::string TMenuItem::Name() const { return FromQ(objectName()); }

void TMenuItem::SetCaption(const std::string &caption) {
    caption_ = caption;
    if (!action_)
        return;
    action_->setSeparator(caption == "-");
    action_->setText(ToQ(caption));
    if (submenu_)
        submenu_->setTitle(ToQ(caption));
}

bool TMenuItem::Enabled() const { return !action_ || action_->isEnabled(); }
void TMenuItem::SetEnabled(bool enabled) {
    if (action_)
        action_->setEnabled(enabled);
}
bool TMenuItem::Visible() const { return !action_ || action_->isVisible(); }
void TMenuItem::SetVisible(bool visible) {
    if (action_)
        action_->setVisible(visible);
}
bool TMenuItem::Checked() const { return action_ && action_->isChecked(); }
void TMenuItem::SetChecked(bool checked) {
    if (!action_)
        return;
    action_->setCheckable(checked || action_->isCheckable());
    action_->setChecked(checked);
}

TMenuItem *TMenuItem::Item(int index) const { return index >= 0 && index < Count() ? children_[index] : nullptr; }

TMenuItem *TMenuItem::Find(const std::string &caption) const {
    for (TMenuItem *child : children_)
        if (child->caption_ == caption)
            return child;
    return nullptr;
}

void TMenuItem::Click() {
    if (action_ && action_->isEnabled())
        RaiseEvent(OnClick);
}

TMainMenu::TMainMenu(TForm *form, const std::string &name) : QObject(form), bar_(new TMenuBar(form)) {
    setObjectName(ToQ(name));
    bar_->setObjectName(ToQ(name));
    root_ = new TMenuItem(bar_);
    form->AttachMenu(this, bar_);
}

TMenuItem *FindMenuItem(TMenuItem &root, const std::string &name) {
    for (int i = 0; i < root.Count(); ++i) {
        TMenuItem *child = root.Item(i);
        if (child->Name() == name)
            return child;
        if (TMenuItem *found = FindMenuItem(*child, name))
            return found;
    }
    return nullptr;
}

bool CanChooseMenuItem(const TMenuItem &item) {
    for (const TMenuItem *step = &item; step && step->Parent(); step = step->Parent())
        if (!step->Enabled() || !step->Visible())
            return false;
    return true;
}
