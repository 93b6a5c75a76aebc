// The script runner: its line grammar in-process, and build/kxt5110-script
// driving the real module program.
#include "shell/script/ScriptRunner.h"
#include "shell/script/ScriptText.h"
#include "tests/support/Command.h"
#include "tests/support/TempDir.h"
#include "tests/support/TreePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(ScriptLineWords, SplitLikeAShell) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"menu \"Basic Configuration\" \"Agent Management\"", {"menu", "Basic Configuration", "Agent Management"}},
        {"  set   ED_Name  a\\ b  ", {"set", "ED_Name", "a b"}},
        {"menu \"Flash Utilization Table\\n\"", {"menu", "Flash Utilization Table\n"}},
        {"expect X 'a\\*b'", {"expect", "X", "a\\*b"}},
        {"expect X \"\"", {"expect", "X", ""}},
        {"expect X \"say \\\"hi\\\"\" # comment", {"expect", "X", "say \"hi\""}},
        {"# only a comment", {}},
        {"set X a#b", {"set", "X", "a#b"}},
        {"", {}},
    };
    for (const auto &[line, words] : cases)
        EXPECT_EQ(SplitScriptLine(line), words) << line;
}

// The last case ends in a lone backslash, which has no character left to keep and counts as
// unfinished too.
TEST(ScriptLineWords, UnterminatedQuotesAreErrors) {
    for (const char *line : {"expect X \"open", "expect X 'open", "expect X \\"})
        EXPECT_THROW(SplitScriptLine(line), ScriptSyntaxError) << line;
}

// Valid UTF-8 is decoded first and other bytes are taken as Latin-1. The lone byte E9 is not valid
// UTF-8, so it stays. The euro sign is U+20AC, above the Latin-1 limit of U+00FF, and is refused
// instead of being replaced.
TEST(ScriptLineWords, UtfEightWordsBecomeTheModulesLatinOneCharacters) {
    EXPECT_EQ(ScriptWordToLatin1("plain"), "plain");
    EXPECT_EQ(ScriptWordToLatin1("caf\xC3\xA9"), "caf\xE9") << "one character, not two bytes";
    EXPECT_EQ(ScriptWordToLatin1("caf\xE9"), "caf\xE9") << "a Latin-1 script stays as written";
    EXPECT_THROW(ScriptWordToLatin1("\xE2\x82\xAC"), ScriptSyntaxError) << "the euro sign is not Latin-1";
}

// The pattern has to cover the text to its end, so one extra 0 is a mismatch. A * also runs across
// line breaks, which matters for messages of several lines.
TEST(ScriptPatterns, GlobOverTheWholeText) {
    EXPECT_TRUE(GlobMatch("127.0.0.5", "127.0.0.5"));
    EXPECT_FALSE(GlobMatch("127.0.0.5", "127.0.0.50"));
    EXPECT_TRUE(GlobMatch("Get: *Receive at ??:??:??.", "Get: Ok! Request:[x]. Receive at 12:01:59."));
    EXPECT_TRUE(GlobMatch("first*last", "first\nlast"));
    EXPECT_TRUE(GlobMatch("Get: \\[*", "Get: [x"));
    // Unescaped brackets are a set of characters: [x] matches a single x, not the bracket in the
    // text. A script that means a real bracket writes \[ as in the check above.
    EXPECT_FALSE(GlobMatch("Get: [x]*", "Get: [x] y"));
}

TEST(ScriptParsing, ReportsTheLineOfAnError) {
    EXPECT_EQ(ParseScript("# head\n\nclick OK\nexpect-rows LV 3\n").size(), 2u);
    const std::pair<const char *, const char *> bad[] = {
        {"click OK\nfrobnicate\n", "line 2: unknown command \"frobnicate\""},
        {"click\n", "line 1: wrong number of words for click"},
        {"\n\nexpect X \"open\n", "line 3: unterminated \" quote"},
    };
    for (const auto &[script, message] : bad) {
        // The exception is caught by hand so its whole text can be compared; EXPECT_THROW would
        // check its type alone. Reaching ADD_FAILURE means the bad script was accepted.
        try {
            ParseScript(script);
            ADD_FAILURE() << script;
        } catch (const ScriptFailure &failure) {
            EXPECT_EQ(std::string(failure.what()), message);
        }
    }
}

