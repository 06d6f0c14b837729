/*
 * Keeps TRegistry keys and values in one text file that LoadStore parses afresh for each existence
 * check, open and write. OpenKey keeps the parsed store in FStore, and the read methods look only
 * at that copy, so they miss changes made to the file after the key was opened. Writing a value
 * reloads the file, changes one entry and rewrites the whole file through SaveStore. Creating a
 * key only appends a section header through AppendKeyToStore. Full paths begin with the root's
 * name, and every comparison ignores ASCII case.
 */
#include "platform/Registry.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

const char* RootName(HKEY root) {
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER:
        return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
        return "HKEY_LOCAL_MACHINE";
    default:
        return "HKEY_USERS";
    }
}

// "a\\b\" -> "a\b": no empty parts, no leading or trailing separator.
std::string NormalKey(const std::string& key) {
    std::string out;
    size_t pos = 0;
    // The loop runs while pos <= size so that the part after the last separator is taken. A
    // doubled, leading or trailing separator leaves end equal to pos, and that empty part is
    // skipped.
    while (pos <= key.size()) {
        size_t end = key.find('\\', pos);
        if (end == std::string::npos) end = key.size();
        if (end > pos) {
            if (!out.empty()) out += '\\';
            out.append(key, pos, end - pos);
        }
        pos = end + 1;
    }
    return out;
}

std::string StripLineEnd(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}

// A missing or unreadable file gives an empty store. Lines before the first section and lines
// without "=" are dropped. The name and type are trimmed, but the data after the first ":" that
// follows "=" is kept raw, so "Path = sz: /x" gives Name "Path", Type "sz" and Data " /x". A line
// with no ":" puts everything after "=" in Type and leaves Data empty.
std::vector<TRegistry::Key> LoadStore() {
    std::vector<TRegistry::Key> keys;
    std::string content;
    const std::string path = RegistryStorePath();
    if (path.empty() || !ReadWholeFile(path, content)) return keys;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        const std::string line = StripLineEnd(content.substr(pos, end - pos));
        pos = end + 1;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == ';') continue;
        if (text[0] == '[' && text.back() == ']') {
            keys.push_back({NormalKey(text.substr(1, text.size() - 2)), {}});
            continue;
        }
        const size_t eq = line.find('=');
        if (keys.empty() || eq == std::string::npos) continue;
        const size_t colon = line.find(':', eq + 1);
        TRegistry::Value v;
        v.Name = Trim(line.substr(0, eq));
        v.Type = Trim(line.substr(eq + 1, colon == std::string::npos ? std::string::npos : colon - eq - 1));
        v.Data = colon == std::string::npos ? std::string() : line.substr(colon + 1);
        keys.back().Values.push_back(std::move(v));
    }
    return keys;
}
// Writes all of text, going on after interrupted or partial writes.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EINTR)
            return false;
    }
    return true;
}


