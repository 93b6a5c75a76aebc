/*
 * Supplies the guard, wait and layout helpers that windows combine around a binding. The column
 * guard records an entry's access before its first change and writes it back on destruction.
 * Stopping clears the request's active flag, and refreshing sets it again, so a stopped binding
 * can be read later. The layout helpers create controls at fixed pixel positions and return them
 * for the caller to wire up.
 */
#include "configwin/FeatureWindowSupport.h"

#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

#include <algorithm>

// The list is written to here, so it must outlive the guard.
ScopedColumnAccess::~ScopedColumnAccess() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
        list_.Item(it->first).access = it->second;
}

// Only the access found at the first change is saved. Setting entry 4 twice therefore still
// restores what it had before the guard, not the value in between.
void ScopedColumnAccess::Set(int index, int32_t access) {
    const bool known = std::any_of(saved_.begin(), saved_.end(), [index](const auto &s) { return s.first == index; });
    if (!known)
        saved_.emplace_back(index, list_.Item(index).access);
    list_.Item(index).access = access;
}

void ScopedColumnAccess::Withhold(std::initializer_list<int> indexes) {
    for (int index : indexes)
        Set(index, VN_ACCESS_INVALID);
}

void ScopedColumnAccess::Withhold(const std::vector<int> &indexes) {
    for (int index : indexes)
        Set(index, VN_ACCESS_INVALID);
}

// The saved record stays in place, so the entry can be withheld again afterwards and is still put
// back at the end.
void ScopedColumnAccess::Restore(int index) {
    for (const auto &[entry, access] : saved_)
        if (entry == index)
            list_.Item(index).access = access;
}

// Reads the list itself, so an entry that was already invalid before the guard existed counts as
// withheld too.
bool ScopedColumnAccess::IsWithheld(int index) const { return list_.Item(index).access == VN_ACCESS_INVALID; }

// The flag is cleared before waiting, so that a walk is told to end instead of being waited out.
void StopAndAwait(VnSNMPRequest2Controls &binding) {
    binding.request.active = 0;
    binding.WaitUntilIdle(VnSNMPRequest2Controls::kDestroyWaitMs);
}

// Besides a busy binding, a refresh that returns false or raises also yields false; a null status
// merely drops the error text.
bool RefreshWhenIdle(VnSNMPRequest2Controls &binding, TStatusPanel *status) {
    if (binding.busy)
        return false;
    try {
        binding.request.active = 1;
        return binding.Refresh();
    } catch (const std::exception &e) {
        if (status)
            status->SetText(e.what());
        return false;
    }
}

void ShowRowCount(TStaticText *count, const TListView *view) {
    if (count && view)
        count->SetCaption(std::to_string(view->ItemCount()));
}

// Button tops start at 64 and step by 33: three buttons sit at 64, 97 and 130, each 25 high with a
// gap of 8.
ButtonColumn AddButtonColumn(TForm &form, const std::string &countName,
                             const std::vector<std::pair<std::string, std::string>> &buttons) {
    ButtonColumn column;
    column.panel = new TPanel(&form, "Panel_Buttons");
    column.panel->SetWidth(100);
    column.panel->SetAlign(alRight);
    column.panel->SetBevelOuter(bvNone);
    column.samples = new TLabel(column.panel, "Label_Samples");
    column.samples->SetCaption("Samples");
    column.samples->SetBounds(14, 12, 72, 13);
    column.count = new TStaticText(column.panel, countName);
    column.count->SetCaption("0");
    column.count->SetBounds(14, 30, 72, 17);
    column.count->SetBorderStyle(sbsSunken);
    int top = 64;
    for (const auto &[name, caption] : buttons) {
        auto *button = new TButton(column.panel, name);
        button->SetCaption(caption);
        button->SetBounds(12, top, 75, 25);
        column.buttons.push_back(button);
        top += 33;
    }
    return column;
}

// The buttons keep their fixed positions, so the space above them stays empty.
void ButtonColumn::HideCount() const {
    samples->Hide();
    count->Hide();
}

TStatusBar *AddStatusBar(TForm &form) {
    auto *bar = new TStatusBar(&form, "StatusBar1");
    bar->AddPanel(std::max(form.ClientWidth(), 600));
    return bar;
}

// The width is estimated at 8 pixels per character plus 4, so "Samples" gets 60. The 3 pixels
// added to the top bring the text nearer the middle of the control beside it.
TLabel *AddCaption(TWinControl *parent, const std::string &caption, int left, int top) {
    auto *label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top + 3, 8 * static_cast<int>(caption.size()) + 4, 13);
    return label;
}

TStaticText *AddValueText(TWinControl *parent, const std::string &name, int left, int top, int width) {
    auto *text = new TStaticText(parent, name);
    text->SetBounds(left, top, width, 17);
    text->SetCaption("");
    return text;
}

std::vector<TScrollBox *> AddScrollBoxPages(TPageControl *pages, const std::vector<std::string> &captions) {
    std::vector<TScrollBox *> boxes;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto *sheet = new TTabSheet(pages, "TabSheet" + std::to_string(i + 1));
        sheet->SetCaption(captions[i]);
        auto *box = new TScrollBox(sheet, "ScrollBox" + std::to_string(i + 1));
        box->SetAlign(alClient);
        boxes.push_back(box);
    }
    pages->SetActivePageIndex(0);
    return boxes;
}

// The handler gets true only when the event reports a selection, carries an item and the view
// still has a selected row; a deselection gives false.
void AfterBindingShowsRow(TListView *view, std::function<void(bool chosen)> handler) {
    // A hook added after the binding's own runs after it has shown the row.
    view->AddSelectHook([view, handler = std::move(handler)](TListItem *item,
                                                             bool selected) { handler(selected && item && view->Selected()); },
                        ListHookOrder::AfterHandler);
}
