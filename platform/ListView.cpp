/*
 * Presents a flat report table on top of Qt's tree widget: column 0 holds a row's caption and the
 * columns after it its sub-items. Qt's selection and model signals, and the mouse events of the
 * viewport, are turned into the kit's events. Selection and click events run hooks before and
 * after the window's own handler. The context menu and the copy key both lead to the shared copy
 * and export functions, so they act on the same rows. Rows are owned by the view and must be
 * TListItem objects, because lookups cast to that type unchecked.
 */
#include "platform/ListView.h"

#include "platform/Application.h"
#include "platform/ListViewExport.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

// Draws the report grid: a line under and right of every cell.
class GridDelegate : public QStyledItemDelegate {
public:
    // The view is also passed as the parent, so the delegate does not outlive the pointer it
    // keeps.
    GridDelegate(const TListView *view, QObject *parent) : QStyledItemDelegate(parent), view_(view) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        // The cell is painted first, since its background would cover the lines. The flag is read
        // at each paint, so switching the grid needs only a repaint.
        QStyledItemDelegate::paint(painter, option, index);
        if (!view_->GridLines())
            return;
        painter->save();
        painter->setPen(QColor(192, 192, 192));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

private:
    const TListView *view_;
};

} // namespace

// ---- TListItem -------------------------------------------------------------

std::string TListItem::Caption() const { return FromQ(text(0)); }
void TListItem::SetCaption(const std::string &caption) { setText(0, ToQ(caption)); }

// Sub-item 0 is column 1. An index outside the counted sub-items gives an empty string.
std::string TListItem::SubItem(int index) const {
    return index >= 0 && index < subItemCount_ ? FromQ(text(index + 1)) : std::string();
}

void TListItem::SetSubItem(int index, const std::string &text) {
    if (index < 0)
        return;
    // Writing past the end grows the count: index 2 on a row without sub-items makes three, of
    // which 0 and 1 read as empty.
    subItemCount_ = std::max(subItemCount_, index + 1);
    setText(index + 1, ToQ(text));
}

std::vector<std::string> TListItem::SubItems() const {
    std::vector<std::string> texts;
    for (int i = 0; i < subItemCount_; ++i)
        texts.push_back(SubItem(i));
    return texts;
}

// The old texts are blanked first, or a shorter list would leave the tail showing: going from four
// texts to two must empty columns 3 and 4. The count restarts at 0 so that the new texts are
// appended from column 1.
void TListItem::SetSubItems(const std::vector<std::string> &texts) {
    for (int i = 0; i < subItemCount_; ++i)
        setText(i + 1, {});
    subItemCount_ = 0;
    for (const auto &text : texts)
        AddSubItem(text);
}

std::string TListItem::ColumnText(int column) const { return column == 0 ? Caption() : SubItem(column - 1); }

// An item that is not in a view has index -1.
int TListItem::Index() const { return treeWidget() ? treeWidget()->indexOfTopLevelItem(const_cast<TListItem *>(this)) : -1; }

TListView *TListItem::ListView() const { return dynamic_cast<TListView *>(treeWidget()); }

// ---- TListView -------------------------------------------------------------

TListView::TListView(TWinControl *parent, const std::string &name) : QTreeWidget(ClientOf(parent)), TControl(this, name) {
    // No branch marks and no indentation make the tree look like a plain table.
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // A new tree widget starts with one column; dropping it lets the first AddColumn return 0.
    setColumnCount(0);
    setItemDelegate(new GridDelegate(this, this));
    // Without tracking, moves would arrive only while a button is held, and OnMouseMove would miss
    // plain hovering.
    viewport()->setMouseTracking(true);
    SetBounds(0, 0, 250, 150);
    // Connected last, so the set-up above raises no events.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TListView::SelectionChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TListView::Changed);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TListView::Changed);
    connect(model(), &QAbstractItemModel::dataChanged, this, &TListView::Changed);
}

// The column must exist before its header text and width can be set. The old count is the new
// column's index.
int TListView::AddColumn(const std::string &caption, int width) {
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, ToQ(caption));
    header()->resizeSection(column, width);
    return column;
}

std::string TListView::ColumnCaption(int column) const { return FromQ(headerItem()->text(column)); }
void TListView::SetColumnCaption(int column, const std::string &caption) { headerItem()->setText(column, ToQ(caption)); }
int TListView::ColumnWidth(int column) const { return header()->sectionSize(column); }
void TListView::SetColumnWidth(int column, int width) { header()->resizeSection(column, width); }

// Width the header needs to show a caption in full. A 60 pixel text with a margin of 4 gives 60 +
// 8 + 4 = 72; an empty caption needs 0.
int TListView::CaptionWidth(int column) const {
    const QString caption = headerItem()->text(column);
    if (caption.isEmpty())
        return 0;
    // The header draws its text inside a margin on either side.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    return header()->fontMetrics().horizontalAdvance(caption) + 2 * margin + 4;
}

