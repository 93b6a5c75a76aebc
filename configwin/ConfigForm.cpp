#include "configwin/ConfigForm.h"

#include "platform/Application.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"

#include <QTabBar>

#include <algorithm>
#include <chrono>

namespace {

const char kChangeType[] = "Can not change Type of a Config Form.";
const char kEditorPageRefused[] = "Can not add editor page to a none-page pannel.";
const char kListViewPageRefused[] = "Can not add listview page to a none-page pannel.";
const char kUnknownType[] = "Refresh a Form with unknown Form Type.";

void ApplyStatusTexts(TSNMPListViewPanel &panel, int addIndex, const std::string &addText, int deleteIndex,
                      const std::string &deleteText) {
    if (addIndex >= 0 && !addText.empty())
        panel.SetAddStatus(addIndex, addText);
    if (deleteIndex >= 0 && !deleteText.empty())
        panel.SetDeleteStatus(deleteIndex, deleteText);
}

} // namespace

void FitForm(TForm &form, TControl &panel) {
    panel.SetAlign(alNone);
    if (panel.Parent() != &form)
        panel.SetParent(&form);
    panel.SetLeft(0);
    panel.SetTop(0);
    // The window shows at most the cap; a larger panel scrolls in it.
    form.SetClientLimit(TConfigForm::kMaxClientWidth, TConfigForm::kMaxClientHeight);
    form.SetClientSize(panel.Width(), panel.Height());
    form.Centre(poMainFormCenter);
    panel.SetAlign(alClient);
    form.Realign();
}

TConfigForm::TConfigForm(TForm *owner, const std::string &name) : TForm(owner, name) {
    SetPosition(poMainFormCenter);
    // A second Close, or the window's close button, while the bindings are
    // being released must not start a release of its own.
    OnCloseQuery = [this](bool &canClose) { canClose = !releasing_; };
    OnClose = [this](TCloseAction &action) { FormClose(action); };
    OnShow = [this] {
        if (refreshPending_) {
            refreshPending_ = false;
            PostMessage(this, WM_REFRESH_CURRENT);
        }
    };
    SetMessageHandler(WM_REFRESH_CURRENT, [this] { RefreshMessage(); });
    PostMessage(this, WM_REFRESH_CURRENT);
}

TConfigForm::~TConfigForm() { ReleaseBindings(); }

