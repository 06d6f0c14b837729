// The message-file reader: any file replaces a table by its non-blank
// lines or leaves it alone, and every entry can be read afterwards.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvSNMPError.h"

#include <fstream>
#include <unistd.h>

namespace {
const char* const Compiled[] = {"first", "second [NAME]", "third"};
constinit KvMessageTable Table(Compiled);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Removed when the run ends.
    static const struct Scratch {
        std::string path = fuzz::ScratchDir() + "/vqr-fuzz-msg-" + std::to_string(getpid()) + ".err";
        ~Scratch() { unlink(path.c_str()); }
    } scratch;
    const std::string& path = scratch.path;
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Table.RestoreCompiled();
    LoadMessageFile(&Table, path);
    for (int i = -1; i <= Table.Count() + 3; ++i) {
        const std::string entry = Table.Entry(i);
        (void)FillPlaceholders(entry, {{"[NAME]", "x"}, {"[MIN]", "1"}});
    }
    return 0;
}
