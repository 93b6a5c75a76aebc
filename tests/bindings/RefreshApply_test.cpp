// Refresh and Apply of the bindings through the real request engine against
// the simulated switch, with real controls offscreen.
#include "tests/bindings/SimBinding.h"

#include "VnNML/VnActivity.h"
#include "platform/Automation.h"

#include <QElapsedTimer>
#include <QTimer>

namespace bindings_test {
namespace {

// Runs whole read and write cycles of a binding against a simulated agent and checks the controls,
// the status text, the message boxes and the requests the agent received. Refresh reads rows into
// the list and the bound controls; Apply collects the controls, sends a set and reads again if
// asked. With asyncMode 0 the call returns when the cycle is over, with 1 it returns at once and
// WaitUntilIdle has to follow. A busy binding refuses another Refresh.
std::vector<TCheckBox *> PortBoxes(TForm &form) {
    std::vector<TCheckBox *> boxes;
    for (int port = 1; port <= 10; ++port) {
        auto *box = new TCheckBox(&form, "CB_Port" + std::to_string(port));
        // The boxes are 28 wide at steps of 30, so they do not overlap and a simulated click hits
        // one port only.
        box->SetBounds(10 + 30 * (port - 1), 200, 28, 20);
        boxes.push_back(box);
    }
    return boxes;
}

class RefreshApplyTest : public SimBindingTest {};

TEST_F(RefreshApplyTest, PortListCheckBoxesShowAndWriteBackTheSelectedRow) {
    CreateVlan(2, "C040000000000000"); // ports 1, 2 and 10
    auto *view = new TListView(form_.get(), "LV_Vlans");
    const auto boxes = PortBoxes(*form_);
    auto *apply = new TButton(form_.get(), "Button_Apply");
    apply->SetBounds(10, 240, 75, 25);
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_FMV, 1);
    binding.asyncMode = 0;
    binding.BindListView(view);
    // Bit positions count from 0 and ports from 1, so port 10 is position 9.
    binding.BindCheckBoxes(2, "0,1,2,3,4,5,6,7,8,9", boxes);
    binding.SetStatusTarget(status_->Panel(0));
    apply->OnClick = [&] {
        // What a table window does: the name and the row status stay out of
        // this write, so they are marked invalid for it.
        auto &list = binding.request.varList;
        list.Item(1).access |= VN_ACCESS_INVALID;
        list.Item(3).access |= VN_ACCESS_INVALID;
        // The first argument asks for no read after the write. The call blocks, so the marks can
        // come off as soon as it returns and hold for this one write only.
        binding.Apply(false, true);
        list.Item(1).access &= ~VN_ACCESS_INVALID;
        list.Item(3).access &= ~VN_ACCESS_INVALID;
    };
    form_->ShowForm();
    ActivateForm(*form_);

    ASSERT_TRUE(binding.Refresh());
    // The agent has one VLAN from the start, so the created VLAN 2 is the second row, at index 1.
    ASSERT_EQ(view->ItemCount(), 2);
    EXPECT_EQ(view->ColumnCaption(0), "Status"); // hidden columns first
    EXPECT_EQ(view->ColumnWidth(0), 0);
    EXPECT_TRUE(LooksLike(Panel(), "Get: Ok!")) << Panel();
    // An MVT_FMV table waits for a row before its controls take input.
    EXPECT_FALSE(boxes[0]->Enabled());

    ClickListRow(*view, 1);
    EXPECT_TRUE(boxes[0]->Enabled());
    std::vector<int> checked;
    for (int port = 1; port <= 10; ++port)
        if (boxes[static_cast<size_t>(port - 1)]->Checked())
            checked.push_back(port);
    EXPECT_EQ(checked, (std::vector<int>{1, 2, 10}));
    // Showing a row sets the check boxes too, but that must not count as a change by the operator.
    EXPECT_EQ(binding.modified, 0);

    ASSERT_TRUE(ClickControl(*boxes[1]));
    EXPECT_FALSE(boxes[1]->Checked());
    EXPECT_EQ(binding.modified, 1);
    ASSERT_TRUE(ClickControl(*apply));

