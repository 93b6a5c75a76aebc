// The frame of every generated panel: the button column, the status bar and
// the panel that arranges them around its content.
#include "configwin/GUIGenerator.h"

#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/system/Paths.h"

#include <algorithm>

namespace {

struct ButtonSpec {
    TBitBtn *TCtrlBtnPanel::*member;
    const char *name;
    const char *caption;
    const char *glyph;
    bool visible;
};

// The buttons in column order, with their glyph files; Add, Delete and Stop
// appear only where a panel asks for them.
const ButtonSpec kButtons[] = {
    {&TCtrlBtnPanel::refresh, "Button_Refresh", "Refresh", "\\Get.bmp", true},
    {&TCtrlBtnPanel::edit, "Button_Edit", "Edit", "\\Set.bmp", true},
    {&TCtrlBtnPanel::setChecked, "Button_SetChecked", "Set Checked", "\\SetCheck.bmp", true},
    {&TCtrlBtnPanel::add, "Button_Add", "Add", "\\Add.bmp", false},
    {&TCtrlBtnPanel::del, "Button_Delete", "Delete", "\\Delete.bmp", false},
    {&TCtrlBtnPanel::checkAll, "Button_CheckAll", "Check All", "\\SelectAll.bmp", true},
    {&TCtrlBtnPanel::clearChecks, "Button_ClearChecks", "Clear Checks", "\\SelectNone.bmp", true},
    {&TCtrlBtnPanel::stop, "Button_Stop", "Stop", "\\Stop.bmp", false},
    {&TCtrlBtnPanel::close, "Button_Close", "Close", "\\Close.bmp", true},
};

constexpr int kButtonHeight = 25;

} // namespace

// ---- TCtrlBtnPanel ----------------------------------------------------------------

TCtrlBtnPanel::TCtrlBtnPanel(TWinControl *parent) : TPanel(parent, "Panel_Buttons") {
    SetCaption({});
    SetBevelOuter(bvNone);
    arranging_ = true;
    rowCount = new TStaticText(this, "ST_RowCount");
    rowCount->SetAutoSize(false);
    rowCount->SetCaption("0");
    rowCount->SetBorderStyle(sbsSunken);
    rowCount->SetAlignment(taCenter);
    rowCount->SetHeight(17);
    samples = new TLabel(this, "Label_Samples");
    samples->SetAutoSize(false);
    samples->SetCaption("Samples");
    samples->SetAlignment(taCenter);
    samples->SetHeight(13);
    for (const ButtonSpec &spec : kButtons) {
        auto *button = new TBitBtn(this, spec.name);
        button->SetCaption(spec.caption);
        button->SetHeight(kButtonHeight);
        button->LoadGlyph(LocalPath(spec.glyph));
        button->SetVisible(spec.visible);
        this->*spec.member = button;
    }
    arranging_ = false;
    SetWidth(kWidth);
    SetAlign(alRight);
    Arrange();
}

std::vector<TControl *> TCtrlBtnPanel::Column() const {
    std::vector<TControl *> column{rowCount, samples};
    for (const ButtonSpec &spec : kButtons)
        column.push_back(this->*spec.member);
    return column;
}

void TCtrlBtnPanel::Arrange() {
    if (arranging_)
        return;
    arranging_ = true;
    int top = kMargin;
    for (TControl *control : Column()) {
        control->SetBounds(kMargin, top, kControlWidth, control->Height());
        if (control->Visible())
            top = control->Top() + control->Height() + kGap;
    }
    if (Align() == alNone)
        SetHeight(ColumnHeight());
    else if (TForm *form = ParentForm(); form && ColumnHeight() > Height() && Height() > 0)
        // A button shown since the window was sized (Stop while reading)
        // would end below it: the window's design takes the column.
        form->SetClientHeight(form->DesignedClientSize().height() + ColumnHeight() - Height());
    arranging_ = false;
}

