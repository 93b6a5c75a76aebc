#pragma once
// The switch's object store with every object the agent serves, and sets
// run on it the way the agent runs them: checked first, applied when valid.
#include "agent/SetTransaction.h"
#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <gtest/gtest.h>

namespace kxt::agent {

class SwitchStoreTest : public testing::Test {
protected:
    SwitchStoreTest() { registerSwitchObjects(store); }

    std::optional<SetError> run(std::vector<SetBinding> bindings)
    {
        SetTransaction set(store, std::move(bindings), true);
        auto error = set.check();
        if (!error)
            set.apply();
        return error;
    }

    ObjectStore store;
};

inline SetBinding integerBinding(const TableDesc& table, unsigned column, const Oid& index, long value)
{
    return {ObjectStore::cellOid(table, column, index), ASN_INTEGER, Value::ofInteger(value)};
}

}  // namespace kxt::agent