// Only widens: with 72 needed, a column of 50 becomes 72 and one of 100 stays. Width 0 is left
// alone, so hidden columns stay hidden.
void TListView::FitColumnsToCaptions() {
    for (int column = 0; column < columnCount(); ++column) {
        const int width = ColumnWidth(column);
        if (width > 0 && width < CaptionWidth(column))
            SetColumnWidth(column, CaptionWidth(column));
    }
}

void TListView::ClearColumns() {
    ClearItems();
    setColumnCount(0);
}

TListItem *TListView::AddItem() { return InsertItem(ItemCount()); }

// An index out of range is clamped, not refused: in a list of three rows, 99 appends and -1
// inserts at the top. The row goes in empty, so texts set on it afterwards raise further change
// events.
TListItem *TListView::InsertItem(int index) {
    auto *item = new TListItem();
    insertTopLevelItem(std::clamp(index, 0, ItemCount()), item);
    return item;
}

TListItem *TListView::Item(int index) const {
    return index >= 0 && index < ItemCount() ? static_cast<TListItem *>(topLevelItem(index)) : nullptr;
}

void TListView::DeleteItem(int index) {
    TListItem *item = Item(index);
    if (!item)
        return;
    // Deselect first so the window hears about the selection going away.
    if (item->isSelected())
        item->setSelected(false);
    // Taking the row out hands its ownership back, so it must be deleted here. Pointers to it are
    // invalid afterwards.
    delete takeTopLevelItem(index);
}

void TListView::ClearItems() {
    // Clearing the selection first raises the deselect event while the row still exists;
    // SelectionChanged looks it up by its number.
    clearSelection();
    clear();
}

// Single selection mode leaves at most one row here.
TListItem *TListView::Selected() const {
    const auto items = selectedItems();
    return items.isEmpty() ? nullptr : static_cast<TListItem *>(items.first());
}

void TListView::SetSelected(TListItem *item) {
    if (!item) {
        clearSelection();
        return;
    }
    // Qt keeps the current row and the selected row apart, so both are set.
    setCurrentItem(item);
    item->setSelected(true);
}

int TListView::ItemIndex() const {
    TListItem *item = Selected();
    return item ? item->Index() : -1;
}

// Item gives null for an index out of range, so -1 clears the selection.
void TListView::SetItemIndex(int index) { SetSelected(Item(index)); }

// Takes viewport coordinates, as OnMouseMove reports them; null over empty space.
TListItem *TListView::ItemAt(int x, int y) const { return static_cast<TListItem *>(itemAt(x, y)); }

void TListView::SetGridLines(bool on) {
    gridLines_ = on;
    viewport()->update();
}

// A hook fills either the select or the click slot and leaves the other empty. Ids are counted up
// and not reused, so removing an old id cannot hit a newer hook.
int TListView::AddSelectHook(std::function<void(TListItem *, bool)> hook, ListHookOrder order) {
    hooks_.push_back(Hook{nextHookId_, order, std::move(hook), {}});
    return nextHookId_++;
}

int TListView::AddClickHook(std::function<void()> hook, ListHookOrder order) {
    hooks_.push_back(Hook{nextHookId_, order, {}, std::move(hook)});
    return nextHookId_++;
}

void TListView::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook &hook) { return hook.id == id; });
}

// Hooks run on copies: a hook may add or remove hooks while it runs.
void TListView::RaiseSelect(TListItem *item, bool selected) {
    // Because of the copy, a hook removed during this round still runs in it, and one added waits
    // for the next event.
    const std::vector<Hook> hooks = hooks_;
    for (const Hook &hook : hooks)
        if (hook.order == ListHookOrder::BeforeHandler)
            RaiseEvent(hook.select, item, selected);
    RaiseEvent(OnSelectItem, item, selected);
    for (const Hook &hook : hooks)
        if (hook.order == ListHookOrder::AfterHandler)
            RaiseEvent(hook.select, item, selected);
}

void TListView::RaiseClick() {
    const std::vector<Hook> hooks = hooks_;
    for (const Hook &hook : hooks)
        if (hook.order == ListHookOrder::BeforeHandler)
            RaiseEvent(hook.click);
    RaiseEvent(OnClick);
    for (const Hook &hook : hooks)
        if (hook.order == ListHookOrder::AfterHandler)
            RaiseEvent(hook.click);
}

// Hooks for selection alone do not count, as their click slot is empty.
bool TListView::HasClickListeners() const {
    return OnClick || std::any_of(hooks_.begin(), hooks_.end(), [](const Hook &hook) { return bool(hook.click); });
}

