/*
 * Builds a read-only counter window from a spec: a list view, a refresh button and a status line,
 * all fed by one request binding. The constructor lays out the controls, ties the binding to them
 * and then runs the first walk, so the window opens with its rows already requested. The spec is
 * read only during construction. Closing stops the binding and waits for it.
 */
#include "features/security2/MacCounterTableForm.h"

#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/security2/Security2Support.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

// Must equal the number of entries in MAC_COUNTER_KEYS, which lead each table.
constexpr int kKeyCount = 2;
constexpr int kStatusBarHeight = 20;

} // namespace

TMacCounterTableForm::TMacCounterTableForm(TForm *owner, const MacCounterTableSpec &spec)
    : TForm(owner, spec.formName) {
    SetCaption(spec.designCaption);
    SetPosition(poScreenCenter);
    SetClientSize(spec.width, spec.height);

    ListView1 = new TListView(this, "ListView1");
    // A 670 by 432 window gives a list 654 wide and 360 high, ending at 368; the button then
    // starts at 376, clear of the status bar.
    ListView1->SetBounds(8, 8, spec.width - 16, spec.height - 52 - kStatusBarHeight);
    Button1 = AddButton(this, "Button1", "Refresh", spec.width - 88, spec.height - 36 - kStatusBarHeight);
    StatusBar1 = AddStatusBar(*this);

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(spec.table, MVT_FMV, kKeyCount);
    binding_->asyncMode = 0;
    binding_->BindListView(ListView1, true);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    // The walk reports its own outcome in the status line; an exception
    // raised around it is shown there as well.
    Button1->OnClick = [this] { RunReportingErrors(*binding_, [this] { RefreshWhenIdle(*binding_, StatusBar1->Panel(0)); }); };
    OnClose = [this](TCloseAction &) { StopAndAwait(*binding_); };
    // Comes last because the walk needs the list and status panel already bound.
    RunReportingErrors(*binding_, [this] { binding_->Refresh(); });
}

TMacCounterTableForm::~TMacCounterTableForm() = default;
