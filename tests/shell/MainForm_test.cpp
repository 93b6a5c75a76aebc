// Start-up of the module through the construction of its main window, with a
// registry store, message files and profiles of the test's own.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPLibrary.h"
#include "VnNML/core/VnSNMPSession.h"
#include "configwin/ConfigForm.h"
#include "configwin/GUIWaitingForm.h"
#include "platform/Application.h"
#include "platform/ExtControls.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "shell/MainForm.h"
#include "shell/ModuleProgram.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every test runs in a fresh working directory with its own registry store,
// message boxes answered and recorded, and the module's global state reset.
class MainFormStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The initialiser of a static local runs once per process, so the SNMP stack is installed
        // by the first test and shared by the later ones. The comma expression only gives the call
        // a value to store.
        static const bool installed = (InstallSnmpStack(), true);
        (void)installed;
        previousDirectory_ = std::filesystem::current_path();
        // Paths that come out empty or relative are looked up from the working directory, so it
        // must be the test's own before any window is created.
        std::filesystem::current_path(dir_.path());
        ::setenv("KXT_REGISTRY_FILE", dir_.File("registry.ini").c_str(), 1);
        // Message tables, the request to end and the device address are global and outlive a
        // window. Without these resets, files loaded or an end requested by one test would show up
        // in the next.
        ResetMessageTables();
        ResetApplicationTerminated();
        deviceAddressText.clear();
    }
    void TearDown() override {
        // The window goes first, while its directory and registry store still exist. If a test has
        // already deleted it, the QPointer is null and the delete does nothing.
        delete form_.data();
        ::unsetenv("KXT_REGISTRY_FILE");
        ResetMessageTables();
        ResetApplicationTerminated();
        // Leaves the temporary directory before the fixture's destructor, which runs after
        // TearDown, destroys dir_.
        std::filesystem::current_path(previousDirectory_);
    }

    // Replaces the whole store, so a test puts all its sections into one call, and makes that call
    // before Start. A test that never calls it runs without a registry file.
    void Registry(const std::string &content) { dir_.Write("registry.ini", content); }
    void File(const std::string &name, const std::string &content) {
        // Makes the folders of names such as "help/errmsg/common.err". For a plain name the parent
        // is the temporary directory itself, which exists already, so nothing happens.
        std::filesystem::create_directories(std::filesystem::path(dir_.File(name)).parent_path());
        dir_.Write(name, content);
    }
    TMainForm &Start(const std::vector<std::string> &arguments) {
        form_ = CreateModuleWindows(arguments);
        // A fatal assertion cannot be used in a function that returns a value. The exception ends
        // the test instead, and Google Test reports it as a failure.
        if (!form_)
            throw std::runtime_error("the main window was not created");
        return *form_;
    }

    TempDir dir_;
    // Declared before scope_, which is initialised from it. Members are destroyed in reverse
    // order, so the scope ends while the service it installed is still alive.
    std::shared_ptr<ScriptedMessageService> messages_ = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope_{messages_};
    QPointer<TMainForm> form_;
    std::filesystem::path previousDirectory_;
};

const std::string kProfileSectionLine = "[Program Information]\r\n";
// The keys a profile of a v1 or v2c device holds besides its port and version.
const std::string kCommunityProfileKeys = "SecurityModel=1\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n";

