#pragma once
// Small pieces the hand-built feature windows share around their bindings:
// column withholding and blocking mode for one write, given back on every
// path; stopping and awaiting a binding when the window closes; the row
// count of a table window.

#include "VnNML/VnSNMPRequest2Controls.h"
#include "VnNML/core/VnSNMPVarList.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TListView;
class TStaticText;
class TStatusPanel;

// Changes the access of list entries for one write; every entry it changed
// gets its saved access back when the object goes out of scope, whether the
// write succeeded, failed or raised.
class ScopedColumnAccess {
public:
    explicit ScopedColumnAccess(VnSNMPVarList &list) : list_(list) {}
    ~ScopedColumnAccess();
    ScopedColumnAccess(const ScopedColumnAccess &) = delete;
    ScopedColumnAccess &operator=(const ScopedColumnAccess &) = delete;

    void Set(int index, int32_t access);
    // Marks the entries invalid (access 32), so the write leaves them out.
    void Withhold(std::initializer_list<int> indexes);
    void Withhold(const std::vector<int> &indexes);
    // Puts an entry changed earlier back to its saved access (a later rule
    // of a window sending what an earlier one withheld); others are left alone.
    void Restore(int index);
    // Whether the entry is currently withheld.
    bool IsWithheld(int index) const;

private:
    VnSNMPVarList &list_;
    std::vector<std::pair<int, int32_t>> saved_;
};

// Runs the binding blocking (asyncMode 0) while alive; chained writes go out
// one after the other and stop at the first failure.
class ScopedBlockingMode {
public:
    explicit ScopedBlockingMode(VnSNMPRequest2Controls &binding) : binding_(binding), saved_(binding.asyncMode) {
        binding.asyncMode = 0;
    }
    ~ScopedBlockingMode() { binding_.asyncMode = saved_; }
    ScopedBlockingMode(const ScopedBlockingMode &) = delete;
    ScopedBlockingMode &operator=(const ScopedBlockingMode &) = delete;

private:
    VnSNMPRequest2Controls &binding_;
    uint8_t saved_;
};

// Ends a running walk (the request's `active` flag to 0) and waits, at most
// the binding's destruction time, until the binding is idle.
void StopAndAwait(VnSNMPRequest2Controls &binding);

// Reads the binding again unless a cycle of it runs (one cycle at a time);
// a library error goes to `status`. False when nothing was started.
bool RefreshWhenIdle(VnSNMPRequest2Controls &binding, TStatusPanel *status);

// Runs `handler` (true: a row is chosen) after the binding bound to `view`
// has shown the row, so the window has the last word on its controls; call
// it after BindListView.
void AfterBindingShowsRow(TListView *view, std::function<void(bool chosen)> handler);

// Shows the number of rows of `view` in `count`.
void ShowRowCount(TStaticText *count, const TListView *view);

// ---- form layout shared by the table windows ---------------------------------

class TButton;
class TForm;
class TLabel;
class TPageControl;
class TPanel;
class TScrollBox;
class TStatusBar;
class TWinControl;

// The right-hand column of a table window: "Samples" over the row count,
// then the buttons top to bottom (object name, caption).
struct ButtonColumn {
    TPanel *panel = nullptr;
    TLabel *samples = nullptr; // the count's label
    TStaticText *count = nullptr;
    std::vector<TButton *> buttons;
    // Hides the row count with its label (a window that shows no count).
    void HideCount() const;
};
ButtonColumn AddButtonColumn(TForm &form, const std::string &countName,
                             const std::vector<std::pair<std::string, std::string>> &buttons);

// "StatusBar1" at the bottom, one panel as wide as the window: panel 0 takes
// the bindings' status lines.
TStatusBar *AddStatusBar(TForm &form);

// A caption label left of a control placed at (left, top) in `parent`.
TLabel *AddCaption(TWinControl *parent, const std::string &caption, int left, int top);

// A static text that shows a value, empty until the first read.
TStaticText *AddValueText(TWinControl *parent, const std::string &name, int left, int top, int width);

// One tab sheet per caption ("TabSheet<n>"), each filled by a scroll box
// "ScrollBox<n>" (n from 1) for a port selector; the first page is shown.
std::vector<TScrollBox *> AddScrollBoxPages(TPageControl *pages, const std::vector<std::string> &captions);
