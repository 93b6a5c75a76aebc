/*
 * Composes an external tool's command from the session's texts. BuildToolCommand picks the program
 * and its arguments; LaunchExternalTool passes them on as a list, while BuildToolCommandLine joins
 * them into one text.
 */
#include "shell/ExternalTools.h"

#include "platform/system/Process.h"

ToolCommand BuildToolCommand(const SessionTexts &s, const std::string &toolArgument) {
    ToolCommand command;
    // "/T" + program + "_" + table word.
    const std::string afterSwitch = toolArgument.size() > 2 ? toolArgument.substr(2) : std::string();
    // "/TMIB_IFTable" loses its first two characters and is cut at "_", which gives "MIB". Without
    // a "_" the whole rest is the name.
    command.program = afterSwitch.substr(0, afterSwitch.find('_'));
    auto &args = command.arguments;
    args.push_back("/I" + s.address);
    // Any text other than "3", even an empty one, takes the community form. Case matters in the
    // switches: "/a" carries the protocol, "/A" the password.
    if (s.versionText == "3") {
        args.insert(args.end(), {"/t" + s.portText, "/v" + s.versionText, "/d" + s.contextEngineId,
                                 "/m" + s.securityModelText, "/n" + s.securityName, "/l" + s.securityLevelText,
                                 "/a" + s.authProtocolText, "/p" + s.privProtocolText, "/A" + s.authPassword,
                                 "/P" + s.privPassword, "/c" + s.contextName});
    } else {
        args.push_back("/R" + s.readCommunity);
        args.push_back("/W" + s.writeCommunity);
    }
    args.push_back(toolArgument);
    return command;
}

std::string BuildToolCommandLine(const SessionTexts &session, const std::string &toolArgument) {
    const ToolCommand command = BuildToolCommand(session, toolArgument);
    std::string line = command.program;
    for (const auto &argument : command.arguments)
        line += " " + argument;
    return line;
}

void LaunchExternalTool(const SessionTexts &session, const std::string &toolArgument, const std::string &extra) {
    ToolCommand command = BuildToolCommand(session, toolArgument);
    // An empty extra would otherwise reach the tool as an argument of its own.
    if (!extra.empty())
        command.arguments.push_back(extra);
    // A tool that cannot be started produces no message; its reason is not
    // printed either, since the arguments carry pass phrases.
    StartProgram(command.program, command.arguments);
}
