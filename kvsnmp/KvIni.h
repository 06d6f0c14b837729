#pragma once
// Ini-file reading and path joining of the library.
#include <string>

class KvIni {
public:
    explicit KvIni(std::string fileName) : FileName(std::move(fileName)) {}

    // The key's value trimmed, or the default unchanged when the value is empty
    // or the key, section or file is absent.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    std::string FileName;
};

// Directory and name joined with "/"; a directory that already ends in "/"
// or "\" keeps its own separator, and an empty directory gives the name.
std::string PathJoin(const std::string& directory, const std::string& name);
