#pragma once
// Main menu of a form: nested items with captions ("-" is a separator line,
// "\n" a line break inside a caption), enabled and visible states, clicks.

#include "platform/Control.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TForm;
class TMainMenu;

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
    explicit TMenuItem(QMenuBar *bar); // the invisible root of a main menu
    QWidget *ChildContainer();

    TMenuItem *parent_ = nullptr;
    QMenuBar *bar_ = nullptr; // set on the root only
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
    QMenuBar *Bar() const { return bar_; }

private:
    QMenuBar *bar_;
    TMenuItem *root_;
};

// The item of that object name anywhere under `root`, or null.
TMenuItem *FindMenuItem(TMenuItem &root, const std::string &name);
