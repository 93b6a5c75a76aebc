/*
 * Implements the standard controls as Qt widgets that are also TControl objects, converting texts
 * with ToQ and FromQ at the border. User actions arrive as Qt signals connected in the
 * constructors and leave as OnChange or OnClick. Memo, combo box and radio group hand out their
 * lines or items through a TStrings adapter: the memo's and the combo's write straight into the
 * widget, the radio group's keeps the texts and has the buttons rebuilt. The combo box counts its
 * own changes in quiet_ and the radio group flags them in settingIndex_, so that signals caused by
 * code are not taken for the user's. The paint handlers first ask text_fit whether the text is
 * elided and leave the painting to Qt when it is not.
 */
#include "platform/StdControls.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/TextFit.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextBlock>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

// ---- TStrings ---------------------------------------------------------------

int TStrings::Add(const std::string &text) {
    // Count() is one past the last index, a position Insert accepts and the other index methods
    // refuse.
    Insert(Count(), text);
    return Count() - 1;
}

// The sizes are compared first because std::equal would otherwise read past the end of a shorter
// b. Case is folded byte by byte with tolower, which needs unsigned values: a negative char would
// be undefined behaviour.
int TStrings::IndexOf(const std::string &text) const {
    auto same = [](const std::string &a, const std::string &b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    };
    for (int i = 0; i < Count(); ++i)
        if (same(Get(i), text))
            return i;
    return -1;
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> texts;
    for (int i = 0; i < Count(); ++i)
        texts.push_back(Get(i));
    return texts;
}

// Works item by item, so a radio group rebuilds its buttons once for Clear and once more per text,
// and its selection is lost at the Clear. A memo reports its changes through OnChange on the way,
// while a combo box stays quiet.
void TStrings::Assign(const std::vector<std::string> &texts) {
    Clear();
    for (const auto &text : texts)
        Add(text);
}

// The limit is exclusive. Get, Put and Delete pass Count(), Insert passes Count() + 1: with three
// items, Get takes 0 to 2 and Insert 0 to 3.
void TStrings::CheckIndex(int index, int limit) const {
    if (index < 0 || index >= limit)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

// ---- TLabel, TStaticText ------------------------------------------------------

TLabel::TLabel(TWinControl *parent, const std::string &name) : QLabel(ClientOf(parent)), TControl(this, name) {
    // Qt's default is to guess the format, which would render a caption that looks like HTML as
    // rich text.
    setTextFormat(Qt::PlainText);
    FitToText();
}

std::string TLabel::Caption() const { return FromQ(text()); }

void TLabel::SetCaption(const std::string &caption) {
    setText(ToQ(caption));
    FitToText();
    // FitToText has just set the bounds from the text, so the fitting to the window has to come
    // after it.
    if (text_fit::WindowFitted(*this))
        text_fit::FitControl(*this);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

// Qt replaces the vertical alignment together with the horizontal one, so AlignTop is given each
// time. Without it the text would not stay at the top of a label taller than its text.
void TLabel::SetAlignment(TAlignment alignment) {
    const Qt::Alignment horizontal = alignment == taCenter        ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool wrap) {
    setWordWrap(wrap);
    FitToText();
}

// Left and top stay put, so the label grows to the right and downwards whatever its alignment.
// With word wrap the width is kept and the height follows from it; otherwise both come from the
// size hint. Does nothing when auto-size is off, leaving the last bounds in force.
void TLabel::FitToText() {
    if (!autoSize_)
        return;
    const QSize hint = sizeHint();
    if (wordWrap())
        SetBounds(Left(), Top(), Width(), heightForWidth(Width()));
    else
        SetBounds(Left(), Top(), hint.width(), hint.height());
}

void TLabel::paintEvent(QPaintEvent *event) {
    if (text_fit::ElidedWholeText(*this).isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // Calls QFrame's painting, not QLabel's, to get the border without the full text, which is
    // then drawn elided below.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int room = text_fit::TextRoom(*this);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Narrows the area from the left to the room the text was measured for: with a right edge of
    // 99 and a room of 90 the text starts at 9. AlignRight is taken out of the alignment below, so
    // a shortened text starts at that left edge.
    area.setLeft(area.right() - room);
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()) & ~Qt::AlignRight,
                          palette(), isEnabled(), text_fit::Elided(*this, text(), room), foregroundRole());
}

TStaticText::TStaticText(TWinControl *parent, const std::string &name) : TLabel(parent, name) {}

// The frame takes part in the label's size hint, so the fit to the text is repeated once the frame
// is set.
void TStaticText::SetBorderStyle(TStaticBorderStyle style) {
    setFrameStyle(style == sbsNone ? QFrame::NoFrame
                                   : style == sbsSingle ? (QFrame::Box | QFrame::Plain)
                                                        : (QFrame::Panel | QFrame::Sunken));
    setLineWidth(1);
    FitToText();
}

// ---- TEdit ----------------------------------------------------------------------

namespace {

// Refuses typing past the edit's maximum length. Texts set by code are never
// validated, and a text that is already too long may still shrink.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(const TEdit *edit, QObject *parent) : QValidator(parent), edit_(edit) {}
    // AcceptedLength() still gives the length before the change here, since textChanged updates it
    // only after validation. With a limit of 5 and a text of 8 set by code, 9 characters are
    // Invalid, but 7 are Acceptable although above the limit. A limit of 0 accepts any length.
    State validate(QString &input, int &) const override {
        const int limit = edit_->MaxLength();
        if (limit > 0 && input.size() > limit && input.size() > edit_->AcceptedLength())
            return Invalid;
        return Acceptable;
    }

private:
    const TEdit *edit_;
};

} // namespace

