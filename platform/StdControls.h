#pragma once
// Standard controls: labels, static texts, edits, memos, combo boxes, check
// boxes, radio groups, group boxes, buttons and bitmap buttons.
//
// A control starts without a caption: the object name is for code and
// scripts and is never painted where the window gives no caption.

#include "platform/Control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>

#include <memory>

class QRadioButton;
class QButtonGroup;

// An ordered list of texts shown by a control (combo items, radio items,
// memo lines). Indexes out of range throw std::out_of_range.
class TStrings {
public:
    virtual ~TStrings() = default;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string &text) = 0;
    virtual void Insert(int index, const std::string &text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    int Add(const std::string &text);
    // First index of a text compared without regard to case, as the
    // original lists did; -1 when absent.
    int IndexOf(const std::string &text) const;
    std::vector<std::string> ToVector() const;
    void Assign(const std::vector<std::string> &texts);

protected:
    void CheckIndex(int index, int limit) const;
};

class TLabel : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TLabel(TWinControl *parent, const std::string &name = {});
    std::string Caption() const;
    // Plain text, never rich text; an auto-sized label fits itself to it.
    void SetCaption(const std::string &caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wrap);

protected:
    void FitToText();
    // Paints a text that does not fit elided (the tooltip shows it whole).
    void paintEvent(QPaintEvent *event) override;

private:
    bool autoSize_ = true;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TLabel {
    Q_OBJECT
public:
    explicit TStaticText(TWinControl *parent, const std::string &name = {});
    void SetBorderStyle(TStaticBorderStyle style);
};

class TEdit : public QLineEdit, public TControl {
    Q_OBJECT
public:
    explicit TEdit(TWinControl *parent, const std::string &name = {});
    std::string Text() const;
    // Changes the text (and raises OnChange when it differs); the maximum
    // length does not apply to code.
    void SetText(const std::string &text);
    void Clear() { SetText({}); }
    // Longest text the user can type; 0 = no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = std::max(0, maxLength); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetPasswordChar(char c);
    void SelectAll() { selectAll(); }
    // Length of the text before the edit in progress (for the typing limit).
    int AcceptedLength() const { return acceptedLength_; }

    // The text changed, by typing or by code.
    std::function<void()> OnChange;

protected:
    void InsertTypedCharacter(char c) override;

private:
    int maxLength_ = 0;
    int acceptedLength_ = 0;
};

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TMemo(TWinControl *parent, const std::string &name = {});
    ~TMemo() override;
    std::string Text() const;
    void SetText(const std::string &text);
    TStrings &Lines() { return *lines_; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetWordWrap(bool wrap);

    std::function<void()> OnChange;

protected:
    void InsertTypedCharacter(char c) override;

private:
    std::unique_ptr<TStrings> lines_;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public QComboBox, public TControl {
    Q_OBJECT
public:
    explicit TComboBox(TWinControl *parent, const std::string &name = {});
    ~TComboBox() override;
    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle style);
    TStrings &Items() { return *items_; }
    const TStrings &Items() const { return *items_; }
    int ItemIndex() const { return currentIndex(); }
    // Selects an item (-1: none) without raising OnChange.
    void SetItemIndex(int index);
    // The selected item's text (or the typed text of a csDropDown box).
    std::string Text() const;
    // Selects the item with that text, or types it into a csDropDown box.
    void SetText(const std::string &text);
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }

    // The user picked another item (or typed, in a csDropDown box); never
    // raised by code changing the selection.
    std::function<void()> OnChange;

protected:
    // Paints an item that does not fit elided (the tooltip shows it whole).
    void paintEvent(QPaintEvent *event) override;

private:
    friend class ComboStrings;
    int quiet_ = 0; // > 0 while code changes the box
    std::unique_ptr<TStrings> items_;
};

class TCheckBox : public QCheckBox, public TControl {
    Q_OBJECT
public:
    explicit TCheckBox(TWinControl *parent, const std::string &name = {});
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    bool Checked() const { return isChecked(); }
    // Raises OnClick when the state changes, as a user's click would.
    void SetChecked(bool checked) { setChecked(checked); }
    // OnClick: the checked state changed, by the user or by code.

protected:
    bool ClickFromMouse() const override { return false; }
    void paintEvent(QPaintEvent *event) override;
    // The whole box takes clicks, as the original's did, not only the
    // indicator and text.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

class TRadioGroup : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TRadioGroup(TWinControl *parent, const std::string &name = {});
    ~TRadioGroup() override;
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    TStrings &Items() { return *items_; }
    const TStrings &Items() const { return *items_; }
    int ItemIndex() const { return itemIndex_; }
    // Selects an item (-1: none); raises OnClick when the selection changes,
    // like a user's click.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The radio button of an item (for tests and scripts that click it).
    QRadioButton *Button(int index) const;

protected:
    bool ClickFromMouse() const override { return false; }
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class RadioStrings;
    void Rebuild(const std::vector<std::string> &texts);
    void ArrangeButtons();
    void ButtonToggled(int index, bool checked);

    std::unique_ptr<TStrings> items_;
    std::vector<QRadioButton *> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool settingIndex_ = false;
};

class TGroupBox : public QGroupBox, public TWinControl {
    Q_OBJECT
public:
    explicit TGroupBox(TWinControl *parent, const std::string &name = {});
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    // Aligned children stay inside the frame and below the caption.
    QRect AlignArea() const override;
};

class TButton : public QPushButton, public TControl {
    Q_OBJECT
public:
    explicit TButton(TWinControl *parent, const std::string &name = {});
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    // Result a click gives the button's modal form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Enter presses the default button, Escape the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // What a click does: the modal result to the form, then OnClick.
    void Click();

protected:
    bool ClickFromMouse() const override { return false; }
    void paintEvent(QPaintEvent *event) override;

private:
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(TWinControl *parent, const std::string &name = {});
    // Loads the glyph from a bitmap file; the bottom-left pixel's colour is
    // transparent and a strip of NumGlyphs pictures shows its first one.
    // Without the file the button keeps no glyph and false is returned.
    bool LoadGlyph(const std::string &fileName);
    void ClearGlyph();
    bool HasGlyph() const { return !icon().isNull(); }
    void SetNumGlyphs(int count) { numGlyphs_ = std::max(1, count); }

private:
    int numGlyphs_ = 1;
};
