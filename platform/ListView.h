#pragma once
// List view in report style: captioned columns, rows of a caption and
// sub-items, one selected row.

#include "platform/Control.h"

#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QMenu;
class TListView;

// Where a hook runs relative to the window's own handler of the same event.
enum class ListHookOrder { BeforeHandler, AfterHandler };

// One row: the caption is column 0, sub-item i is column i + 1.
class TListItem : public QTreeWidgetItem {
public:
    TListItem() = default;
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    int SubItemCount() const { return subItemCount_; }
    // "" for a sub-item the row does not have.
    std::string SubItem(int index) const;
    // Sets sub-item `index`, adding empty ones before it as needed.
    void SetSubItem(int index, const std::string &text);
    void AddSubItem(const std::string &text) { SetSubItem(subItemCount_, text); }
    std::vector<std::string> SubItems() const;
    void SetSubItems(const std::vector<std::string> &texts);
    // Caption (column 0) or sub-item (column >= 1).
    std::string ColumnText(int column) const;
    int Index() const;
    bool Selected() const { return isSelected(); }
    void SetSelected(bool selected) { setSelected(selected); }
    TListView *ListView() const;

    // Free for the window's own use, as the original's Data pointer.
    std::intptr_t Data = 0;

private:
    int subItemCount_ = 0;
};

class TListView : public QTreeWidget, public TControl {
    Q_OBJECT
public:
    explicit TListView(TWinControl *parent, const std::string &name = {});

    int AddColumn(const std::string &caption, int width);
    int ColumnCount() const { return columnCount(); }
    std::string ColumnCaption(int column) const;
    void SetColumnCaption(int column, const std::string &caption);
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    void ClearColumns();
    // Width the column needs to show its whole caption in the header.
    int CaptionWidth(int column) const;
    // Widens every shown column (width above 0) whose caption does not fit;
    // hidden columns stay hidden.
    void FitColumnsToCaptions();

    TListItem *AddItem();
    TListItem *InsertItem(int index);
    int ItemCount() const { return topLevelItemCount(); }
    TListItem *Item(int index) const;
    void DeleteItem(int index);
    void ClearItems();

    TListItem *Selected() const;
    // Selects a row (null: none); raises OnSelectItem like a user's choice.
    void SetSelected(TListItem *item);
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The row under a point of the list's item area; null over empty space.
    TListItem *ItemAt(int x, int y) const;

    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool on);
    void SetShowColumnHeaders(bool show) { setHeaderHidden(!show); }
    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate() { setUpdatesEnabled(true); }

    // A row was deselected (false) or selected (true): the old row's event
    // comes first. Raised for the user's and the code's changes.
    std::function<void(TListItem *item, bool selected)> OnSelectItem;
    // Rows were added, removed or changed, or the selection changed.
    std::function<void()> OnChange;
    // OnClick fires for clicks on rows and on empty space (which clears the
    // selection); OnDblClick and OnMouseMove report the item area.

    // Hooks let another party (a control binding) follow the selection and
    // the clicks without taking the window's handlers, so either side may be
    // set first; each runs before or after OnSelectItem / OnClick as added.
    // Returns an id for RemoveHook.
    int AddSelectHook(std::function<void(TListItem *item, bool selected)> hook, ListHookOrder order);
    int AddClickHook(std::function<void()> hook, ListHookOrder order);
    void RemoveHook(int id);

    // Every list view offers its rows through a menu (right click, the menu
    // key, Shift+F10): "Copy" (the selected rows), "Copy All", "Export
    // CSV..." (ListViewExport.h); Ctrl+C copies the selected rows too. Shown
    // at a point of the viewport; null until first shown.
    void ShowTableMenu(const QPoint &viewportPoint);
    QMenu *TableMenu() const { return tableMenu_; }

protected:
    bool ClickFromMouse() const override { return false; }
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void Changed();
    void RaiseSelect(TListItem *item, bool selected);
    void RaiseClick();
    bool HasClickListeners() const;

    struct Hook {
        int id = 0;
        ListHookOrder order = ListHookOrder::AfterHandler;
        std::function<void(TListItem *, bool)> select;
        std::function<void()> click;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool gridLines_ = false;
    bool afterDoubleClick_ = false;
    QMenu *tableMenu_ = nullptr;
};
