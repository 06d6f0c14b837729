/*
 * Keeps one boot count per SNMP engine in a text file of "hex-id count" lines. Reading parses the
 * whole file and looks for the entry whose text equals the hex of the engine ID. Writing reads the
 * file again, updates or appends that entry, and replaces the file through a temporary file, fsync
 * and rename. CountBoot runs read, add one and write while holding an exclusive flock on the
 * file's directory, so each caller's read sees the last caller's write.
 */
#include "kvsnmp/KvSNMPBootCounter.h"

#include "kvsnmp/KvSNMPValue.h"
#include "platform/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Engine IDs longer than this make both read and write return -3 before the file is opened.
constexpr size_t MaxEngineIdLength = 32;

// Empty text is refused outright; any other text must decode as hex octets.
bool IsHexDigits(const std::string& s) {
    std::string octets;
    return !s.empty() && TryHexToOctets(s, octets);
}

// "a/b/c" gives "a/b", "/c" gives "/", and "c" with no slash gives ".".
std::string DirectoryOf(const std::string& file) {
    size_t p = file.find_last_of('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : file.substr(0, p);
}

// Holds an advisory lock on the directory of the counter file for the
// read-increment-write; no lock file is left behind.
class DirectoryLock {
public:
    // When the directory cannot be opened, FFd stays negative, no lock is taken, and the
    // destructor does nothing.
    explicit DirectoryLock(const std::string& dir) {
        FFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FFd >= 0) flock(FFd, LOCK_EX);
    }
    ~DirectoryLock() {
        if (FFd >= 0) {
            flock(FFd, LOCK_UN);
            close(FFd);
        }
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int FFd = -1;
};

// The limit of 2147483647 keeps every accepted value within uint32_t, so the cast below loses
// nothing.
bool ParseCount(const std::string& s, uint32_t& out) {
    uint64_t v = 0;
    if (!TryTextToUInt(s, 2147483647, v)) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

struct CounterLine {
    std::string IdHex;
    uint32_t Boots = 0;
};

// Reads every entry; false when a line is damaged.
bool ReadCounterLines(FILE* f, std::vector<CounterLine>& lines) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line(buf);
        // fgets stores at most 511 characters here, so 511 characters without a newline means the
        // line went on past the buffer. A final unterminated line of exactly 511 characters is
        // also refused.
        if (line.size() == sizeof buf - 1 && line.back() != '\n') return false;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        // Blank lines and '#' lines are not kept, so a later write drops them from the file.
        if (line.empty() || line[0] == '#') continue;
        // The line is split at its first space: "0A1B 7" gives IdHex "0A1B" and Boots 7.
        size_t sp = line.find(' ');
        if (sp == std::string::npos) return false;
        CounterLine entry;
        entry.IdHex = line.substr(0, sp);
        if (!IsHexDigits(entry.IdHex) || !ParseCount(line.substr(sp + 1), entry.Boots)) return false;
        lines.push_back(entry);
    }
    // A read error also counts as a damaged file.
    return !std::ferror(f);
}

} // namespace

int32_t ReadBootCounter(const std::string& fileName, const std::string& engineId, uint32_t& boots) {
    // Set first, so boots is 0 after every failure and when there is no entry.
    boots = 0;
    if (engineId.size() > MaxEngineIdLength) return -3;
    FILE* f = std::fopen(fileName.c_str(), "r");
    if (!f) return -2;
    std::vector<CounterLine> lines;
    bool ok = ReadCounterLines(f, lines);
    std::fclose(f);
    if (!ok) return -4;
    // The match is exact string equality, so an entry whose hex differs only in letter case is not
    // found.
    const std::string id = KvOctetsToHex(engineId);
    for (const auto& l : lines)
        if (l.IdHex == id) {
            boots = l.Boots;
            return 0;
        }
    return -1;
}

int32_t WriteBootCounter(const std::string& fileName, const std::string& engineId, uint32_t boots) {
    if (engineId.size() > MaxEngineIdLength || boots > 2147483647u) return -3;
    std::vector<CounterLine> lines;
    if (FILE* f = std::fopen(fileName.c_str(), "r")) {
        bool ok = ReadCounterLines(f, lines);
        std::fclose(f);
        if (!ok) lines.clear(); // a damaged file is replaced rather than kept
    }
    const std::string id = KvOctetsToHex(engineId);
    bool found = false;
    // Every entry with this ID is updated, including duplicates.
    for (auto& l : lines)
        if (l.IdHex == id) {
            l.Boots = boots;
            found = true;
        }
    if (!found) lines.push_back({id, boots});

    // The temporary file sits beside the target, so the rename below replaces the file in one
    // step.
    std::string tmpl = fileName + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return -1;
    std::string text;
    for (const auto& l : lines)
        text += l.IdHex + " " + std::to_string(l.Boots) + "\n";
    // mkstemp creates the file as 0600; this gives the usual 0644.
    bool ok = fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        // Retries only on EINTR. A zero-length write counts as failure, so the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // fsync and close errors also fail the write. The rename happens only once the data is on
    // disk.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(tmpl.c_str(), fileName.c_str()) == 0) return 0;
    // On any failure the temporary file is removed and the old file stays as it was.
    unlink(tmpl.c_str());
    return -1;
}

KvBootCount CountBoot(const std::string& fileName, const std::string& engineId, uint32_t& boots) {
    DirectoryLock lock(DirectoryOf(fileName));
    // Only -3 and -4 stop the count. With no file or no entry, boots is 0, so the first boot
    // written is 1.
    if (ReadBootCounter(fileName, engineId, boots) < -2) return KvBootCount::LoadFailed;
    // The count stops at 2147483647 rather than passing the limit the writer accepts.
    if (boots < 2147483647u) ++boots;
    if (WriteBootCounter(fileName, engineId, boots) != 0) return KvBootCount::SaveFailed;
    return KvBootCount::Counted;
}
