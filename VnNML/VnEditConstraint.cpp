/*
 * Puts a rule check in front of an edit's own change and exit handlers. Attach swaps its filters
 * in and keeps the edit's handlers in a record; OnTyping and OnLeaving find that record by edit
 * pointer, ask the rule functions for a decision and carry it out on the control. Detach puts the
 * saved handlers back, from RemoveConstraint or the destructor. A saved handler or a message box
 * may destroy the edit, so a QPointer is checked before the edit is touched again.
 */
#include "VnNML/VnEditConstraint.h"

#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>

VnEditConstraint::VnEditConstraint(TForm *ownerWindow, bool rememberText)
    : ownerWindow(ownerWindow), rememberText(rememberText ? 1 : 0) {}

VnEditConstraint::~VnEditConstraint() {
    // The installed handlers capture `this`, so they must be off the surviving edits before this
    // object goes.
    for (auto &record : records_)
        Detach(*record);
}

_EditConstraint_s *VnEditConstraint::Record(const TEdit *edit) {
    for (auto &record : records_)
        if (record->edit == edit)
            return record.get();
    return nullptr;
}

const _EditConstraint_s *VnEditConstraint::Find(const TEdit *edit) const {
    return const_cast<VnEditConstraint *>(this)->Record(edit);
}

void VnEditConstraint::AddConstraint(const std::string &spec, TEdit *edit) { Attach(spec, edit, {}); }

void VnEditConstraint::AddConstraintWithValidator(const std::string &spec, TEdit *edit, Validator validator) {
    Attach(spec, edit, std::move(validator));
}

void VnEditConstraint::AddConstraints(const std::string &formatText, const std::vector<TEdit *> &edits) {
    AddConstraintsWithValidator(formatText, edits, {});
}

void VnEditConstraint::AddConstraintsWithValidator(const std::string &formatText, const std::vector<TEdit *> &edits,
                                                   Validator validator) {
    const std::vector<std::string> specs = SplitConstraintFormats(formatText);
    // The shorter list sets the bound: with four specs and three edits the fourth spec is not even
    // parsed.
    const size_t count = std::min(specs.size(), edits.size());
    for (size_t k = 0; k < count; ++k)
        Attach(specs[k], edits[k], validator);
}

void VnEditConstraint::Attach(const std::string &specText, TEdit *edit, Validator validator) {
    if (!edit)
        return;
    // Parsed first: a bad spec leaves the edit as it was.
    const _ConstraintSpec_s spec = ParseConstraintSpec(specText);
    _EditConstraint_s *record = Record(edit);
    // Handlers are saved on the first attachment only. On a second call OnChange already holds the
    // filter, and saving that would make the filter call itself.
    if (!record) {
        records_.push_back(std::make_unique<_EditConstraint_s>());
        record = records_.back().get();
        record->edit = edit;
        record->editAlive = edit;
        record->savedChange = std::move(edit->OnChange);
        record->savedExit = std::move(edit->OnExit);
        edit->OnChange = [this, edit] { OnTyping(edit); };
        edit->OnExit = [this, edit] { OnLeaving(edit); };
    }
    record->spec = spec;
    record->validator = std::move(validator);
    if (spec.width > 0)
        edit->SetWidth(spec.width);
    if (spec.maxLength > 0 && spec.type != 'n')
        edit->SetMaxLength(spec.maxLength);
}

void VnEditConstraint::Detach(_EditConstraint_s &record) {
    // `edit` is a plain pointer and dangles once the control is gone; only editAlive tells.
    if (!record.editAlive)
        return;
    record.edit->OnChange = std::move(record.savedChange);
    record.edit->OnExit = std::move(record.savedExit);
}

void VnEditConstraint::RemoveConstraint(TEdit *edit) {
    const auto at = std::find_if(records_.begin(), records_.end(), [edit](const auto &r) { return r->edit == edit; });
    if (at == records_.end())
        return;
    Detach(**at);
    records_.erase(at);
}

void VnEditConstraint::RememberText(TEdit *edit) {
    if (_EditConstraint_s *record = Record(edit))
        record->lastText = edit->Text();
}

void VnEditConstraint::PostNextControl() {
    if (ownerWindow)
        PostMessage(ownerWindow, WM_NEXTDLGCTL);
}

void VnEditConstraint::OnTyping(TEdit *edit) {
    _EditConstraint_s *record = Record(edit);
    if (!record)
        return;
    const VnTypingDecision decision = DecideTyping(record->spec, edit->Text());
    switch (decision.action) {
    case VnTypingDecision::Nothing:
        return;
    case VnTypingDecision::NextField:
    case VnTypingDecision::RejectCharacter: {
        // Setting the corrected text runs this filter again for it, which
        // also gives the edit's own handler the text it will keep.
        QPointer<QObject> alive(edit);
        edit->SetText(decision.correctedText);
        if (!alive)
            return;
        // The cursor is held inside the corrected text: position 5 in a text of two characters
        // becomes 2.
        edit->setCursorPosition(static_cast<int>(std::min(decision.position, decision.correctedText.size())));
        if (decision.action == VnTypingDecision::NextField)
            PostNextControl();
        else
            Beep(VN_REJECT_BEEP_HZ, VN_REJECT_BEEP_MS);
        return;
    }
    case VnTypingDecision::Accept:
        break;
    }
    const bool advance = decision.advance;
    if (record->savedChange) {
        // The handler may remove the constraint (or more); copy what it runs.
        const auto ownHandler = record->savedChange;
        QPointer<QObject> alive(edit);
        ownHandler();
        // A handler that leaves Tag at -1 ends the processing here, so the focus does not move on.
        if (!alive || edit->Tag() == -1)
            return;
    }
    if (advance)
        PostNextControl();
}

void VnEditConstraint::OnLeaving(TEdit *edit) {
    _EditConstraint_s *record = Record(edit);
    if (!record)
        return;
    const std::function<bool()> validator =
        record->validator ? std::function<bool()>([record, edit] { return record->validator(*edit); })
                          : std::function<bool()>();
    const VnExitCheckResult result = CheckConstraintOnExit(record->spec, edit->Text(), validator);
    switch (result.outcome) {
    case VnExitCheckResult::Ignore:
        return;
    case VnExitCheckResult::Fail: {
        // Copied before the message box opens, because the record may be gone by the time it
        // closes.
        const std::string lastText = record->lastText;
        QPointer<QObject> alive(edit);
        if (!result.message.empty())
            MessageBox(result.message, ApplicationTitle(), mbOK);
        if (!alive)
            return;
        edit->SetText(lastText);
        edit->SetFocus();
        return;
    }
    case VnExitCheckResult::Accept:
        break;
    }
    if (record->savedExit) {
        // Run from a copy, since the handler may remove the constraint and with it the record that
        // holds the function. For the same reason the record is looked up again afterwards.
        const auto ownHandler = record->savedExit;
        QPointer<QObject> alive(edit);
        ownHandler();
        if (!alive)
            return;
        record = Record(edit);
        if (!record)
            return;
        // Tag -1 means the edit's own handler refused the text: the last good text returns and the
        // refused one is not remembered.
        if (edit->Tag() == -1) {
            edit->SetText(record->lastText);
            return;
        }
    }
    if (rememberText)
        record->lastText = edit->Text();
}
