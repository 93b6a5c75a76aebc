/*
 * Reads windows for the script runner: it finds controls by name or caption, tells their kind,
 * caption, value and items, follows menu paths and writes a window as JSON. WindowControls
 * supplies the controls that the caption search, the status bar search and the dump work on. The
 * readers tell controls apart by a chain of casts in which the first match wins, so a class has to
 * be tested before any class it derives from. Nothing here changes a control.
 */
#include "shell/script/ScriptControls.h"

#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Menus.h"
#include "platform/StdControls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

QString J(const std::string &text) { return ToQ(text); }

std::string ColourText(TColor colour) {
    // Room for "#", six hex digits and the terminating zero. Red is the lowest byte, so 0x0000FF
    // becomes "#FF0000"; bits above the lower 24 are ignored.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// Gives the entries of the kinds that hold a plain list of texts. Other controls, list views among
// them, give an empty vector, which looks the same as an empty combo box; ControlRowCount tells
// the two apart.
std::vector<std::string> ItemsOf(const TControl &control) {
    if (auto *box = dynamic_cast<const TComboBox *>(&control))
        return box->Items().ToVector();
    if (auto *group = dynamic_cast<const TRadioGroup *>(&control))
        return group->Items().ToVector();
    if (auto *memo = dynamic_cast<const TMemo *>(&control))
        return const_cast<TMemo *>(memo)->Lines().ToVector();
    return {};
}

QJsonArray RowsOf(const TListView &view) {
    QJsonArray rows;
    for (int i = 0; i < view.ItemCount(); ++i) {
        const TListItem *item = view.Item(i);
        QJsonArray cells;
        // The row's own caption is cell 0, hence the + 1: a row with 3 sub-items in a view with 2
        // columns gives max(2, 4) = 4 cells, so no text is lost when a row is longer than the
        // header.
        const int columns = std::max(view.ColumnCount(), item->SubItemCount() + 1);
        for (int c = 0; c < columns; ++c)
            cells.append(J(item->ColumnText(c)));
        rows.append(cells);
    }
    return rows;
}

} // namespace

std::vector<TControl *> WindowControls(const TForm &window) {
    std::vector<TControl *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // findChildren also descends into dialogs that are children of this window. Their widgets
        // have a different top-level window and are left out here.
        if (widget->window() != &window)
            continue;
        // Plain Qt widgets inside a control have no TControl of their own to report and are
        // skipped.
        if (TControl *control = ControlOf(widget))
            controls.push_back(control);
    }
    return controls;
}

TControl *FindScriptControl(const TForm &window, const std::string &nameOrCaption) {
    // The window itself by its name, for keys meant for the whole window
    // (the main window's Ctrl+K).
    if (window.objectName() == ToQ(nameOrCaption))
        return const_cast<TForm *>(&window);
    // A match by name counts only when it lies in this very window; otherwise the search goes on
    // by caption.
    if (TControl *control = FindControl(&window, nameOrCaption); control && control->Widget()->window() == &window)
        return control;
    // The same caption may stand on several pages. The first hidden match is only held in reserve
    // while the loop looks for a visible one.
    TControl *hidden = nullptr;
    for (TControl *control : WindowControls(window)) {
        if (ControlCaption(*control) != nameOrCaption)
            continue;
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen.
        if (control->Widget()->isVisibleTo(const_cast<TForm *>(&window)))
            return control;
        if (!hidden)
            hidden = control;
    }
    return hidden;
}