// Prepared answers are used first in, first out: No goes to the first box, and Yes meets the
// second, which has no such button. A box without a fitting answer still returns, with its
// default, so the program under the script is never left waiting.
TEST(ScriptMessageBoxes, PreparedAnswersInOrderDefaultsAndMisfits) {
    std::ostringstream out;
    ScriptMessageService service(out);
    service.PrepareAnswer(mrNo);
    service.PrepareAnswer(mrYes);
    EXPECT_EQ(service.Ask({"Reboot", "Are you sure?", mtConfirmation, mbYesNo}), mrNo);
    // Yes fits no button of an OK box: the box takes its default and the
    // misfit is reported.
    EXPECT_EQ(service.Ask({"Title", "Done", mtInformation, mbOK}), mrOk);
    // The misfit is kept for the caller to collect, because Ask itself has to return a button to
    // the code that opened the box.
    EXPECT_NE(service.TakeMismatch().find("answer Yes does not fit the message box \"Done\" (buttons OK)"),
              std::string::npos);
    EXPECT_EQ(service.Ask({"Refresh", "Sure?", mtConfirmation, mbOKCancel}), mrOk);
    // The box with the misfit counts as shown as well, so all three are here.
    EXPECT_EQ(service.TakeShown().size(), 3u);
    EXPECT_EQ(out.str(), "message box [Reboot] Are you sure? -> No\n"
                         "message box [Title] Done -> OK\n"
                         "message box [Refresh] Sure? -> OK\n");
}

// Runs build/kxt5110-script in a working directory of its own, with an empty
// registry store unless the test writes one.
class ScriptProgramTest : public ::testing::Test {
protected:
    // The program started by Run inherits both the working directory and the environment. Bare
    // file names in a script, such as main.json, therefore land in the test's own directory, and
    // the offscreen platform lets Qt open windows without a display.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        ::setenv("KXT_REGISTRY_FILE", dir_.File("registry.ini").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Runs before the members are destroyed, so the process has left the directory by the time
    // dir_ goes away.
    void TearDown() override {
        ::unsetenv("KXT_REGISTRY_FILE");
        std::filesystem::current_path(previous_);
    }
    // The script file comes first on the command line and the module's own arguments follow it
    // unchanged. With none given, the module starts as if called without parameters.
    kxt::test::CommandResult Run(const std::string &script, std::vector<std::string> moduleArguments = {}) {
        const std::string file = dir_.Write("test.script", script);
        std::vector<std::string> argv = {kxt::test::BuildPath("kxt5110-script"), file};
        argv.insert(argv.end(), moduleArguments.begin(), moduleArguments.end());
        return kxt::test::runCommand(argv, 60000);
    }

    TempDir dir_;
    std::filesystem::path previous_;
};

