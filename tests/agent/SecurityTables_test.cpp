// The security objects of the simulated switch, read and written with
// net-snmp's tools: server keys taken but never answered, group and method
// list rules, SSH users, safeguard thresholds and the certificate download
// that runs on its own after File Control start.
#include "tests/agent/SnmpTools.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace kxt::test {
namespace {

const std::string kServer = kEnterprise + ".12.5.10.1";
const std::string kMember = kEnterprise + ".12.5.12.1";
const std::string kLoginList = kEnterprise + ".12.5.3.1";
const std::string kEnableList = kEnterprise + ".12.5.4.1";
const std::string kSshUser = kEnterprise + ".12.6.4.1.1";
const std::string kSsl = kEnterprise + ".12.7.1";
const std::string kCertificate = kEnterprise + ".12.7.2";
const std::string kSafeguard = kEnterprise + ".12.19.2";

// A text index part: its length, then its characters.
std::string Named(const std::string &text) {
    std::string index = std::to_string(text.size());
    for (const unsigned char c : text)
        index += "." + std::to_string(c);
    return index;
}

std::string ErrorOf(const CommandResult &result) { return result.out + result.err; }

class SecurityObjects : public ::testing::Test {
protected:
    CommandResult Set(std::initializer_list<std::string> arguments) {
        return snmp("snmpset", agent, kV2Write, arguments);
    }
    std::string Get(const std::string &oid) { return valueOf(snmp("snmpget", agent, kV2Read, {oid})); }
    // Polls until the object reads `value` or `timeoutMs` has passed.
    bool Becomes(const std::string &oid, const std::string &value, int timeoutMs = 8000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (Get(oid) == value)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    TempDir state;
    SimAgent agent{{"--state-dir", state.str()}};
};

TEST_F(SecurityObjects, ServerKeyIsTakenButNeverAnsweredLoggedOrSaved) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string row = ".10.0.0.5.4"; // 10.0.0.5, RADIUS
    const auto created = Set({kServer + ".3" + row, "i", "1812", kServer + ".4" + row, "s", "Sw0rdfish",
                              kServer + ".7" + row, "i", "4"});
    ASSERT_EQ(created.exitCode, 0) << ErrorOf(created);
    EXPECT_EQ(Get(kServer + ".4" + row), "\"\"");
    EXPECT_EQ(Get(kServer + ".3" + row), "INTEGER: 1812");
    // A key change is taken the same way.
    ASSERT_EQ(Set({kServer + ".4" + row, "s", "Sw0rdfish2"}).exitCode, 0);
    EXPECT_EQ(Get(kServer + ".4" + row), "\"\"");
    for (const auto &line : agent.logLines())
        EXPECT_EQ(line.find("53773072646669736"), std::string::npos) << line; // "Sw0rdfis" in hex
    EXPECT_EQ(state.Read("switch-state.conf").find("Sw0rdfish"), std::string::npos);
    EXPECT_EQ(ErrorOf(Set({kServer + ".4" + row, "s", std::string(255, 'k')})).find("wrongLength") != std::string::npos,
              true);
}

TEST_F(SecurityObjects, GroupMembersAreKnownServersAndAtMostEight) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string group = Named("radius-grp");
    // No such server yet.
    EXPECT_NE(ErrorOf(Set({kMember + ".4." + group + ".10.0.0.1.4", "i", "1"})).find("inconsistentValue"),
              std::string::npos);
    for (int host = 1; host <= 9; ++host)
        ASSERT_EQ(Set({kServer + ".7.10.0.0." + std::to_string(host) + ".4", "i", "4"}).exitCode, 0);
    for (int host = 1; host <= 8; ++host)
        ASSERT_EQ(Set({kMember + ".4." + group + ".10.0.0." + std::to_string(host) + ".4", "i", "1"}).exitCode, 0)
            << host;
    EXPECT_NE(ErrorOf(Set({kMember + ".4." + group + ".10.0.0.9.4", "i", "1"})).find("inconsistentValue"),
              std::string::npos);
    // Taking one out makes room.
    ASSERT_EQ(Set({kMember + ".4." + group + ".10.0.0.1.4", "i", "2"}).exitCode, 0);
    EXPECT_EQ(Set({kMember + ".4." + group + ".10.0.0.9.4", "i", "1"}).exitCode, 0);
    // Group names have 1 to 15 characters.
    EXPECT_NE(ErrorOf(Set({kMember + ".4." + Named(std::string(16, 'g')) + ".10.0.0.2.4", "i", "1"}))
                  .find("noCreation"),
              std::string::npos);
}

