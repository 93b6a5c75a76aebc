/*
 * Describes the protocol group to VLAN table and its priority table, and registers both with the
 * object store, which then serves their rows.
 */
#include "agent/ProtocolVlanTables.h"

#include "agent/SwitchMib.h"

namespace kxt::agent {

namespace {

// dot1vProtocolPortEntry: INDEX { dot1dBasePort, dot1vProtocolPortGroupId }
const ObjectDesc kProtocolPortColumns[] = {
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "dot1vProtocolPortGroupId", kInteger, kNotAccessible, "1"},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "dot1vProtocolPortGroupVid", kInteger, kReadWrite, "1", 1, 4094},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "dot1vProtocolPortRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kProtocolPortIndex[] = {{0, kInteger, 1, kPortCount}, {1, kInteger, 1, 2147483647}};

// The maker's group priority per protocol-port entry, same index.
const ObjectDesc kProtocolPortPriorityColumns[] = {
    {ENTERPRISE_ROOT ".12.16.1.2.1.1", "protocolPortGroupPriority", kInteger, kReadWrite, "-1", -1, 7},
};
// Column number 0 marks an index part that is no column of this table. The port is 0 in both
// tables; the group id is column 1 of the table above but 0 here, where column 1 is the priority.
const IndexPart kProtocolPortPriorityIndex[] = {{0, kInteger, 1, kPortCount}, {0, kInteger, 1, 2147483647}};

}  // namespace

const TableDesc kProtocolPortTable{"1.3.6.1.2.1.17.7.1.5.2.1", "dot1vProtocolPortTable", kProtocolPortColumns,
                                   kProtocolPortIndex};
// The last argument names the augmented table, which makes the store create and remove these rows
// together with its rows.
const TableDesc kProtocolPortPriorityTable{ENTERPRISE_ROOT ".12.16.1.2.1", "protocolPortGroupPriorityTable",
                                           kProtocolPortPriorityColumns, kProtocolPortPriorityIndex, {}, nullptr,
                                           &kProtocolPortTable};

void registerProtocolVlanTables(ObjectStore& store)
{
    store.addTable(kProtocolPortTable);
    store.addTable(kProtocolPortPriorityTable);
}

}  // namespace kxt::agent
