#include "agent/SecurityTables.h"

#include "agent/SetTransaction.h"
#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace kxt::agent {

namespace {

// ---- authentication servers and groups (enterpriseRoot.12.5) ----------------

constexpr const char* kProtocols = "1,2,3,4";  // tacacs, xtacacs, tacacs-plus, RADIUS
enum ServerColumn : unsigned { kServerKey = 4 };

const ObjectDesc kAuthServerColumns[] = {
    {ENTERPRISE_ROOT ".12.5.10.1.1", "authServerIpAddress", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.5.10.1.2", "authServerProtocol", kInteger, kNotAccessible, "1", 0, 0, kProtocols},
    {ENTERPRISE_ROOT ".12.5.10.1.3", "authServerPort", kInteger, kReadWrite, "49", 1, 65535},
    {ENTERPRISE_ROOT ".12.5.10.1.4", "authServerKey", kDisplayString, kReadWrite, "", 0, 254, nullptr, Role::Plain,
     nullptr, true},
    {ENTERPRISE_ROOT ".12.5.10.1.5", "authServerTimeout", kInteger, kReadWrite, "5", 1, 255},
    {ENTERPRISE_ROOT ".12.5.10.1.6", "authServerRetryCount", kInteger, kReadWrite, "2", 1, 255},
    {ENTERPRISE_ROOT ".12.5.10.1.7", "authServerRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr, Role::RowStatus},
};
const IndexPart kAuthServerIndex[] = {{1, kIpAddress}, {2, kInteger, 1, 4}};

constexpr std::int64_t kMemberAdd = 1;
constexpr std::size_t kMaxServersPerGroup = 8;
constexpr std::int64_t kMaxNameLength = 15;

const ObjectDesc kServerGroupMemberColumns[] = {
    {ENTERPRISE_ROOT ".12.5.12.1.1", "groupMemberGroupName", kDisplayString, kNotAccessible, ""},
    {ENTERPRISE_ROOT ".12.5.12.1.2", "groupMemberIpAddress", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.5.12.1.3", "groupMemberProtocol", kInteger, kNotAccessible, "1", 0, 0, kProtocols},
    // add (1) makes the membership, delete (2) ends it.
    {ENTERPRISE_ROOT ".12.5.12.1.4", "groupMemberRowState", kInteger, kReadWrite, "1", 0, 0, "1,2",
     Role::EntryStatus},
};
const IndexPart kServerGroupMemberIndex[] = {{1, kDisplayString, 1, kMaxNameLength}, {2, kIpAddress}, {3, kInteger, 1, 4}};

// The groups as the switch lists them: eight slots of address and protocol,
// filled from the membership table in its order; an empty slot reads
// 0.0.0.0 and none (5).
constexpr std::size_t kGroupSlots = 8;
constexpr const char* kNoServer = "0.0.0.0";
constexpr std::int64_t kNoProtocol = 5;
enum GroupColumn : unsigned { kGroupFirstSlot = 2 };  // slot n: address 2n, protocol 2n + 1

// Slot n: the address of the group's n-th server and its protocol.
#define GROUP_SLOT(n, addressColumn, protocolColumn)                                                        \
    {ENTERPRISE_ROOT ".12.5.9.1." #addressColumn, "serverGroupServer" #n "Address", kIpAddress, kReadOnly,   \
     kNoServer},                                                                                             \
    {ENTERPRISE_ROOT ".12.5.9.1." #protocolColumn, "serverGroupServer" #n "Protocol", kInteger, kReadOnly, "5"}

const ObjectDesc kServerGroupColumns[] = {
    {ENTERPRISE_ROOT ".12.5.9.1.1", "serverGroupName", kDisplayString, kNotAccessible, ""},
    GROUP_SLOT(1, 2, 3),
    GROUP_SLOT(2, 4, 5),
    GROUP_SLOT(3, 6, 7),
    GROUP_SLOT(4, 8, 9),
    GROUP_SLOT(5, 10, 11),
    GROUP_SLOT(6, 12, 13),
    GROUP_SLOT(7, 14, 15),
    GROUP_SLOT(8, 16, 17),
    {ENTERPRISE_ROOT ".12.5.9.1.18", "serverGroupRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
#undef GROUP_SLOT
const IndexPart kServerGroupIndex[] = {{1, kDisplayString, 1, kMaxNameLength}};

// The index of a member's group (its first index part) and of its server (the other two).
Oid groupOfMember(const std::vector<Value>& member)
{
    return ObjectStore::encodeIndexPart(kServerGroupIndex[0], member[0]);
}
Oid serverOfMember(const std::vector<Value>& member)
{
    return concat(ObjectStore::encodeIndexPart(kAuthServerIndex[0], member[1]),
                  ObjectStore::encodeIndexPart(kAuthServerIndex[1], member[2]));
}

// ---- method lists (enterpriseRoot.12.5.3 and .4) ---------------------------------

// Method types: 6 local (login), 7 local-enable (enable), 9 other: the slot holds no method.
#define METHOD_LIST_COLUMNS(entry, types)                                                                        \
    {ENTERPRISE_ROOT entry ".1", "methodListName", kDisplayString, kNotAccessible, ""},                           \
        {ENTERPRISE_ROOT entry ".2", "method1Type", kInteger, kReadWrite, "9", 0, 0, types},                      \
        {ENTERPRISE_ROOT entry ".3", "method1ServerGroup", kDisplayString, kReadWrite, "", 0, kMaxNameLength},    \
        {ENTERPRISE_ROOT entry ".4", "method2Type", kInteger, kReadWrite, "9", 0, 0, types},                      \
        {ENTERPRISE_ROOT entry ".5", "method2ServerGroup", kDisplayString, kReadWrite, "", 0, kMaxNameLength},    \
        {ENTERPRISE_ROOT entry ".6", "method3Type", kInteger, kReadWrite, "9", 0, 0, types},                      \
        {ENTERPRISE_ROOT entry ".7", "method3ServerGroup", kDisplayString, kReadWrite, "", 0, kMaxNameLength},    \
        {ENTERPRISE_ROOT entry ".8", "method4Type", kInteger, kReadWrite, "9", 0, 0, types},                      \
        {ENTERPRISE_ROOT entry ".9", "method4ServerGroup", kDisplayString, kReadWrite, "", 0, kMaxNameLength},    \
    {                                                                                                            \
        ENTERPRISE_ROOT entry ".10", "methodListRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,            \
            Role::RowStatus                                                                                      \
    }

const ObjectDesc kLoginMethodColumns[] = {METHOD_LIST_COLUMNS(".12.5.3.1", "1,2,3,4,5,6,8,9")};
const ObjectDesc kEnableMethodColumns[] = {METHOD_LIST_COLUMNS(".12.5.4.1", "1,2,3,4,5,7,8,9")};
#undef METHOD_LIST_COLUMNS
const IndexPart kMethodListIndex[] = {{1, kDisplayString, 1, kMaxNameLength}};
constexpr const char* kDefaultList = "default";

// The list "default" is the switch's own: it cannot be destroyed.
int checkMethodListRow(const RowChangeContext& change)
{
    if (change.destroyed && !change.row.indexValues.empty() && change.row.indexValues[0].octets == kDefaultList)
        return SNMP_ERR_INCONSISTENTVALUE;
    return 0;
}

// ---- SSH users (enterpriseRoot.12.6.4.1.1) ----------------------------------------

const ObjectDesc kSshUserColumns[] = {
    {ENTERPRISE_ROOT ".12.6.4.1.1.1", "sshUserName", kDisplayString, kNotAccessible, ""},
    {ENTERPRISE_ROOT ".12.6.4.1.1.2", "sshUserAuthMode", kInteger, kReadWrite, "2", 0, 0, "1,2,3"},
    {ENTERPRISE_ROOT ".12.6.4.1.1.3", "sshUserHostName", kDisplayString, kReadWrite, "", 0, 32},
    {ENTERPRISE_ROOT ".12.6.4.1.1.4", "sshUserHostIp", kIpAddress, kReadWrite, "0.0.0.0"},
};
const IndexPart kSshUserIndex[] = {{1, kDisplayString, 1, kMaxNameLength}};

// ---- SSL (enterpriseRoot.12.7.1 and .2) -------------------------------------------

#define CERT ENTERPRISE_ROOT ".12.7.2"
constexpr const char* kCertServer = CERT ".1";
constexpr const char* kCertFile = CERT ".2";
constexpr const char* kCertKeyFile = CERT ".3";
constexpr const char* kCertControl = CERT ".4";
constexpr const char* kCertShowStatus = CERT ".5";
enum CertControl : std::int64_t { kControlOther = 1, kControlInactive = 2, kControlStart = 3, kControlDelete = 4 };
enum CertShowStatus : std::int64_t { kShowNone = 1, kShowRsa = 2, kShowDsa = 3 };

int checkFileName(const Value& proposed, const RowView&)
{
    return proposed.octets.empty() || isPlainFileName(proposed.octets) ? 0 : SNMP_ERR_WRONGVALUE;
}

// ---- safeguard engine (enterpriseRoot.12.19.2) -----------------------------------

#define SAFEGUARD ENTERPRISE_ROOT ".12.19.2"
constexpr const char* kRising = SAFEGUARD ".1";
constexpr const char* kFalling = SAFEGUARD ".2";

const ObjectDesc kSecurityScalars[] = {
    // SSL settings: state (2 disabled, 3 enabled), the cipher suites bit
    // string, whose first octet's high four bits the module shows, and the
    // session cache time-out in seconds.
    {ENTERPRISE_ROOT ".12.7.1.1", "sslStatusAdmin", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {ENTERPRISE_ROOT ".12.7.1.2", "sslCipherSuites", kBitString, kReadWrite, "F0", 1, 4},
    {ENTERPRISE_ROOT ".12.7.1.3", "sslCacheTimeout", kGauge, kReadWrite, "600", 60, 86400},
    {kCertServer, "sslCertificateServer", kIpAddress, kReadWrite, "0.0.0.0"},
    {kCertFile, "sslCertificateFile", kDisplayString, kReadWrite, "", 0, 64, nullptr, Role::Plain, checkFileName},
    {kCertKeyFile, "sslCertificateKeyFile", kDisplayString, kReadWrite, "", 0, 64, nullptr, Role::Plain,
     checkFileName},
    {kCertControl, "sslCertificateControl", kInteger, kReadWrite, "2", 0, 0, "1,2,3,4", Role::Action},
    {kCertShowStatus, "sslCertificateShowStatus", kInteger, kReadOnly, "1", 0, 0, "1,2,3"},
    {kRising, "safeguardRisingThreshold", kInteger, kReadWrite, "30", 20, 100},
    {kFalling, "safeguardFallingThreshold", kInteger, kReadWrite, "20", 20, 100},
    {SAFEGUARD ".3", "safeguardMode", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {SAFEGUARD ".4", "safeguardTrapState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {SAFEGUARD ".5", "safeguardCurrentStatus", kInteger, kReadOnly, "1", 0, 0, "1,2"},
    {SAFEGUARD ".6", "safeguardInterval", kInteger, kReadOnly, "5"},
};

Oid instanceOf(const char* scalar) { return concat(oidOf(scalar), {0}); }

// A scalar's value once the set is applied.
const Value* scalarAfter(const SetTransaction& set, const char* scalar)
{
    const Oid oid = oidOf(scalar);
    const Value* after = nullptr;
    for (const auto& planned : set.plannedValues())
        if (!planned.table && oidOf(planned.desc->oid) == oid)
            after = &planned.value;
    if (after)
        return after;
    const auto* cell = set.store().cell(instanceOf(scalar));
    return cell ? &cell->value : nullptr;
}

std::optional<std::size_t> bindingOf(const SetTransaction& set, const char* scalar)
{
    const Oid oid = oidOf(scalar);
    for (const auto& planned : set.plannedValues())
        if (!planned.table && oidOf(planned.desc->oid) == oid)
            return planned.binding;
    return std::nullopt;
}

// The falling threshold may not rise above the rising one (equal is allowed).
std::optional<SetError> checkSafeguardThresholds(const SetTransaction& set)
{
    const auto risingBinding = bindingOf(set, kRising);
    const auto fallingBinding = bindingOf(set, kFalling);
    if (!risingBinding && !fallingBinding)
        return std::nullopt;
    const Value* rising = scalarAfter(set, kRising);
    const Value* falling = scalarAfter(set, kFalling);
    if (rising && falling && falling->integer() > rising->integer())
        return SetError{SNMP_ERR_INCONSISTENTVALUE, fallingBinding ? *fallingBinding : *risingBinding};
    return std::nullopt;
}

// A group holds at most 8 servers, each of them a server the switch knows.
std::optional<SetError> checkGroupMembers(const SetTransaction& set)
{
    std::map<Oid, std::size_t> added;  // group index -> first binding adding to it
    for (const auto& planned : set.plannedValues()) {
        if (planned.table != &kServerGroupMemberTable || planned.value.integer() != kMemberAdd)
            continue;
        const auto parts = set.store().decodeIndex(kServerGroupMemberTable, planned.index);
        if (!parts)
            continue;
        if (!set.rowExistsAfter(kAuthServerTable, serverOfMember(*parts)))
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
        added.emplace(groupOfMember(*parts), planned.binding);
    }
    for (const auto& [group, binding] : added) {
        std::size_t members = 0;
        // Rows already there, then the ones this set adds.
        for (const auto& index : set.store().rows(kServerGroupMemberTable))
            if (startsWith(index, group))
                ++members;
        for (const auto& planned : set.plannedValues())
            if (planned.table == &kServerGroupMemberTable && planned.value.integer() == kMemberAdd &&
                startsWith(planned.index, group) && !set.store().hasRow(kServerGroupMemberTable, planned.index))
                ++members;
        if (members > kMaxServersPerGroup)
            return SetError{SNMP_ERR_INCONSISTENTVALUE, binding};
    }
    return std::nullopt;
}

// Groups and memberships stay in step after every set: a deleted group takes
// its memberships with it, a deleted server leaves every group, a server put
// into a group that is not there yet makes the group, and each group's slots
// list its members.
void keepServerGroupsInStep(ObjectStore& store, const std::vector<Change>& changes)
{
    const auto dropMembers = [&](const auto& goes) {
        const auto& members = store.rows(kServerGroupMemberTable);
        for (const Oid& member : std::vector<Oid>(members.begin(), members.end()))
            if (const auto parts = store.decodeIndex(kServerGroupMemberTable, member); parts && goes(*parts))
                store.destroyRow(kServerGroupMemberTable, member);
    };
    for (const auto& change : changes) {
        if (change.kind != Change::RowDestroyed)
            continue;
        if (change.table == &kServerGroupTable)
            dropMembers([&](const std::vector<Value>& member) { return groupOfMember(member) == change.index; });
        else if (change.table == &kAuthServerTable)
            dropMembers([&](const std::vector<Value>& member) { return serverOfMember(member) == change.index; });
    }

    std::map<Oid, std::vector<std::vector<Value>>> membersOf;  // group index -> members in table order
    for (const Oid& member : store.rows(kServerGroupMemberTable))
        if (auto parts = store.decodeIndex(kServerGroupMemberTable, member))
            membersOf[groupOfMember(*parts)].push_back(std::move(*parts));
    for (const auto& [group, members] : membersOf)
        if (!store.hasRow(kServerGroupTable, group))
            store.createRow(kServerGroupTable, group);
    for (const Oid& group : store.rows(kServerGroupTable)) {
        const auto found = membersOf.find(group);
        for (std::size_t slot = 0; slot < kGroupSlots; ++slot) {
            const bool filled = found != membersOf.end() && slot < found->second.size();
            const auto column = static_cast<unsigned>(kGroupFirstSlot + 2 * slot);
            store.put(ObjectStore::cellOid(kServerGroupTable, column, group),
                      filled ? found->second[slot][1] : parseValue(kIpAddress, kNoServer));
            store.put(ObjectStore::cellOid(kServerGroupTable, column + 1, group),
                      filled ? found->second[slot][2] : Value::ofInteger(kNoProtocol));
        }
    }
}

// A new download cannot start while one runs.
std::optional<SetError> checkCertificateStart(const SetTransaction& set)
{
    const auto binding = bindingOf(set, kCertControl);
    if (!binding)
        return std::nullopt;
    const auto* current = set.store().cell(instanceOf(kCertControl));
    if (current && current->value.integer() == kControlStart)
        return SetError{SNMP_ERR_INCONSISTENTVALUE, *binding};
    return std::nullopt;
}

std::string textOf(const ObjectStore& store, const char* scalar)
{
    const auto* cell = store.cell(instanceOf(scalar));
    return cell ? cell->value.octets : std::string{};
}

std::string addressOf(const ObjectStore& store, const char* scalar)
{
    const std::string bytes = textOf(store, scalar);
    std::ostringstream text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text << (i ? "." : "") << static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
    return text.str();
}

// The server keys the switch uses and never answers with.
class ServerKeys : public SwitchActivity {
public:
    void committed(ObjectStore& store, const std::vector<Change>& changes) override
    {
        const auto* keyColumn = ObjectStore::columnDesc(kAuthServerTable, kServerKey);
        for (const auto& change : changes) {
            if (change.table != &kAuthServerTable)
                continue;
            if (change.kind == Change::RowDestroyed) {
                keys_.erase(change.index);
            } else if (change.desc == keyColumn) {
                const Oid cell = ObjectStore::cellOid(kAuthServerTable, kServerKey, change.index);
                if (const auto* written = store.cell(cell); written && !written->value.octets.empty()) {
                    keys_[change.index] = written->value.octets;
                    store.put(cell, Value::ofOctets(kDisplayString, {}));
                }
            }
        }
    }

private:
    std::map<Oid, std::string> keys_;
};

constexpr int kDownloadTicks = 2;      // seconds a download takes
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The certificate download: started by File Control start, it runs for a
// few seconds and leaves its outcome in File Control and Show Status.
class CertificateDownload : public SwitchActivity {
public:
    explicit CertificateDownload(std::unique_ptr<FileFetcher> fetcher) : fetcher_(std::move(fetcher)) {}

    void committed(ObjectStore& store, const std::vector<Change>& changes) override
    {
        const Oid control = oidOf(kCertControl);
        for (const auto& change : changes) {
            if (change.table || !change.desc || oidOf(change.desc->oid) != control)
                continue;
            const auto* cell = store.cell(instanceOf(kCertControl));
            const std::int64_t action = cell ? cell->value.integer() : kControlInactive;
            if (action == kControlStart) {
                job_ = Job{addressOf(store, kCertServer), textOf(store, kCertFile), textOf(store, kCertKeyFile),
                           kDownloadTicks};
            } else if (action == kControlDelete) {
                removeLoaded(store);
                finish(store, kControlInactive, kShowNone);
            }
        }
    }

    void tick(ObjectStore& store) override
    {
        if (!job_ || --job_->ticksLeft > 0)
            return;
        const Job job = *job_;
        job_.reset();
        std::string certificate, key;
        const auto kind = download(job, certificate, key);
        if (!kind) {
            finish(store, kControlOther, kShowNone);
            return;
        }
        std::error_code error;
        const auto folder = std::filesystem::path(store.stateDirectory()) / "certificates";
        std::filesystem::create_directories(folder, error);
        // Stored under the switch's own names: a name from the wire never becomes a path.
        if (error || !writeFile(folder / "server.crt", certificate) || !writeFile(folder / "server.key", key)) {
            finish(store, kControlOther, kShowNone);
            return;
        }
        finish(store, kControlInactive, *kind);
    }

private:
    struct Job {
        std::string server, file, keyFile;
        int ticksLeft;
    };

    std::optional<std::int64_t> download(const Job& job, std::string& certificate, std::string& key)
    {
        if (job.file.empty() || job.keyFile.empty() || job.server.empty())
            return std::nullopt;
        std::string error;
        auto fetchedCertificate = fetcher_ ? fetcher_->fetch(job.server, job.file, error) : std::nullopt;
        auto fetchedKey = fetcher_ ? fetcher_->fetch(job.server, job.keyFile, error) : std::nullopt;
        if (!fetchedCertificate || !fetchedKey) {
            snmp_log(LOG_WARNING, "kxt5110-sim: certificate download failed: %s\n", error.c_str());
            return std::nullopt;
        }
        if (fetchedCertificate->find("-----BEGIN CERTIFICATE-----") == std::string::npos)
            return std::nullopt;
        std::optional<std::int64_t> kind;
        if (fetchedKey->find("-----BEGIN DSA PRIVATE KEY-----") != std::string::npos)
            kind = kShowDsa;
        else if (fetchedKey->find("-----BEGIN RSA PRIVATE KEY-----") != std::string::npos ||
                 fetchedKey->find("-----BEGIN PRIVATE KEY-----") != std::string::npos)
            kind = kShowRsa;
        if (kind) {
            certificate = std::move(*fetchedCertificate);
            key = std::move(*fetchedKey);
        }
        return kind;
    }

    static bool writeFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, error);
        return static_cast<bool>(out) && !error;
    }

    static void removeLoaded(const ObjectStore& store)
    {
        std::error_code ignored;  // nothing loaded: nothing to remove
        const auto folder = std::filesystem::path(store.stateDirectory()) / "certificates";
        std::filesystem::remove(folder / "server.crt", ignored);
        std::filesystem::remove(folder / "server.key", ignored);
    }

    static void finish(ObjectStore& store, std::int64_t control, std::int64_t shown)
    {
        store.put(instanceOf(kCertControl), Value::ofInteger(control));
        store.put(instanceOf(kCertShowStatus), Value::ofInteger(shown));
    }

    std::unique_ptr<FileFetcher> fetcher_;
    std::optional<Job> job_;
};

}  // namespace

const TableDesc kAuthServerTable{ENTERPRISE_ROOT ".12.5.10.1", "authServerTable", kAuthServerColumns,
                                 kAuthServerIndex};
const TableDesc kServerGroupMemberTable{ENTERPRISE_ROOT ".12.5.12.1", "serverGroupMemberTable",
                                        kServerGroupMemberColumns, kServerGroupMemberIndex};
const TableDesc kServerGroupTable{ENTERPRISE_ROOT ".12.5.9.1", "serverGroupTable", kServerGroupColumns,
                                  kServerGroupIndex};
const TableDesc kLoginMethodTable{ENTERPRISE_ROOT ".12.5.3.1", "loginMethodListTable", kLoginMethodColumns,
                                  kMethodListIndex, {}, checkMethodListRow};
const TableDesc kEnableMethodTable{ENTERPRISE_ROOT ".12.5.4.1", "enableMethodListTable", kEnableMethodColumns,
                                   kMethodListIndex, {}, checkMethodListRow};
const TableDesc kSshUserTable{ENTERPRISE_ROOT ".12.6.4.1.1", "sshUserTable", kSshUserColumns, kSshUserIndex};

bool isPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

std::optional<std::string> StateDirectoryFileServer::fetch(const std::string& server, const std::string& fileName,
                                                           std::string& error)
{
    namespace fs = std::filesystem;
    if (!isPlainFileName(fileName)) {
        error = "refused file name";
        return std::nullopt;
    }
    if (server == "0.0.0.0") {
        error = "no server address";
        return std::nullopt;
    }
    const fs::path folder = fs::path(store_.stateDirectory()) / "file-server";
    const fs::path path = folder / fileName;
    std::error_code failure;
    // A link inside the folder must not lead out of it.
    const fs::path real = fs::canonical(path, failure);
    const fs::path realFolder = fs::canonical(folder, failure);
    if (failure || real.parent_path() != realFolder || !fs::is_regular_file(real, failure)) {
        error = fileName + ": no such file on " + server;
        return std::nullopt;
    }
    if (fs::file_size(real, failure) > kMaxFileBytes || failure) {
        error = fileName + ": too large";
        return std::nullopt;
    }
    std::ifstream in(real, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void registerSecurityTables(ObjectStore& store, std::unique_ptr<FileFetcher> fetcher)
{
    store.addScalars(kSecurityScalars);
    for (const auto* table : {&kAuthServerTable, &kServerGroupMemberTable, &kServerGroupTable, &kLoginMethodTable,
                              &kEnableMethodTable, &kSshUserTable})
        store.addTable(*table);

    const auto named = [](const char* name) {
        return ObjectStore::encodeIndexPart(kMethodListIndex[0], Value::ofOctets(kDisplayString, name));
    };
    const CellSeed loginDefault[] = {{2, "6"}};   // local
    const CellSeed enableDefault[] = {{2, "7"}};  // local-enable
    store.seedRow(kLoginMethodTable, named(kDefaultList), loginDefault);
    store.seedRow(kEnableMethodTable, named(kDefaultList), enableDefault);

    // The switch's own accounts, made at its console.
    const CellSeed admin[] = {{2, "2"}};
    const CellSeed operatorUser[] = {{2, "3"}};
    const CellSeed backup[] = {{2, "1"}, {3, "backup-host"}, {4, "10.90.90.2"}};
    store.seedRow(kSshUserTable, named("admin"), admin);
    store.seedRow(kSshUserTable, named("operator"), operatorUser);
    store.seedRow(kSshUserTable, named("backup"), backup);

    store.addSetRule(checkSafeguardThresholds);
    store.addSetRule(checkGroupMembers);
    store.addSetRule(checkCertificateStart);
    store.addCommitRule(keepServerGroupsInStep);
    store.addActivity(std::make_unique<ServerKeys>());
    if (!fetcher)
        fetcher = std::make_unique<StateDirectoryFileServer>(store);
    store.addActivity(std::make_unique<CertificateDownload>(std::move(fetcher)));
}

}  // namespace kxt::agent
