#pragma once
// The dialog of the member switch window: a member switch ID, the candidate
// it is made from, the member's password and its row status. It owns its own
// binding over the member table's writable objects of one member; the
// window sets the member's ID as the list's instance before each write.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <functional>
#include <memory>

class TButton;
class TComboBox;
class TEdit;

class TMSEditForm : public TForm {
public:
    enum class Mode { Delete = 1, Add = 2 };

    explicit TMSEditForm(TForm *owner);
    ~TMSEditForm() override;

    TEdit *MSIDEdit;
    TEdit *KeyIDEdit;
    TEdit *MS_Password;
    TComboBox *Row_Status;
    TButton *SetButton;
    TButton *CloseButton;

    Mode mode = Mode::Add;
    std::function<void()> OnSet;

    VnSNMPRequest2Edits &Binding() { return *binding_; }

    // Entries of the dialog's list.
    static constexpr int kIdItem = 0;
    static constexpr int kCandidateItem = 1;
    static constexpr int kPasswordItem = 2;
    static constexpr int kStatusItem = 3;
    static constexpr const char *kIdSpec = "%i{n1x32l2a}";

private:
    void Activated();
    void Forget();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
