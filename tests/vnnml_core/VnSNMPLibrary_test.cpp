/*
 * Tests what a start of the SNMP library leaves behind: a boot count raised by one in a file, a
 * default session record filled from built-in values or a settings file, and the stack hooks
 * called in order. Most tests start the library in a temporary directory and then read the file or
 * the record back. The record and the hooks are shared by the whole process, so tests set or clear
 * them around a start. Path joining, settings parsing and parallel counter writes are tested on
 * their own.
 */
#include "VnNML/core/VnBootCounter.h"
#include "VnNML/core/VnIni.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPLibrary.h"
#include "VnNML/core/VnSNMPSession.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(StartSnmpLibrary, FirstStartWritesOneAndNextStartTwo) {
    TempDir dir;
    EXPECT_EQ(StartSnmpLibrary(dir.str()), 1u);
    uint32_t boots = 0;
    ASSERT_EQ(LoadBootCounter(dir.File("VnSNMP_PP_BootCounter"), "VnSNMP_PP_Application", boots),
              VnBootCounterStatus::Ok);
    EXPECT_EQ(boots, 1u);
    EXPECT_EQ(StartSnmpLibrary(dir.str()), 2u);
    // Each line of the counter file is the engine name in hexadecimal, a blank and the count in
    // decimal.
    EXPECT_EQ(dir.Read("VnSNMP_PP_BootCounter"),
              "566E534E4D505F50505F4170706C69636174696F6E 2\n");
}

TEST(StartSnmpLibrary, KeepsOtherEnginesOfTheFile) {
    TempDir dir;
    // The line "41 7" belongs to engine "A", since 0x41 is that letter. The library's own engine
    // has no line yet and so starts at 1, and the rewrite must carry the foreign line over.
    dir.Write("VnSNMP_PP_BootCounter", "41 7\n\n");
    EXPECT_EQ(StartSnmpLibrary(dir.str()), 1u);
    uint32_t other = 0;
    ASSERT_EQ(LoadBootCounter(dir.File("VnSNMP_PP_BootCounter"), "A", other),
              VnBootCounterStatus::Ok);
    EXPECT_EQ(other, 7u);
}

// A damaged counter file must not stop every later start: it counts as 0 and
// is written anew, so the start after it counts on from there.
TEST(StartSnmpLibrary, DamagedCounterFileCountsAsZeroAndIsRewritten) {
    // The four damages are a line of plain text, a name without a count, a count above the 32-bit
    // limit of 4294967295, and extra text after a valid count. The last must not be read as 3, or
    // the start would return 4.
    for (const char *damaged : {"this is not a counter file\n",
                                "566E534E4D505F50505F4170706C69636174696F6E\n",
                                "566E534E4D505F50505F4170706C69636174696F6E 99999999999\n",
                                "566E534E4D505F50505F4170706C69636174696F6E 3 extra\n"}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        dir.Write("VnSNMP_PP_BootCounter", damaged);
        EXPECT_EQ(StartSnmpLibrary(dir.str()), 1u);
        EXPECT_EQ(dir.Read("VnSNMP_PP_BootCounter"), "566E534E4D505F50505F4170706C69636174696F6E 1\n");
        EXPECT_EQ(StartSnmpLibrary(dir.str()), 2u);
    }
}

TEST(StartSnmpLibrary, UnwritableDirectoryRaisesMessage8) {
    // Root is not bound by the mode bits, so the 0500 directory would still accept the counter
    // file and no exception would come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    TempDir dir;
    ::chmod(dir.str().c_str(), 0500);
    try {
        StartSnmpLibrary(dir.str());
        FAIL() << "no exception";
    } catch (const VnSNMPException &e) {
        EXPECT_EQ(e.code(), -508);
    }
    ::chmod(dir.str().c_str(), 0700);
}

TEST(StartSnmpLibrary, FillsTheDefaultSessionRecord) {
    TempDir dir;
    // The shared record is first given other values, so the checks below prove that a start
    // overwrites it and does not merely find untouched defaults.
    DefaultSessionRecord().device.address = "10.0.0.9";
    DefaultSessionRecord().security.version = VN_SNMP_V3;
    StartSnmpLibrary(dir.str());
    const auto &r = DefaultSessionRecord();
    EXPECT_EQ(r.device.address, "127.0.0.1");
    EXPECT_EQ(r.device.port, 161);
    EXPECT_EQ(r.security.version, VN_SNMP_V1);
    EXPECT_EQ(r.security.readCommunity, "qazwsx");
    EXPECT_EQ(r.security.writeCommunity, "mnbvcxz");
    EXPECT_EQ(r.security.securityModel, 1);
    EXPECT_EQ(r.security.securityLevel, 1);
    EXPECT_EQ(r.security.authProtocol, 1);
    EXPECT_EQ(r.security.privProtocol, 1);
    EXPECT_EQ(r.timeout, 100);
    EXPECT_TRUE(r.scope.contextEngineId.empty());
}

