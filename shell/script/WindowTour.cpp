/*
 * Drives the module's own menu and buttons to show one window after another and passes each to the
 * visitor. Run walks the catalogue; for each window command VisitModal installs a hook, triggers
 * the command and lets the hook visit the window, open its dialogs and close it. Dialogs go
 * through VisitModal again, so hooks nest and each level puts back the one it replaced. Whatever
 * fails to show is noted in missed_, which Run returns.
 */
#include "shell/script/WindowTour.h"

#include "shell/help/PictureNames.h"
#include "shell/script/ScriptControls.h"

#include "VnNML/VnActivity.h"
#include "VnNML/VnSNMPEventPump.h"
#include "catalogue/Catalogue.h"
#include "platform/Automation.h"
#include "platform/ListView.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Longest wait for a window's first read; a window whose switch does not
// answer is visited as it stands then.
constexpr int kReadWaitMs = 10000;

// Dialogs that feature windows open from a control of theirs. `row`: a list
// view whose first row must be selected first ("" when none).
struct FeatureDialog {
    // Compared as text with the target of a menu line of kind Window.
    const char *windowClass;
    const char *control;
    const char *row;
    // Becomes the last caption of the dialog's path, and so part of its picture name.
    const char *label;
};

// A class may have several rows, which are opened in this order: TARPConfigForm gives Add, then
// Edit.
const FeatureDialog kFeatureDialogs[] = {
    {"TARPConfigForm", "AddBtn", "", "Add"},
    {"TARPConfigForm", "EditBtn", "ListView1", "Edit"},
    {"TIGMPMulticastVlanForm", "btnAdd", "", "Add"},
    {"Tdot1vProtocolPortForm", "Btn_Add", "", "Add"},
    {"Tdot1vProtocolPortForm", "Btu_Edit", "ListView1", "Edit"},
    {"TBOOTCtrlTableForm", "AddBtn", "", "Add"},
    {"TMSInformationForm", "AddButton", "", "Add"},
    {"TIpv6StaticRouteForm", "btnAddDefault", "", "Add Default"},
    {"TSSHUserCtrlList", "btnEdit", "lvData", "Edit"},
    {"TLLDPPortConfigForm", "TLVsEdit", "ListView1", "TLVs"},
    {"TLLDPDot3PortConfigForm", "TLVsEdit", "ListView1", "TLVs"},
};

// Queued messages run first, so a read that one of them starts is already seen by the first check
// of the loop.
void WaitForReads() {
    QElapsedTimer clock;
    clock.start();
    ProcessPendingMessages();
    while (IsSnmpActivityPending() && clock.elapsed() < kReadWaitMs) {
        // A short event loop of 5 ms lets replies and timers be handled between checks without
        // spinning the processor.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ProcessMessages();
}

// Modal windows the tour did not ask for (a window that opens another as it
// shows) are closed at once.
void CancelStray(TForm &form) { form.SetModalResult(mrCancel); }

bool Usable(const TControl *control) { return control && control->Showing() && control->Enabled(); }

// A missing control, one that is not a list view, or an empty list leaves everything as it is.
void SelectFirstRow(TForm &window, const std::string &listName) {
    auto *view = dynamic_cast<TListView *>(FindScriptControl(window, listName));
    if (view && view->ItemCount() > 0)
        ClickListRow(*view, 0);
}

// Falls back to calling the button's handler when the simulated click fails. For other controls
// nothing more happens, and the caller then records that no dialog showed.
void Press(TControl &control) {
    if (ClickControl(control))
        return;
    if (auto *button = dynamic_cast<TButton *>(&control))
        button->Click();
}

} // namespace

std::string TourPathText(const TourPath &path) {
    std::string text;
    for (const std::string &caption : path)
        text += (text.empty() ? "" : " > ") + caption;
    return text.empty() ? "Main Window" : text;
}

std::string TourPictureName(const TourPath &path) {
    return PictureNameOf(path.empty() ? TourPath{kMainWindowCaption} : path);
}

