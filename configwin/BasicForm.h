#pragma once
// The small base of hand-built feature windows that tick ports and check
// their plain edits themselves: a larger window on screens that are not at
// 96 pixels per inch, the bit names of a 64-bit port list, an embedded
// stacking port selector with its "at least one port" check, and the checks
// and clearing operations for edits, combo boxes and check boxes those
// windows share. It holds no SNMP state; the derived windows own their
// bindings.

#include "platform/Form.h"

#include <string>
#include <vector>

class TCheckBox;
class TStackingPortUitForm;
class TWinControl;

inline constexpr const char *kMemoryAllocProblemMessage = "Memory alloc problem!";
inline constexpr const char *kChooseOnePortMessage = "You must choose at least 1 port!";

// Sets the window's size, 1.25 times larger (each side truncated) when the
// screen is not at 96 pixels per inch. The 802.3 windows scale themselves the
// same way without being basic windows.
void SetDesignedSize(TForm &form, int width, int height, int pixelsPerInch);
void SetDesignedSize(TForm &form, int width, int height);

class TBasicForm : public TForm {
    Q_OBJECT
public:
    explicit TBasicForm(TForm *owner = nullptr, const std::string &name = {});

    // "0,1,...,63", given to BindCheckBoxes as the bit names of a port list.
    const std::string portBitNames;
    // The selector of EmbedPortSelector, owned by the window; null before.
    TStackingPortUitForm *portSelector = nullptr;

    // The derived window's designed size, enlarged away from 96 pixels per
    // inch; call it where the form description sets the size.
    void SetDesignedSize(int width, int height);

    // Embeds a stacking selector filling `panel`, one unit page of 64 boxes
    // showing the ten ports. Returns false (after "Memory alloc problem!" and
    // closing the window) when the selector cannot be made.
    bool EmbedPortSelector(TWinControl *panel);
    // True when at least one of the selector's 64 boxes is ticked, hidden
    // ones included; otherwise shows "You must choose at least 1 port!".
    bool HasCheckedPort();
    // With `checkBox` ticked and `control` empty: shows `message`, focuses
    // the control when it is enabled and returns false.
    bool CheckTickedField(TCheckBox *checkBox, TControl *control, const std::string &message);
    // With `control` given and empty: shows `message`, focuses the control
    // when it is enabled and returns false. A missing control passes.
    bool CheckNotEmpty(TControl *control, const std::string &message);
    // Combo boxes lose their choice, edits their text; other controls and
    // null slots are left alone.
    static void ClearControls(const std::vector<TControl *> &controls);
    // Unticks the check boxes; other controls and null slots are left alone.
    static void ClearCheckBoxes(const std::vector<TControl *> &controls);
};

// The text a check or clear operation sees in a control: an edit's or memo's
// text, a combo box's text; "" for other controls.
std::string ControlText(const TControl &control);
