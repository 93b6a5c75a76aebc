// How catalogue lists become the switch's objects: merging of windows that
// share objects, roles, defaults, index parts and the rows tables start with.
#include "agent/CatalogueMib.h"
#include "agent/SwitchMib.h"

#include <gtest/gtest.h>

namespace kxt::agent {
namespace {

// Builds a tiny catalogue from constant arrays, registers it in an object store and checks the
// tables, scalars and starting rows that come out. Option lists are used by object descriptions,
// these by lists, lists by window commands, and commands by the menu lines that registration is
// given. The fixture registers into an empty store before each test; the last test does it by
// hand, because its own objects must be in the store first. Arrays of options and descriptions end
// with a null entry, which has to stay last.
const VnOptionPair kModePairs[] = {{1, "fast"}, {2, "slow"}, {0, nullptr}};
const VnOptionList kModeOptions(kModePairs);
const VnOptionPair kActionPairs[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
const VnOptionList kActionOptions(kActionPairs);
const VnOptionPair kRowStatusPairs[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionList kRowStatusOptions(kRowStatusPairs);

// A macro rather than a constant, because the compiler joins it with the literal that follows each
// use into one OID string.
#define ROOT "1.3.6.1.4.1.32473.99"

// Two windows read the same entry: one reads the name, the other writes it
// and owns the row status.
const VnSNMPVarDesc kReader[] = {
    {ROOT ".1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ROOT ".1.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ROOT ".1.1.3", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kModeOptions},
    {nullptr}};
const VnSNMPVarDesc kWriter[] = {
    {ROOT ".1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ROOT ".1.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ROOT ".1.1.4", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {nullptr}};
// A per-port table whose key lives in another table.
const VnSNMPVarDesc kPorts[] = {
    {ROOT ".1.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ROOT ".2.1.1", "Speed", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr}};
// A key with no object of its own, then an IMPLIED text key.
const VnSNMPVarDesc kNamed[] = {
    {"", "Domain Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {ROOT ".3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {ROOT ".3.1.2", "Members", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr}};
// The mode of the first object differs between this list and the next, writable here and read-only
// there, which sets up the merge of access rights.
const VnSNMPVarDesc kScalarsA[] = {
    {ROOT ".4.1", "Test", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kActionOptions},
    {ROOT ".4.2", "Subnet Mask", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {nullptr}};
const VnSNMPVarDesc kScalarsB[] = {
    {ROOT ".4.1", "Test", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kActionOptions},
    {nullptr}};

const ConfigList kReaderLists[] = {{.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kReader}};
// rowStatus is a position in the description array counted from 0: the index is 0, the name 1 and
// the row status 2. Inserting a description before it means changing this number.
const ConfigList kWriterLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kWriter, .rowStatus = 2}};
const ConfigList kPortLists[] = {{.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPorts}};
// Two keys, so the first two descriptions form the index and only the member list is an ordinary
// column.
const ConfigList kNamedLists[] = {{.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kNamed}};
// Two lists in one window, both without a table item type, so their objects are scalars with the
// instance .0.
const ConfigList kScalarLists[] = {{.table = kScalarsA}, {.table = kScalarsB}};
const ConfigCommand kReaderCommand{.lists = kReaderLists};
const ConfigCommand kWriterCommand{.lists = kWriterLists};
const ConfigCommand kPortCommand{.lists = kPortLists};
const ConfigCommand kNamedCommand{.lists = kNamedLists};
const ConfigCommand kScalarCommand{.lists = kScalarLists};
const MenuLine kLines[] = {
    {.caption = "Test"},
    {.depth = 1, .caption = "Reader", .kind = MenuKind::Config, .config = &kReaderCommand},
    {.depth = 1, .caption = "Writer", .kind = MenuKind::Config, .config = &kWriterCommand},
    {.depth = 1, .caption = "Ports", .kind = MenuKind::Config, .config = &kPortCommand},
    {.depth = 1, .caption = "Named", .kind = MenuKind::Config, .config = &kNamedCommand},
    {.depth = 1, .caption = "Scalars", .kind = MenuKind::Config, .config = &kScalarCommand},
};

class CatalogueMib : public ::testing::Test {
protected:
    CatalogueMib() { registerCatalogueObjects(store, objects); }

    // Throws with the entry's OID when the table is missing, so a test fails with a clear message
    // instead of following a null pointer.
    const TableDesc& table(const char* entry)
    {
        const auto* found = store.tableAt(oidOf(entry));
        if (!found)
            throw std::runtime_error(std::string("no table ") + entry);
        return *found;
    }
    // The instance must exist, since the result is used without a check; tests for an absent cell
    // call store.cell themselves.
    const Value& valueAt(const std::string& instance) { return store.cell(oidOf(instance))->value; }

    CatalogueObjects objects{{MenuArea(kLines)}};
    ObjectStore store;
};

// The reader brings columns 1, 2 and 3, the writer 1, 2 and 4, so the merged table has four. Its
// three starting rows are filled with defaults: the first option for the mode, and active for the
// row status.
TEST_F(CatalogueMib, WindowsSharingAnEntryMergeIntoOneTable)
{
    const auto& merged = table(ROOT ".1.1");
    ASSERT_EQ(merged.columns.size(), 4u);
    const auto* name = ObjectStore::columnDesc(merged, 2);
    EXPECT_EQ(name->access, kReadWrite);  // read by one window, written by the other
    EXPECT_EQ(ObjectStore::columnDesc(merged, 4)->role, Role::RowStatus);
    EXPECT_STREQ(ObjectStore::columnDesc(merged, 3)->allowed, "1,2");
    EXPECT_EQ(store.rows(merged).size(), 3u);
    EXPECT_EQ(valueAt(ROOT ".1.1.3.2"), Value::ofInteger(1));  // the first option
    EXPECT_EQ(valueAt(ROOT ".1.1.4.3"), Value::ofInteger(kActive));
    EXPECT_EQ(store.cell(oidOf(ROOT ".1.1.1.1")), nullptr);  // not-accessible key
}

// The key's OID lies under .1.1 but the speed column under .2.1, so the index has no column of its
// own and reports 0. Being keyed by port, the table gets a row for every port instead of the three
// of an ordinary table.
TEST_F(CatalogueMib, PortTablesGetOneRowPerPort)
{
    const auto& ports = table(ROOT ".2.1");
    EXPECT_EQ(ports.index[0].column, 0u);  // the port key belongs to another table
    EXPECT_EQ(store.rows(ports).size(), kPortCount);
    EXPECT_NE(store.cell(oidOf(ROOT ".2.1.1.10")), nullptr);
}

TEST_F(CatalogueMib, KeysWithoutObjectAndImpliedTextKeys)
{
    const auto& named = table(ROOT ".3.1");
    ASSERT_EQ(named.index.size(), 2u);
    EXPECT_EQ(named.index[0].column, 0u);
    EXPECT_TRUE(named.index[1].implied);
    // Domain 1, name "name1" without a length.
    const auto& members = valueAt(ROOT ".3.1.2.1.110.97.109.101.49");
    EXPECT_EQ(members.octets, std::string(kPortListBytes, '\0'));
    EXPECT_EQ(ObjectStore::columnDesc(named, 2)->check, &checkPortList);
}

// The object appears in both scalar lists and must end up once, writable because one of them
// allows it. An option called "start" gives it the action role, and it begins at its first option,
// 1.
TEST_F(CatalogueMib, ScalarsMergeAndStartOptionsAreActions)
{
    const auto ref = store.resolve(oidOf(ROOT ".4.1.0"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->desc->role, Role::Action);
    EXPECT_EQ(ref->desc->access, kReadWrite);
    EXPECT_EQ(valueAt(ROOT ".4.1.0"), Value::ofInteger(1));
    // The default mask is 255.0.0.0. The length of 4 is given because the string would otherwise
    // end at the first zero octet.
    EXPECT_EQ(valueAt(ROOT ".4.2.0").octets, std::string("\xFF\x00\x00\x00", 4));
}

TEST(CatalogueMibRegistration, HandWrittenObjectsStayAuthoritative)
{
    static const ObjectDesc kOwn[] = {{ROOT ".4.1", "own", kInteger, kReadOnly, "9"}};
    static const ObjectDesc kNested[] = {{ROOT ".1.1.2.1", "nested", kInteger, kReadOnly, "9"}};
    const CatalogueObjects objects({MenuArea(kLines)});
    ObjectStore store;
    store.addScalars(kOwn);
    store.addScalars(kNested);
    registerCatalogueObjects(store, objects);
    EXPECT_EQ(store.cell(oidOf(ROOT ".4.1.0"))->value, Value::ofInteger(9));
    EXPECT_EQ(store.tableAt(oidOf(ROOT ".1.1")), nullptr);  // would nest with the hand-written scalar
    EXPECT_NE(store.tableAt(oidOf(ROOT ".2.1")), nullptr);
}

}  // namespace
}  // namespace kxt::agent