TEST(StartSnmpLibrary, DefaultCommunitiesComeFromTheSettingsFile) {
    TempDir dir;
    // The blanks around the equals sign and after "site-ro" must not become part of the community,
    // which is compared exactly.
    dir.Write("VnSNMP.ini", "[Defaults]\nReadCommunity = site-ro \nWriteCommunity=site-rw\n");
    StartSnmpLibrary(dir.str());
    EXPECT_EQ(DefaultSessionRecord().security.readCommunity, "site-ro");
    EXPECT_EQ(DefaultSessionRecord().security.writeCommunity, "site-rw");
}

// The module passes no directory: a settings file in the working directory,
// wherever the platform starts the module from, changes nothing.
TEST(StartSnmpLibrary, SettingsFileOfTheWorkingDirectoryIsIgnored) {
    TempDir dir;
    dir.Write("VnSNMP.ini", "[Defaults]\nReadCommunity=stray-ro\nWriteCommunity=stray-rw\n");
    // The working directory belongs to the whole process, so it is put back before the checks and
    // before the temporary directory goes out of scope.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // An empty directory makes the counter path a bare file name, which resolves against the
    // working directory; the settings file is not looked up that way.
    StartSnmpLibrary("");
    std::filesystem::current_path(previous);
    EXPECT_EQ(DefaultSessionRecord().security.readCommunity, "qazwsx");
    EXPECT_EQ(DefaultSessionRecord().security.writeCommunity, "mnbvcxz");
    // The boot counter stays where the module was started.
    EXPECT_EQ(dir.Read("VnSNMP_PP_BootCounter"), "566E534E4D505F50505F4170706C69636174696F6E 1\n");
}

TEST(StartSnmpLibrary, RunsTheEngineHooksInOrder) {
    TempDir dir;
    std::string calls;
    // The hooks capture the local string by reference. They are replaced by empty ones before the
    // test ends, because a later start would otherwise write to a destroyed string.
    SetSnmpStackHooks({[&] { calls += "session;"; },
                       [&](const std::string &id, uint32_t boots) {
                           calls += "v3 " + id + " " + std::to_string(boots) + ";";
                       },
                       [&] { calls += "pump;"; }});
    StartSnmpLibrary(dir.str());
    SetSnmpStackHooks({});
    EXPECT_EQ(calls, "session;v3 VnSNMP_PP_Application 1;pump;");
}

TEST(JoinPath, FollowsThePlatformRule) {
    EXPECT_EQ(JoinPath("", "VnSNMP_PP_BootCounter"), "VnSNMP_PP_BootCounter");
    // A separator is added only where the directory lacks one, and an empty directory adds none,
    // which keeps the name relative.
    EXPECT_EQ(JoinPath("C:\\Orlinq\\", "x.cfg"), "C:\\Orlinq\\x.cfg");
    EXPECT_EQ(JoinPath("C:\\Orlinq", "x.cfg"), "C:\\Orlinq\\x.cfg");
}

TEST(VnIni, TrimsValuesAndFallsBackToDefault) {
    TempDir dir;
    const auto file = dir.Write("dev.cfg", "[Program Information]\r\n"
                                           "AgentPort=  1161  \r\n"
                                           "Empty=\r\n"
                                           "Quoted=\"a b\"\r\n"
                                           "[Other]\r\nVersion=3\r\n");
    // Section and key names match in any letter case, and an empty value counts as absent. Quotes
    // stay in the value. Version stands only in [Other], so a lookup in the first section must not
    // run on into the next one. A file that does not exist acts like an empty one.
    const VnIni ini(file);
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", ""), "1161");
    EXPECT_EQ(ini.ReadString("program information", "agentport", ""), "1161");
    EXPECT_EQ(ini.ReadString("Program Information", "Empty", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Program Information", "Quoted", ""), "\"a b\"");
    EXPECT_EQ(ini.ReadString("Program Information", "Version", "none"), "none");
    EXPECT_EQ(VnIni(dir.File("missing.cfg")).ReadString("Program Information", "Version", "x"), "x");
}

} // namespace

#include <sys/wait.h>

namespace {

// The platform may start the module for several switches at once in one
// directory: their counter writes must not fail each other.
TEST(BootCounter, ConcurrentStartsInOneDirectoryAllSucceed) {
    TempDir dir;
    const std::string file = dir.File("VnSNMP_PP_BootCounter");
    std::vector<pid_t> children;
    for (int c = 0; c < 4; ++c) {
        // Each child saves 200 times and leaves through _exit, so it never returns into the test
        // runner and runs no destructors of the parent's objects. Its exit code is the only way a
        // failed save reaches the parent.
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (uint32_t i = 1; i <= 200; ++i)
                if (SaveBootCounter(file, "VnSNMP_PP_Application", i) != VnBootCounterStatus::Ok)
                    ::_exit(1);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal has no exit code, so WIFEXITED is asked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    uint32_t boots = 0;
    // After up to 800 interleaved saves the file must still load as a valid one.
    EXPECT_EQ(LoadBootCounter(file, "VnSNMP_PP_Application", boots), VnBootCounterStatus::Ok);
}

} // namespace
