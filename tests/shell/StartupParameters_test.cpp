/*
 * Checks how command line arguments and an optional profile file for the address fill a session
 * record and the texts kept beside it. Table cases name arguments, profile and expected fields;
 * one parameterized test writes the profile to a temporary directory, applies the arguments to a
 * record of known defaults and reads fields back as text. Order matters throughout: arguments take
 * effect from left to right, and the profile can be read again between them. The remaining tests
 * cover values that are not numbers, addresses that are not plain file names, profiles that cannot
 * be reached, and the number conversion itself.
 */
#include "shell/StartupParameters.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A profile directory with at most one profile file, for one address.
struct StartCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char *name;
    std::vector<std::string> arguments;
    std::string profile; // contents of 127.0.0.5.cfg; empty: no file
    // Fields left out here are not checked.
    std::map<std::string, std::string> expected; // field -> value
};

// Turns every field into text so one table can hold numbers, strings and flags alike. Names
// starting with "t." read the texts, the others the record, since the two can differ. A misspelt
// name gives a marker that fits no expected value, so the case fails instead of passing unnoticed.
std::string Field(const std::string &name, const VnSNMPSessionRecord &r, const SessionTexts &t) {
    const auto &s = r.security;
    const std::map<std::string, std::string> fields = {
        {"address", r.device.address},
        {"port", std::to_string(r.device.port)},
        {"version", std::to_string(s.version)},
        {"readCommunity", s.readCommunity},
        {"writeCommunity", s.writeCommunity},
        {"securityModel", std::to_string(s.securityModel)},
        {"securityLevel", std::to_string(s.securityLevel)},
        {"securityName", s.securityName},
        {"authPassword", s.authPassword},
        {"privPassword", s.privPassword},
        {"authProtocol", std::to_string(s.authProtocol)},
        {"privProtocol", std::to_string(s.privProtocol)},
        {"contextName", r.scope.contextName},
        {"contextEngineId", r.scope.contextEngineId},
        {"v3", IsSnmpV3Session(r) ? "yes" : "no"},
        {"t.address", t.address},
        {"t.portText", t.portText},
        {"t.versionText", t.versionText},
        {"t.readCommunity", t.readCommunity},
        {"t.securityLevelText", t.securityLevelText},
        {"t.authProtocolText", t.authProtocolText},
        {"t.privProtocolText", t.privProtocolText},
        {"t.authPassword", t.authPassword},
        {"t.securityName", t.securityName},
        {"t.contextName", t.contextName},
    };
    const auto it = fields.find(name);
    return it == fields.end() ? "<no field " + name + ">" : it->second;
}

// The communities are not empty, so a test can tell a value that was left alone from one that was
// cleared or replaced.
VnSNMPSessionRecord LibraryDefaults() {
    VnSNMPSessionRecord r;
    r.device.address = "127.0.0.1";
    r.security.readCommunity = "qazwsx";
    r.security.writeCommunity = "mnbvcxz";
    return r;
}

class StartupArgumentsTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartupArgumentsTest, FillsRecordAndTexts) {
    const auto &c = GetParam();
    TempDir dir;
    // Without a profile text no file is written, which tests the path where the address has no
    // profile.
    if (!c.profile.empty())
        dir.Write("127.0.0.5.cfg", "[Program Information]\r\n" + c.profile);
    auto record = LibraryDefaults();
    SessionTexts texts;
    // The directory needs its closing slash, because the file name is put straight behind it.
    ApplyStartupArguments(c.arguments, dir.str() + "/", record, texts);
    for (const auto &[field, value] : c.expected)
        EXPECT_EQ(Field(field, record, texts), value) << field;
}

// The port 1161 differs from the 2000 given by /t in the cases that use this, so the result shows
// which source came last.
const std::string kV3Profile = "Version=3\r\nAgentPort=1161\r\nSecurityModel=3\r\n"
                               "SecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n";

