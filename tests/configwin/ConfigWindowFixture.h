/*
 * Gives the window tests their shared set-up, descriptions of two SNMP tables and ways to look
 * into the agent's log. SetUp starts the agent before any window exists; NewBinding then makes a
 * form on demand and points its request at that agent. After ShowAndWaitForRead a test works the
 * controls and reads the outcome from Status, from the scripted messages or from Sets. Modal
 * windows pass through one hook to onModal_, which a test sets before the action that opens them.
 * TearDown destroys the window while the hook, messages and agent are still there.
 */
#pragma once
// Generated windows against the simulated switch, offscreen: a fresh agent
// per test, the stack and event pump running, message boxes answered from a
// script, and helpers that find controls by their object names.
#include "VnNML/VnSNMPEventPump.h"
#include "configwin/ConfigForm.h"
#include "platform/Automation.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "tests/support/SimAgent.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

namespace configwin_test {

inline const VnOptionPair kRowStatusPairs[] = {{1, "active"},        {2, "notInService"}, {3, "notReady"},
                                               {4, "createAndGo"},   {5, "createAndWait"}, {6, "destroy"},
                                               {0, nullptr}};
inline const VnOptionList kRowStatus(kRowStatusPairs);

// The switch's static VLAN table: the VLAN id is the row index.
inline const VnSNMPVarDesc kVlanStatic[] = {
    {"", "VID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatus},
    {nullptr},
};
// The position in kVlanStatic, counted from 0, not the column number in the OID, which is 5.
// Adding an entry before it means changing this value.
inline constexpr int kVlanRowStatus = 4;
inline const char kVlanEntry[] = "1.3.6.1.2.1.17.7.1.4.3.1";

// Four scalars of the system group, the first read-only.
inline const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.1.4", "Contact", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// Names of the visible controls of a button column, top to bottom.
inline std::vector<std::string> VisibleColumn(const TCtrlBtnPanel &column) {
    std::vector<std::string> shown;
    for (TControl *control : column.Column())
        if (control->Visible())
            shown.push_back(control->Name());
    return shown;
}

// Public: the tables of cases reach the fixture from lambdas.
class ConfigWindowTest : public ::testing::Test {
public:
    // Runs once for each test class derived from this one, so the stack can be opened and the pump
    // started more than once in a process.
    static void SetUpTestSuite() {
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }

    void SetUp() override {
        agent_ = std::make_unique<kxt::test::SimAgent>(AgentArguments());
        ASSERT_TRUE(agent_->running()) << agent_->failure();
        messages_ = std::make_shared<ScriptedMessageService>();
        scopedMessages_ = std::make_unique<ScopedMessageService>(messages_);
        SetApplicationTitle("KXT-5110 test");
        previousHook_ = SetModalShowHook([this](TForm &form) {
            if (onModal_) {
                // A handler may replace or clear onModal_ while it runs; the copy keeps the
                // running function alive.
                const auto handler = onModal_;
                handler(form);
            }
        });
    }

    void TearDown() override {
        // The window goes first, so a message or modal window raised while it closes still meets
        // the script and the hook. The hook captures this fixture and must be taken out before the
        // fixture is destroyed.
        form_.reset();
        SetModalShowHook(previousHook_);
        scopedMessages_.reset();
    }

    virtual std::vector<std::string> AgentArguments() const { return {}; }

    VnSNMPRequest2Edits *NewBinding(const VnSNMPVarDesc *table, uint8_t itemType, int keyCount) {
        if (!form_)
            form_ = std::make_unique<TConfigForm>();
        // The form is passed as owner. Tests only borrow the pointer and must not use it once the
        // form is gone.
        auto *binding = new VnSNMPRequest2Edits(form_.get());
        binding->request.varList = VnSNMPVarList(table, itemType, keyCount);
        PointAt(binding->request);
        return binding;
    }

    void PointAt(VnSNMPRequest &request) const {
        request.device.address = "127.0.0.1";
        request.device.port = static_cast<uint16_t>(agent_->port());
        request.security.version = VN_SNMP_V2C;
        request.security.readCommunity = "public";
        request.security.writeCommunity = "private";
        // Hundredths of a second: 1 s per try, and one retry makes two tries, so an unanswered
        // request fails after about 2 s.
        request.timeout = 100;
        request.retries = 1;
    }

    // Shows the form and waits until its first read has ended.
    void ShowAndWaitForRead() {
        form_->ShowForm();
        ActivateForm(*form_);
        // Both parts are needed: before the read starts no binding is busy either, and only the
        // status text shows that one has ended.
        ASSERT_TRUE(WaitFor([&] { return !Status().empty() && !AnyBindingBusy(); })) << Status();
    }

    static bool WaitFor(const std::function<bool()> &condition, int timeoutMs = 10000) {
        QElapsedTimer clock;
        clock.start();
        // The condition is tested before the clock, so one that already holds succeeds without
        // handling any message.
        while (!condition()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            ProcessPendingMessages();
        }
        return true;
    }

    template <class T> T *Find(const std::string &name, const TForm *window = nullptr) const {
        // Dialogs name their rows like the main window does, so a control in a dialog is found by
        // passing that dialog. Without a window, form_ must exist.
        const TForm &root = window ? *window : *form_;
        auto *control = FindControlAs<T>(root, name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    std::string Status() const {
        auto *bar = FindControlAs<TStatusBar>(*form_, "StatusBar");
        return bar ? bar->SimpleText() : std::string();
    }

    // Request-log lines of sets.
    std::vector<std::string> Sets() const {
        std::vector<std::string> sets;
        // The log covers the agent's whole life, so a test with several writes compares counts or
        // takes the last entry.
        for (const auto &line : agent_->logLines())
            if (line.find("\"operation\":\"set\"") != std::string::npos)
                sets.push_back(line);
        return sets;
    }

    static int BindingCount(const std::string &line) {
        int count = 0;
        for (size_t at = line.find("\"oid\""); at != std::string::npos; at = line.find("\"oid\"", at + 1))
            ++count;
        return count;
    }

    static bool HasBinding(const std::string &line, const std::string &oid, const std::string &value) {
        // The OID is a regular expression, the value raw JSON text. The part before the value
        // can't cross a closing brace, so it belongs to the same binding, and the comma or brace
        // after it keeps 4 from matching 40.
        return std::regex_search(line, std::regex("\"oid\":\"" + oid + "\"[^}]*\"value\":" + value + "[,}]"));
    }

    std::unique_ptr<kxt::test::SimAgent> agent_;
    std::unique_ptr<TConfigForm> form_;
    std::shared_ptr<ScriptedMessageService> messages_;
    std::unique_ptr<ScopedMessageService> scopedMessages_;
    ModalShowHook previousHook_;
    std::function<void(TForm &)> onModal_;
};

} // namespace configwin_test
