#pragma once
// Single-IP management: the member switches of this commander, added from
// the candidates through TMSEditForm and removed again.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TListView;
class TMSEditForm;
class TStatusBar;

class TMSInformationForm : public TForm {
public:
    explicit TMSInformationForm(TForm *owner = nullptr);
    ~TMSInformationForm() override;

    TListView *ListView1;
    TButton *GetButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TStatusBar *StatusBar1;
    TMSEditForm *dialog = nullptr;

    static constexpr const char *kDuplicateMessage =
        "There is already a record with the same Member Switch ID. Please modified it.";
    static constexpr const char *kNoIdMessage = "Member Siwitch ID is needed.";
    static constexpr const char *kNoCandidateMessage = "Member Candidate ID is needed.";
    static constexpr const char *kNotCreateMessage = "Member Row State must be createAndGo.";
    static constexpr const char *kChooseMessage = "Choose the item first.";

private:
    void RefreshClick();
    void AddClick();
    void DeleteClick();
    void DialogSet();
    // Whether a listed member has this ID, compared as numbers.
    bool IsListedMember(int id) const;
    void Report(const std::exception &e);

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