std::string ControlKind(const TControl &control) {
    const TControl *c = &control;
    // Most derived kinds first.
    if (dynamic_cast<const TForm *>(c)) return "form";
    if (dynamic_cast<const TStaticText *>(c)) return "static-text";
    if (dynamic_cast<const TLabel *>(c)) return "label";
    if (dynamic_cast<const TEdit *>(c)) return "edit";
    if (dynamic_cast<const TMemo *>(c)) return "memo";
    if (dynamic_cast<const TComboBox *>(c)) return "combo";
    if (dynamic_cast<const TCheckBox *>(c)) return "check";
    if (dynamic_cast<const TRadioGroup *>(c)) return "radio-group";
    if (dynamic_cast<const TGroupBox *>(c)) return "group-box";
    if (dynamic_cast<const TBitBtn *>(c)) return "bitmap-button";
    if (dynamic_cast<const TButton *>(c)) return "button";
    if (dynamic_cast<const TListView *>(c)) return "list-view";
    if (dynamic_cast<const TStatusBar *>(c)) return "status-bar";
    if (dynamic_cast<const TPanel *>(c)) return "panel";
    if (dynamic_cast<const TScrollBox *>(c)) return "scroll-box";
    if (dynamic_cast<const TSplitter *>(c)) return "splitter";
    if (dynamic_cast<const TTabSheet *>(c)) return "tab-sheet";
    if (dynamic_cast<const TPageControl *>(c)) return "page-control";
    if (dynamic_cast<const TShape *>(c)) return "shape";
    if (dynamic_cast<const TImage *>(c)) return "image";
    if (dynamic_cast<const TProgressBar *>(c)) return "progress-bar";
    // The answer for a control of none of the classes above, so the dump has a kind for every
    // control.
    return "control";
}

// The kinds with a caption are listed here; the rest, such as edits and list views, give an empty
// string, so FindScriptControl can reach those by name only.
std::string ControlCaption(const TControl &control) {
    const TControl *c = &control;
    if (auto *form = dynamic_cast<const TForm *>(c)) return form->Caption();
    if (auto *label = dynamic_cast<const TLabel *>(c)) return label->Caption();
    if (auto *check = dynamic_cast<const TCheckBox *>(c)) return check->Caption();
    if (auto *group = dynamic_cast<const TRadioGroup *>(c)) return group->Caption();
    if (auto *box = dynamic_cast<const TGroupBox *>(c)) return box->Caption();
    if (auto *button = dynamic_cast<const TButton *>(c)) return button->Caption();
    if (auto *panel = dynamic_cast<const TPanel *>(c)) return panel->Caption();
    if (auto *sheet = dynamic_cast<const TTabSheet *>(c)) return sheet->Caption();
    return {};
}

// Each kind whose state is more than its caption needs a line of its own here, before the fallback
// at the end. The result is what expect and wait-for compare and what the dump writes as "text".
std::string ControlValue(const TControl &control) {
    const TControl *c = &control;
    if (auto *edit = dynamic_cast<const TEdit *>(c)) return edit->Text();
    if (auto *memo = dynamic_cast<const TMemo *>(c)) return memo->Text();
    if (auto *box = dynamic_cast<const TComboBox *>(c)) return box->Text();
    if (auto *check = dynamic_cast<const TCheckBox *>(c)) return check->Checked() ? "on" : "off";
    // With no button chosen the index is negative, and the value is empty.
    if (auto *group = dynamic_cast<const TRadioGroup *>(c))
        return group->ItemIndex() >= 0 ? group->Items()[group->ItemIndex()] : std::string();
    // No selected row also gives an empty value, which cannot be told from a selected row with an
    // empty caption.
    if (auto *view = dynamic_cast<const TListView *>(c))
        return view->Selected() ? view->Selected()->Caption() : std::string();
    if (auto *pages = dynamic_cast<const TPageControl *>(c))
        return pages->ActivePage() ? pages->ActivePage()->Caption() : std::string();
    if (auto *bar = dynamic_cast<const TStatusBar *>(c)) return StatusText(*bar);
    if (auto *progress = dynamic_cast<const TProgressBar *>(c)) return std::to_string(progress->Position());
    if (auto *shape = dynamic_cast<const TShape *>(c)) return ColourText(shape->BrushColor());
    return ControlCaption(control);
}

