/*
 * Checks that the guard raises the shared default session record from v1 to v2c only when asked,
 * and restores it afterwards. Each case writes its own starting version, reads the record while
 * the guard lives, then reads it again after a normal scope exit and after an exception unwinds
 * the scope.
 */
#include "VnNML/core/VnSNMPSession.h"
#include "shell/MainForm.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct UpgradeCase {
    const char *name;
    uint8_t version;
    bool wanted;
    // Differs from `version` only in the V1Raised case.
    uint8_t whileOpen;
};

class V2cUpgradeTest : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(V2cUpgradeTest, RaisesOnlyV1AndPutsTheVersionBackOnEveryPath) {
    const auto &c = GetParam();
    // A reference, so the later checks read what the guard wrote to the record itself.
    auto &version = DefaultSessionRecord().security.version;
    version = c.version;
    {
        ScopedV2cUpgrade upgrade(c.wanted);
        EXPECT_EQ(version, c.whileOpen);
    }
    EXPECT_EQ(version, c.version);
    // A window that fails to open must not leave the session on SNMPv2c.
    try {
        ScopedV2cUpgrade upgrade(c.wanted);
        throw std::runtime_error("window failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(version, c.version);
}

INSTANTIATE_TEST_SUITE_P(Sessions, V2cUpgradeTest,
                         ::testing::Values(UpgradeCase{"V1Raised", VN_SNMP_V1, true, VN_SNMP_V2C},
                                           UpgradeCase{"V2cKept", VN_SNMP_V2C, true, VN_SNMP_V2C},
                                           UpgradeCase{"V3LeftAlone", VN_SNMP_V3, true, VN_SNMP_V3},
                                           UpgradeCase{"NotWanted", VN_SNMP_V1, false, VN_SNMP_V1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
