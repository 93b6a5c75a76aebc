#pragma once
// What the simulated switch received, read from its JSON request log, and
// its state read back with net-snmp's snmpget; for tests that drive the
// module through ModuleRun. Header only: it needs Qt's JSON classes, which
// the support library does not link.

#include "tests/support/ModuleRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

namespace kxt::test {

inline std::vector<QJsonObject> LogEntries(ModuleRun &run) {
    std::vector<QJsonObject> entries;
    for (const auto &line : run.agent().logLines())
        entries.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    return entries;
}

inline std::vector<QJsonObject> Sets(ModuleRun &run) {
    std::vector<QJsonObject> sets;
    for (const auto &entry : LogEntries(run))
        if (entry["operation"].toString() == "set")
            sets.push_back(entry);
    return sets;
}

// The module's arguments for a session whose writes go out with the read
// community: the switch refuses every set.
inline const std::vector<std::string> kWritesWithReadCommunity{"/I127.0.0.1", "/Rpublic", "/Wpublic"};

// The operations the switch answered, in order ("get", "getnext", "set").
inline std::vector<std::string> Operations(ModuleRun &run) {
    std::vector<std::string> operations;
    for (const auto &entry : LogEntries(run))
        operations.push_back(entry["operation"].toString().toStdString());
    return operations;
}

// A set's bindings as "OID=value" texts, in the order sent; octet strings in
// hexadecimal.
inline std::vector<std::string> Bindings(const QJsonObject &request) {
    std::vector<std::string> bindings;
    for (const auto &value : request["bindings"].toArray()) {
        const QJsonObject binding = value.toObject();
        const QJsonValue v = binding["value"];
        bindings.push_back(binding["oid"].toString().toStdString() + "=" +
                           (v.isDouble() ? std::to_string(v.toInteger()) : v.toString().toStdString()));
    }
    return bindings;
}

// Every set the switch received, each as its Bindings().
inline std::vector<std::vector<std::string>> SetBindingTexts(ModuleRun &run) {
    std::vector<std::vector<std::string>> sets;
    for (const auto &set : Sets(run))
        sets.push_back(Bindings(set));
    return sets;
}

// One object's value as snmpget -Oqv prints it, without the line end.
inline std::string SnmpGetValue(ModuleRun &run, const std::string &oid) {
    const auto result = runCommand({"snmpget", "-v2c", "-c", "public", "-Oqv", run.agent().peer(), oid});
    std::string value = result.exitCode == 0 ? result.out : "(snmpget failed: " + result.err + ")";
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
        value.pop_back();
    return value;
}

} // namespace kxt::test
