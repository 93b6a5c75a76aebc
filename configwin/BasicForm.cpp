/*
 * Gives windows that tick ports their sizing, their port selector and their input checks.
 * EmbedPortSelector has to succeed before HasCheckedPort can pass, because without a selector the
 * count stays at 0. The field checks read their control through ControlText; on failure they show
 * the message, move the focus and return false so that the caller can stop.
 */
#include "configwin/BasicForm.h"

#include "panel/PortSelector.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <new>

namespace {

constexpr int kDesignPixelsPerInch = 96;

void ShowPlainMessage(const std::string &message) { MessageBox(message); }

// Both conditions must hold; otherwise the focus stays where it is and the message alone reports
// the problem.
void FocusIfEnabled(TControl *control) {
    if (control->Enabled() && control->CanFocus())
        control->SetFocus();
}

} // namespace

void SetDesignedSize(TForm &form, int width, int height, int pixelsPerInch) {
    // The factor is fixed, whatever the other density is: at 120 or 144 a width of 401 becomes 501
    // (501.25 truncated).
    if (pixelsPerInch != kDesignPixelsPerInch) {
        // Truncated like the products of the original window code.
        width = static_cast<int>(width * 1.25);
        height = static_cast<int>(height * 1.25);
    }
    form.SetBounds(form.Left(), form.Top(), width, height);
}

void SetDesignedSize(TForm &form, int width, int height) {
    SetDesignedSize(form, width, height, ScreenPixelsPerInch());
}

std::string ControlText(const TControl &control) {
    if (auto *edit = dynamic_cast<const TEdit *>(&control))
        return edit->Text();
    if (auto *memo = dynamic_cast<const TMemo *>(&control))
        return memo->Text();
    if (auto *combo = dynamic_cast<const TComboBox *>(&control))
        return combo->Text();
    return {};
}

TBasicForm::TBasicForm(TForm *owner, const std::string &name) : TForm(owner, name), portBitNames(PortBitNames()) {}

// The leading :: is needed, as the member's name hides the free functions.
void TBasicForm::SetDesignedSize(int width, int height) { ::SetDesignedSize(*this, width, height); }

bool TBasicForm::EmbedPortSelector(TWinControl *panel) {
    try {
        portSelector = EmbedPortSelectorIn<TStackingPortUitForm>(this, panel, "portSelector");
    } catch (const std::bad_alloc &) {
        // Keeps HasCheckedPort from using a selector that was not made. Only std::bad_alloc is
        // handled here; other exceptions reach the caller.
        portSelector = nullptr;
        ShowPlainMessage(kMemoryAllocProblemMessage);
        Close();
        return false;
    }
    return true;
}

bool TBasicForm::HasCheckedPort() {
    int ticked = 0;
    if (portSelector) {
        // Stops at the shorter of the box vector and the port list, so no index runs past either.
        const std::size_t boxes = std::min<std::size_t>(portSelector->portBoxes.size(), kPortListBits);
        for (std::size_t i = 0; i < boxes; ++i)
            if (TCheckBox *box = portSelector->portBoxes[i]; box && box->Checked())
                ++ticked;
    }
    if (ticked > 0)
        return true;
    ShowPlainMessage(kChooseOnePortMessage);
    return false;
}

bool TBasicForm::CheckTickedField(TCheckBox *checkBox, TControl *control, const std::string &message) {
    // The null tests come first, so a missing box or control passes without being dereferenced.
    if (!checkBox || !checkBox->Checked() || !control || !ControlText(*control).empty())
        return true;
    ShowPlainMessage(message);
    FocusIfEnabled(control);
    return false;
}

bool TBasicForm::CheckNotEmpty(TControl *control, const std::string &message) {
    if (!control || !ControlText(*control).empty())
        return true;
    ShowPlainMessage(message);
    FocusIfEnabled(control);
    return false;
}

void TBasicForm::ClearControls(const std::vector<TControl *> &controls) {
    for (TControl *control : controls) {
        if (auto *combo = dynamic_cast<TComboBox *>(control))
            combo->SetItemIndex(-1);
        else if (auto *edit = dynamic_cast<TEdit *>(control))
            edit->SetText({});
    }
}

void TBasicForm::ClearCheckBoxes(const std::vector<TControl *> &controls) {
    for (TControl *control : controls)
        if (auto *box = dynamic_cast<TCheckBox *>(control))
            box->SetChecked(false);
}