WindowTour::WindowTour(TForm &mainWindow, Visitor visit) : main_(mainWindow), visit_(std::move(visit)) {}

void WindowTour::VisitShown(const TourPath &path, TForm &window) {
    WaitForReads();
    visit_(path, window);
}

// The hook runs inside open(), while the window is modal, so its captured references are still
// alive; form.Close() at its end is what lets open() return.
bool WindowTour::VisitModal(const TourPath &path, const std::function<void()> &open, const std::string &windowClass) {
    bool shown = false;
    ModalShowHook outer = SetModalShowHook([&](TForm &form) {
        shown = true;
        // Replaced before the visit, so a further window that appears during the visit, or after
        // it from the same command, is cancelled instead of being visited under this path.
        SetModalShowHook(CancelStray);
        VisitShown(path, form);
        OpenDialogs(path, form, windowClass);
        form.Close();
    });
    open();
    SetModalShowHook(std::move(outer));
    return shown;
}

void WindowTour::OpenDialogs(const TourPath &path, TForm &window, const std::string &windowClass) {
    auto openWith = [&](const std::string &control, const std::string &row, const std::string &label) {
        // The row is selected before the button is tested, so a button that the selection enables
        // counts as usable. A button that is absent, hidden or disabled is skipped without an
        // entry in missed_.
        if (!row.empty())
            SelectFirstRow(window, row);
        TControl *opener = FindScriptControl(window, control);
        if (!Usable(opener))
            return;
        TourPath dialogPath = path;
        dialogPath.push_back(label);
        if (!VisitModal(dialogPath, [&] { Press(*opener); }, {}))
            missed_.push_back(TourPathText(dialogPath) + ": no dialog showed");
    };
    // Dialogs and the windows opened by key also arrive here with an empty class. They go one
    // level deeper only if they have a usable Button_Add or Button_Edit of their own.
    if (windowClass.empty()) {
        // A generated table window: its Add and Edit dialogs.
        openWith("Button_Add", "", "Add");
        openWith("Button_Edit", "LV_Table", "Edit");
        return;
    }
    for (const FeatureDialog &dialog : kFeatureDialogs)
        if (windowClass == dialog.windowClass)
            openWith(dialog.control, dialog.row, dialog.label);
}

std::vector<std::string> WindowTour::Run() {
    missed_.clear();
    ActivateForm(main_);
    VisitShown({}, main_);
    TourPath path;
    for (const MenuArea &area : CatalogueAreas()) {
        for (const MenuLine &line : area) {
            // Cuts the path back to the parent of this line: after Layer 2 > ACL, a line of depth
            // 1 keeps Layer 2 and replaces ACL. This has to happen before the kind is checked,
            // since submenu lines supply the captions for the lines below them.
            path.resize(line.depth);
            path.push_back(line.caption);
            if (line.kind != MenuKind::Window && line.kind != MenuKind::Config)
                continue;
            std::string why;
            TMenuItem *item = FindMenuPath(main_, path, why);
            if (!item || !item->Enabled()) {
                missed_.push_back(TourPathText(path) + ": " + (item ? "the command is disabled" : why));
                continue;
            }
            // Only Window lines are looked up in kFeatureDialogs; a Config line passes an empty
            // class and gets the Add and Edit buttons of a table window.
            const std::string windowClass = line.kind == MenuKind::Window ? line.target : "";
            const bool shown = VisitModal(
                path,
                [&] {
                    ActivateForm(main_);
                    item->Click();
                },
                windowClass);
            if (!shown)
                missed_.push_back(TourPathText(path) + ": no window showed");
        }
    }
    // These two are reached by Ctrl+K and Ctrl+J, so the main window gets the key and the name
    // alone serves as the path.
    for (const auto &[name, key] : {std::pair{"Command Finder", Qt::Key_K}, std::pair{"Write Journal", Qt::Key_J}}) {
        const bool shown = VisitModal({name}, [&] { PressKey(main_, key, ssCtrl); }, {});
        if (!shown)
            missed_.push_back(std::string(name) + ": no window showed");
    }
    return missed_;
}
