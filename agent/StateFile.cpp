/*
 * Turns the switch's writable settings in the object store into a text file and replays that file
 * into a store later. Saving puts scalars first, then each table with its row lines ahead of their
 * values. Loading applies lines strictly in file order, so a row must be created before its values
 * arrive. Lines that no longer fit the object tables are passed over, while malformed ones stop
 * the load with the file name and line number.
 */
#include "agent/StateFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace kxt::agent {

// Lines:  table <entry-oid>            a creatable table whose rows follow in full
//         row <entry-oid> <index>      one of its rows
//         value <instance> <syntax> <text>

void StateFile::save(const ObjectStore& store) const
{
    // The whole text is built in memory first, so the store has been read completely before any
    // file is opened.
    std::ostringstream out;
    out << "# kxt5110-sim saved switch configuration\n";
    auto writeValue = [&](const Oid& instance, const ObjectStore::Cell& cell) {
        out << "value " << toString(instance) << ' ' << cell.desc->syntax << ' ' << toStateText(cell.value) << '\n';
    };
    for (const auto* desc : store.scalars()) {
        if (!isWritable(*desc) || desc->role == Role::Action)
            continue;
        const Oid instance = concat(oidOf(desc->oid), {0});
        if (const auto* cell = store.cell(instance))
            writeValue(instance, *cell);
    }
    for (const auto* table : store.tables()) {
        // A table with a creation column is saved with its full set of rows. A table without one
        // contributes only value lines, which at load time apply to whatever rows exist by then.
        const bool creatable = creationColumn(*table) != nullptr;
        const bool configurable = std::any_of(table->columns.begin(), table->columns.end(), [](const ObjectDesc& desc) {
            return isWritable(desc) && desc.role != Role::Action;
        });
        if (!creatable && !configurable)
            continue;  // nothing of it is configuration (e.g. learned addresses)
        if (creatable)
            out << "table " << table->entryOid << '\n';
        for (const auto& index : store.rows(*table)) {
            if (creatable)
                out << "row " << table->entryOid << ' ' << toString(index) << '\n';
            for (const auto& desc : table->columns) {
                if (!isWritable(desc) || desc.role == Role::Action)
                    continue;
                // The column number is the last arc of the column's own OID; together with the row
                // index it names the cell.
                const Oid instance = ObjectStore::cellOid(*table, oidOf(desc.oid).back(), index);
                if (const auto* cell = store.cell(instance))
                    writeValue(instance, *cell);
            }
        }
    }
    const std::string temporary = path_ + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << out.str();
        // Closing flushes the buffer, so a full disk shows up in the stream state tested next,
        // before the old file is replaced.
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + temporary);
    }
    ::chmod(temporary.c_str(), 0600);
    if (std::rename(temporary.c_str(), path_.c_str()) != 0)
        throw std::runtime_error("cannot replace " + path_);
}

bool StateFile::load(ObjectStore& store) const
{
    std::ifstream file(path_);
    if (!file)
        return false;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string kind, first, second, third;
        words >> kind >> first >> second;
        // The value text is the rest of the line, so spaces inside it survive. An empty value
        // simply leaves the string empty.
        std::getline(words >> std::ws, third);
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(path_ + ":" + std::to_string(number) + ": " + why);
        };
        const auto* table = (kind == "table" || kind == "row") ? store.tableAt(oidOf(first)) : nullptr;
        if (kind == "table") {
            // Tables saved in full replace their default rows; tables that are
            // new since the state was saved keep theirs.
            if (!table)
                continue;
            // Walks a copy of the indexes, because destroying rows must not disturb the iteration.
            for (const auto& index : std::set<Oid>(store.rows(*table)))
                store.destroyRow(*table, index);
        } else if (kind == "row") {
            const auto index = parseOid(second);
            if (!index)
                fail("bad row index");
            // Rows of unknown tables, indexes that don't decode and rows already present are
            // passed over without an error.
            if (table && store.decodeIndex(*table, *index) && !store.hasRow(*table, *index))
                store.createRow(*table, *index);
        } else if (kind == "value") {
            const auto instance = parseOid(first);
            if (!instance)
                fail("bad object identifier");
            // The syntax number must match as well: a value saved under another syntax is skipped
            // rather than misread.
            const auto ref = store.resolve(*instance);
            // Objects that no longer exist, or whose row is gone, are skipped.
            if (!ref || !isWritable(*ref->desc) || std::to_string(ref->desc->syntax) != second)
                continue;
            if (ref->table && !store.hasRow(*ref->table, ref->index))
                continue;
            // A text that cannot be converted is reported with its line number. Lines before it
            // have already been applied to the store.
            try {
                store.put(*instance, fromStateText(ref->desc->syntax, third));
            } catch (const std::invalid_argument& error) {
                fail(error.what());
            }
        } else {
            fail("unknown line kind \"" + kind + "\"");
        }
    }
    return true;
}

}  // namespace kxt::agent