// Losses are reported before gains: moving from row 2 to row 5 raises row 2 with false, row 5 with
// true, then one change event. Qt lists every cell of a row, so only column 0 is counted. The null
// check covers a handler that removed rows meanwhile.
void TListView::SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected) {
    for (const QModelIndex &index : deselected.indexes())
        if (index.column() == 0)
            if (auto *item = Item(index.row()))
                RaiseSelect(item, false);
    for (const QModelIndex &index : selected.indexes())
        if (index.column() == 0)
            if (auto *item = Item(index.row()))
                RaiseSelect(item, true);
    Changed();
}

// Shared end of the selection, row and text signals, so one operation may raise it several times:
// new texts in three cells of a row raise it three times.
void TListView::Changed() { RaiseEvent(OnChange); }

// Cases that raise a click or double click call the base class themselves and return its answer;
// the rest fall through to the single call at the end. No event may reach the base class twice.
bool TListView::viewportEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A click on empty space leaves no row selected, as in the original.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!itemAt(mouse->position().toPoint()))
            clearSelection();
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release that ends a double click is not another click.
        if (std::exchange(afterDoubleClick_, false))
            break;
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && HasClickListeners()) {
            // The base class goes first, so click handlers find the view's own handling of the
            // release done.
            const bool handled = QTreeWidget::viewportEvent(event);
            RaiseClick();
            return handled;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double click, release. The flag makes the second release
        // silent, so the pair raises one click and one double click. It is set for any button,
        // with or without a handler.
        afterDoubleClick_ = true;
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && OnDblClick) {
            const bool handled = QTreeWidget::viewportEvent(event);
            RaiseEvent(OnDblClick);
            return handled;
        }
        break;
    case QEvent::MouseMove:
        if (OnMouseMove) {
            const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
            RaiseEvent(OnMouseMove, p.x(), p.y());
        }
        break;
    default:
        break;
    }
    return QTreeWidget::viewportEvent(event);
}

// ---- table menu --------------------------------------------------------------

void TListView::ShowTableMenu(const QPoint &viewportPoint) {
    // Built on first use and kept, with the view as its parent; later calls only refresh what is
    // enabled.
    if (!tableMenu_) {
        tableMenu_ = new QMenu(this);
        tableMenu_->setObjectName(objectName() + QStringLiteral("_TableMenu"));
        const auto add = [this](const char *name, const QString &caption, auto run) {
            QAction *action = tableMenu_->addAction(caption);
            action->setObjectName(QLatin1String(name));
            connect(action, &QAction::triggered, this, run);
            return action;
        };
        QAction *copy = add("Action_Copy", QStringLiteral("Copy"), [this] { CopyListRows(*this, ListRows::Selected); });
        // Shown for the operator; Ctrl+C itself is handled by the view.
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        add("Action_CopyAll", QStringLiteral("Copy All"), [this] { CopyListRows(*this, ListRows::All); });
        add("Action_ExportCsv", QStringLiteral("Export CSV\u2026"), [this] { AskAndExportListViewCsv(*this); });
    }
    // Relies on the order of the add calls above: action 0 is Copy, which needs a selected row,
    // and the others need at least one column. An action put before Copy would swap these rules.
    const auto actions = tableMenu_->actions();
    actions[0]->setEnabled(!selectedItems().isEmpty());
    for (int i = 1; i < actions.size(); ++i)
        actions[i]->setEnabled(ColumnCount() > 0);
    // Not exec(): the menu must not hold the window thread, which keeps
    // pumping SNMP answers while it is open.
    tableMenu_->popup(viewport()->mapToGlobal(viewportPoint));
}

void TListView::contextMenuEvent(QContextMenuEvent *event) {
    // A right click on a row has selected it already; on empty space it
    // cleared the selection, so "Copy" is offered only over a row.
    ShowTableMenu(viewport()->mapFromGlobal(event->globalPos()));
    // Accepted so that the event does not go on to the parent's menu handling.
    event->accept();
}

void TListView::keyPressEvent(QKeyEvent *event) {
    // The item view would copy the focused cell alone, even one of a hidden
    // column: Ctrl+C copies the selected rows as the menu does.
    if (event->matches(QKeySequence::Copy)) {
        // Returns without the base class, whose own copy would replace the clipboard content.
        CopyListRows(*this, ListRows::Selected);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const QTreeWidgetItem *current = currentItem();
        // Opened from the keyboard there is no mouse position, so the menu appears at the middle
        // of the current row, or in the viewport's top left corner without one.
        ShowTableMenu(current ? visualItemRect(current).center() : QPoint(0, 0));
        event->accept();
        return;
    }
    // Everything else, such as moving through the rows, stays with the base class.
    QTreeWidget::keyPressEvent(event);
}
