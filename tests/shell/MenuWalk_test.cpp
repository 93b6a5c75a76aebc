// Every configuration-window command of the menu opens its window against the
// simulated switch, reads it successfully and closes; every external-tool
// command starts its program with the session's arguments.
#include "catalogue/Catalogue.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kxt::test::ModuleRun;

std::string Quote(const std::string &caption) {
    std::string quoted = "\"";
    for (char c : caption) {
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

struct Command {
    std::string menuLine; // "menu "A" "B" "C""
    const MenuLine *line;
};

std::vector<Command> CommandsOfKind(MenuKind kind) {
    std::vector<Command> commands;
    std::vector<std::string> path;
    for (const MenuArea &area : CatalogueAreas()) {
        for (const MenuLine &line : area) {
            path.resize(line.depth);
            path.push_back(Quote(line.caption));
            if (line.kind != kind)
                continue;
            std::string menu = "menu";
            for (const auto &caption : path)
                menu += " " + caption;
            commands.push_back({menu, &line});
        }
    }
    return commands;
}

TEST(MenuWalk, EveryConfigurationWindowOpensReadsAndCloses) {
    // An SNMPv3 session, so that the "SNMP V3" menu is reachable too.
    ModuleRun run({"--user", "walker:SHA:walker-auth:AES:walker-priv"});
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    std::string script;
    const auto commands = CommandsOfKind(MenuKind::Config);
    ASSERT_EQ(commands.size(), 211u);
    for (const auto &command : commands) {
        script += command.menuLine + "\n";
        script += "wait-idle 10000\n";
        script += "expect-status \"Get: Ok!*\"\n";
        script += "close\n";
    }
    // The profile counts levels and protocols from 0: level 2 is authPriv,
    // protocol 2 is SHA and 18 is AES-128.
    run.WriteProfile("Version=3\r\nAgentPort=[PORT]\r\nSecurityModel=3\r\nSecurityLevel=2\r\n"
                     "SecurityName=walker\r\nAuthProtocol=2\r\nPrivProtocol=18\r\n"
                     "AuthPassword=walker-auth\r\nPrivPassword=walker-priv\r\n");
    const auto result = run.Run(script, {"/I127.0.0.1", "/v3"}, {}, 300000);
    EXPECT_EQ(result.exitCode, 0) << result.out.substr(result.out.size() > 4000 ? result.out.size() - 4000 : 0)
                                  << result.err;
}

TEST(MenuWalk, EveryExternalToolStartsItsProgram) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    // The RMON tools are reachable while the switch's RMON is enabled.
    ASSERT_EQ(kxt::test::runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(),
                                     "1.3.6.1.4.1.32473.11.113.1.1.2.1.2.16.0", "i", "3"})
                  .exitCode,
              0);
    TempDir tools;
    std::string script;
    std::vector<std::pair<std::string, std::string>> expected; // program, argument file
    for (const auto &command : CommandsOfKind(MenuKind::External)) {
        const std::string tool = command.line->target;
        const std::string program = tool.substr(2, tool.find('_') - 2);
        const std::string file = tools.File(program);
        if (!std::filesystem::exists(file)) {
            std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> \"" << file
                                << ".args\"\necho >> \"" << file << ".args\"\n";
            ::chmod(file.c_str(), 0755);
        }
        script += command.menuLine + "\n";
        expected.emplace_back(program, "[/I127.0.0.1][/Rpublic][/Wprivate][" + tool + "]");
    }
    ASSERT_EQ(expected.size(), 17u);
    const auto result = run.Run(script, {}, {{"PATH", tools.str() + ":/usr/bin:/bin"}});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // The tools run detached: give them a moment to write what they got.
    for (int i = 0; i < 50; ++i) {
        std::size_t lines = 0;
        for (const auto &[program, line] : expected) {
            std::ifstream in(tools.File(program) + ".args");
            for (std::string l; std::getline(in, l);)
                ++lines;
            (void)line;
        }
        if (lines >= expected.size())
            break;
        ::usleep(50000);
    }
    for (const auto &[program, line] : expected) {
        const std::string seen = tools.Read(program + ".args");
        EXPECT_NE(seen.find(line), std::string::npos) << program << ": " << seen;
    }
}

} // namespace
