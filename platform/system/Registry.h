#pragma once
// Read-only stand-in for the local machine's registry: keys and string
// values read from a text file that an installer or a user writes
// (docs/registry.md gives its place and format). The module never writes it.

#include <map>
#include <string>

// The store file in use: $KXT_REGISTRY_FILE when set, else "registry.ini"
// beside the program file when it exists, else "/etc/kxt5110/registry.ini".
std::string RegistryStoreFile();

class TRegistry {
public:
    // Reads the store once; a missing or unreadable file is an empty store.
    explicit TRegistry(const std::string &storeFile = RegistryStoreFile());

    // Opens a key: a path starting with "\" is taken from the root, another
    // one relative to the open key. A key that does not exist opens only
    // with `canCreate`, and then stays empty (nothing is written).
    bool OpenKey(const std::string &key, bool canCreate);
    bool OpenKeyReadOnly(const std::string &key) { return OpenKey(key, false); }
    void CloseKey();
    std::string CurrentPath() const { return current_; }

    // A key exists when the store names it or a key below it.
    bool KeyExists(const std::string &key) const;
    bool ValueExists(const std::string &name) const;
    // The value of the open key; "" when it does not exist.
    std::string ReadString(const std::string &name) const;

private:
    std::string Resolve(const std::string &key) const;
    // Key paths and value names are compared without regard to case.
    static std::string Fold(const std::string &text);

    std::map<std::string, std::map<std::string, std::string>> keys_; // folded key -> folded name -> value
    std::string current_;                                           // folded; empty when no key is open
    bool open_ = false;
};
