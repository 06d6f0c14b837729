// The private-profile reader and the library's ini wrapper over a fuzzed
// file: a section, a key, a default and a buffer size, then the file.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvIni.h"
#include "platform/IniFile.h"

#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Removed when the run ends.
    static const struct Scratch {
        std::string path = fuzz::ScratchDir() + "/vqr-fuzz-ini-" + std::to_string(getpid()) + ".cfg";
        ~Scratch() { unlink(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    fuzz::Input in(data, size);
    const size_t bufferSize = in.Byte();
    const std::string section = in.Field(), key = in.Field(), defaultValue = in.Field();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << in.Remaining();
    }
    const std::string value = GetPrivateProfileString(section, key, defaultValue, path, bufferSize);
    if (bufferSize > 0 && value.size() > bufferSize - 1)
        fuzz::Fail("the value is longer than the buffer takes", fuzz::Show(value));
    (void)KvIni(path).ReadString(section, key, defaultValue);
    return 0;
}
