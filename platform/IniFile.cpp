/*
 * Reads one value from an ini file in a single pass over its lines. Blank lines and ';' lines are
 * skipped, and a bracketed line changes the current section. Inside the wanted section, the first
 * key that matches without regard to case gives the value. If the file cannot be read or nothing
 * matches, the default is returned with its trailing spaces removed. Both results are cut to the
 * buffer size.
 */
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/SysUtils.h"

namespace {

std::string TrimBlanks(const std::string& s) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t first = 0, last = s.size();
    while (first < last && isBlank(s[first]))
        ++first;
    while (last > first && isBlank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

std::string Limited(std::string text, size_t bufferSize) {
    if (bufferSize == 0) return std::string();
    // Room for bufferSize - 1 characters, as a C buffer keeps one for its terminator; e.g. size 4
    // keeps "abc" of "abcdef".
    if (text.size() > bufferSize - 1) text.resize(bufferSize - 1);
    return text;
}

std::string Unquoted(const std::string& value) {
    // Only matching quotes are removed: 'x' gives x, but 'x" stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName,
                                    size_t bufferSize) {
    std::string fallback = defaultValue;
    // Only spaces are trimmed from the default, not tabs.
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.pop_back();
    fallback = Limited(std::move(fallback), bufferSize);

    std::string content;
    if (!ReadWholeFile(fileName, content)) return fallback;

    const std::string wantedSection = TrimBlanks(section);
    const std::string wantedKey = TrimBlanks(key);
    bool inSection = false;
    bool sectionSeen = false;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        const std::string text = TrimBlanks(content.substr(pos, end - pos));
        // end + 1 steps past the newline; after the last line it passes size, which ends the loop.
        pos = end + 1;
        if (text.empty() || text[0] == ';') continue;
        if (text[0] == '[') {
            // Once the wanted section has been entered, the next header ends the search, even if a
            // later header names the same section.
            if (sectionSeen) break; // only the first matching section is searched
            const size_t close = text.find(']');
            const std::string name =
                TrimBlanks(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = SameText(name, wantedSection);
            sectionSeen = inSection;
            continue;
        }
        if (!inSection) continue;
        const size_t eq = text.find('=');
        const std::string name = TrimBlanks(text.substr(0, eq));
        if (!SameText(name, wantedKey)) continue;
        // A matching key without '=' yields empty text, not the default.
        if (eq == std::string::npos) return std::string();
        return Limited(Unquoted(TrimBlanks(text.substr(eq + 1))), bufferSize);
    }
    return fallback;
}