TEST_F(SecurityObjects, ServerGroupTableListsTheMembershipsAndFollowsDeletes) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string kGroup = kEnterprise + ".12.5.9.1";
    const std::string radius = Named("radius-grp");
    // Slots 1 to 3 of a group: address and protocol of each.
    const auto slots = [&](const SimAgent &peer, const std::string &group) {
        const auto cell = [&](int column) { return kGroup + "." + std::to_string(column) + "." + group; };
        const auto read =
            snmp("snmpget", peer, kV2Read, {cell(2), cell(3), cell(4), cell(5), cell(6), cell(7)}, {"-Oqv"});
        return read.out + read.err;
    };
    ASSERT_EQ(Set({kServer + ".7.10.0.0.1.4", "i", "4", kServer + ".7.10.0.0.2.3", "i", "4"}).exitCode, 0);
    // Put in the other way round: the slots keep the membership table's order.
    ASSERT_EQ(Set({kMember + ".4." + radius + ".10.0.0.2.3", "i", "1"}).exitCode, 0);
    ASSERT_EQ(Set({kMember + ".4." + radius + ".10.0.0.1.4", "i", "1"}).exitCode, 0);
    EXPECT_EQ(slots(agent, radius), "10.0.0.1\n4\n10.0.0.2\n3\n0.0.0.0\n5\n");
    // A group made in the group table itself starts empty.
    ASSERT_EQ(Set({kGroup + ".18." + Named("spare"), "i", "4"}).exitCode, 0);
    EXPECT_EQ(slots(agent, Named("spare")), "0.0.0.0\n5\n0.0.0.0\n5\n0.0.0.0\n5\n");

    // A deleted server leaves its group, also after a restart.
    ASSERT_EQ(Set({kServer + ".7.10.0.0.1.4", "i", "6"}).exitCode, 0);
    EXPECT_EQ(slots(agent, radius), "10.0.0.2\n3\n0.0.0.0\n5\n0.0.0.0\n5\n");
    agent.stop();
    SimAgent restarted({"--state-dir", state.str()});
    ASSERT_TRUE(restarted.running()) << restarted.failure();
    EXPECT_EQ(slots(restarted, radius), "10.0.0.2\n3\n0.0.0.0\n5\n0.0.0.0\n5\n");

    // A deleted group takes its memberships with it.
    ASSERT_EQ(snmp("snmpset", restarted, kV2Write, {kGroup + ".18." + radius, "i", "6"}).exitCode, 0);
    EXPECT_EQ(snmp("snmpwalk", restarted, kV2Read, {kMember}).out.find(radius), std::string::npos);
    const auto groups = snmp("snmpwalk", restarted, kV2Read, {kGroup + ".18"}, {"-Oqn"});
    EXPECT_EQ(groups.out, "." + kGroup + ".18." + Named("spare") + " 1\n") << groups.err;
}

TEST_F(SecurityObjects, MethodListDefaultStaysAndNamesHaveAtMostFifteenCharacters) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string defaultList = Named("default");
    EXPECT_EQ(Get(kLoginList + ".2." + defaultList), "INTEGER: 6");  // local
    EXPECT_EQ(Get(kEnableList + ".2." + defaultList), "INTEGER: 7"); // local-enable
    for (const auto &table : {kLoginList, kEnableList})
        EXPECT_NE(ErrorOf(Set({table + ".10." + defaultList, "i", "6"})).find("inconsistentValue"), std::string::npos);
    const std::string fifteen = Named("abcdefghijklmno");
    ASSERT_EQ(Set({kLoginList + ".2." + fifteen, "i", "3", kLoginList + ".10." + fifteen, "i", "4"}).exitCode, 0);
    EXPECT_EQ(Get(kLoginList + ".4." + fifteen), "INTEGER: 9"); // an unsent slot holds no method
    EXPECT_NE(ErrorOf(Set({kLoginList + ".10." + Named("abcdefghijklmnop"), "i", "4"})).find("noCreation"),
              std::string::npos);
    // Each kind of list takes its own local method only.
    EXPECT_NE(ErrorOf(Set({kLoginList + ".2." + fifteen, "i", "7"})).find("wrongValue"), std::string::npos);
    EXPECT_NE(ErrorOf(Set({kEnableList + ".2." + defaultList, "i", "6"})).find("wrongValue"), std::string::npos);
    EXPECT_EQ(Set({kLoginList + ".10." + fifteen, "i", "6"}).exitCode, 0);
}

TEST_F(SecurityObjects, SshUsersAreTheSwitchsOwnAndChangeOnly) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto walk = snmp("snmpwalk", agent, kV2Read, {kSshUser + ".2"});
    EXPECT_EQ(lineCount(walk.out), 3) << walk.out;
    EXPECT_EQ(Get(kSshUser + ".3." + Named("backup")), "STRING: \"backup-host\"");
    ASSERT_EQ(Set({kSshUser + ".2." + Named("admin"), "i", "3"}).exitCode, 0);
    EXPECT_EQ(Get(kSshUser + ".2." + Named("admin")), "INTEGER: 3");
    EXPECT_NE(ErrorOf(Set({kSshUser + ".2." + Named("intruder"), "i", "2"})).find("noCreation"), std::string::npos);
}

