#include "platform/Help.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <filesystem>
#include <system_error>

std::string ExecutableDirectory() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return "";
    return exe.parent_path().string() + "/";
}

THelpResult OpenHelpContents(const std::string& path, std::string* reason) {
    const std::string file = HostPath(path);
    if (!FileExists(file)) return THelpResult::Missing;
    // The desktop opener shows the file with whatever viewer the user has for it.
    return StartProgram(HelpOpener, {file}, reason) ? THelpResult::Opened : THelpResult::NotStarted;
}
