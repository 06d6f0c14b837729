/*
 * Reads trimmed values from an ini file through the platform profile call, and joins a directory
 * with a file name.
 */
#include "kvsnmp/KvIni.h"

#include "platform/IniFile.h"
#include "platform/SysUtils.h"

namespace {
constexpr size_t ReadBufferSize = 4096;
}

std::string KvIni::ReadString(const std::string& section, const std::string& key,
                              const std::string& defaultValue) const {
    const std::string text = GetPrivateProfileString(section, key, defaultValue, FileName, ReadBufferSize);
    // An empty read, whether the key is absent or its value is empty, gives back the default as
    // passed, so a default is never trimmed.
    if (text.empty()) return defaultValue;
    return Trim(text);
}

std::string PathJoin(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    const char last = directory.back();
    if (last == '/' || last == '\\') return directory + name;
    return directory + "/" + name;
}
