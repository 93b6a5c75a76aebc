#pragma once
// Small ini reader of the library, on top of the platform's profile reader.

#include <string>

class VnIni {
public:
    explicit VnIni(std::string fileName) : fileName_(std::move(fileName)) {}

    // The value trimmed of blanks at both ends; `defaultValue` when the
    // profile holds no characters for the key.
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &defaultValue) const;

    const std::string &FileName() const { return fileName_; }

private:
    std::string fileName_;
};

// JoinPath("", f) is f; a directory ending in a backslash is simply
// concatenated; otherwise a backslash goes between them. Names stay in the
// platform's notation; the path rule of platform/system turns them into
// paths of this system where files are opened.
std::string JoinPath(const std::string &directory, const std::string &fileName);