    // The first set is the one that created the VLAN.
    const auto sets = SetsOf(std::string(kEgressOid) + ".2");
    ASSERT_EQ(sets.size(), 2u) << "no set of VLAN 2's egress ports";
    // Port 2 is bit 1 of the first byte: C0 without it is 80, and port 10 keeps the second byte at
    // 40.
    EXPECT_NE(sets[1].find("8040000000000000"), std::string::npos) << sets[1];
    EXPECT_NE(sets[1].find("\"error-status\":0"), std::string::npos) << sets[1];
    EXPECT_EQ(sets[1].find("1.3.6.1.2.1.17.7.1.4.3.1.1."), std::string::npos) << "the name was withheld";
    EXPECT_TRUE(messages_->Asked().empty());
    EXPECT_TRUE(LooksLike(Panel(), "Set: Ok!")) << Panel();
    const auto readBack = kxt::test::runCommand(
        {"snmpget", "-v2c", "-c", "public", "-Ox", agent_->peer(), std::string(kEgressOid) + ".2"});
    // A separate client reads the value, which proves that the agent stored it and did not just
    // acknowledge it.
    EXPECT_NE(readBack.out.find("80 40 00 00"), std::string::npos) << readBack.out;
}

TEST_F(RefreshApplyTest, AsynchronousWalkOfThreeRows) {
    CreateVlan(2, "8000000000000000");
    CreateVlan(3, "4000000000000000");
    auto *view = new TListView(form_.get(), "LV_Vlans");
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding.BindListView(view);
    binding.SetStatusTarget(status_->Panel(0));
    int getDone = 0;
    // Runs once for the whole walk and not for each row, hence one call against three rows below.
    binding.onGetDone = [&](VnSNMPRequest2Controls &, const VnSNMPError &error) {
        ++getDone;
        EXPECT_EQ(error.code, 0) << error.message;
    };
    // The test depends on asynchronous mode being the default, as it does not set it.
    ASSERT_EQ(binding.asyncMode, 1);
    ASSERT_TRUE(binding.Refresh());
    // No events have been processed since Refresh returned, so the walk is still under way for the
    // checks up to WaitUntilIdle.
    EXPECT_EQ(binding.busy, 1);
    EXPECT_FALSE(binding.Refresh()) << "a busy binding starts no second cycle";
    EXPECT_TRUE(AnyBindingBusy());
    EXPECT_TRUE(IsSnmpActivityPending());
    ASSERT_TRUE(binding.WaitUntilIdle(5000));
    EXPECT_FALSE(AnyBindingBusy());
    // One VLAN the agent has from the start and the two created above.
    EXPECT_EQ(binding.rows, 3);
    EXPECT_EQ(binding.rowCount, 3);
    EXPECT_EQ(binding.afterGets, 1);
    EXPECT_EQ(getDone, 1);
    ASSERT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(view->Item(2)->ColumnText(1), "3"); // VID after the hidden status column
    EXPECT_TRUE(LooksLike(Panel(), "Get: Ok!")) << Panel();
}

TEST_F(RefreshApplyTest, StatusLineNamesTheListCaption) {
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.asyncMode = 0;
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding.request.varList.caption = "Port Settings";
    // With the whole status bar as the target, the line goes to its simple text instead of a
    // panel, and it names the caption of the list.
    binding.SetStatusTarget(status_);
    ASSERT_TRUE(binding.Refresh());
    EXPECT_TRUE(LooksLike(status_->SimpleText(), "Get: Ok! Request:Port Settings\\.")) << status_->SimpleText();
    auto *memo = new TMemo(form_.get(), "MM_Log");
    binding.SetStatusTarget(memo);
    ASSERT_TRUE(binding.Refresh());
    ASSERT_TRUE(binding.Refresh());
    EXPECT_EQ(memo->Lines().Count(), 2) << "a memo gets every line appended";
}

TEST_F(RefreshApplyTest, StopsAWalkWhoseRequestWasDeactivated) {
    CreateVlan(2, "8000000000000000");
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding.SetStatusTarget(status_->Panel(0));
    // Deactivating the request in the first row must end the walk although VLAN 2 is still to
    // come. AfterGet runs all the same, so the cycle is closed once.
    binding.onRow = [&] { binding.request.active = 0; };
    ASSERT_TRUE(binding.Refresh());
    ASSERT_TRUE(binding.WaitUntilIdle(5000));
    EXPECT_EQ(binding.rows, 1);
    EXPECT_EQ(binding.afterGets, 1);
    EXPECT_TRUE(LooksLike(Panel(), "Get: Stop, SNMP Request is not active\\.")) << Panel();
}

// Both entries are declared writable so that the library sends them; the refusal then comes from
// the agent.
const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "sysName", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    // Read-only on the switch: a write of it fails.
    {"1.3.6.1.2.1.1.1", "sysDescr", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

TEST_F(RefreshApplyTest, FailedWriteShowsAMessageBoxEvenWithAStatusTarget) {
    for (const int async : {0, 1}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        // The box is counted in each pass, so the one from the pass before must be gone.
        messages_->ClearAsked();
        CountingBinding binding(form_.get());
        PointAt(binding.request);
        binding.asyncMode = static_cast<uint8_t>(async);
        binding.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
        binding.SetStatusTarget(status_->Panel(0));
        // A marker text: the failure belongs in the message box and must leave the panel as it is.
        status_->Panel(0)->SetText("before");
        auto *name = new TEdit(form_.get());
        auto *descr = new TEdit(form_.get());
        binding.BindEdit(0, "%s{l32}", {name});
        binding.BindEdit(1, "%s", {descr});
        name->SetText("sw1");
        descr->SetText("changed");
        const bool sent = binding.Apply(false, true);
        ASSERT_TRUE(binding.WaitUntilIdle(5000));
        // The blocking call already knows of the failure and returns false. The asynchronous one
        // returns true because the set was started, and the failure arrives during the wait.
        EXPECT_EQ(sent, async == 1);
        ASSERT_EQ(messages_->Asked().size(), 1u);
        EXPECT_EQ(messages_->Asked()[0].caption, "KXT-5110 test");
        EXPECT_EQ(messages_->Asked()[0].buttons, mbOK);
        EXPECT_NE(messages_->Asked()[0].text.find("Not Writable"), std::string::npos) << messages_->Asked()[0].text;
        EXPECT_EQ(Panel(), "before");
    }
}

TEST_F(RefreshApplyTest, FailedReadsReachTheStatusLineOrAMessageBox) {
    // The port is noted first, because the agent that knows it is destroyed next.
    const uint16_t silent = static_cast<uint16_t>(agent_->port());
    agent_.reset(); // nothing answers there any more
    for (const int async : {0, 1}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        CountingBinding binding(form_.get());
        PointAt(binding.request, silent);
        // A short timeout without retries keeps the wait for the silent port brief.
        binding.request.timeout = 10;
        binding.request.retries = 0;
        binding.asyncMode = static_cast<uint8_t>(async);
        binding.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
        binding.SetStatusTarget(status_->Panel(0));
        status_->Panel(0)->SetText("Get: Ok! Receive at 00:00:00.");
        const bool result = binding.Refresh();
        ASSERT_TRUE(binding.WaitUntilIdle(5000));
        // Only the blocking call can give the failure as its result; the asynchronous one learns
        // of it after returning.
        if (!async) {
            EXPECT_FALSE(result);
        }
        // Also the blocking read: an old "Ok!" must not stand for it.
        EXPECT_TRUE(LooksLike(Panel(), "Get: \\(SNMPClass\\) SNMP request timed out!")) << Panel();
        EXPECT_EQ(binding.rows, 0);
    }
    // Without a status target the asynchronous failure comes in a box.
    messages_->ClearAsked();
    CountingBinding binding(form_.get());
    PointAt(binding.request, silent);
    binding.request.timeout = 10;
    binding.request.retries = 0;
    binding.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    // asyncMode is left at its default, so starting the read succeeds and the timeout shows up
    // only while waiting.
    ASSERT_TRUE(binding.Refresh());
    ASSERT_TRUE(binding.WaitUntilIdle(5000));
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, "(SNMPClass) SNMP request timed out!");
}

TEST_F(RefreshApplyTest, ApplyRefreshesATableOnlyWhenAsked) {
    CreateVlan(2, "8000000000000000");
    auto *view = new TListView(form_.get(), "LV_Vlans");
    auto *name = new TEdit(form_.get(), "ED_Name");
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.asyncMode = 0;
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding.BindListView(view);
    binding.BindEdit(1, "%s{l32}", {name});
    ASSERT_TRUE(binding.Refresh());
    // Index 1 is VLAN 2. Selecting the row in code fills the edit just as a click does, so the new
    // name is written to this row.
    view->SetItemIndex(1);
    EXPECT_EQ(name->Text(), "v2");
    name->SetText("renamed");
    // The row status is withheld from both writes that follow.
    binding.request.varList.Item(3).access |= VN_ACCESS_INVALID;
    ASSERT_TRUE(binding.Apply(false, true));
    // Each read starts with one BeforeGet, so the count stays at 1 after a write alone and rises
    // to 2 when Apply is asked to read again.
    EXPECT_EQ(binding.beforeGets, 1);
    ASSERT_TRUE(binding.Apply(true, true));
    EXPECT_EQ(binding.beforeGets, 2);
    EXPECT_EQ(view->Item(1)->ColumnText(2), "renamed");
}

TEST_F(RefreshApplyTest, CloseDuringARowIsCarriedOutAfterTheCycle) {
    CreateVlan(2, "8000000000000000");
    auto *view = new TListView(form_.get(), "LV_Vlans");
    CountingBinding binding(form_.get());
    PointAt(binding.request);
    binding.asyncMode = 0;
    binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding.BindListView(view);
    // secondRefresh starts as true so that the test fails if the timer callback does not run.
    bool refreshReturned = false, closedAfterReturn = false, closed = false, secondRefresh = true;
    form_->OnClose = [&](TCloseAction &) {
        closed = true;
        closedAfterReturn = refreshReturned;
    };
    form_->ShowForm();
    // The operator presses Close and Refresh again while the first row shows.
    QTimer::singleShot(0, form_.get(), [&] {
        form_->Close();
        secondRefresh = binding.Refresh();
    });
    // The blocking call processes events while it waits, which lets the timer callback run in the
    // middle of the cycle.
    ASSERT_TRUE(binding.Refresh());
    refreshReturned = true;
    EXPECT_FALSE(secondRefresh);
    EXPECT_FALSE(closed) << "the close waits for the cycle";
    QElapsedTimer clock;
    clock.start();
    // The postponed close comes through the event loop, so events are pumped until it arrives, for
    // two seconds at most.
    while (!closed && clock.elapsed() < 2000)
        ProcessMessages();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(closedAfterReturn);
    // The close was held back through OnCloseQuery. The form had no handler there, so it must be
    // empty again.
    EXPECT_FALSE(form_->OnCloseQuery) << "the window's own close query is back";
}

TEST_F(RefreshApplyTest, BindingDestroyedDuringItsOwnRowReturnsSafely) {
    CreateVlan(2, "8000000000000000");
    auto *view = new TListView(form_.get(), "LV_Vlans");
    auto binding = std::make_unique<CountingBinding>(form_.get());
    PointAt(binding->request);
    binding->request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    binding->BindListView(view);
    bool destroyed = false;
    binding->onRow = [&] {
        binding.reset(); // what a Close button that frees the binding at once does
        destroyed = true;
    };
    ASSERT_TRUE(binding->Refresh());
    QElapsedTimer clock;
    clock.start();
    while (!destroyed && clock.elapsed() < 3000)
        ProcessMessages();
    EXPECT_TRUE(destroyed);
    // The loop would allow three seconds. A destructor that waited for the very callback it is
    // called from would show up here as lost time.
    EXPECT_LT(clock.elapsed(), 2000) << "the completion on the stack is not waited for";
    for (int i = 0; i < 20; ++i)
        ProcessPendingMessages(); // answers still in flight find nobody
    // The first row was in the view before the callback ran; the row of VLAN 2 must not be added
    // once the binding is gone.
    EXPECT_EQ(view->ItemCount(), 1);
}

} // namespace
} // namespace bindings_test