TEST_F(MainFormStartTest, RegistryLocatesMessageFilesAndProfile) {
    // The help entry names a file, and the message base is that path without the file name:
    // "/help/KXT5110M.hlp" gives "/help/". Message files are then read from the errmsg folder
    // below it.
    Registry(std::string("[\\SOFTWARE\\Vantrel\\Modules\\HelpPath]\n") + kDeviceTypeOid + "=" + dir_.str() +
             "/help/KXT5110M.hlp\n"
             "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\nPath=" +
             dir_.str() + "/profiles/\n");
    File("help/errmsg/common.err", "Fine\n first common\n");
    File("help/errmsg/snmp.msg", "Read [ERROR] at [TIME]\nWrite [ERROR] at [TIME]\n");
    File("profiles/127.0.0.5.cfg", kProfileSectionLine + "AgentPort=1161\r\nVersion=1\r\nSecurityModel=2\r\n"
                                                        "SecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n");

    TMainForm &form = Start({"/I127.0.0.5", "/Rpub", "/Wpriv"});

    EXPECT_EQ(form.MessageFileBase(), dir_.str() + "/help/");
    // Entries count from 0, so 1 is the file's second line. Its leading blank belongs to the text
    // and must survive reading.
    EXPECT_EQ(VnMessage(VnMessageTable::Common, 1), " first common");
    EXPECT_EQ(VnMessage(VnMessageTable::StatusTemplates, 1), "Write [ERROR] at [TIME]");
    EXPECT_EQ(form.ProfileDirectory(), dir_.str() + "/profiles/");
    const auto &record = DefaultSessionRecord();
    EXPECT_EQ(record.device.address, "127.0.0.5");
    // The record is put together from two sources: port and version come from the profile named
    // after the address, the communities from the /R and /W switches.
    EXPECT_EQ(record.device.port, 1161);
    // Version=1 in the profile stands for v2c; v1 is written as 0.
    EXPECT_EQ(record.security.version, VN_SNMP_V2C);
    EXPECT_EQ(record.security.readCommunity, "pub");
    EXPECT_EQ(record.security.writeCommunity, "priv");
    EXPECT_EQ(form.session.portText, "1161");
    EXPECT_EQ(form.Caption(), "127.0.0.5");
    EXPECT_EQ(deviceAddressText, "127.0.0.5");
    EXPECT_FALSE(form.SNMPV31->Enabled());
    EXPECT_TRUE(messages_->Asked().empty());
    EXPECT_FALSE(ApplicationTerminated());
}

TEST_F(MainFormStartTest, ProfileDirectoryFromPlatformProgramDirectory) {
    // The profile path goes through "bin/..", which the file system resolves only if bin really
    // exists.
    std::filesystem::create_directories(dir_.File("orlinq/bin"));
    Registry("[\\SOFTWARE\\Vantrel\\Orlinq5.1\\ExePath]\nPath=" + dir_.str() + "/orlinq/bin/\n");
    File("orlinq/Conf/MBF/127.0.0.5.cfg", kProfileSectionLine + "AgentPort=2161\r\nVersion=0\r\n" + kCommunityProfileKeys);

    TMainForm &form = Start({"/I127.0.0.5", "/Rpub"});

    // The directory keeps its backslashes as text. That port 2161 arrives all the same shows that
    // the profile in orlinq/Conf/MBF was found through this mixed path.
    EXPECT_EQ(form.ProfileDirectory(), dir_.str() + "/orlinq/bin/..\\Conf\\MBF\\");
    EXPECT_EQ(DefaultSessionRecord().device.port, 2161);
}

TEST_F(MainFormStartTest, MibFileKeyReplacesProgramDirectory) {
    Registry("[\\SOFTWARE\\Vantrel\\Orlinq5.1\\ExePath]\nPath=/nowhere/bin/\n"
             "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\nPath=/elsewhere/\n");
    // Neither directory exists, so only the choice between the two keys is tested here. A profile
    // that cannot be found does not keep the window from being created, or Start would throw.
    EXPECT_EQ(Start({"/I127.0.0.5"}).ProfileDirectory(), "/elsewhere/");
}

TEST_F(MainFormStartTest, WithoutRegistryEverythingIsRelativeToWorkingDirectory) {
    File("errmsg/vnsnmp.err", "Library fine\n");
    File("127.0.0.5.cfg", kProfileSectionLine + "AgentPort=3161\r\nVersion=0\r\n" + kCommunityProfileKeys);

    TMainForm &form = Start({"/I127.0.0.5", "/Rpub", "/Wpriv"});

    EXPECT_EQ(form.MessageFileBase(), "");
    EXPECT_EQ(form.ProfileDirectory(), "");
    // Library messages have a file of their own, vnsnmp.err, separate from the common and status
    // tables; its first line is message 0.
    EXPECT_EQ(LibraryMessage(0), "Library fine");
    EXPECT_EQ(DefaultSessionRecord().device.port, 3161);
}