TEdit::TEdit(TWinControl *parent, const std::string &name) : QLineEdit(ClientOf(parent)), TControl(this, name) {
    // No Qt limit: it would also cut texts set by code.
    setMaxLength(32767);
    // The edit is both the validator's subject and its QObject parent, so the validator is deleted
    // with it and its plain pointer needs no other care.
    setValidator(new MaxLengthValidator(this, this));
    SetBounds(0, 0, 121, 21);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        // Stored before OnChange runs: a handler may call SetText, which comes through here again,
        // and storing afterwards would overwrite the newer length with the older one.
        acceptedLength_ = static_cast<int>(now.size());
        RaiseEvent(OnChange);
    });
}

std::string TEdit::Text() const { return FromQ(text()); }

// An equal text returns early, so it raises no OnChange and leaves the cursor where it is.
void TEdit::SetText(const std::string &text) {
    if (Text() == text)
        return;
    setText(ToQ(text));
    // A value longer than the edit shows its beginning, as the original
    // did, not its end; one that fits keeps the cursor after it, where
    // typing goes on.
    if (!hasFocus() && !text_fit::ElidedWholeText(*this).isEmpty())
        setCursorPosition(0);
}

// Only zero or non-zero matters; the masking character itself is chosen by Qt's style.
void TEdit::SetPasswordChar(char c) { setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal); }

// QLineEdit::insert also works on a read-only edit, so the check has to be made here. The byte is
// taken as a Latin-1 code, and the unsigned cast keeps values above 127 from turning negative.
void TEdit::InsertTypedCharacter(char c) {
    if (!isReadOnly())
        insert(QString(QChar(static_cast<unsigned char>(c))));
}

// ---- TMemo ----------------------------------------------------------------------

