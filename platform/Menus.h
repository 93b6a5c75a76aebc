#pragma once
// Main menu of a form: nested items with captions ("-" is a separator line,
// "\n" a line break inside a caption), enabled and visible states, clicks.

#include "platform/Control.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QActionEvent;
class QMenu;
class QMenuBar;
class TForm;
class TMainMenu;

// The menu bar of a form. Its entries are the actions added to it; they run
// in as many lines as the bar's width needs, so every entry stays one click
// away (Qt's own bar would hide what does not fit behind an extension button).
class TMenuBar : public QWidget {
    Q_OBJECT
public:
    explicit TMenuBar(QWidget *parent);

    // Arranges the entries for `width` and returns the height they need;
    // an empty bar keeps the height of one line.
    int HeightFor(int width);
    // Lines in use since the last arrangement, and one of them.
    int LineCount() const { return lineCount_; }
    QMenuBar *Line(int index) const;
    // Where an entry shows, in the bar's coordinates: empty when it is on no
    // line in use or its line cannot show it whole.
    QRect EntryRect(const QAction *entry) const;

signals:
    // Entries came, went or changed: the lines may have to change.
    void EntriesChanged();

protected:
    void actionEvent(QActionEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Arrange(int width);
    // The entries of each line at that width.
    std::vector<std::vector<QAction *>> Distribute(int width);
    QMenuBar *EnsureLine(int index);
    int LineHeight(QMenuBar *line) const;

    std::vector<QMenuBar *> lines_;
    QMenuBar *ruler_ = nullptr; // hidden, measures candidate lines
    int lineCount_ = 0;
    int arrangedWidth_ = -1;
    bool dirty_ = true;
};

class TMenuItem : public QObject {
    Q_OBJECT
public:
    // Appends a new item to `parent` (the menu's Items() for a top-level one).
    TMenuItem(TMenuItem *parent, const std::string &caption, const std::string &name = {});
    ~TMenuItem() override;

    std::string Name() const;
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string &caption);
    bool IsSeparator() const { return caption_ == "-"; }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Checked() const;
    void SetChecked(bool checked);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TMenuItem *Parent() const { return parent_; }
    int Count() const { return static_cast<int>(children_.size()); }
    TMenuItem *Item(int index) const;
    // First direct child with that caption (exact bytes), or null.
    TMenuItem *Find(const std::string &caption) const;

    // Runs OnClick as choosing the item would; nothing when disabled.
    void Click();

    std::function<void()> OnClick;

    QAction *Action() const { return action_; }

private:
    friend class TMainMenu;
    explicit TMenuItem(TMenuBar *bar); // the invisible root of a main menu
    QWidget *ChildContainer();

    TMenuItem *parent_ = nullptr;
    TMenuBar *bar_ = nullptr; // set on the root only
    QAction *action_ = nullptr;
    QMenu *submenu_ = nullptr;
    std::string caption_;
    std::vector<TMenuItem *> children_;
    int tag_ = 0;
};

class TMainMenu : public QObject {
    Q_OBJECT
public:
    // Becomes the form's menu bar above its client area.
    TMainMenu(TForm *form, const std::string &name = {});
    TMenuItem &Items() { return *root_; }
    TMenuBar *Bar() const { return bar_; }

private:
    TMenuBar *bar_;
    TMenuItem *root_;
};

// The item of that object name anywhere under `root`, or null.
TMenuItem *FindMenuItem(TMenuItem &root, const std::string &name);

// Whether the user can choose the item: it and every menu above it are
// enabled and visible (an item under a disabled menu cannot be reached).
bool CanChooseMenuItem(const TMenuItem &item);