TEST_F(MainFormStartTest, HelpPathNoLongerThanItsFileNameGivesNoBase) {
    File("errmsg/common.err", "from working directory\n");
    // The entry is a bare file name, so nothing is left once the name is taken off, and the base
    // is empty instead of a wrongly cut path. The message file is then found in the working
    // directory.
    Registry(std::string("[\\SOFTWARE\\Vantrel\\Modules\\HelpPath]\n") + kDeviceTypeOid + "=KXT5110M.hlp\n");

    TMainForm &form = Start({"/I127.0.0.5"});

    EXPECT_EQ(form.MessageFileBase(), "");
    EXPECT_EQ(VnMessage(VnMessageTable::Common, 0), "from working directory");
}

TEST_F(MainFormStartTest, OnlyAddressGivesLibraryDefaultsOnSnmpV1AndTheBareLayout) {
    TMainForm &form = Start({"/I127.0.0.5"});
    const auto &record = DefaultSessionRecord();
    EXPECT_EQ(record.device.port, 161);
    // The record holds v1 as a default while the session's own text, checked below, stays empty:
    // the texts keep only what was given.
    EXPECT_EQ(record.security.version, VN_SNMP_V1);
    EXPECT_EQ(form.session.readCommunity, "");
    EXPECT_EQ(form.session.versionText, "");
    EXPECT_TRUE(form.StatusBar->Panel(0) != nullptr);
    EXPECT_EQ(form.StatusBar->PanelCount(), 1);
    EXPECT_EQ(form.StatusBar->Panel(0)->Width(), 50);
    EXPECT_FALSE(form.ScrollBox1->AutoScroll());
    EXPECT_EQ(form.ScrollBox1->Align(), alClient);
    EXPECT_FALSE(form.ST_RmonState->Visible());
    EXPECT_EQ(form.ST_Version->Caption(), "ST_Version");
}

TEST_F(MainFormStartTest, SnmpV3SessionEnablesTheSnmpV3Menu) {
    // Each value follows its switch letter directly: "/nadmin" is the name admin and "/l3" the
    // level 3. No address is passed, and the window must still be created.
    TMainForm &form = Start({"/v3", "/nadmin", "/l3"});
    EXPECT_TRUE(form.SNMPV31->Enabled());
    EXPECT_EQ(DefaultSessionRecord().security.securityName, "admin");
    EXPECT_EQ(form.session.securityLevelText, "3");
}

TEST_F(MainFormStartTest, NoArgumentsAsksToEndAfterCompletingTheWindow) {
    TMainForm &form = Start({});

    // Asserted before the message is indexed. Start has returned a window by now, so the missing
    // parameters do not count as a failed start.
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, "No parameter input");
    EXPECT_EQ(messages_->Asked()[0].caption, kModuleTitle);
    EXPECT_TRUE(ApplicationTerminated());
    EXPECT_EQ(deviceAddressText, "");
    EXPECT_FALSE(form.SNMPV31->Enabled());
    // The loop ends as soon as it starts: the window never comes up.
    RunApplication(form);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainFormStartTest, ProgramEntryCreatesTheHiddenConfigurationAndWaitingWindows) {
    TMainForm &form = Start({"/I127.0.0.5", "/Rpub"});

    // Found as children of the main window, which is also what makes Qt delete them together with
    // it.
    const auto configForms = form.findChildren<TConfigForm *>();
    const auto waitingForms = form.findChildren<TGUIWaitingForm *>();
    ASSERT_EQ(configForms.size(), 1);
    ASSERT_EQ(waitingForms.size(), 1);
    EXPECT_FALSE(configForms[0]->isVisible());
    EXPECT_FALSE(waitingForms[0]->isVisible());
    // They end with the main window.
    QPointer<TConfigForm> configForm = configForms[0];
    QPointer<TGUIWaitingForm> waitingForm = waitingForms[0];
    // From here on `form` refers to a deleted window and must not be used. The QPointers turn null
    // by themselves, including form_, so TearDown does not delete twice.
    delete form_.data();
    EXPECT_TRUE(configForm.isNull());
    EXPECT_TRUE(waitingForm.isNull());
}

