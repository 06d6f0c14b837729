// The program's switch reader over fuzzed arguments, one per line; a line
// "--" ends them, and the lines after it are the agent's settings file as
// key=value lines.
#include "fuzz/FuzzInput.h"
#include "main/SessionCommandLine.h"
#include "platform/SysUtils.h"

#include <map>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::map<std::string, std::string> keys;
    bool inFile = false;
    // start may equal the size, so the text after the last newline is always read: "a\n" yields
    // "a" and then an empty final line, and the loop ends once start passes the size.
    for (size_t start = 0; start <= input.size();) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(start, end - start);
        start = end + 1;
        // Only the first "--" switches; a later one counts as a key line with no "=" and is
        // skipped.
        if (!inFile && line == "--") {
            inFile = true;
        } else if (!inFile) {
            // An empty line becomes an empty argument except as the final line: "a\n\nb" gives
            // "a", "" and "b", but "a\n" gives only "a".
            if (!line.empty() || end < input.size()) args.push_back(line);
        } else if (size_t eq = line.find('='); eq != std::string::npos) {
            // emplace keeps the first value of a repeated key.
            keys.emplace(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
        }
    }

    const std::string directory = "conf/";
    // Paths outside the directory, in a subdirectory or holding a backslash fail the run; the
    // settings file counts as present only when a "--" line was given.
    const TSettingsFileAccess files{
        [&](const std::string& path) {
            if (path.compare(0, directory.size(), directory) != 0 ||
                path.find('/', directory.size()) != std::string::npos || path.find('\\') != std::string::npos)
                fuzz::Fail("the settings file lies outside its directory", fuzz::Show(path));
            return inFile;
        },
        [&](const std::string&, const std::string& key) {
            auto it = keys.find(key);
            return it == keys.end() ? std::string() : it->second;
        }};

    KvSNMPSettings settings;
    TSessionTexts texts;
    TCommandLineOutcome outcome;
    try {
        outcome = ReadSessionCommandLine(args, directory, files, settings, texts);
    } catch (const EConvertError&) {
        // A refused number ends the run without a property check.
        return 0; // a number refused: start-up ends with its message
    }
    if (outcome == TCommandLineOutcome::NoParameters && !args.empty())
        fuzz::Fail("arguments were taken as none", fuzz::Show(input));
    if (outcome != TCommandLineOutcome::Read) return 0;
    // A port text, when given, must be the port number's decimal form, so "0161" against port 161
    // fails.
    if (!texts.AgentPortText.empty() && texts.AgentPortText != std::to_string(settings.Device.Port))
        fuzz::Fail("the port text differs from the port", texts.AgentPortText);
    if (settings.Device.Address != texts.AgentAddressText)
        fuzz::Fail("the address text differs from the address", fuzz::Show(texts.AgentAddressText));
    return 0;
}
