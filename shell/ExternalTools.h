#pragma once
// The platform's external MIB tools, started as separate programs with the
// session's parameters.

#include "shell/StartupParameters.h"

#include <string>
#include <vector>

// A tool's program name and its arguments, each switch glued to its value
// exactly like the module's own command line (the tools speak the same
// grammar). "/TMIB_IFTable" names the program MIB.
struct ToolCommand {
    std::string program;
    std::vector<std::string> arguments;
};

ToolCommand BuildToolCommand(const SessionTexts &session, const std::string &toolArgument);

// The command line as one text, as the platform writes it ("MIB /I10.0.0.5
// /Rpublic /Wprivate /TMIB_IFTable "). It holds pass phrases for SNMPv3
// sessions: never log or show it.
std::string BuildToolCommandLine(const SessionTexts &session, const std::string &toolArgument);

// Starts the tool without waiting; a tool that cannot be started is not
// reported. `extra` is appended as one more argument when not empty.
void LaunchExternalTool(const SessionTexts &session, const std::string &toolArgument,
                        const std::string &extra = {});
