#include "platform/Menus.h"

#include "platform/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(QMenuBar *bar) : QObject(bar), bar_(bar) {}

TMenuItem::TMenuItem(TMenuItem *parent, const std::string &caption, const std::string &name)
    : QObject(parent), parent_(parent), action_(new QAction(this)) {
    setObjectName(ToQ(name));
    action_->setObjectName(ToQ(name));
    SetCaption(caption);
    connect(action_, &QAction::triggered, this, [this] {
        if (OnClick)
            OnClick();
    });
    parent->ChildContainer()->addAction(action_);
    parent->children_.push_back(this);
}

TMenuItem::~TMenuItem() {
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
    if (action_ && action_->isEnabled() && OnClick)
        OnClick();
}

TMainMenu::TMainMenu(TForm *form, const std::string &name) : QObject(form), bar_(new QMenuBar(form)) {
    setObjectName(ToQ(name));
    bar_->setObjectName(ToQ(name));
    bar_->setNativeMenuBar(false);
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