// Whole store to a temporary file beside it, then renamed over it.
bool SaveStore(const std::vector<TRegistry::Key>& keys) {
    const std::string path = HostPath(RegistryStorePath());
    if (path.empty()) return false;
    // Comments and skipped lines from the old file are not carried over, because the text is
    // rebuilt from the parsed keys alone.
    std::string text = "; VQR-7480 registry store\n";
    for (const TRegistry::Key& k : keys) {
        text += "[" + k.Path + "]\n";
        for (const TRegistry::Value& v : k.Values)
            text += v.Name + "=" + v.Type + ":" + v.Data + "\n";
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::string tmp = path + ".XXXXXX";
    // mkstemp fills in the XXXXXX of tmp in place and creates the file with mode 0600, which the
    // store keeps after the rename replaces it.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text);
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// A new key is added at the end of the store as it stands: the host's
// comments, line ends, permissions and a store reached through a link are
// left untouched.
bool AppendKeyToStore(const std::string& key) {
    const std::string path = HostPath(RegistryStorePath());
    if (path.empty()) return false;
    std::string content;
    const bool existed = ReadWholeFile(path, content);
    // New text follows the existing file's line ends: a single "\r\n" anywhere makes the header
    // end with "\r\n". When the last line has no end, one is written first so the header starts on
    // its own line; the comment line is written only when the file did not exist.
    const char* eol = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string text;
    if (!existed) text = std::string("; VQR-7480 registry store") + eol;
    if (!content.empty() && content.back() != '\n') text += eol;
    text += "[" + key + "]" + eol;
    if (!existed) {
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    }
    // O_APPEND adds the section without rewriting the file; an absent file is created with mode
    // 0644.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, text);
    return ::close(fd) == 0 && ok;
}

// path lies below key when key is a case-insensitive prefix followed by a separator:
// "HKEY_CURRENT_USER\A\B" is below "HKEY_CURRENT_USER\A", but "HKEY_CURRENT_USER\AB" is not.
bool Below(const std::string& path, const std::string& key) {
    return path.size() > key.size() && path[key.size()] == '\\' && SameText(path.substr(0, key.size()), key);
}

} // namespace

std::string RegistryStorePath() {
    if (const char* p = std::getenv("VQR_REGISTRY"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::string(x) + "/vqr7480/registry.ini";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/vqr7480/registry.ini";
    return "";
}

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

std::string TRegistry::FullPath(const std::string& key) const {
    // A relative key is joined to the current path even when no key is open; that path is then
    // empty, so the key resolves from the root. With the default root, current path "Software" and
    // key "X\", the result is "HKEY_CURRENT_USER\Software\X". An empty key gives the current key
    // itself.
    const bool absolute = !key.empty() && key[0] == '\\';
    std::string rel = absolute ? key : FCurrentPath + "\\" + key;
    std::string path = NormalKey(rel);
    return std::string(RootName(RootKey)) + (path.empty() ? "" : "\\" + path);
}

bool TRegistry::KeyExists(const std::string& key) {
    const std::string full = FullPath(key);
    for (const Key& k : LoadStore())
        if (SameText(k.Path, full) || Below(k.Path, full)) return true;
    return false;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    const std::string full = FullPath(key);
    std::vector<Key> store = LoadStore();
    bool exists = false;
    for (const Key& k : store)
        exists = exists || SameText(k.Path, full) || Below(k.Path, full);
    // The key is created only when neither its own section nor one below it exists; the appended
    // section also goes into the in-memory copy, so that copy matches the file.
    if (!exists) {
        if (!canCreate) return false;
        if (!AppendKeyToStore(full)) return false;
        store.push_back({full, {}});
    }
    FStore = std::move(store);
    // The root name is cut off, and NormalKey drops the leading separator left behind.
    FCurrentPath = full.substr(std::string(RootName(RootKey)).size());
    FCurrentPath = NormalKey(FCurrentPath);
    FOpen = true;
    return true;
}

void TRegistry::CloseKey() {
    FOpen = false;
    FCurrentPath.clear();
    FStore.clear();
}

const TRegistry::Key* TRegistry::OpenedKey() const {
    if (!FOpen) return nullptr;
    // The leading separator makes FullPath treat the current path as absolute. A key that exists
    // only through sections below it has no entry of its own, so nullptr is returned and the key
    // shows no values.
    const std::string full = FullPath("\\" + FCurrentPath);
    for (const Key& k : FStore)
        if (SameText(k.Path, full)) return &k;
    return nullptr;
}

const TRegistry::Value* TRegistry::FindValue(const std::string& name) const {
    const Key* k = OpenedKey();
    if (!k) return nullptr;
    for (const Value& v : k->Values)
        if (SameText(v.Name, name)) return &v;
    return nullptr;
}

bool TRegistry::ValueExists(const std::string& name) const {
    return FindValue(name) != nullptr;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
    const Value* v = FindValue(name);
    if (!v) return rdUnknown;
    if (SameText(v->Type, "sz")) return rdString;
    if (SameText(v->Type, "dword")) return rdInteger;
    return rdUnknown;
}

std::string TRegistry::ReadString(const std::string& name) const {
    const Value* v = FindValue(name);
    if (!v) return "";
    if (GetDataType(name) != rdString) throw ERegistryException("Invalid data type for '" + name + "'");
    return v->Data;
}

int TRegistry::ReadInteger(const std::string& name) const {
    const Value* v = FindValue(name);
    int value = 0;
    // Data is trimmed and then read as StrToInt reads it, so "$1F" and "+3" are accepted and
    // anything outside 32 bits throws.
    if (!v || GetDataType(name) != rdInteger || !TryStrToInt(Trim(v->Data), value))
        throw ERegistryException("Invalid data type for '" + name + "'");
    return value;
}

void TRegistry::WriteValue(const std::string& name, const std::string& type, const std::string& data) {
    // A name with "=" or a line break, or data with a line break, would not
    // read back as written.
    const auto bad = [](const std::string& s, bool eq) {
        for (char c : s)
            if (c == '\n' || c == '\r' || (eq && c == '=')) return true;
        return false;
    };
    if (!FOpen || name.empty() || bad(name, true) || bad(data, false))
        throw ERegistryException("Failed to set data for '" + name + "'");
    // The store is read again instead of taken from FStore, so values written to the file since
    // the key was opened survive the rewrite.
    std::vector<Key> store = LoadStore();
    const std::string full = FullPath("\\" + FCurrentPath);
    Key* key = nullptr;
    for (Key& k : store)
        if (SameText(k.Path, full)) key = &k;
    // The opened key may exist only through subsections; in that case its own section is added
    // now.
    if (!key) {
        store.push_back({full, {}});
        key = &store.back();
    }
    Value* value = nullptr;
    for (Value& v : key->Values)
        if (SameText(v.Name, name)) value = &v;
    if (!value) {
        key->Values.push_back({name, "", ""});
        value = &key->Values.back();
    }
    value->Type = type;
    value->Data = data;
    if (!SaveStore(store)) throw ERegistryException("Failed to set data for '" + name + "'");
    // FStore changes only after a successful save, so a failed write leaves reads as they were.
    FStore = std::move(store);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    WriteValue(name, "sz", value);
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    WriteValue(name, "dword", IntToStr(value));
}
