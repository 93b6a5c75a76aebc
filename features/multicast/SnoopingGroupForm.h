#pragma once
// The read-only group windows of IGMP and MLD snooping: the groups the
// switch learned, walked into a list; the selected group's keys, timers and
// port maps are shown below it. The two windows are one class told apart by
// a SnoopingGroupSpec.

#include "platform/Form.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class TButton;
class TControl;
class TListView;
class TPageControl;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;
struct VnSNMPVarDesc;

// One detail field under the list: a static text, or a grey read-only edit.
struct SnoopingDetailField {
    const char *name;
    const char *caption;
    int entry;
    const char *editFormat; // null: a static text
};

// One tab of port boxes: its caption, scroll box, the selector's name (box n
// is "<selector>_<n>") and the entry it shows.
struct SnoopingPortTab {
    const char *caption;
    const char *scrollBoxName;
    const char *selectorName;
    int entry;
};

struct SnoopingGroupSpec {
    const char *formName;
    const char *caption;
    int width, height;
    bool scaledAwayFrom96;
    const VnSNMPVarDesc *table;
    int itemType, keyCount;
    int boxCount;
    std::span<const SnoopingDetailField> details;
    std::span<const SnoopingPortTab> tabs;
    const char *countName, *stopName, *closeName;
    bool statusOnBarItself;   // the status bar has no panels: its own text
    const char *busyMessage;  // Refresh during a walk shows it; null: ignored quietly
};

class TSnoopingGroupForm : public TForm {
    Q_OBJECT
public:
    TSnoopingGroupForm(TForm *owner, const SnoopingGroupSpec &spec);
    ~TSnoopingGroupForm() override;

    TListView *ListView1;
    TPageControl *PageControl1;
    TStaticText *countText;
    TButton *btnGet;
    TButton *stopButton;
    TButton *closeButton;
    TStatusBar *StatusBar1;
    std::vector<TControl *> detailControls;
    std::vector<TPortUitForm *> selectors;

    // False while a walk runs.
    bool ready = true;

    void RefreshClick();
    void StopClick();

private:
    void Walk();
    void ListClick();
    void ClearDetails();
    void DisableBoxes();
    void ShowError(const std::string &message);
    void FormClose();

    const SnoopingGroupSpec &spec_;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};

class TIGMP_SnoopingGroupTableForm : public TSnoopingGroupForm {
    Q_OBJECT
public:
    explicit TIGMP_SnoopingGroupTableForm(TForm *owner = nullptr);
};

class TMLD_SnoopingGroupForm : public TSnoopingGroupForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingGroupForm(TForm *owner = nullptr);
};
