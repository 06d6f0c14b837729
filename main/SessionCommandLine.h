#pragma once
// The program's switches and the agent's settings file turned into the
// session defaults and the session texts, without any window: the main
// window shows the refusals and ends start-up.
#include "kvsnmp/KvSNMPSession.h"

#include <functional>
#include <string>
#include <vector>

// The texts the sibling launcher passes on, as the main window keeps them.
struct TSessionTexts {
    std::string AgentAddressText;
    std::string ReadCommunityText;
    std::string WriteCommunityText;
    std::string AgentPortText;
    std::string VersionText;
    std::string SecurityNameText;
    std::string AuthPasswordText;
    std::string PrivPasswordText;
    std::string AuthProtocolText;
    std::string PrivProtocolText;
    std::string ContextEngineIdText;
    std::string SecurityLevelText;
    std::string ContextNameText;
    std::string SecurityModelText;
};

// How the agent's settings file is reached: whether it exists, and the
// trimmed value of a key of its "Program Information" section ("" when
// absent).
struct TSettingsFileAccess {
    std::function<bool(const std::string& path)> Exists;
    std::function<std::string(const std::string& path, const std::string& key)> Read;
};

// The host's files, read through KvIni.
TSettingsFileAccess HostSettingsFiles();

enum class TCommandLineOutcome {
    Read,
    NoParameters,    // "No parameter input"
    UnusableAddress, // the "/I" value could lead out of the settings directory
};

// The message shown for a refusal; "" for Read.
std::string CommandLineRefusalText(TCommandLineOutcome outcome);

// Applies the arguments after the program name in turn to settings and
// texts. A number that is not one, or does not fit its field, throws
// EConvertError; what was applied before stays applied.
TCommandLineOutcome ReadSessionCommandLine(const std::vector<std::string>& args,
                                           const std::string& settingsDirectory,
                                           const TSettingsFileAccess& files, KvSNMPSettings& settings,
                                           TSessionTexts& texts);