class MemoLines : public TStrings {
public:
    // Holds no copy of the lines: each call reads the memo's text anew, so lines the user has
    // typed are seen at once. Changes go into the widget and therefore raise the memo's OnChange.
    explicit MemoLines(TMemo &memo) : memo_(memo) {}
    // Splitting an empty text gives one empty string, so the empty memo is counted as 0
    // separately.
    int Count() const override { return memo_.toPlainText().isEmpty() ? 0 : Lines().size(); }
    std::string Get(int index) const override {
        CheckIndex(index, Count());
        return FromQ(Lines()[index]);
    }
    // Replaces the whole text, which also puts the cursor back to the start and drops the undo
    // history. Insert before an existing line and Delete do the same.
    void Put(int index, const std::string &text) override {
        CheckIndex(index, Count());
        auto lines = Lines();
        lines[index] = ToQ(text);
        memo_.setPlainText(lines.join('\n'));
    }
    void Insert(int index, const std::string &text) override {
        CheckIndex(index, Count() + 1);
        if (index == Count()) {
            // Appending keeps the view scrolled to the newest line.
            memo_.appendPlainText(ToQ(text));
            return;
        }
        auto lines = Lines();
        lines.insert(index, ToQ(text));
        memo_.setPlainText(lines.join('\n'));
    }
    void Delete(int index) override {
        CheckIndex(index, Count());
        auto lines = Lines();
        lines.removeAt(index);
        memo_.setPlainText(lines.join('\n'));
    }
    void Clear() override { memo_.clear(); }

private:
    QStringList Lines() const { return memo_.toPlainText().split('\n'); }
    TMemo &memo_;
};

TMemo::TMemo(TWinControl *parent, const std::string &name)
    : QPlainTextEdit(ClientOf(parent)), TControl(this, name), lines_(std::make_unique<MemoLines>(*this)) {
    SetBounds(0, 0, 185, 89);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { RaiseEvent(OnChange); });
}

TMemo::~TMemo() = default;

std::string TMemo::Text() const { return FromQ(toPlainText()); }
// Unlike TEdit::SetText, this does not compare with the present text first; the text is set again
// even when it is equal.
void TMemo::SetText(const std::string &text) { setPlainText(ToQ(text)); }
void TMemo::SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }

void TMemo::InsertTypedCharacter(char c) {
    if (!isReadOnly())
        insertPlainText(QString(QChar(static_cast<unsigned char>(c))));
}

// ---- TComboBox ------------------------------------------------------------------

class ComboStrings : public TStrings {
public:
    explicit ComboStrings(TComboBox &box) : box_(box) {}
    int Count() const override { return box_.count(); }
    std::string Get(int index) const override {
        CheckIndex(index, Count());
        return FromQ(box_.itemText(index));
    }
    void Put(int index, const std::string &text) override {
        CheckIndex(index, Count());
        Quietly([&] { box_.setItemText(index, ToQ(text)); });
    }
    void Insert(int index, const std::string &text) override {
        CheckIndex(index, Count() + 1);
        // Qt selects the first item put into an empty box that is not editable. The selection is
        // taken back inside the same quiet section, so OnChange sees neither step.
        Quietly([&] {
            box_.insertItem(index, ToQ(text));
            // The first item does not select itself, as in the original.
            if (box_.count() == 1)
                box_.setCurrentIndex(-1);
        });
    }
    void Delete(int index) override {
        CheckIndex(index, Count());
        // Removing an item can move Qt's current index, which would otherwise look like the user's
        // choice.
        Quietly([&] { box_.removeItem(index); });
    }
    void Clear() override {
        Quietly([&] { box_.clear(); });
    }

private:
    // A counter instead of a flag lets quiet sections nest. The count goes down only when the
    // change returns normally, so the callers run CheckIndex, which throws, before they come here.
    template <class F> void Quietly(F change) {
        ++box_.quiet_;
        change();
        --box_.quiet_;
    }
    TComboBox &box_;
};

TComboBox::TComboBox(TWinControl *parent, const std::string &name)
    : QComboBox(ClientOf(parent)), TControl(this, name), items_(std::make_unique<ComboStrings>(*this)) {
    setEditable(false);
    // The box is not editable at this point, so SetStyle sees a real change, creates the line edit
    // and connects it.
    SetStyle(csDropDown);
    SetBounds(0, 0, 145, 21);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (quiet_ == 0)
            RaiseEvent(OnChange);
    });
}

TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle style) {
    // Without this return, setting csDropDown twice would connect the same line edit again and
    // raise OnChange twice for each keystroke.
    if (style == Style() && (style == csDropDownList || lineEdit()))
        return;
    ++quiet_;
    setEditable(style == csDropDown);
    // The line edit belongs to the editable state and is new after each switch to it, so the
    // connection is made here and not in the constructor. textEdited reports typing but not texts
    // set by code, so SetText stays silent.
    if (style == csDropDown)
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { RaiseEvent(OnChange); });
    --quiet_;
}

// An index past the end selects nothing: with three items, 3 becomes -1.
void TComboBox::SetItemIndex(int index) {
    ++quiet_;
    setCurrentIndex(index < count() ? index : -1);
    --quiet_;
}

std::string TComboBox::Text() const { return FromQ(currentText()); }

void TComboBox::SetText(const std::string &text) {
    ++quiet_;
    // MatchFixedString alone ignores case; the second flag makes the match exact. In a
    // csDropDownList box a text that is not found gives -1 and clears the selection.
    const int index = findText(ToQ(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (isEditable())
        setEditText(ToQ(text));
    else
        setCurrentIndex(index);
    --quiet_;
}

// ---- TCheckBox ------------------------------------------------------------------

void TComboBox::paintEvent(QPaintEvent *event) {
    // An editable box shows its text in the line edit, so there is no label to elide.
    if (isEditable() || text_fit::ElidedWholeText(*this).isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    // QComboBox's own painting, with the item elided instead of cut.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Changes the paint option's copy; the item keeps its whole text.
    option.currentText = text_fit::Elided(*this, option.currentText, text_fit::TextRoom(*this));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

namespace {

// A check box's or radio button's painting with the text elided to its room.
template <class Button>
void PaintElidedButton(Button &button, QStyleOptionButton &option, QStyle::ControlElement element) {
    QStylePainter painter(&button);
    option.text = text_fit::Elided(button, option.text, text_fit::TextRoom(button));
    painter.drawControl(element, option);
}

// The radio buttons of a radio group, which elide a text that does not fit.
class GroupRadioButton : public QRadioButton {
public:
    GroupRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        if (text_fit::ElidedWholeText(*this).isEmpty())
            return QRadioButton::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        PaintElidedButton(*this, option, QStyle::CE_RadioButton);
    }
    // This is a plain QRadioButton and not a TControl, so it shows the whole text of an elided
    // caption itself. A tooltip set on the button takes precedence.
    bool event(QEvent *event) override {
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            const QString whole = text_fit::ElidedWholeText(*this);
            if (!whole.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole, this);
                return true;
            }
        }
        return QRadioButton::event(event);
    }
};

} // namespace

void TCheckBox::paintEvent(QPaintEvent *event) {
    if (text_fit::ElidedWholeText(*this).isEmpty()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintElidedButton(*this, option, QStyle::CE_CheckBox);
}

TCheckBox::TCheckBox(TWinControl *parent, const std::string &name) : QCheckBox(ClientOf(parent)), TControl(this, name) {
    SetBounds(0, 0, 97, 17);
    // Uses toggled, not clicked, so that SetChecked also raises OnClick, and only when the state
    // really changes.
    connect(this, &QCheckBox::toggled, this, [this] { RaiseEvent(OnClick); });
}

std::string TCheckBox::Caption() const { return FromQ(text()); }
void TCheckBox::SetCaption(const std::string &caption) {
    setText(ToQ(caption));
    if (text_fit::WindowFitted(*this))
        text_fit::FitControl(*this);
}

// ---- TRadioGroup ----------------------------------------------------------------

class RadioStrings : public TStrings {
public:
    // Unlike the memo and combo adapters, this one owns the texts. Each change is made here first,
    // then the full list goes to Rebuild, so button i always shows text i.
    explicit RadioStrings(TRadioGroup &group) : group_(group) {}
    int Count() const override { return static_cast<int>(texts_.size()); }
    std::string Get(int index) const override {
        CheckIndex(index, Count());
        return texts_[index];
    }
    void Put(int index, const std::string &text) override {
        CheckIndex(index, Count());
        texts_[index] = text;
        group_.Rebuild(texts_);
    }
    void Insert(int index, const std::string &text) override {
        CheckIndex(index, Count() + 1);
        texts_.insert(texts_.begin() + index, text);
        group_.Rebuild(texts_);
    }
    void Delete(int index) override {
        CheckIndex(index, Count());
        texts_.erase(texts_.begin() + index);
        group_.Rebuild(texts_);
    }
    void Clear() override {
        texts_.clear();
        group_.Rebuild(texts_);
    }

private:
    TRadioGroup &group_;
    std::vector<std::string> texts_;
};

TRadioGroup::TRadioGroup(TWinControl *parent, const std::string &name)
    : QGroupBox(ClientOf(parent)), TControl(this, name), items_(std::make_unique<RadioStrings>(*this)) {
    SetBounds(0, 0, 185, 105);
}

TRadioGroup::~TRadioGroup() = default;

std::string TRadioGroup::Caption() const { return FromQ(title()); }
void TRadioGroup::SetCaption(const std::string &caption) { setTitle(ToQ(caption)); }

// Null when out of range. The pointer lasts until the next change of the items, as Rebuild deletes
// the buttons and makes new ones.
QRadioButton *TRadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

// The selection is kept by position, not by text: with item 1 selected in A, B, C, inserting X at
// 0 leaves index 1, which is now A. If the position no longer exists, nothing is selected.
void TRadioGroup::Rebuild(const std::vector<std::string> &texts) {
    const int keep = itemIndex_ < static_cast<int>(texts.size()) ? itemIndex_ : -1;
    for (QRadioButton *button : buttons_)
        delete button;
    buttons_.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto *button = new GroupRadioButton(ToQ(texts[i]), this);
        // The group keeps its buttons exclusive itself. Qt's own exclusivity would refuse to
        // uncheck the checked button, so index -1 could not be shown.
        button->setAutoExclusive(false);
        // A child added to a window already on screen stays hidden until it is shown.
        button->show();
        const int index = static_cast<int>(i);
        // The index can be captured by value because every change of the items makes new buttons
        // with new indexes.
        connect(button, &QRadioButton::toggled, this,
                [this, index](bool checked) { RunGuarded([&] { ButtonToggled(index, checked); }); });
        buttons_.push_back(button);
    }
    itemIndex_ = -1;
    // Keeps ButtonToggled from treating the restored check mark as a click, so a rebuild raises no
    // OnClick.
    settingIndex_ = true;
    if (keep >= 0)
        buttons_[keep]->setChecked(true);
    itemIndex_ = keep;
    settingIndex_ = false;
    ArrangeButtons();
}

// Reached for clicks and for setChecked alike; settingIndex_ filters out the changes the group
// makes itself. Checking a button passes to SetItemIndex, which unchecks the former one and raises
// OnClick.
void TRadioGroup::ButtonToggled(int index, bool checked) {
    if (settingIndex_)
        return;
    if (!checked) {
        // The user cannot uncheck a radio button by clicking it again.
        if (index == itemIndex_) {
            // The click has already cleared the mark, so it is set again silently; itemIndex_ has
            // not changed and OnClick is not raised.
            settingIndex_ = true;
            buttons_[index]->setChecked(true);
            settingIndex_ = false;
        }
        return;
    }
    SetItemIndex(index);
}

void TRadioGroup::SetItemIndex(int index) {
    // Any index outside the buttons means no selection: with three buttons, 3 becomes -1.
    if (index < -1 || index >= static_cast<int>(buttons_.size()))
        index = -1;
    if (index == itemIndex_) {
        return;
    }
    settingIndex_ = true;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(static_cast<int>(i) == index);
    // The flag is cleared and the index stored before OnClick, so the handler reads the new
    // selection and may itself select another item.
    settingIndex_ = false;
    itemIndex_ = index;
    if (OnClick)
        OnClick();
}

void TRadioGroup::SetColumns(int columns) {
    // At least one column is needed, as ArrangeButtons divides by this number.
    columns_ = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::resizeEvent(QResizeEvent *event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    // The original's arrangement: items fill the columns top to bottom,
    // sharing the height below the caption evenly.
    if (buttons_.empty())
        return;
    const int count = static_cast<int>(buttons_.size());
    // Rounds up: 5 items in 2 columns give 3 per column, so item 4 lands in column 1, row 1.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int fontHeight = fontMetrics().height();
    const int buttonWidth = (width() - 10) / columns_;
    // With a height of 105 and a font height of 13, 87 pixels are left. Three rows get 29 each and
    // start at 14; five rows get 17 each, and half of the 2 left over moves the start to 15. A box
    // too low for its rows still gets buttons one pixel high.
    const int available = height() - fontHeight - 5;
    const int buttonHeight = std::max(1, available / perColumn);
    const int topMargin = fontHeight + 1 + (available % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                                 buttonWidth, buttonHeight);
}

// ---- TGroupBox ------------------------------------------------------------------

TGroupBox::TGroupBox(TWinControl *parent, const std::string &name) : QGroupBox(ClientOf(parent)), TWinControl(this, name) {
    SetBounds(0, 0, 185, 105);
}

std::string TGroupBox::Caption() const { return FromQ(title()); }
void TGroupBox::SetCaption(const std::string &caption) {
    setTitle(ToQ(caption));
    // The title takes part in the contents area that AlignArea returns, so aligned children are
    // placed again.
    Realign();
}

QRect TGroupBox::AlignArea() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // A small inset keeps aligned children off the frame line.
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this).adjusted(2, 2, -2, -2);
}

