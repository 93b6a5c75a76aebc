#include "platform/TabOrder.h"

#include "platform/Control.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

namespace {

// Widgets whose tops lie closer than this share a row: designs align a
// label, its edit and its button within a few pixels, not exactly.
constexpr int kRowTolerance = 8;

// Aligned bars come where a reader meets them: a top bar first, a left
// column before the content, the content (placed controls and the client
// fill) in rows, then a right-hand button column, then a bottom bar.
int AlignRank(const QWidget *widget) {
    switch (ControlOf(const_cast<QWidget *>(widget))->Align()) {
    case alTop: return 0;
    case alLeft: return 1;
    case alRight: return 3;
    case alBottom: return 4;
    default: return 2;
    }
}

// The kit's controls placed directly in `client`, in reading order.
std::vector<QWidget *> ChildrenInReadingOrder(const QWidget &client) {
    std::vector<QWidget *> children;
    for (QObject *object : client.children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow() && ControlOf(widget))
            children.push_back(widget);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        const int rankA = AlignRank(a), rankB = AlignRank(b);
        return rankA != rankB ? rankA < rankB : a->y() < b->y();
    });
    std::vector<QWidget *> ordered;
    for (std::size_t first = 0; first < children.size();) {
        const int rowTop = children[first]->y();
        const int rank = AlignRank(children[first]);
        std::size_t end = first + 1;
        while (end < children.size() && AlignRank(children[end]) == rank && children[end]->y() < rowTop + kRowTolerance)
            ++end;
        std::stable_sort(children.begin() + static_cast<std::ptrdiff_t>(first),
                         children.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered.insert(ordered.end(), children.begin() + static_cast<std::ptrdiff_t>(first),
                       children.begin() + static_cast<std::ptrdiff_t>(end));
        first = end;
    }
    return ordered;
}

void Collect(const QWidget &client, std::vector<QWidget *> &out) {
    for (QWidget *widget : ChildrenInReadingOrder(client)) {
        TControl *control = ControlOf(widget);
        if (auto *pages = dynamic_cast<TPageControl *>(control)) {
            out.push_back(pages->tabBar());
            for (int i = 0; i < pages->PageCount(); ++i)
                Collect(*pages->Page(i)->ClientWidget(), out);
            continue;
        }
        if (auto *radios = dynamic_cast<TRadioGroup *>(control)) {
            for (int i = 0; i < radios->Items().Count(); ++i)
                out.push_back(radios->Button(i));
            continue;
        }
        if (auto *container = dynamic_cast<TWinControl *>(control)) {
            if (widget->focusPolicy() & Qt::TabFocus)
                out.push_back(widget);
            Collect(*container->ClientWidget(), out);
            continue;
        }
        out.push_back(widget);
    }
}

} // namespace

std::vector<QWidget *> ReadingOrder(QWidget &window) {
    std::vector<QWidget *> order;
    if (auto *container = dynamic_cast<TWinControl *>(ControlOf(&window)))
        Collect(*container->ClientWidget(), order);
    std::erase_if(order, [](const QWidget *w) { return !w || !(w->focusPolicy() & Qt::TabFocus); });
    return order;
}

void ApplyReadingTabOrder(QWidget &window) {
    const std::vector<QWidget *> order = ReadingOrder(window);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
