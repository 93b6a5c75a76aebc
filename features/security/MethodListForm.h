#pragma once
// "Login Method Control" and "Enable Method Control" of the AAC menu: the
// switch's method lists, each naming up to four authentication methods that
// the switch tries in order. The two windows share one design and differ
// only in data (table, control names, option lists, messages): one class,
// TMethodListForm, told apart by a MethodListSpec.
//
// The list "default" always exists: Delete stays disabled for it, and an
// Edit with Row Status destroy is refused before anything is sent. A slot
// emptied (or set to "other") by Edit is written as "other" (9), so the
// switch forgets the method that stood there.
#include "platform/Form.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class VnOptionList;
class VnSNMPRequest2Edits;
struct VnSNMPVarDesc;

inline constexpr const char *kIneffectiveMethodsQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
inline constexpr const char *kDefaultListKeptMessage = "The method list \"default\" cannot be deleted.";

struct MethodListSpec {
    const char *formName;
    const char *designCaption;
    const char *captionPrefix;  // followed by the switch address
    const VnSNMPVarDesc *table; // name, four type/group pairs, row status
    const char *nameEdit;
    std::array<const char *, 4> typeBoxes;
    std::array<const char *, 4> groupEdits;
    std::array<const char *, 4> typeCaptions;
    std::array<const char *, 4> groupCaptions;
    const char *nameCaption;
    const char *rowStatusCaption;
    const char *nameMissingMessage;
    const char *duplicateNameMessage;
};

extern const MethodListSpec kLoginMethodListSpec;
extern const MethodListSpec kEnableMethodListSpec;

class TMethodListForm : public TForm {
    Q_OBJECT
public:
    TMethodListForm(TForm *owner, const MethodListSpec &spec);
    ~TMethodListForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TEdit *nameEdit;
    std::array<TComboBox *, 4> typeBoxes{};
    std::array<TEdit *, 4> groupEdits{};
    TComboBox *RowComboBox;
    TButton *RefreshButton;
    TButton *EditButton;
    TButton *AddButton;
    TButton *DeleteButton;
    TStatusBar *StatusBar1;

    void RefreshButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    // The combo position of each slot's type, -1 for an empty slot or "other".
    using SlotPositions = std::array<int, 4>;

    void CreateControls();
    void CreateRequest();
    // A slot's server group edit is usable only for the type server-group;
    // `emptyGroup` also clears it (when the operator changes the type).
    void ApplyTypeRule(int slot, bool emptyGroup);
    void ListClick(bool rowChosen);
    void Reset();
    SlotPositions Positions() const;
    // Nullopt when the operator wants to change the list first; otherwise the
    // positions with every slot after a local or none slot dropped (-1) when
    // the operator chose to go on without them.
    std::optional<SlotPositions> CheckIneffectiveMethods();
    // The slots' entries a write leaves out; `clearEmptySlots` writes
    // "other" into emptied slots instead of leaving them out.
    std::vector<int> SlotWithholding(const SlotPositions &positions, bool clearEmptySlots);
    void Write(const std::vector<int> &withheld);
    bool HasList(const std::string &name) const;

    const MethodListSpec &spec_;
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};

class TLoginMethodListForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(TForm *owner = nullptr) : TMethodListForm(owner, kLoginMethodListSpec) {}
};

class TEnableMethodForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TEnableMethodForm(TForm *owner = nullptr) : TMethodListForm(owner, kEnableMethodListSpec) {}
};
