#pragma once
// Input constraints of edit boxes: a spec such as "%i{n1x65535l5}" attached
// to an edit filters what the operator types (refused characters vanish with
// a beep, a full or separator-typed field moves on to the next control) and
// checks the text when the edit loses the focus (a message box, the last good
// text back and the focus returned on failure). The rules themselves live in
// VnConstraintRules; this class carries their decisions out on the controls.

#include "VnNML/core/VnConstraintRules.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEdit;
class TForm;

// One constrained edit.
struct _EditConstraint_s {
    using Validator = std::function<bool(TEdit &edit)>;

    TEdit *edit = nullptr;
    QPointer<QObject> editAlive; // the edit may go before its constraint
    _ConstraintSpec_s spec;      // type, delimiter, range, length, flags, address kind
    std::string lastText;        // the last text that passed the exit check
    Validator validator;
    // The edit's own handlers, run after the constraint's.
    std::function<void()> savedChange;
    std::function<void()> savedExit;
};

class VnEditConstraint {
public:
    using Validator = _EditConstraint_s::Validator;

    // `ownerWindow` receives the move-to-next-control messages; with
    // `rememberText` every text that passes the exit check becomes the one
    // restored after a failure.
    VnEditConstraint(TForm *ownerWindow, bool rememberText);
    // Gives every edit still alive its own handlers back.
    ~VnEditConstraint();
    VnEditConstraint(const VnEditConstraint &) = delete;
    VnEditConstraint &operator=(const VnEditConstraint &) = delete;

    // Parses the constraint spec (raising common message 2 on a bad one) and attaches it;
    // a second call for the same edit replaces the settings and keeps the
    // edit's own handlers and last good text.
    void AddConstraint(const std::string &spec, TEdit *edit);
    void AddConstraintWithValidator(const std::string &spec, TEdit *edit, Validator validator);
    // One spec per edit of a multi-edit format ("%i%i%i%i"): the k-th spec
    // goes to the k-th edit; edits beyond the specs stay unconstrained.
    void AddConstraints(const std::string &formatText, const std::vector<TEdit *> &edits);
    void AddConstraintsWithValidator(const std::string &formatText, const std::vector<TEdit *> &edits,
                                     Validator validator);
    // Gives the edit its own handlers back and forgets it.
    void RemoveConstraint(TEdit *edit);
    // The edit's current text becomes its last good text.
    void RememberText(TEdit *edit);

    // Null when the edit has no constraint.
    const _EditConstraint_s *Find(const TEdit *edit) const;
    int Count() const { return static_cast<int>(records_.size()); }

    TForm *ownerWindow;
    uint8_t rememberText;

private:
    _EditConstraint_s *Record(const TEdit *edit);
    void Attach(const std::string &spec, TEdit *edit, Validator validator);
    void Detach(_EditConstraint_s &record);
    void OnTyping(TEdit *edit);
    void OnLeaving(TEdit *edit);
    void PostNextControl();

    std::vector<std::unique_ptr<_EditConstraint_s>> records_;
};
