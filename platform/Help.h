#pragma once
// The help layer: opens a help file at its contents page with the desktop's
// own opener, started with an argument vector, never through a shell.
#include <string>

// The directory of the program's own executable, with a trailing separator;
// empty when the system does not say.
std::string ExecutableDirectory();

// The desktop's opener that shows the file.
inline constexpr const char* HelpOpener = "xdg-open";

enum class THelpResult { Opened, Missing, NotStarted };

// Opens the help file named path. Missing when no such file exists (nothing
// is started); NotStarted when the opener could not be started, with the
// system's reason in *reason when given.
THelpResult OpenHelpContents(const std::string& path, std::string* reason = nullptr);
