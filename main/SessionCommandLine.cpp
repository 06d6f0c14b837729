/*
 * Turns the program's arguments into session settings and their matching texts, reaching the
 * agent's settings file only through the given TSettingsFileAccess. ReadSessionCommandLine walks
 * the arguments in order. "/I" sets the agent address. Before each other argument, the file named
 * after the current address is read again, and that argument's switch is then applied on top.
 * Numbers pass through RangedInt, which throws EConvertError when they do not fit and leaves
 * whatever was already applied in place. HostSettingsFiles backs the access with real files, and
 * CommandLineRefusalText gives each refusal its message.
 */
#include "main/SessionCommandLine.h"

#include "kvsnmp/KvIni.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"

#include <limits>

namespace {

const char* const SettingsSection = "Program Information";

// A switch counts only at the start of an argument, so a value that happens
// to hold "/t" or "/I" is never read as another switch.
bool Switch(const std::string& arg, const char* name, std::string& value) {
    // The match is exact and case-sensitive, so "/a" (auth protocol) and "/A" (auth password) stay
    // separate switches.
    if (arg.rfind(name, 0) != 0) return false;
    // The value is everything after the two switch characters: "/Rpublic" gives "public" and a
    // bare "/R" gives "".
    value = arg.substr(2);
    return true;
}

// The address names the agent's settings file: nothing in it may lead out of
// the settings directory or make the name unprintable.
bool UsableAgentAddress(const std::string& address) {
    // Bytes are read unsigned, so only 0x00 to 0x1f, 0x7f and the two slashes are refused; an
    // empty address passes.
    for (unsigned char c : address)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

// A number that must fit its field; out of range is refused, never wrapped.
int RangedInt(const std::string& text, const std::string& what, int low, int high) {
    const int value = StrToInt(text);
    // Both bounds are inclusive: Port("65535") passes and Port("65536") throws.
    if (value < low || value > high)
        throw EConvertError("'" + text + "' is out of range for " + what + " (" + std::to_string(low) +
                            " to " + std::to_string(high) + ")");
    return value;
}

int Port(const std::string& text) {
    // 0 to 65535 is the uint16_t range, as 0 to 255 below is the uint8_t range, so the callers'
    // casts never wrap.
    return RangedInt(text, "the agent port", 0, 65535);
}
int Version(const std::string& text) {
    return RangedInt(text, "the SNMP version", 0, 255);
}

void ReadSettingsFile(const TSettingsFileAccess& files, const std::string& path, KvSNMPSettings& s,
                      TSessionTexts& t) {
    const auto read = [&](const char* key) { return files.Read(path, key); };
    // Levels and protocols are stored one below the session's numbering;
    // "0" leaves the session's value as it is.
    // The largest stored number is refused rather than raised past the field.
    const auto raised = [](const std::string& text, const char* what, int32_t& field,
                           std::string& fieldText) {
        // Only the exact text "0" leaves both the field and its text untouched.
        if (text == "0") return;
        // A stored "2" gives the field 3 and the text "3"; capping at INT32_MAX - 1 keeps the + 1
        // from overflowing.
        field = RangedInt(text, what, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max() - 1) +
                1;
        fieldText = std::to_string(field);
    };

    s.Device.Port = static_cast<uint16_t>(Port(read("AgentPort")));
    t.AgentPortText = std::to_string(s.Device.Port);
    // The text keeps the file's own wording and is set before the range check, so a refused
    // version still leaves its text; the version-3 test in ReadSessionCommandLine reads this text.
    t.VersionText = read("Version");
    s.Security.Version = static_cast<uint8_t>(Version(t.VersionText));
    // An empty ContextName keeps the value already held, whereas ContextEngineID is overwritten
    // even with "".
    if (std::string v = read("ContextName"); !v.empty()) {
        s.Scope.ContextName = v;
        t.ContextNameText = v;
    }
    s.Scope.ContextEngineId = t.ContextEngineIdText = read("ContextEngineID");
    s.Security.SecurityModel = StrToInt(read("SecurityModel"));
    t.SecurityModelText = std::to_string(s.Security.SecurityModel);
    raised(read("SecurityLevel"), "the security level", s.Security.SecurityLevel, t.SecurityLevelText);
    s.Security.SecurityName = t.SecurityNameText = read("SecurityName");
    raised(read("AuthProtocol"), "the authentication protocol", s.Security.AuthProtocol, t.AuthProtocolText);
    raised(read("PrivProtocol"), "the privacy protocol", s.Security.PrivProtocol, t.PrivProtocolText);
    // Empty passwords in the file leave earlier ones in place.
    if (std::string v = read("AuthPassword"); !v.empty()) s.Security.AuthPassword = t.AuthPasswordText = v;
    if (std::string v = read("PrivPassword"); !v.empty()) s.Security.PrivPassword = t.PrivPasswordText = v;
}

} // namespace

TSettingsFileAccess HostSettingsFiles() {
    return {[](const std::string& path) { return FileExists(path); },
            [](const std::string& path, const std::string& key) {
                // A new KvIni is built for each key that is read.
                return KvIni(path).ReadString(SettingsSection, key, "");
            }};
}

std::string CommandLineRefusalText(TCommandLineOutcome outcome) {
    switch (outcome) {
    case TCommandLineOutcome::NoParameters:
        return "No parameter input";
    case TCommandLineOutcome::UnusableAddress:
        return "The agent address must not hold \"/\", \"\\\" or control characters.";
    case TCommandLineOutcome::Read:
        break;
    }
    return "";
}

TCommandLineOutcome ReadSessionCommandLine(const std::vector<std::string>& args,
                                           const std::string& settingsDirectory,
                                           const TSettingsFileAccess& files, KvSNMPSettings& s,
                                           TSessionTexts& t) {
    // With no arguments the settings file is not read either, since reading happens only inside
    // the loop.
    if (args.empty()) return TCommandLineOutcome::NoParameters;
    for (const std::string& arg : args) {
        std::string value;
        if (Switch(arg, "/I", value)) {
            // Refusing stops the loop at once; what earlier arguments applied stays applied.
            if (!UsableAgentAddress(value)) return TCommandLineOutcome::UnusableAddress;
            t.AgentAddressText = value;
            s.Device.Address = value;
            continue;
        }

        const std::string settingsFile = settingsDirectory + t.AgentAddressText + ".cfg";
        // The file is read again before each non-/I argument, so the keys it holds overwrite
        // earlier switches: with a file present, "/v3 /t200" has the version from /v replaced by
        // the file's before /t is tested.
        if (files.Exists(settingsFile)) ReadSettingsFile(files, settingsFile, s, t);

        if (Switch(arg, "/R", value)) {
            s.Security.ReadCommunity = value;
            t.ReadCommunityText = value;
        } else if (Switch(arg, "/W", value)) {
            s.Security.WriteCommunity = value;
            t.WriteCommunityText = value;
        } else if (Switch(arg, "/v", value)) {
            // /v leaves VersionText alone, so it opens the gate below only through the numeric
            // test.
            s.Security.Version = static_cast<uint8_t>(Version(value));
        } else if (t.VersionText == "3" || s.Security.Version == 3) {
            if (Switch(arg, "/t", value)) {
                s.Device.Port = static_cast<uint16_t>(Port(value));
                t.AgentPortText = std::to_string(s.Device.Port);
            } else if (Switch(arg, "/c", value)) {
                s.Scope.ContextName = value;
                if (!value.empty()) t.ContextNameText = value;
            } else if (Switch(arg, "/d", value)) {
                s.Scope.ContextEngineId = value;
                t.ContextEngineIdText = value;
            } else if (Switch(arg, "/m", value)) {
                s.Security.SecurityModel = StrToInt(value);
                t.SecurityModelText = std::to_string(s.Security.SecurityModel);
            } else if (Switch(arg, "/l", value)) {
                // The value is taken as given, unlike the file's values, which are raised by one:
                // "/l3" and a stored 2 both give 3. A 0 sets the field but keeps the text.
                s.Security.SecurityLevel = StrToInt(value);
                if (s.Security.SecurityLevel != 0)
                    t.SecurityLevelText = std::to_string(s.Security.SecurityLevel);
            } else if (Switch(arg, "/n", value)) {
                s.Security.SecurityName = value;
                t.SecurityNameText = value;
            } else if (Switch(arg, "/A", value)) {
                s.Security.AuthPassword = value;
                // An empty value clears the password setting but keeps its text, as /P does below.
                if (!value.empty()) t.AuthPasswordText = value;
            } else if (Switch(arg, "/P", value)) {
                s.Security.PrivPassword = value;
                if (!value.empty()) t.PrivPasswordText = value;
            } else if (Switch(arg, "/a", value)) {
                s.Security.AuthProtocol = StrToInt(value);
                if (s.Security.AuthProtocol != 0)
                    t.AuthProtocolText = std::to_string(s.Security.AuthProtocol);
            } else if (Switch(arg, "/p", value)) {
                s.Security.PrivProtocol = StrToInt(value);
                if (s.Security.PrivProtocol != 0)
                    t.PrivProtocolText = std::to_string(s.Security.PrivProtocol);
            }
        }
    }
    return TCommandLineOutcome::Read;
}
