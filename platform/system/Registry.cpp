/*
 * Loads an ini-style text file into a two-level map once, in the constructor, and answers later
 * queries from that map. Key paths get the same canonical, lower-case form on loading and in
 * Resolve, so a plain map lookup finds them. OpenKey sets the current key that ValueExists and
 * ReadString work on; CloseKey clears it.
 */
#include "platform/system/Registry.h"

#include "platform/system/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string TrimRegistryText(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "\A\B\" and "A\B" name the same key: one leading "\", none at the end.
std::string CanonicalKey(const std::string &key) {
    // Runs of backslashes shrink to one, so "A\\B\" becomes "A\B\", then gains the front one and
    // loses the last: "\A\B". An empty key ends as "\", the root.
    std::string canonical;
    for (char c : key) {
        if (c == '\\' && !canonical.empty() && canonical.back() == '\\')
            continue;
        canonical.push_back(c);
    }
    if (canonical.empty() || canonical.front() != '\\')
        canonical.insert(canonical.begin(), '\\');
    while (canonical.size() > 1 && canonical.back() == '\\')
        canonical.pop_back();
    return canonical;
}

} // namespace

std::string RegistryStoreFile() {
    // A variable set to an empty text counts as unset.
    if (const char *file = std::getenv("KXT_REGISTRY_FILE"); file && *file)
        return file;
    const std::string besideProgram = JoinLocalPath(ProgramDirectory(), "registry.ini");
    std::error_code error;
    // With the error_code overload a failed check counts as "no such file" instead of throwing.
    if (!ProgramDirectory().empty() && std::filesystem::is_regular_file(besideProgram, error))
        return besideProgram;
    return "/etc/kxt5110/registry.ini";
}

std::string TRegistry::Fold(const std::string &text) {
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

TRegistry::TRegistry(const std::string &storeFile) {
    std::ifstream in(storeFile, std::ios::binary);
    std::string line;
    std::map<std::string, std::string> *section = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = TrimRegistryText(line);
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
            continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            // operator[] creates the entry even when no values follow, so an empty section still
            // exists as a key. A section named twice fills the same map, where a later value
            // replaces an earlier one of the same name.
            section = &keys_[Fold(CanonicalKey(TrimRegistryText(trimmed.substr(1, trimmed.size() - 2))))];
            continue;
        }
        const auto equals = trimmed.find('=');
        // Lines ahead of the first section header are dropped, as section is still null.
        if (!section || equals == std::string::npos)
            continue;
        // The value is kept byte for byte after the "=" (paths may end in
        // blanks); only the line end is removed.
        const std::string rawValue = line.substr(line.find('=') + 1);
        (*section)[Fold(TrimRegistryText(trimmed.substr(0, equals)))] = rawValue;
    }
}

std::string TRegistry::Resolve(const std::string &key) const {
    if (!key.empty() && key.front() == '\\')
        return Fold(CanonicalKey(key));
    // With no key open, a relative path counts from the root. With "\software" open, "Kxt\Net"
    // resolves to "\software\kxt\net", and an empty key to the open key itself.
    if (!open_ || current_ == "\\")
        return Fold(CanonicalKey(key));
    return Fold(CanonicalKey(current_ + "\\" + key));
}

bool TRegistry::KeyExists(const std::string &key) const {
    const std::string path = Resolve(key);
    if (path == "\\")
        return true;
    // The added backslash keeps "\ab" from passing as a child of "\a".
    for (const auto &[name, values] : keys_)
        if (name == path || name.starts_with(path + "\\"))
            return true;
    return false;
}

bool TRegistry::OpenKey(const std::string &key, bool canCreate) {
    const std::string path = Resolve(key);
    // On failure current_ and open_ keep their values, so a key opened earlier stays open.
    if (!KeyExists(path) && !canCreate)
        return false;
    current_ = path;
    open_ = true;
    return true;
}

void TRegistry::CloseKey() {
    current_.clear();
    open_ = false;
}

bool TRegistry::ValueExists(const std::string &name) const {
    if (!open_)
        return false;
    // The open key can lack a map entry, for instance a parent named only through its children, or
    // a key opened with canCreate.
    const auto key = keys_.find(current_);
    return key != keys_.end() && key->second.count(Fold(name)) != 0;
}

std::string TRegistry::ReadString(const std::string &name) const {
    if (!open_)
        return {};
    const auto key = keys_.find(current_);
    if (key == keys_.end())
        return {};
    const auto value = key->second.find(Fold(name));
    return value == key->second.end() ? std::string() : value->second;
}