// Levels in the profile count from 0 and in the record from 1: a stored 2 becomes 3, while a
// stored 0 ends as 1 and leaves its text empty. With /t2000 in the middle, the profile is read
// again before the third argument and puts 1161 back; as the last argument, /t2000 stays. In
// x/Ry/Icd both switches are present, but /I is looked for first, so the address is cd. Empty or
// zero values reach the record yet leave the older text, as with /l2 followed by /l0.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, StartupArgumentsTest,
    ::testing::Values(
        StartCase{"V1Start",
                  {"/I127.0.0.5", "/Rpublic", "/Wprivate"},
                  "",
                  {{"address", "127.0.0.5"}, {"port", "161"}, {"version", "0"},
                   {"readCommunity", "public"}, {"writeCommunity", "private"},
                   {"t.readCommunity", "public"}, {"v3", "no"}}},
        StartCase{"V3SwitchesAfterVersion",
                  {"/v3", "/nadmin", "/l3"},
                  "",
                  {{"version", "3"}, {"securityName", "admin"}, {"securityLevel", "3"},
                   {"t.securityLevelText", "3"}, {"v3", "yes"}}},
        StartCase{"V3SwitchesBeforeVersionIgnored",
                  {"/nadmin", "/l3", "/v3"},
                  "",
                  {{"version", "3"}, {"securityName", ""}, {"securityLevel", "1"},
                   {"t.securityLevelText", ""}}},
        StartCase{"PortIgnoredOutsideV3", {"/v1", "/t1161"}, "", {{"port", "161"}}},
        StartCase{"ProfileLevelsCountFromZero",
                  {"/I127.0.0.5", "x"},
                  "Version=3\r\nAgentPort=161\r\nSecurityModel=3\r\nSecurityLevel=2\r\n"
                  "AuthProtocol=1\r\nPrivProtocol=0\r\nSecurityName=ops\r\n",
                  {{"securityLevel", "3"}, {"authProtocol", "2"}, {"privProtocol", "1"},
                   {"t.securityLevelText", "3"}, {"t.authProtocolText", "2"},
                   {"t.privProtocolText", ""}, {"securityName", "ops"}, {"v3", "yes"}}},
        StartCase{"ProfileReadAgainBeforeLaterArgument",
                  {"/I127.0.0.5", "/t2000", "third"},
                  kV3Profile,
                  {{"port", "1161"}, {"t.portText", "1161"}}},
        StartCase{"SwitchInLastArgumentWinsOverProfile",
                  {"/I127.0.0.5", "third", "/t2000"},
                  kV3Profile,
                  {{"port", "2000"}, {"t.portText", "2000"}}},
        StartCase{"AddressTestedFirst", {"x/Ry/Icd"}, "", {{"address", "cd"}, {"readCommunity", "qazwsx"}}},
        StartCase{"SwitchesAreCaseSensitive", {"/rpublic"}, "", {{"readCommunity", "qazwsx"}}},
        StartCase{"LevelZeroKeepsItsText",
                  {"/v3", "/l2", "/l0"},
                  "",
                  {{"securityLevel", "0"}, {"t.securityLevelText", "2"}}},
        StartCase{"EmptyAuthPasswordKeepsText",
                  {"/v3", "/Asecret1", "/A"},
                  "",
                  {{"authPassword", ""}, {"t.authPassword", "secret1"}}},
        StartCase{"ContextNameOnlyWhenGiven",
                  {"/v3", "/cctx", "/c"},
                  "",
                  {{"contextName", ""}, {"t.contextName", "ctx"}}},
        StartCase{"CommunitiesNeverFromProfile",
                  {"/I127.0.0.5", "/Rro"},
                  "Version=1\r\nAgentPort=162\r\nSecurityModel=2\r\nSecurityLevel=0\r\n"
                  "AuthProtocol=0\r\nPrivProtocol=0\r\nReadCommunity=other\r\n",
                  {{"readCommunity", "ro"}, {"version", "1"}, {"port", "162"},
                   {"t.versionText", "1"}}}),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

