#pragma once
// The switch's saved configuration: every writable value and the rows of every
// table with a RowStatus column, so that a restart keeps what sets changed.
#include "agent/ObjectStore.h"

#include <string>

namespace kxt::agent {

class StateFile {
public:
    explicit StateFile(std::string path) : path_(std::move(path)) {}

    // Written to a temporary file first and renamed, so a crash never leaves half a file.
    void save(const ObjectStore& store) const;
    // Returns false when there is no saved state yet; throws on a damaged file.
    bool load(ObjectStore& store) const;

private:
    std::string path_;
};

}  // namespace kxt::agent