// A failed start hands back no pointer, so a window left behind can only be found by searching the
// application's top-level widgets.
bool AnyMainFormAlive() {
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TMainForm *>(widget))
            return true;
    return false;
}

struct FailedStart {
    const char *name;
    std::vector<std::string> arguments;
    std::string profile;      // 127.0.0.5.cfg in the working directory; "" for none
    bool bootCounterBlocked;  // a directory where the boot counter file belongs
    std::string message;      // what the standard exception box shows
};

// Google Test finds this overload by argument type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const FailedStart &start, std::ostream *out) { *out << start.name; }

class MainFormFailedStartTest : public MainFormStartTest, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(MainFormFailedStartTest, ShowsTheErrorAndLeavesNoWindow) {
    const auto &c = GetParam();
    // The section line is added here, so the profiles in the table hold keys only. An empty
    // profile writes no file at all, which is not the same as a file without keys.
    if (!c.profile.empty())
        File("127.0.0.5.cfg", kProfileSectionLine + c.profile);
    // A directory of that name cannot be opened as a file, so writing the counter fails whatever
    // rights the user running the test has.
    if (c.bootCounterBlocked)
        std::filesystem::create_directories(dir_.File(kVnBootCounterFileName));

    // Calls the program entry directly because Start would throw on the null result that is
    // expected here.
    EXPECT_TRUE(CreateModuleWindows(c.arguments).isNull());

    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, c.message);
    EXPECT_EQ(messages_->Asked()[0].caption, kModuleTitle);
    EXPECT_EQ(messages_->Asked()[0].kind, mtError);
    EXPECT_FALSE(AnyMainFormAlive());
}

// "/vtwo" leaves 'two' to be converted to a number, and a profile without AgentPort leaves the
// empty text ''; both end in the same conversion error. The last expected message is worked out
// when the cases are registered, before any SetUp runs, so it does not depend on files a test
// writes.
INSTANTIATE_TEST_SUITE_P(
    Errors, MainFormFailedStartTest,
    ::testing::Values(
        FailedStart{"VersionSwitchNotANumber", {"/I127.0.0.5", "/vtwo"}, "", false,
                    "'two' is not a valid integer value."},
        FailedStart{"ProfileVersionNotANumber", {"/I127.0.0.5", "/Rpub"}, "AgentPort=161\r\nVersion=abc\r\n", false,
                    "'abc' is not a valid integer value."},
        FailedStart{"EmptyProfilePort", {"/I127.0.0.5", "/Rpub"}, "Version=1\r\n", false,
                    "'' is not a valid integer value."},
        FailedStart{"LibraryCannotCountThisStart", {"/I127.0.0.5"}, "", true,
                    ExceptionBoxText(LibraryMessage(VN_MSG_SAVE_BOOTS))}),
    [](const auto &info) { return std::string(info.param.name); });

// A closing bracket counts as punctuation, so "(code 7)" stays as it is, while a final digit does
// not and gets the full stop. Empty text has no last character to look at and stays empty.
TEST(ExceptionBox, AddsFullStopUnlessTextEndsInPunctuation) {
    const std::pair<std::string, std::string> cases[] = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(code 7)", "(code 7)"},
        {"Boot counter file 7", "Boot counter file 7."},
        {"", ""},
    };
    for (const auto &[message, shown] : cases)
        EXPECT_EQ(ExceptionBoxText(message), shown) << message;
}

} // namespace