// ---- TButton, TBitBtn -----------------------------------------------------------

void TButton::paintEvent(QPaintEvent *event) {
    if (text_fit::ElidedWholeText(*this).isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintElidedButton(*this, option, QStyle::CE_PushButton);
}

TButton::TButton(TWinControl *parent, const std::string &name) : QPushButton(ClientOf(parent)), TControl(this, name) {
    // Qt makes buttons in a dialog auto-default, so a focused one could take over Enter from the
    // button chosen with SetDefault.
    setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    // A click by the user runs inside RunGuarded; code that calls Click() directly gets any
    // exception from OnClick itself.
    connect(this, &QPushButton::clicked, this, [this] { RunGuarded([this] { Click(); }); });
}

std::string TButton::Caption() const { return FromQ(text()); }
void TButton::SetCaption(const std::string &caption) { setText(ToQ(caption)); }

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);
}

// The modal result is given first, so OnClick can still set a different one on the form. Without a
// result or a parent form, just OnClick runs.
void TButton::Click() {
    if (modalResult_ != mrNone)
        if (TForm *form = ParentForm())
            form->SetModalResult(modalResult_);
    if (OnClick)
        OnClick();
}

TBitBtn::TBitBtn(TWinControl *parent, const std::string &name) : TButton(parent, name) {}

bool TBitBtn::LoadGlyph(const std::string &fileName) {
    QPixmap strip;
    if (!std::filesystem::is_regular_file(fileName) || !strip.load(ToQ(fileName))) {
        // Removes an earlier glyph too, so a failed load never leaves the old picture on the
        // button.
        ClearGlyph();
        return false;
    }
    // The number of glyphs is read at this moment, so SetNumGlyphs has to come before LoadGlyph;
    // it keeps the divisor at 1 or more. A strip of 32 by 16 with two glyphs gives the left 16 by
    // 16, whose transparent colour is read at (0, 15).
    QPixmap glyph = strip.copy(0, 0, strip.width() / numGlyphs_, strip.height());
    const QColor transparent = glyph.toImage().pixelColor(0, glyph.height() - 1);
    glyph.setMask(glyph.createMaskFromColor(transparent, Qt::MaskInColor));
    setIcon(QIcon(glyph));
    // Without this the icon would be limited to the style's default icon size and a larger glyph
    // would be scaled down.
    setIconSize(glyph.size());
    return true;
}

void TBitBtn::ClearGlyph() { setIcon(QIcon()); }
