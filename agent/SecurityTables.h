#pragma once
// Authentication, secure management access and the safeguard engine:
//   - authentication servers (address and protocol as index); a server's key
//     is taken on write and kept by the switch, its column always reads empty;
//   - server group membership: Row State add (1) puts a server into a group,
//     delete (2) takes it out; at most 8 servers per group, each one a server
//     of the server table; group names of 1 to 15 characters;
//   - server groups: made with createAndGo (or by the first server put into
//     them), each listing its members in eight address and protocol slots
//     (empty: 0.0.0.0 and none (5)); a deleted group takes its memberships
//     with it, and a deleted server leaves every group;
//   - login and enable method lists: the list "default" always exists and
//     cannot be destroyed; names of 1 to 15 characters;
//   - SSH users: the switch's accounts, changed here but never created;
//   - SSL settings (the cipher suites as a bit string, first octet);
//   - the SSL certificate download: File Control start (3) runs a background
//     job of a few seconds (File Control reads start meanwhile, then
//     inactive (2) on success or other (1) on failure; Show Status tells the
//     loaded key's kind); file names never leave the switch's state directory;
//   - safeguard thresholds 20 to 100 with falling <= rising.
#include "agent/ObjectStore.h"

#include <memory>
#include <optional>
#include <string>

namespace kxt::agent {

extern const TableDesc kAuthServerTable;
extern const TableDesc kServerGroupMemberTable;
extern const TableDesc kServerGroupTable;
extern const TableDesc kLoginMethodTable;
extern const TableDesc kEnableMethodTable;
extern const TableDesc kSshUserTable;

// How the switch fetches a file from a file server. The simulated switch's
// server is the folder "file-server" of its state directory; a real
// transfer protocol plugs in here. Nothing fetched is ever run: the bytes
// are only checked and stored.
class FileFetcher {
public:
    virtual ~FileFetcher() = default;
    // The file's contents, or nullopt with `error` set.
    virtual std::optional<std::string> fetch(const std::string& server, const std::string& fileName,
                                             std::string& error) = 0;
};

class StateDirectoryFileServer : public FileFetcher {
public:
    explicit StateDirectoryFileServer(const ObjectStore& store) : store_(store) {}
    std::optional<std::string> fetch(const std::string& server, const std::string& fileName,
                                     std::string& error) override;

private:
    const ObjectStore& store_;
};

// A file name the switch accepts: a plain name in one folder, without path
// separators, "..", or control characters.
bool isPlainFileName(const std::string& name);

// `fetcher` null: the state directory's file server.
void registerSecurityTables(ObjectStore& store, std::unique_ptr<FileFetcher> fetcher = nullptr);

}  // namespace kxt::agent
