#pragma once
// The generic configuration window: a modal form that holds one editor panel,
// one table panel, or several of them on named pages, and owns their
// bindings. The menu builds it from a command's data:
//
//   auto *form = new TConfigForm();
//   form->SetCaption(title + ": " + address);
//   auto *binding = new VnSNMPRequest2Edits(form);
//   binding->request.varList = VnSNMPVarList(table, itemType, keyCount);
//   form->SetListView(binding, 3, "createAndGo", 3, "destroy"); // the form owns the binding now
//   binding->request.timeout = 300;
//   form->ShowModal();
//   delete form;

#include "configwin/GUIGenerator.h"
#include "platform/Form.h"

#include <memory>
#include <string>
#include <vector>

class TPageControl;

enum TConfigFormType : int32_t { cftNone = 0, cftEditor = 1, cftTable = 2, cftPages = 3 };

class TConfigForm : public TForm {
    Q_OBJECT
public:
    explicit TConfigForm(TForm *owner = nullptr, const std::string &name = "ConfigForm");
    ~TConfigForm() override;

    // Each call hands the binding to the form, which owns it from then on
    // (also when the call raises).
    TSNMPEditorPanel *SetEditor(VnSNMPRequest2Edits *binding);
    // Texts left empty (or an index of -1) give no Add / Delete.
    TSNMPListViewPanel *SetListView(VnSNMPRequest2Edits *binding, int addIndex = -1, const std::string &addText = {},
                                    int deleteIndex = -1, const std::string &deleteText = {});
    TPageControl *MakePages();
    TSNMPEditorPanel *AddEditorPage(const std::string &caption, VnSNMPRequest2Edits *binding);
    TSNMPListViewPanel *AddListViewPage(const std::string &caption, VnSNMPRequest2Edits *binding, int addIndex = -1,
                                        const std::string &addText = {}, int deleteIndex = -1,
                                        const std::string &deleteText = {});

    // Reads the binding of the visible panel (or page) again.
    void RefreshCurrent();
    // Deactivates every binding, waits until they are idle (all of them
    // together at most 6 s), destroys them. A close asked for while this
    // one waits does nothing.
    void FormClose(TCloseAction &action);

    int32_t formType = cftNone;
    std::vector<std::unique_ptr<VnSNMPRequest2Edits>> bindings;
    TPageControl *pageControl = nullptr;
    VnSNMPRequest2Edits *currentBinding = nullptr;

    // Posted at construction: refresh once the form runs.
    static constexpr unsigned WM_REFRESH_CURRENT = 34002;
    static constexpr int kMaxClientWidth = 800;
    static constexpr int kMaxClientHeight = 550;
    // Longest wait for the answers in flight of all bindings when closing.
    static constexpr int kCloseWaitMs = 6000;

private:
    std::unique_ptr<VnSNMPRequest2Edits> Adopt(VnSNMPRequest2Edits *binding, int32_t requiredType,
                                               const char *refusal);
    TTabSheet *AddPage(const std::string &caption, std::unique_ptr<VnSNMPRequest2Edits> binding);
    void FitPage(TTabSheet &sheet, TSNMPPanel &panel);
    void ReleaseBindings();
    void RefreshMessage();

    bool refreshPending_ = false;
    bool releasing_ = false;
};

// Places the panel into the form, centres the form on the main form and
// makes its client area the panel's size, at most 800 x 550 pixels; the
// panel then fills the client area.
void FitForm(TForm &form, TControl &panel);
