#pragma once
// The "Write Journal" window: every set this session sent, newest first, one
// row per variable binding, so the operator can see what was changed on the
// switch and undo it by hand. Ctrl+J in the main window opens it.

#include "VnNML/WriteJournal.h"
#include "platform/Form.h"

#include <string>
#include <vector>

class TButton;
class TLabel;
class TListView;

inline constexpr const char *kJournalTitle = "Write Journal";

// The list's columns, in order.
inline constexpr const char *kJournalColumns[] = {"Time", "Window", "Object", "OID", "Value", "Outcome"};

// The rows the window shows for these records (newest first): one per
// variable binding, in the order the write sent them; a write without
// bindings still shows its outcome on a row of its own.
std::vector<std::vector<std::string>> JournalRows(const std::vector<VnJournalRecord> &records);

class TJournalForm : public TForm {
    Q_OBJECT
public:
    explicit TJournalForm(TForm *owner = nullptr);

    TListView *JournalList;
    TLabel *Label_Count;
    TButton *Button_Refresh;
    TButton *Button_Close;

    // Reads the journal again: outcomes of writes still in flight when the
    // window opened arrive later.
    void Button_RefreshClick();
};

// Makes Ctrl+J in `mainWindow` open the journal window modally. The key
// is taken when no control of the window uses it, as a form's own keys are.
void InstallWriteJournalShortcut(TForm &mainWindow);