TEST(StartupArguments, NonNumericValueRaisesConversionError) {
    TempDir dir;
    auto record = LibraryDefaults();
    SessionTexts texts;
    EXPECT_THROW(ApplyStartupArguments({"/vthree"}, dir.str() + "/", record, texts), EConvertError);
    // An existing profile without "AgentPort" cannot convert the empty text.
    dir.Write("127.0.0.5.cfg", "[Program Information]\r\nVersion=1\r\n");
    // The second argument is needed: the profile is read before an argument that follows the
    // address, so /I alone would not reach the file.
    EXPECT_THROW(ApplyStartupArguments({"/I127.0.0.5", "/Rx"}, dir.str() + "/", record, texts),
                 EConvertError);
}

// The file lies one level above the profile directory, exactly where ../evil would lead. If it
// were read, version would be 3 and port 1; the defaults 0 and 161 show it was not. The backslash
// form is refused as well.
TEST(StartupArguments, AddressWithPathPartsReadsNoProfile) {
    TempDir dir;
    dir.Write("evil.cfg", "[Program Information]\r\nVersion=3\r\nAgentPort=1\r\nSecurityModel=3\r\n");
    std::filesystem::create_directories(dir.path() / "sub");
    const std::string profileDir = (dir.path() / "sub").string() + "/";
    for (const std::string address : {"../evil", "..\\evil"}) {
        auto record = LibraryDefaults();
        SessionTexts texts;
        ApplyStartupArguments({"/I" + address, "/Rx"}, profileDir, record, texts);
        EXPECT_EQ(record.security.version, 0) << address;
        EXPECT_EQ(record.device.port, 161) << address;
    }
    // Dots alone are fine, as addresses have them. A name with a path part gives an empty file
    // name, which stands for no profile.
    EXPECT_EQ(ProfileFileName("dir/", "127.0.0.90"), "dir/127.0.0.90.cfg");
    EXPECT_EQ(ProfileFileName("dir/", "a/b"), "");
}

// The module starts without a profile when it cannot look for one: it would
// otherwise end before its window came up.
TEST(StartupArguments, ProfileThatCannotBeLookedAtIsMissing) {
    TempDir dir;
    // The link points to itself, so resolving any path through it ends in an error, not in a plain
    // "not found".
    std::filesystem::create_directory_symlink("loop", dir.path() / "loop");
    std::filesystem::create_directories(dir.path() / "closed");
    // Takes away the right to search the directory, so even asking whether the file exists fails
    // for an ordinary user.
    std::filesystem::permissions(dir.path() / "closed", std::filesystem::perms::none);
    const struct {
        const char *name;
        std::string directory;
        std::string address;
    } cases[] = {
        {"name beyond the system's limit", dir.str() + "/", std::string(300, 'a')},
        {"directory that loops", dir.str() + "/loop/", "127.0.0.5"},
        {"directory that may not be searched", dir.str() + "/closed/", "127.0.0.5"},
    };
    for (const auto &c : cases) {
        auto record = LibraryDefaults();
        SessionTexts texts;
        // The arguments after the address must still take effect, so the failed lookup may neither
        // throw nor cut the loop short.
        EXPECT_NO_THROW(ApplyStartupArguments({"/I" + c.address, "/Rro", "/v1"}, c.directory, record, texts))
            << c.name;
        EXPECT_EQ(record.security.readCommunity, "ro") << c.name;
        EXPECT_EQ(record.security.version, 1) << c.name;
        EXPECT_EQ(record.device.port, 161) << c.name;
    }
    // Gives the owner access again, since a directory without permissions cannot be listed when
    // the tree is cleaned up.
    std::filesystem::permissions(dir.path() / "closed", std::filesystem::perms::owner_all);
}

// Leading spaces are accepted but trailing ones are not. Both $ and 0x mark hexadecimal, so $1F is
// 16 + 15 = 31. 2147483647 is the largest 32-bit value, and one more is an error, not a wrap to a
// negative number.
TEST(StrToInt, FollowsThePlatformConversion) {
    EXPECT_EQ(StrToInt("161"), 161);
    EXPECT_EQ(StrToInt(" -5"), -5);
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_EQ(StrToInt("0x10"), 16);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    for (const char *bad : {"", " ", "1 ", "abc", "2147483648", "12a", "-"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EConvertError &e) {
            // The message quotes the input as it was given, so the empty text appears as two
            // quotes with nothing between them.
            EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
        }
    }
}

} // namespace