int TCtrlBtnPanel::ColumnHeight() const { return close->Top() + close->Height() + kMargin; }

void TCtrlBtnPanel::ChildChanged(TControl *child) {
    TPanel::ChildChanged(child);
    Arrange();
}

// ---- TMsgPanel ------------------------------------------------------------------------

TMsgPanel::TMsgPanel(TWinControl *parent) : TPanel(parent, "Panel_Message") {
    SetCaption({});
    SetBevelOuter(bvNone);
    SetHeight(kHeight);
    SetAlign(alBottom);
    statusBar = new TStatusBar(this, "StatusBar");
    statusBar->SetHeight(kHeight);
    statusBar->SetAlign(alBottom);
}

// ---- TSNMPPanel -----------------------------------------------------------------------

TSNMPPanel::TSNMPPanel(TWinControl *parent, VnSNMPRequest2Edits *binding, TMsgPanel *statusOwner)
    : TPanel(parent, "Panel_SNMP"), binding(binding), msgPanel(statusOwner), ownsMsgPanel(statusOwner == nullptr) {
    SetCaption({});
    SetBevelOuter(bvNone);
    if (ownsMsgPanel) {
        msgPanel = new TMsgPanel(this);
        binding->SetStatusTarget(msgPanel->statusBar);
    }
    buttons = new TCtrlBtnPanel(this);
    splitter = new TSplitter(this, "Splitter_Buttons");
    splitter->SetAlign(alRight);
    client = new TPanel(this, "Panel_Client");
    client->SetCaption({});
    client->SetBevelOuter(bvNone);
    client->SetAlign(alClient);
    clientSplitter = new TSplitter(client, "Splitter_Client");
    clientSplitter->SetHeight(5);
    clientSplitter->SetAlign(alBottom);

    buttons->refresh->OnClick = [this] { Button_RefreshClick(); };
    buttons->stop->OnClick = [this] { Button_StopClick(); };
    buttons->close->OnClick = [this] { Button_CloseClick(); };
}

void TSNMPPanel::FitContent(int contentWidth, int contentHeight) {
    const int width = contentWidth + splitter->Width() + buttons->Width();
    const int height = std::max(contentHeight + clientSplitter->Height(), buttons->ColumnHeight()) +
                       (ownsMsgPanel ? TMsgPanel::kHeight : 0);
    if (auto *form = dynamic_cast<TForm *>(Parent()); form && Align() == alClient) {
        // The panel fills a window already sized: content that grew since
        // (buttons shown, rows added) makes the window's design grow, so
        // nothing ends up beyond it.
        const QSize design = form->DesignedClientSize();
        if (width > design.width() || height > design.height())
            form->SetClientSize(std::max(width, design.width()), std::max(height, design.height()));
    } else {
        SetBounds(Left(), Top(), width, height);
    }
    Realign();
    client->Realign();
}

void TSNMPPanel::Button_RefreshClick() {
    if (binding->IsClosing())
        return; // the window is closing: nothing new starts
    binding->request.active = 1;
    if (binding->busy)
        return;
    try {
        binding->Refresh();
    } catch (const std::exception &e) {
        binding->ShowStatus(e.what());
        binding->request.active = 1;
    }
}

void TSNMPPanel::Button_StopClick() {
    if (binding->IsClosing())
        return;
    // An asynchronous walk ends at its next answer with "Stop, SNMP Request
    // is not active.".
    binding->request.active = 0;
    buttons->refresh->SetEnabled(true);
}

void TSNMPPanel::Button_CloseClick() {
    if (binding->IsClosing())
        return; // a close is under way already
    binding->request.active = 0;
    ProcessMessages();
    TForm *form = ParentForm();
    if (!form)
        return;
    try {
        // A close asked for while a read is on the stack is carried out by
        // the binding once the read has returned.
        form->Close();
    } catch (const std::exception &) {
        MessageBox("Please initial close form");
    }
}