void TConfigForm::RefreshMessage() {
    // The first read belongs to the running window, not to the one being
    // built: a message that arrives before the show waits for it.
    if (!isVisible()) {
        refreshPending_ = true;
        return;
    }
    try {
        RefreshCurrent();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

std::unique_ptr<VnSNMPRequest2Edits> TConfigForm::Adopt(VnSNMPRequest2Edits *binding, int32_t requiredType,
                                                        const char *refusal) {
    std::unique_ptr<VnSNMPRequest2Edits> owned(binding);
    if (formType != requiredType)
        throw EGUIGenerator(refusal);
    return owned;
}

TSNMPEditorPanel *TConfigForm::SetEditor(VnSNMPRequest2Edits *binding) {
    auto owned = Adopt(binding, cftNone, kChangeType);
    auto *panel = new TSNMPEditorPanel(this, owned.get());
    bindings.push_back(std::move(owned));
    formType = cftEditor;
    FitForm(*this, *panel);
    return panel;
}

TSNMPListViewPanel *TConfigForm::SetListView(VnSNMPRequest2Edits *binding, int addIndex, const std::string &addText,
                                             int deleteIndex, const std::string &deleteText) {
    auto owned = Adopt(binding, cftNone, kChangeType);
    auto *panel = new TSNMPListViewPanel(this, owned.get());
    bindings.push_back(std::move(owned));
    formType = cftTable;
    ApplyStatusTexts(*panel, addIndex, addText, deleteIndex, deleteText);
    FitForm(*this, *panel);
    return panel;
}

TPageControl *TConfigForm::MakePages() {
    if (formType != cftNone)
        throw EGUIGenerator(kChangeType);
    formType = cftPages;
    pageControl = new TPageControl(this, "PC_Pages");
    pageControl->SetMultiLine(true);
    pageControl->OnChange = [this] { RefreshCurrent(); };
    SetClientSize(0, 0);
    pageControl->SetAlign(alClient);
    return pageControl;
}

TTabSheet *TConfigForm::AddPage(const std::string &caption, std::unique_ptr<VnSNMPRequest2Edits> binding) {
    auto *sheet = new TTabSheet(pageControl, "TS_Page" + std::to_string(pageControl->PageCount()));
    sheet->SetCaption(caption);
    sheet->SetTag(sheet->PageIndex());
    bindings.push_back(std::move(binding));
    return sheet;
}

void TConfigForm::FitPage(TTabSheet &sheet, TSNMPPanel &panel) {
    // A sheet is the page control less its tab row and frame.
    const int frame = 4;
    const int tabs = pageControl->tabBar()->sizeHint().height();
    const int width = std::max(DesignedClientSize().width(), panel.Width() + frame);
    const int height = std::max(DesignedClientSize().height(), panel.Height() + tabs + frame);
    SetClientLimit(kMaxClientWidth, kMaxClientHeight);
    SetClientSize(width, height);
    Centre(poMainFormCenter);
    Realign();
    (void)sheet;
    panel.SetAlign(alClient);
}

TSNMPEditorPanel *TConfigForm::AddEditorPage(const std::string &caption, VnSNMPRequest2Edits *binding) {
    auto owned = Adopt(binding, cftPages, kEditorPageRefused);
    VnSNMPRequest2Edits *raw = owned.get();
    TTabSheet *sheet = AddPage(caption, std::move(owned));
    auto *panel = new TSNMPEditorPanel(sheet, raw);
    FitPage(*sheet, *panel);
    return panel;
}

TSNMPListViewPanel *TConfigForm::AddListViewPage(const std::string &caption, VnSNMPRequest2Edits *binding,
                                                 int addIndex, const std::string &addText, int deleteIndex,
                                                 const std::string &deleteText) {
    auto owned = Adopt(binding, cftPages, kListViewPageRefused);
    VnSNMPRequest2Edits *raw = owned.get();
    TTabSheet *sheet = AddPage(caption, std::move(owned));
    auto *panel = new TSNMPListViewPanel(sheet, raw);
    ApplyStatusTexts(*panel, addIndex, addText, deleteIndex, deleteText);
    FitPage(*sheet, *panel);
    return panel;
}

void TConfigForm::RefreshCurrent() {
    if (releasing_)
        return;
    VnSNMPRequest2Edits *next = nullptr;
    switch (formType) {
    case cftNone:
        return;
    case cftEditor:
    case cftTable:
        if (!bindings.empty())
            next = bindings.front().get();
        break;
    case cftPages:
        if (pageControl && pageControl->ActivePage()) {
            const int page = pageControl->ActivePage()->Tag();
            if (page >= 0 && page < static_cast<int>(bindings.size()))
                next = bindings[static_cast<size_t>(page)].get();
        }
        break;
    default:
        throw EGUIGenerator(kUnknownType);
    }
    if (!next)
        return;
    if (currentBinding && currentBinding != next)
        currentBinding->request.active = 0;
    currentBinding = next;
    next->request.active = 1;
    try {
        next->Refresh();
    } catch (const std::exception &e) {
        next->ShowStatus(e.what());
    }
}

void TConfigForm::FormClose(TCloseAction &) {
    // A close refused meanwhile (see the close query) clears the result of
    // the modal show; this close's own result stands.
    const int result = ModalResult();
    ReleaseBindings();
    if (IsModal() && ModalResult() != result)
        SetModalResult(result);
}

void TConfigForm::ReleaseBindings() {
    if (releasing_)
        return;
    releasing_ = true;
    currentBinding = nullptr;
    // One deadline for the whole close: the wait here and the waits of the
    // bindings' and requests' destruction all end by it. A walk that is no
    // longer active ends at its next answer; a switch that has stopped
    // answering is given up at the deadline, and its late answers find no
    // request. Meanwhile the bindings start nothing (Refresh clicks, pages).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs);
    for (auto &binding : bindings)
        binding->BeginClose(deadline);
    for (auto &binding : bindings)
        binding->WaitUntilQuiet();
    bindings.clear();
    releasing_ = false;
}