// Zero means a control that can hold rows but has none now, while -1 means that rows make no sense
// for it. Callers rely on this difference.
int ControlRowCount(const TControl &control) {
    if (auto *view = dynamic_cast<const TListView *>(&control))
        return view->ItemCount();
    if (dynamic_cast<const TComboBox *>(&control) || dynamic_cast<const TRadioGroup *>(&control) ||
        dynamic_cast<const TMemo *>(&control))
        return static_cast<int>(ItemsOf(control).size());
    return -1;
}

TStatusBar *WindowStatusBar(const TForm &window) {
    // A window of pages has one status bar per page: the shown one counts.
    TStatusBar *hidden = nullptr;
    for (TControl *control : WindowControls(window)) {
        auto *bar = dynamic_cast<TStatusBar *>(control);
        if (!bar)
            continue;
        if (bar->Widget()->isVisibleTo(const_cast<TForm *>(&window)))
            return bar;
        // Used only when no bar is visible, so a script can still read a status line on a hidden
        // page.
        if (!hidden)
            hidden = bar;
    }
    return hidden;
}

std::string StatusText(const TStatusBar &bar) { return bar.ShownText(); }

std::string DumpWindowJson(const TForm &window) {
    QJsonArray controls;
    for (TControl *control : WindowControls(window)) {
        QJsonObject entry;
        entry["name"] = J(control->Name());
        entry["kind"] = J(ControlKind(*control));
        entry["text"] = J(ControlValue(*control));
        // Qt counts a control inside a disabled parent as disabled too, so this is the state the
        // user meets, not just the control's own flag.
        entry["enabled"] = control->Widget()->isEnabled();
        entry["visible"] = control->Widget()->isVisibleTo(const_cast<TForm *>(&window));
        if (auto *check = dynamic_cast<TCheckBox *>(control))
            entry["checked"] = check->Checked();
        // List views have a row count as well, but ItemsOf knows nothing of them; their content is
        // written as "rows" below. An empty combo box gets an empty array, and a control without
        // rows gets no "items" at all.
        if (ControlRowCount(*control) >= 0 && !dynamic_cast<TListView *>(control)) {
            QJsonArray items;
            for (const auto &item : ItemsOf(*control))
                items.append(J(item));
            entry["items"] = items;
        }
        if (auto *view = dynamic_cast<TListView *>(control)) {
            QJsonArray columns;
            for (int i = 0; i < view->ColumnCount(); ++i)
                columns.append(J(view->ColumnCaption(i)));
            entry["columns"] = columns;
            QJsonArray widths; // 0: a column the window hides
            for (int i = 0; i < view->ColumnCount(); ++i)
                widths.append(view->ColumnWidth(i));
            entry["widths"] = widths;
            entry["rows"] = RowsOf(*view);
            entry["selected"] = view->ItemIndex();
        }
        controls.append(entry);
    }
    QJsonObject document;
    document["caption"] = J(window.Caption());
    document["name"] = J(window.Name());
    // A window without a status bar has no "status" key, which differs from an empty status line.
    if (TStatusBar *bar = WindowStatusBar(window))
        document["status"] = J(StatusText(*bar));
    document["controls"] = controls;
    // QJsonObject keeps its keys sorted, so the order of the assignments above does not show in
    // the output. The arrays keep their order.
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

TMenuItem *FindMenuPath(const TForm &window, const std::vector<std::string> &captions, std::string &why) {
    if (!window.Menu()) {
        why = "the window has no main menu";
        return nullptr;
    }
    // The walk starts at the root, which holds the top-level menus; an empty path therefore
    // returns the root itself.
    TMenuItem *item = &window.Menu()->Items();
    std::string path;
    for (const auto &caption : captions) {
        TMenuItem *child = item->Find(caption);
        // The caption is added before the check, so the message ends with the one that was not
        // found: no menu item "Layer 2" "ACL" means that "ACL" is missing below "Layer 2".
        path += (path.empty() ? "\"" : " \"") + caption + "\"";
        if (!child) {
            why = "no menu item " + path;
            return nullptr;
        }
        item = child;
    }
    // Disabled and hidden items are returned too; the callers check the state they care about.
    return item;
}
