// System stand-ins: registry store, path rule, program search and start.
#include "platform/system/Clock.h"
#include "platform/system/Paths.h"
#include "platform/system/Process.h"
#include "platform/system/Registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A directory of its own for each object, removed with its contents at the end. The process id
// keeps parallel test runs apart, and the counter keeps apart several directories in one process.
class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("kxt-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path &path() const { return path_; }
    std::string Write(const std::string &name, const std::string &text, bool executable = false) const {
        const auto file = path_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the name is returned. Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
        if (executable)
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        return file.string();
    }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

TEST(RegistryTest, ReadsTheThreeKeysAnInstallerWrites) {
    TempDir dir;
    // The text mixes CR LF and plain LF line ends and starts with a comment line; the reader must
    // cope with all of these and leave no CR in a value.
    const std::string store = dir.Write("registry.ini",
                                        "; written by the installer\r\n"
                                        "[\\SOFTWARE\\Vantrel\\Modules\\HelpPath]\r\n"
                                        "1.3.6.1.4.1.99.10.113.1=/opt/orlinq/help/KXT5110.hlp\r\n"
                                        "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\ExePath]\n"
                                        "Path=/opt/orlinq/bin/\n");
    TRegistry registry(store);
    // Allowing creation makes no difference for a key that exists: its stored values are still
    // read.
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Vantrel\\Modules\\HelpPath", true));
    EXPECT_EQ(registry.ReadString("1.3.6.1.4.1.99.10.113.1"), "/opt/orlinq/help/KXT5110.hlp");
    ASSERT_TRUE(registry.OpenKey("\\software\\vantrel\\orlinq5.1\\exepath", false)) << "names ignore case";
    EXPECT_TRUE(registry.ValueExists("path"));
    EXPECT_EQ(registry.ReadString("Path"), "/opt/orlinq/bin/");
    // A missing value reads as an empty string, so only ValueExists can tell it from an empty one.
    EXPECT_EQ(registry.ReadString("Missing"), "");
    EXPECT_FALSE(registry.OpenKey("\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile", false));
}

TEST(RegistryTest, CreationAllowedOpensAMissingKeyEmpty) {
    // A store file that does not exist is no error; it acts as a registry without keys.
    TRegistry registry("/nonexistent/registry.ini");
    EXPECT_FALSE(registry.OpenKey("\\SOFTWARE\\Vantrel\\Modules\\HelpPath", false));
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Vantrel\\Modules\\HelpPath", true));
    EXPECT_FALSE(registry.ValueExists("1.3"));
    EXPECT_EQ(registry.ReadString("1.3"), "");
    EXPECT_FALSE(registry.KeyExists("\\SOFTWARE\\Vantrel\\Modules\\HelpPath")) << "nothing is written";
}

TEST(RegistryTest, ParentKeysExistAndRelativePathsFollowTheOpenKey) {
    TempDir dir;
    // The section lacks the leading backslash and has a trailing one, and still names the same
    // key. Its parents have no sections of their own and exist only through it.
    TRegistry registry(dir.Write("r.ini", "[SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile\\]\nPath = /srv/mib/ \n"));
    EXPECT_TRUE(registry.KeyExists("\\SOFTWARE\\Vantrel"));
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Vantrel", false));
    // Without a leading backslash the path goes on from the open key, so this opens MibFile below
    // \SOFTWARE\Vantrel.
    ASSERT_TRUE(registry.OpenKey("Orlinq5.1\\MibFile", false));
    EXPECT_EQ(registry.CurrentPath(), "\\software\\vantrel\\orlinq5.1\\mibfile");
    // Spaces around the name are dropped, but those after the equals sign and at the end of the
    // line belong to the value.
    EXPECT_EQ(registry.ReadString("Path"), " /srv/mib/ ") << "values are kept byte for byte";
}

TEST(RegistryTest, StoreFileFollowsTheEnvironmentOverride) {
    ::setenv("KXT_REGISTRY_FILE", "/tmp/x/registry.ini", 1);
    EXPECT_EQ(RegistryStoreFile(), "/tmp/x/registry.ini");
    ::unsetenv("KXT_REGISTRY_FILE");
    // Without the override a default location must still come out.
    EXPECT_FALSE(RegistryStoreFile().empty());
}

struct PathCase {
    const char *windowsName;
    const char *local;
};

class LocalPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(LocalPathTest, TurnsWindowsNamesIntoLocalPaths) {
    EXPECT_EQ(LocalPath(GetParam().windowsName), GetParam().local);
}

// The cases fix the rules: a leading backslash is dropped, so "\Get.bmp" becomes relative, while a
// leading slash stays. Runs of separators shrink to one, ".." is kept unresolved, and an empty
// name stays empty.
INSTANTIATE_TEST_SUITE_P(Names, LocalPathTest,
                         ::testing::Values(PathCase{"errmsg\\common.err", "errmsg/common.err"},
                                           PathCase{"\\Get.bmp", "Get.bmp"},
                                           PathCase{"..\\Conf\\MBF\\", "../Conf/MBF/"},
                                           PathCase{"/opt/orlinq/bin/..\\Conf\\MBF\\", "/opt/orlinq/bin/../Conf/MBF/"},
                                           PathCase{"a\\\\b//c", "a/b/c"}, PathCase{"", ""}));

TEST(PathTest, JoinPutsOneSeparatorBetween) {
    EXPECT_EQ(JoinLocalPath("/work/run", "\\Get.bmp"), "/work/run/Get.bmp");
    EXPECT_EQ(JoinLocalPath("/opt/orlinq/bin/", "..\\Conf\\MBF\\"), "/opt/orlinq/bin/../Conf/MBF/");
    // An empty directory adds no separator, which would otherwise turn the name into one at the
    // root.
    EXPECT_EQ(JoinLocalPath("", "10.90.90.90.cfg"), "10.90.90.90.cfg");
    // The program directory ends in a slash, so a name can be appended directly.
    EXPECT_EQ(ProgramDirectory(), (fs::canonical("/proc/self/exe").parent_path().string() + "/"));
}

TEST(ProcessTest, SearchesProgramDirectoryThenPathButNeverTheWorkingDirectory) {
    TempDir programDir, pathDir, workDir;
    const std::string inPath = pathDir.Write("MIB", "#!/bin/sh\n", true);
    workDir.Write("MIB", "#!/bin/sh\n", true);
    workDir.Write("IFMib", "#!/bin/sh\n", true);
    const auto oldCwd = fs::current_path();
    fs::current_path(workDir.path());
    // The empty entry, "." and "relative" all depend on the working directory, so the search has
    // to skip them and use only the absolute one at the end.
    const std::string searchPath = ":.:relative:" + pathDir.path().string();
    EXPECT_EQ(FindProgram("MIB", programDir.path().string(), searchPath), inPath);
    const std::string inProgramDir = programDir.Write("MIB", "#!/bin/sh\n", true);
    // Both places now hold the program, and the program directory wins over the search path.
    EXPECT_EQ(FindProgram("MIB", programDir.path().string(), searchPath), inProgramDir);
    EXPECT_EQ(FindProgram("IFMib", programDir.path().string(), searchPath), "") << "planted in the working directory";
    EXPECT_EQ(FindProgram("./IFMib", programDir.path().string(), searchPath), "");
    // An absolute name is taken as it stands, even with nothing to search.
    EXPECT_EQ(FindProgram(inPath, "", ""), inPath);
    // The working directory belongs to the whole process, so it is put back before workDir is
    // removed.
    fs::current_path(oldCwd);
}

// Waits for a file the started program writes.
bool AppearsWithin(const fs::path &file, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // The shell creates the file before the program writes into it, so existence alone would
        // report too early; the size must be above zero.
        if (fs::exists(file) && fs::file_size(file) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ProcessTest, StartsDetachedWithArgumentsAsAList) {
    TempDir pathDir, workDir;
    const fs::path marker = workDir.path() / "args.txt";
    // The script puts brackets around each argument, which makes empty arguments and inner spaces
    // visible. It learns where to write through the environment, so the argument list stays purely
    // the one under test.
    pathDir.Write("kxt-echo-tool", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$KXT_MARKER\"\n", true);
    workDir.Write("kxt-planted-tool", "#!/bin/sh\ntouch \"$KXT_MARKER.planted\"\n", true);
    const std::string oldPath = std::getenv("PATH");
    const auto oldCwd = fs::current_path();
    ::setenv("PATH", (pathDir.path().string() + ":" + oldPath).c_str(), 1);
    ::setenv("KXT_MARKER", marker.c_str(), 1);
    fs::current_path(workDir.path());

    std::string error;
    // The second argument holds a space, a semicolon and a command substitution. A shell in
    // between would split or run it; passed as a list, it arrives unchanged, and the empty last
    // argument arrives too.
    EXPECT_TRUE(StartProgram("kxt-echo-tool", {"/I10.0.0.1", "/Rpub lic;$(id)", "/TMIB_IFTable", ""}, &error)) << error;
    // The program runs detached and its end cannot be waited for here, so the test watches for its
    // output file.
    EXPECT_TRUE(AppearsWithin(marker, std::chrono::seconds(5)));
    std::ifstream in(marker);
    std::string seen((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(seen, "[/I10.0.0.1][/Rpub lic;$(id)][/TMIB_IFTable][]");

    EXPECT_FALSE(StartProgram("kxt-planted-tool", {}, &error));
    EXPECT_NE(error.find("not found"), std::string::npos);
    // Gives a program started against expectation time to leave its file; checking at once could
    // miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(marker.string() + ".planted"));

    fs::current_path(oldCwd);
    ::setenv("PATH", oldPath.c_str(), 1);
    ::unsetenv("KXT_MARKER");
}

TEST(ClockTest, TickCountAdvancesInMilliseconds) {
    const uint32_t start = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Unsigned subtraction stays right when the 32-bit counter wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    const uint32_t elapsed = GetTickCount() - start;
    // The lower limit sits a little under the 30 ms slept to allow for a coarse tick. The upper
    // one is wide enough for a busy machine but still catches a wrong unit, as microseconds would
    // give about 30000.
    EXPECT_GE(elapsed, 25u);
    EXPECT_LT(elapsed, 5000u);
}

} // namespace
