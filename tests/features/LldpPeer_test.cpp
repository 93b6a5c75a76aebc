// The LLDP windows against an independent LLDP agent: Debian's lldpd serving
// the LLDP-MIB through snmpd on loopback. What each window shows must equal
// what net-snmp's own tools read from the same agent, so the windows speak
// the standard MIB and not only the simulated switch's reading of it.
#include "features/lldp/LldpBitSets.h"
#include "tests/features/LldpdPeer.h"
#include "tests/support/ModuleRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using namespace kxt::test;

const std::string kLldp = "1.0.8802.1.1.2.1";

class LldpPeerWindows : public ::testing::Test {
protected:
    void SetUp() override {
        if (!peer_.skipReason().empty())
            GTEST_SKIP() << "No lldpd peer: " << peer_.skipReason();
        ASSERT_TRUE(peer_.serving()) << "lldpd did not answer through snmpd; logs: " << peer_.log();
        ASSERT_TRUE(run_.agent().running()) << run_.agent().failure();
        // The module talks to the peer instead of the simulated switch.
        run_.WriteProfile("AgentPort=" + std::to_string(peer_.port()) +
                          "\r\nVersion=1\r\nSecurityModel=2\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n");
    }

    // snmpget -Oqv of one instance, without quotes and line end; octet
    // strings as hex digits alone when `hex`.
    std::string Get(const std::string &oid, bool hex = false) {
        std::vector<std::string> argv{"snmpget", "-v2c", "-c", "public", "-Oqv"};
        if (hex)
            argv.push_back("-Ox");
        argv.insert(argv.end(), {peer_.peer(), oid});
        const auto result = runCommand(argv);
        EXPECT_EQ(result.exitCode, 0) << oid << ": " << result.err;
        std::string value;
        for (char c : result.out)
            if (c != '"' && c != '\n' && !(hex && c == ' '))
                value += c;
        return value;
    }

    // The instances below `oid` as snmpwalk -On -Oqv reads them, index to value.
    std::map<std::string, std::string> Walk(const std::string &oid) {
        const auto result = runCommand({"snmpwalk", "-v2c", "-c", "public", "-On", "-Oq", peer_.peer(), oid});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::map<std::string, std::string> values;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            const auto blank = line.find(' ');
            if (blank == std::string::npos || line.find("No Such") != std::string::npos)
                continue;
            const std::string name = line.substr(0, blank);
            if (name.rfind("." + oid + ".", 0) == 0)
                values[name.substr(oid.size() + 2)] = line.substr(blank + 1);
        }
        return values;
    }

    // Opens a window, waits for its read and describes it (script "dump").
    std::map<std::string, QJsonObject> Controls(const std::string &menuPath) {
        const std::string file = run_.directory() + "/window.json";
        const auto result = run_.Run("menu 'Layer 2' " + menuPath + "\n  wait-idle\n  dump " + file +
                                     "\n  expect-no-message\n  close\n");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        QFile dump(QString::fromStdString(file));
        EXPECT_TRUE(dump.open(QIODevice::ReadOnly));
        std::map<std::string, QJsonObject> controls;
        for (const auto &value : QJsonDocument::fromJson(dump.readAll()).object()["controls"].toArray()) {
            const QJsonObject control = value.toObject();
            controls[control["name"].toString().toStdString()] = control;
        }
        return controls;
    }

    static std::string Text(const QJsonObject &control) { return control["text"].toString().toStdString(); }

    LldpdPeer peer_;
    ModuleRun run_;
};

TEST_F(LldpPeerWindows, ConfigurationInformationShowsTheAgentsTimers) {
    auto controls = Controls("LLDP Configuration 'Configuration Information'");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Text(controls["edt" + std::to_string(i)]), Get(kLldp + ".1." + std::to_string(i + 1) + ".0"))
            << "edt" << i;
}

TEST_F(LldpPeerWindows, PortConfigurationShowsTheAgentsPortRows) {
    // lldpd may serve no port configuration at all; the window then shows no
    // row either, and no error.
    const auto admin = Walk(kLldp + ".1.6.1.2");
    auto controls = Controls("LLDP Configuration 'Port Configuration'");
    const QJsonArray rows = controls["ListView1"]["rows"].toArray();
    ASSERT_EQ(rows.size(), static_cast<int>(admin.size()));
    int row = 0;
    for (const auto &[port, value] : admin)
        EXPECT_EQ(rows[row++].toArray()[0].toString().toStdString(), port);
    EXPECT_EQ(Text(controls["StaticText1"]), std::to_string(admin.size()));
}

TEST_F(LldpPeerWindows, SystemDataShowsTheAgentsChassis) {
    const std::map<std::string, std::string> subtypes{{"1", "chassisComponent"}, {"2", "interfaceAlias"},
                                                      {"3", "portComponent"},    {"4", "macAddress"},
                                                      {"5", "networkAddress"},   {"6", "interfaceName"},
                                                      {"7", "local"}};
    auto controls = Controls("LLDP 'LLDP System Data' 'System Data'");
    EXPECT_EQ(Text(controls["subtypeText"]), subtypes.at(Get(kLldp + ".3.1.0")));
    EXPECT_EQ(Text(controls["IDText"]), Get(kLldp + ".3.2.0", true));
    EXPECT_EQ(Text(controls["sysNameText"]), Get(kLldp + ".3.3.0"));
    EXPECT_EQ(Text(controls["sysDescText"]), Get(kLldp + ".3.4.0"));
    EXPECT_EQ(Text(controls["CapSupportEdit"]), kLldpCapabilityBits.Decode(Get(kLldp + ".3.5.0", true)));
    EXPECT_EQ(Text(controls["capEnableEdit"]), kLldpCapabilityBits.Decode(Get(kLldp + ".3.6.0", true)));
    // lldpd names a real chassis: the texts are not empty.
    EXPECT_FALSE(Text(controls["IDText"]).empty());
    EXPECT_FALSE(Text(controls["sysNameText"]).empty());
}

TEST_F(LldpPeerWindows, UnwritableIntervalIsReadAgainAndTheRefusalStays) {
    const std::string interval = Get(kLldp + ".1.1.0");
    const std::string typed = interval == "40" ? "45" : "40";
    const auto result = run_.Run("menu 'Layer 2' LLDP Configuration 'Configuration Information'\n  wait-idle\n"
                                 "  set edt0 " + typed + "\n  click setbtn\n  expect-message '*'\n  wait-idle\n"
                                 "  expect edt0 " + interval + "\n  expect-status 'Set: *'\n  close\n",
                                 {"/I127.0.0.1", "/Rpublic", "/Wpublic"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Get(kLldp + ".1.1.0"), interval);
}

} // namespace
