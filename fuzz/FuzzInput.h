#pragma once
// Splits a fuzz input into the pieces a target needs, and the check every
// target uses for a property that must hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>

namespace fuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : Rest(reinterpret_cast<const char*>(data), size) {}

    // One byte, 0 when the input is used up.
    uint8_t Byte() {
        if (Rest.empty()) return 0;
        uint8_t b = static_cast<uint8_t>(Rest[0]);
        Rest.erase(0, 1);
        return b;
    }
    // Text up to the next separator byte (0x00), which is consumed.
    std::string Field() {
        size_t end = Rest.find('\0');
        std::string field = Rest.substr(0, end);
        Rest.erase(0, end == std::string::npos ? Rest.size() : end + 1);
        return field;
    }
    std::string Remaining() { return std::exchange(Rest, std::string()); }
    bool Empty() const { return Rest.empty(); }

private:
    std::string Rest;
};

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "property failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// Where the file readers' targets write their input: memory when the host
// has it, as a file system's own write cost would dwarf the reader's.
inline std::string ScratchDir() {
    const char* shm = "/dev/shm";
    return access(shm, W_OK) == 0 ? shm : "/tmp";
}

// A printable form of a text for failure reports.
inline std::string Show(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

} // namespace fuzz
