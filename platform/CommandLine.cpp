/*
 * Keeps the program name at index 0 and the arguments after it in one vector. SetCommandLine
 * rebuilds the vector, SetParams refills everything after the name, and ParamStr reads it, giving
 * empty text for an out-of-range index.
 */
#include "platform/CommandLine.h"

namespace {
std::vector<std::string> Args{""};
}

void SetCommandLine(int argc, const char* const* argv) {
    Args.assign(1, "");
    // A null argv or null argv[0] leaves the name empty; a null later argument becomes empty text,
    // so the argument count stays argc - 1.
    if (argc > 0 && argv && argv[0]) Args[0] = argv[0];
    for (int i = 1; i < argc && argv; ++i)
        Args.emplace_back(argv[i] ? argv[i] : "");
}

void SetParams(const std::vector<std::string>& params) {
    Args.resize(1);
    Args.insert(Args.end(), params.begin(), params.end());
}

int ParamCount() {
    return static_cast<int>(Args.size()) - 1;
}

std::string ParamStr(int index) {
    if (index < 0 || index >= static_cast<int>(Args.size())) return "";
    return Args[static_cast<size_t>(index)];
}