TEST_F(SecurityObjects, SafeguardThresholdsStayInRangeWithFallingNotAboveRising) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string rising = kSafeguard + ".1.0", falling = kSafeguard + ".2.0";
    struct Case {
        const char *name;
        std::string risingValue, fallingValue; // "" leaves it out
        const char *error;                     // nullptr: accepted
    };
    const Case cases[] = {
        {"both at the top", "100", "100", nullptr},
        {"both at the bottom", "20", "20", nullptr},
        {"rising 19", "19", "", "wrongValue"},
        {"falling 101", "", "101", "wrongValue"},
        {"falling above rising in one set", "50", "60", "inconsistentValue"},
        {"rising below the falling one held", "90", "90", nullptr},
        {"rising alone below falling", "80", "", "inconsistentValue"},
        {"equal thresholds", "70", "70", nullptr},
    };
    for (const auto &c : cases) {
        std::vector<std::string> argv{"snmpset", "-On", "-t", "1", "-r", "0", "-v2c", "-c", "private", agent.peer()};
        if (!c.risingValue.empty())
            argv.insert(argv.end(), {rising, "i", c.risingValue});
        if (!c.fallingValue.empty())
            argv.insert(argv.end(), {falling, "i", c.fallingValue});
        const auto result = runCommand(argv);
        if (c.error)
            EXPECT_NE(ErrorOf(result).find(c.error), std::string::npos) << c.name << ": " << ErrorOf(result);
        else
            EXPECT_EQ(result.exitCode, 0) << c.name << ": " << ErrorOf(result);
    }
    EXPECT_EQ(Get(rising), "INTEGER: 70");
    EXPECT_EQ(Get(falling), "INTEGER: 70");
}

TEST_F(SecurityObjects, CipherSuitesAreOneOctet) {
    ASSERT_TRUE(agent.running()) << agent.failure();
    EXPECT_EQ(Get(kSsl + ".2.0"), "Hex-STRING: F0");
    ASSERT_EQ(Set({kSsl + ".2.0", "x", "90"}).exitCode, 0);
    EXPECT_EQ(Get(kSsl + ".2.0"), "Hex-STRING: 90");
    EXPECT_NE(ErrorOf(Set({kSsl + ".3.0", "u", "59"})).find("wrongValue"), std::string::npos);
}

class CertificateDownload : public SecurityObjects {
protected:
    void SetUp() override {
        ASSERT_TRUE(agent.running()) << agent.failure();
        std::filesystem::create_directories(state.path() / "file-server");
        state.Write("file-server/switch.crt", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
        state.Write("file-server/switch.key", "-----BEGIN RSA PRIVATE KEY-----\nMIIE\n-----END RSA PRIVATE KEY-----\n");
        state.Write("outside.key", "-----BEGIN DSA PRIVATE KEY-----\n");
    }
    CommandResult Start(const std::string &file, const std::string &key) {
        return Set({kCertificate + ".1.0", "a", "10.90.90.1", kCertificate + ".2.0", "s", file, kCertificate + ".3.0",
                    "s", key, kCertificate + ".4.0", "i", "3"});
    }
};

TEST_F(CertificateDownload, RunsForAFewSecondsAndLoadsTheFiles) {
    ASSERT_EQ(Start("switch.crt", "switch.key").exitCode, 0);
    EXPECT_EQ(Get(kCertificate + ".4.0"), "INTEGER: 3"); // running
    // A second start waits for the first to end.
    EXPECT_NE(ErrorOf(Set({kCertificate + ".4.0", "i", "3"})).find("inconsistentValue"), std::string::npos);
    ASSERT_TRUE(Becomes(kCertificate + ".4.0", "INTEGER: 2"));
    EXPECT_EQ(Get(kCertificate + ".5.0"), "INTEGER: 2"); // rsa
    EXPECT_EQ(state.Read("certificates/server.key").find("RSA PRIVATE KEY") != std::string::npos, true);
    // Delete unloads them.
    ASSERT_EQ(Set({kCertificate + ".4.0", "i", "4"}).exitCode, 0);
    EXPECT_EQ(Get(kCertificate + ".5.0"), "INTEGER: 1");
    EXPECT_FALSE(std::filesystem::exists(state.path() / "certificates/server.key"));
}

TEST_F(CertificateDownload, AMissingFileEndsInFailure) {
    ASSERT_EQ(Start("switch.crt", "missing.key").exitCode, 0);
    ASSERT_TRUE(Becomes(kCertificate + ".4.0", "INTEGER: 1")); // other: failed
    EXPECT_EQ(Get(kCertificate + ".5.0"), "INTEGER: 1");
}

TEST_F(CertificateDownload, NamesOutsideTheServerFolderAreRefused) {
    for (const char *name : {"../outside.key", "/etc/passwd", "..", "sub/switch.key", "a\\b", "bad\nname"})
        EXPECT_NE(ErrorOf(Set({kCertificate + ".3.0", "s", name})).find("wrongValue"), std::string::npos) << name;
    // A link in the server folder that leads out of it is no file of the server.
    std::filesystem::create_symlink(state.path() / "outside.key", state.path() / "file-server/linked.key");
    ASSERT_EQ(Start("switch.crt", "linked.key").exitCode, 0);
    ASSERT_TRUE(Becomes(kCertificate + ".4.0", "INTEGER: 1"));
    EXPECT_EQ(Get(kCertificate + ".5.0"), "INTEGER: 1");
}

} // namespace
} // namespace kxt::test
