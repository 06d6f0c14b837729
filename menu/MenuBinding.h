#pragma once
// Binding of the menu's OnClick names to the commands: one table keyed by
// handler name, letter case ignored, as the form loader binds them.
#include "vcl/Classes.h"

#include <string>
#include <vector>

class TMainForm;
struct TCommandRow;

// The event the item named by handler gets; raises EReadError-like
// Exception for a name that binds to nothing.
TNotifyEvent BindMenuHandler(TMainForm* form, const std::string& handler);
// Whether a handler of that name exists (letter case ignored).
bool MenuHandlerExists(const std::string& handler);
// The command row of a handler, or null for special and main-window handlers.
const TCommandRow* FindCommandRow(const std::string& handler);
// Every handler name the table knows, in its own letter case.
std::vector<std::string> MenuHandlerNames();