// No answer is prepared, so the box closes with its default, OK. The exit code is the script's
// result: an expected message is a pass.
TEST_F(ScriptProgramTest, NoArgumentsMessageCanBeExpected) {
    const auto result = Run("expect-message \"No parameter input\"\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("message box [KXT-5100-10Module] No parameter input -> OK"), std::string::npos)
        << result.out;
}

// The pattern * fits any caption, so this line can fail only because there is no window to ask.
TEST_F(ScriptProgramTest, NoArgumentsLeavesNoWindowToDrive) {
    const auto result = Run("expect-caption \"*\"\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("line 1: no window is open"), std::string::npos) << result.out;
}

// Without a version switch the session is not SNMP v3, so the V3 controls must be disabled. The
// next test is the counterpart with /v3.
TEST_F(ScriptProgramTest, MainWindowCaptionIsTheAddress) {
    const auto result = Run("expect-caption \"127.0.0.5\"\nexpect-no-message\n"
                            "expect-enabled SNMPV31 no\nexpect-menu-enabled \"SNMP V3\" no\n",
                            {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST_F(ScriptProgramTest, SnmpV3SessionEnablesItsMenu) {
    const auto result = Run("expect-menu-enabled \"SNMP V3\" yes\n", {"/I127.0.0.5", "/v3"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST_F(ScriptProgramTest, FailingExpectationNamesItsLine) {
    const auto result = Run("# the caption is right\nexpect-caption 127.0.0.5\n\nexpect-caption 10.0.0.6\n"
                            "expect-caption never-reached\n",
                            {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("line 4: the window caption is \"127.0.0.5\", expected \"10.0.0.6\""),
              std::string::npos)
        << result.out;
    // The run stops at the first failure, so the line after it must leave no trace.
    EXPECT_EQ(result.out.find("line 5"), std::string::npos) << result.out;
}

// The value abc after /v cannot become a number. The module reports that in a message box under
// its own title, and the script passes because it expects exactly that text, full stop included.
TEST_F(ScriptProgramTest, ConversionErrorEndsTheModuleWithItsMessage) {
    const auto result = Run("expect-message \"'abc' is not a valid integer value.\"\n", {"/I127.0.0.5", "/vabc"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("message box [KXT-5100-10Module] 'abc' is not a valid integer value."),
              std::string::npos);
}

// The menu command does not return until the About window closes, so the lines after it have to
// run while it is still open. Clicking OK ends the window, and the last line then sees the main
// window again.
TEST_F(ScriptProgramTest, LinesAfterAModalCommandActInsideTheWindow) {
    const auto result = Run("menu Help About\n"
                            "expect-caption \"About KXT-5100-10 Module\"\n"
                            "expect Label_Version \"Release Version 1.20\"\n"
                            "key Button_OK shift+alt+F3\n"
                            "expect Label_Version \"Release Version 1.20R09(Build 2010/1/19)\"\n"
                            "click OK\n"
                            "expect-caption 127.0.0.5\n",
                            {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Both lines succeed, yet the run fails: a script has to close what it opened. The message carries
// the number of the last line that ran.
TEST_F(ScriptProgramTest, ModalWindowLeftOpenFailsTheRun) {
    const auto result = Run("menu Help About\nexpect-caption \"About*\"\n", {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("line 2: modal window \"About KXT-5100-10 Module\" is still open at the end"),
              std::string::npos)
        << result.out;
}

TEST_F(ScriptProgramTest, FailureInsideAModalWindowEndsTheRun) {
    const auto result = Run("menu Help About\nclick Button_Missing\nexpect-caption never-reached\n",
                            {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("line 2: no control \"Button_Missing\" in window \"About KXT-5100-10 Module\""),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("line 3"), std::string::npos) << result.out;
}

TEST_F(ScriptProgramTest, MenuPathErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"menu Help Nothing\n", "line 1: no menu item \"Help\" \"Nothing\""},
        {"menu Help\n", "line 1: menu item \"Help\" is a submenu, not a command"},
        {"menu \"SNMP V3\"\n", "line 1: menu item \"SNMP V3\" is disabled"},
    };
    // Each case starts the program anew. The three paths fail for different reasons: no such item,
    // a submenu with no command of its own, and an item disabled because the session is not v3.
    for (const auto &[script, message] : cases) {
        const auto result = Run(script, {"/I127.0.0.5"});
        EXPECT_EQ(result.exitCode, 1) << script;
        EXPECT_NE(result.out.find(message), std::string::npos) << result.out;
    }
}

// The line itself succeeds; the check comes at the end of the run. It catches scripts that expect
// a question which the module did not ask.
TEST_F(ScriptProgramTest, UnusedAnswerFailsTheRun) {
    const auto result = Run("answer Cancel\n", {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("1 prepared answer(s) left: no message box came"), std::string::npos) << result.out;
}

TEST_F(ScriptProgramTest, DumpAndScreenshotDescribeTheActiveWindow) {
    const auto result = Run("dump main.json\nscreenshot main.png\n", {"/I127.0.0.5"});
    // Fatal, because the checks below read files that exist only if both commands worked.
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_GT(std::filesystem::file_size(dir_.File("main.png")), 0u);
    EXPECT_NE(result.out.find("screenshot " + dir_.File("main.png")), std::string::npos) << result.out;

    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(dir_.Read("main.json"))).object();
    EXPECT_EQ(document["caption"].toString(), "127.0.0.5");
    // Keyed by control name, so the checks do not depend on the order in which the dump lists the
    // controls.
    std::map<std::string, QJsonObject> controls;
    for (const auto &entry : document["controls"].toArray())
        controls[entry.toObject()["name"].toString().toStdString()] = entry.toObject();
    // Checked first because operator[] would quietly add an empty object for a missing name and
    // make the next failure misleading.
    ASSERT_TRUE(controls.count("ScrollBox1"));
    EXPECT_EQ(controls["ScrollBox1"]["kind"].toString(), "scroll-box");
    ASSERT_TRUE(controls.count("ST_Version"));
    // This control is hidden, as the next check shows, so the dump covers controls that cannot be
    // seen on the screenshot.
    EXPECT_EQ(controls["ST_Version"]["text"].toString(), "ST_Version");
    EXPECT_FALSE(controls["ST_Version"]["visible"].toBool());
    EXPECT_EQ(controls["StatusBar"]["kind"].toString(), "status-bar");
}

TEST_F(ScriptProgramTest, CloseEndsTheModule) {
    const auto result = Run("wait-idle 2000\nsleep 10\nexpect-status \"*\"\nclose\nexpect-caption \"*\"\n",
                            {"/I127.0.0.5"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("line 5: no window is open"), std::string::npos) << result.out;
}

} // namespace

namespace {

// Tries to bind the port on loopback: success means no other socket holds it there. The result is
// kept before the socket is closed, and closing gives the port back at once. If no socket can be
// made, bind fails and the port is reported as taken.
bool UdpPortFree(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    ::close(fd);
    return free;
}

// make run without a display: the switch and the module come up, the main
// window's picture is saved, and the switch is stopped afterwards.
TEST(MakeRun, StartsModuleAgainstSimulatedSwitchAndStopsIt) {
    const std::string build = kxt::test::BuildDir();
    if (!std::filesystem::exists(build + "/kxt5110-sim"))
        GTEST_SKIP() << "the simulated switch is not built";
    const std::string picture = build + "/main-window.png";
    // A picture from an earlier run would satisfy the checks below. Removing a file that is not
    // there is no error.
    std::filesystem::remove(picture);
    const auto result = kxt::test::runCommand(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "bash", kxt::test::SourcePath("tools/run-module.sh"),
         build},
        90000);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("screenshot " + picture), std::string::npos) << result.out;
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    const std::string listening = "listening on udp:127.0.0.1:";
    const auto at = result.out.find(listening);
    // Fatal, since the port is cut from the text at this position.
    ASSERT_NE(at, std::string::npos) << result.out;
    // stoi stops at the first character that is not a digit, so the rest of the output after the
    // port does no harm.
    const int port = std::stoi(result.out.substr(at + listening.size()));
    EXPECT_TRUE(UdpPortFree(static_cast<uint16_t>(port))) << "the simulated switch still runs";
    const std::string profile = build + "/run/profiles/127.0.0.1.cfg";
    std::ifstream in(profile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The profile must carry the port the switch really got, since that is how the module finds
    // it. A missing file reads as empty text and fails here.
    EXPECT_NE(text.find("AgentPort=" + std::to_string(port)), std::string::npos) << text;
}

} // namespace
