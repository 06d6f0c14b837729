// Start-up of the main window: arguments x settings file x registry give the
// session defaults, the fifteen session texts and the SNMPv3 menu state;
// values that do not fit are refused; the model trimming follows the
// help-path key.
#include "main_fixture.h"

#include "platform/Registry.h"

#include <map>

namespace {

using namespace maintest;

// Builds a field-name to text map from three sources: the global DefaultSNMPSettings (numbers
// written in decimal), the form's session texts, and AgentIpText. It also records the VACM1 item
// as "enabled" only when that item exists and is enabled. A case checks only the fields it lists,
// so the map holds more than any one case needs.
std::map<std::string, std::string> Observed(TMainForm* f) {
    const KvSNMPSettings& s = DefaultSNMPSettings;
    const TMenuItem* vacm = f->MainMenu1->FindItemByName("VACM1");
    return {
        {"Address", s.Device.Address},
        {"Port", std::to_string(s.Device.Port)},
        {"Version", std::to_string(s.Security.Version)},
        {"ReadCommunity", s.Security.ReadCommunity},
        {"WriteCommunity", s.Security.WriteCommunity},
        {"ContextName", s.Scope.ContextName},
        {"ContextEngineId", s.Scope.ContextEngineId},
        {"SecurityModel", std::to_string(s.Security.SecurityModel)},
        {"SecurityLevel", std::to_string(s.Security.SecurityLevel)},
        {"SecurityName", s.Security.SecurityName},
        {"AuthPassword", s.Security.AuthPassword},
        {"PrivPassword", s.Security.PrivPassword},
        {"AuthProtocol", std::to_string(s.Security.AuthProtocol)},
        {"PrivProtocol", std::to_string(s.Security.PrivProtocol)},
        {"AgentIpText", AgentIpText},
        {"AgentAddressText", f->AgentAddressText},
        {"ReadCommunityText", f->SessionTexts.ReadCommunityText},
        {"WriteCommunityText", f->SessionTexts.WriteCommunityText},
        {"AgentPortText", f->SessionTexts.AgentPortText},
        {"VersionText", f->SessionTexts.VersionText},
        {"SecurityNameText", f->SessionTexts.SecurityNameText},
        {"AuthPasswordText", f->SessionTexts.AuthPasswordText},
        {"PrivPasswordText", f->SessionTexts.PrivPasswordText},
        {"AuthProtocolText", f->SessionTexts.AuthProtocolText},
        {"PrivProtocolText", f->SessionTexts.PrivProtocolText},
        {"ContextEngineIdText", f->SessionTexts.ContextEngineIdText},
        {"SecurityLevelText", f->SessionTexts.SecurityLevelText},
        {"ContextNameText", f->SessionTexts.ContextNameText},
        {"SecurityModelText", f->SessionTexts.SecurityModelText},
        {"VACM1", vacm && vacm->Enabled() ? "enabled" : "disabled"},
    };
}

// One start-up scenario. Args are the command-line switches in order. Each Cfgs entry is written
// as the settings file for its address, and Expect pairs a key of Observed with the text it must
// hold.
struct Case {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::pair<std::string, std::string>> Cfgs; // address -> keys
    std::vector<std::pair<std::string, std::string>> Expect;
};

// SNMPv3 keys for a settings file, which the session reads one above the stored number.
// SecurityLevel=2 becomes session level 3 with text "3", AuthProtocol=1 becomes 2, and
// PrivProtocol=0 becomes 1 while its text stays empty.
const std::string V3File = "AgentPort=1161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nSecurityName=u\n"
                           "AuthProtocol=1\nPrivProtocol=0\nAuthPassword=authpass\n";

// The session fields and the texts follow different rules. In NoSettingsFile the session takes
// defaults such as port 161 and write community "private" while the texts stay empty. In the
// second case the file is read first, so "/v1" sets Version to 1, VersionText keeps the file's
// "3", and VACM1 stays disabled. In V3SwitchesCountOnlyOnceTheSessionIsV3 only "/nsecond" and
// "/t65535", which come after "/v3", take effect.
const Case Cases[] = {
    {"NoSettingsFile",
     {"/I10.0.0.5", "/Rabc", "/v1"},
     {},
     {{"Address", "10.0.0.5"},
      {"AgentAddressText", "10.0.0.5"},
      {"AgentIpText", "10.0.0.5"},
      {"ReadCommunity", "abc"},
      {"ReadCommunityText", "abc"},
      {"WriteCommunity", "private"},
      {"WriteCommunityText", ""},
      {"Version", "1"},
      {"VersionText", ""},
      {"Port", "161"},
      {"AgentPortText", ""},
      {"SecurityLevel", "1"},
      {"VACM1", "disabled"}}},
    {"FileReadBeforeEveryArgumentButTheAddress",
     {"/I10.0.0.5", "/Rabc", "/v1"},
     {{"10.0.0.5", V3File}},
     {{"Version", "1"},
      {"VersionText", "3"},
      {"VACM1", "disabled"},
      {"Port", "1161"},
      {"AgentPortText", "1161"},
      {"SecurityModel", "3"},
      {"SecurityModelText", "3"},
      {"SecurityLevel", "3"},
      {"SecurityLevelText", "3"},
      {"AuthProtocol", "2"},
      {"AuthProtocolText", "2"},
      {"PrivProtocol", "1"},
      {"PrivProtocolText", ""},
      {"SecurityName", "u"},
      {"SecurityNameText", "u"},
      {"AuthPassword", "authpass"},
      {"AuthPasswordText", "authpass"},
      {"ReadCommunity", "abc"}}},
    {"FileReadAgainUndoesAnEarlierVersionSwitch",
     {"/I1.2.3.4", "/v3", "/Rx"},
     {{"1.2.3.4",
       "AgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n"}},
     {{"Version", "1"}, {"VersionText", "1"}, {"ReadCommunity", "x"}, {"VACM1", "disabled"}}},
    {"AddressGivenLastReadsTheFileWithoutAName",
     {"/Rabc", "/I10.0.0.5"},
     {{"", V1Cfg(1000)}, {"10.0.0.5", V1Cfg(2000)}},
     {{"Port", "1000"}, {"AgentPortText", "1000"}, {"Address", "10.0.0.5"}, {"ReadCommunity", "abc"}}},
    {"V3SwitchesCountOnlyOnceTheSessionIsV3",
     {"/I1.1.1.1", "/nfirst", "/t1610", "/v3", "/nsecond", "/t65535"},
     {},
     {{"SecurityName", "second"},
      {"SecurityNameText", "second"},
      {"Port", "65535"},
      {"AgentPortText", "65535"},
      {"Version", "3"},
      {"VersionText", ""},
      {"VACM1", "enabled"}}},
    {"ZeroLevelAndProtocolsLeaveTheTexts",
     {"/I1.1.1.1", "/v3", "/l2", "/l0", "/a0", "/p0", "/m3"},
     {},
     {{"SecurityLevel", "0"},
      {"SecurityLevelText", "2"},
      {"AuthProtocol", "0"},
      {"AuthProtocolText", ""},
      {"PrivProtocol", "0"},
      {"PrivProtocolText", ""},
      {"SecurityModel", "3"},
      {"SecurityModelText", "3"}}},
    {"EmptyValuesClearTheSessionButNotEveryText",
     {"/I1.1.1.1", "/v3", "/cctx", "/c", "/Apw", "/A", "/dengine", "/d"},
     {},
     {{"ContextName", ""},
      {"ContextNameText", "ctx"},
      {"AuthPassword", ""},
      {"AuthPasswordText", "pw"},
      {"ContextEngineId", ""},
      {"ContextEngineIdText", ""}}},
    {"FileSkipsOnlyEmptyContextNameAndPassphrases",
     {"/I2.2.2.2", "/v3", "/cctx", "/Apass", "/Ppriv", "/dabc", "/nname", "/Rr"},
     {{"2.2.2.2",
       "AgentPort=161\nVersion=3\nContextName=\nContextEngineID=\nSecurityModel=3\n"
       "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n"}},
     {{"ContextName", "ctx"},
      {"AuthPassword", "pass"},
      {"PrivPassword", "priv"},
      {"ContextEngineId", ""},
      {"ContextEngineIdText", ""},
      {"SecurityName", ""},
      {"SecurityNameText", ""},
      {"ReadCommunity", "r"}}},
    // Mended: a switch counts only at the start of its argument, and case matters.
    {"SwitchOnlyAtTheStartOfAnArgument",
     {"/I3.3.3.3", "/Rab/Ixy", "/v3", "/Ax/t99", "/i9.9.9.9", "/r"},
     {},
     {{"Address", "3.3.3.3"},
      {"ReadCommunity", "ab/Ixy"},
      {"AuthPassword", "x/t99"},
      {"Port", "161"},
      {"AgentPortText", ""}}},
    {"SettingsFileAtTheEndsOfTheRanges",
     {"/I4.4.4.4", "/Rx"},
     {{"4.4.4.4",
       "AgentPort=0\nVersion=255\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n"}},
     {{"Port", "0"}, {"AgentPortText", "0"}, {"Version", "255"}, {"VersionText", "255"}}},
};

class StartupCases : public ::testing::TestWithParam<Case> {};

// Each case builds a fresh Host and registry. The settings files are written before the form is
// made, because start-up reads them while the form is being built.
TEST_P(StartupCases, SessionDefaultsTextsAndMenu) {
    const Case& c = GetParam();
    Host host;
    host.Registry();
    for (const auto& [address, keys] : c.Cfgs)
        host.Cfg(address, keys);
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(c.Args));
    const auto seen = Observed(form.get());
    for (const auto& [field, value] : c.Expect) {
        // Stops the case on a field name that Observed does not produce; without this, seen.at
        // would throw instead of naming the field.
        ASSERT_TRUE(seen.count(field)) << field;
        EXPECT_EQ(seen.at(field), value) << field;
    }
    // A normal start-up must not ask the application to end, unlike the refusals below.
    EXPECT_FALSE(Application->Terminated());
}

// The test names come from Case::Name, so each name must be unique and must contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Main, StartupCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Refusal {
    const char* Name;
    std::vector<std::string> Args;
    std::string Cfg; // of 5.5.5.5; empty: none
    std::string Registry;
    std::string Message;
};

// The two replace(10, 1, ...) cases swap one character of V1Cfg(0)'s text for the bad value, and
// both expect a message about the agent port. The "cannot be raised" cases show the range:
// 2147483647 is refused because adding one to it would overflow, so the top of the accepted range
// is 2147483646.
const Refusal Refusals[] = {
    {"VersionSwitchAbove8Bits",
     {"/I5.5.5.5", "/v256"},
     "",
     "",
     "'256' is out of range for the SNMP version (0 to 255)"},
    {"PortSwitchAbove16Bits",
     {"/I5.5.5.5", "/v3", "/t70000"},
     "",
     "",
     "'70000' is out of range for the agent port (0 to 65535)"},
    {"NegativePortSwitch",
     {"/I5.5.5.5", "/v3", "/t-1"},
     "",
     "",
     "'-1' is out of range for the agent port (0 to 65535)"},
    {"PortKeyAbove16Bits",
     {"/I5.5.5.5", "/Rx"},
     V1Cfg(0).replace(10, 1, "70000"),
     "",
     "'70000' is out of range for the agent port (0 to 65535)"},
    {"VersionKeyAbove8Bits",
     {"/I5.5.5.5", "/Rx"},
     "AgentPort=161\nVersion=300\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
     "",
     "'300' is out of range for the SNMP version (0 to 255)"},
    {"PortKeyAbsent",
     {"/I5.5.5.5", "/Rx"},
     "Version=0\nSecurityModel=1\n",
     "",
     "'' is not a valid integer value"},
    {"PortKeyNotANumber",
     {"/I5.5.5.5", "/Rx"},
     V1Cfg(0).replace(10, 1, "abc"),
     "",
     "'abc' is not a valid integer value"},
    {"LevelKeyNotANumber",
     {"/I5.5.5.5", "/Rx"},
     "AgentPort=161\nVersion=0\nSecurityModel=1\nSecurityLevel=x\nAuthProtocol=0\nPrivProtocol=0\n",
     "",
     "'x' is not a valid integer value"},
    {"BareVersionSwitch", {"/I5.5.5.5", "/v"}, "", "", "'' is not a valid integer value"},
    // Stored one below the session's numbering: the largest number would
    // overflow when raised.
    {"LevelKeyThatCannotBeRaised",
     {"/I5.5.5.5", "/Rx"},
     "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2147483647\nAuthProtocol=0\nPrivProtocol=0\n",
     "",
     "'2147483647' is out of range for the security level (-2147483648 to 2147483646)"},
    {"AuthProtocolKeyThatCannotBeRaised",
     {"/I5.5.5.5", "/Rx"},
     "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\nAuthProtocol=2147483647\nPrivProtocol=0\n",
     "",
     "'2147483647' is out of range for the authentication protocol (-2147483648 to 2147483646)"},
    {"PrivProtocolKeyThatCannotBeRaised",
     {"/I5.5.5.5", "/Rx"},
     "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=2147483647\n",
     "",
     "'2147483647' is out of range for the privacy protocol (-2147483648 to 2147483646)"},
    {"SettingsPathThatIsNoString",
     {"/I5.5.5.5"},
     "",
     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\ExePath]\nPath=dword:5\n",
     "Invalid data type for 'Path'"},
};

class StartupRefusals : public ::testing::TestWithParam<Refusal> {};

// A refusal must surface as an Exception thrown out of the form's construction, carrying exactly
// the expected message.
TEST_P(StartupRefusals, EndStartUpWithTheirMessage) {
    const Refusal& r = GetParam();
    Host host;
    host.Registry(r.Registry);
    if (!r.Cfg.empty()) host.Cfg("5.5.5.5", r.Cfg);
    TBareMainForm* form = reinterpret_cast<TBareMainForm*>(1);
    try {
        // If construction returns instead of throwing, the case fails and the form is freed at
        // once so it does not outlive the test.
        form = MakeMainForm<TBareMainForm>(r.Args);
        ADD_FAILURE() << "start-up went on";
        MainFormDeleter()(form);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, r.Message);
    }
    // Clears the global MainForm however construction ended, so later tests start without it.
    MainForm = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Main, StartupRefusals, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(StartupRegistry, SettingsDirectoryFromHostPathOrMibFilePath) {
    Host host;
    std::filesystem::create_directories(host.Dir.file("host/bin"));
    std::filesystem::create_directories(host.Dir.file("host/Conf/MBF"));
    vqrtest::writeFile(host.Dir.file("host/Conf/MBF/6.6.6.6.cfg"), "[Program Information]\n" + V1Cfg(1234));
    host.Cfg("6.6.6.6", V1Cfg(2222));
    vqrtest::writeFile(host.Cwd() + "/6.6.6.6.cfg", "[Program Information]\n" + V1Cfg(3333));
    const std::string exePath =
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\ExePath]\nPath=sz:" + host.Dir.file("host/bin/") +
        "\n";
    const std::vector<std::string> args{"/I6.6.6.6", "/Rx"};

    // The host directory: its "..\Conf\MBF\" is the settings directory.
    vqrtest::writeFile(host.Dir.file("registry.ini"), exePath);
    {
        // Each form lives in its own scope so it is released before the registry is changed and
        // the next one is built.
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(args));
        EXPECT_EQ(form->SessionTexts.AgentPortText, "1234");
    }
    // The MibFile path, when its key opens, wins.
    host.Registry(exePath);
    {
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(args));
        EXPECT_EQ(form->SessionTexts.AgentPortText, "2222");
    }
    // Neither key: the current directory.
    std::filesystem::remove(host.Dir.file("registry.ini"));
    {
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(args));
        EXPECT_EQ(form->SessionTexts.AgentPortText, "3333");
    }
}

// The first start-up shows POE1 and hides CFMManagement1 and SMTP1, then leaves the HelpPath key
// behind. When the store cannot be written, the menu keeps its designed visibility.
TEST(StartupRegistry, HelpPathKeyIsCreatedAndTrimsTheMenu) {
    Host host;
    host.Registry();
    {
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I1.1.1.1"}));
        TMainMenu* m = form->MainMenu1;
        EXPECT_TRUE(m->FindItemByName("POE1")->Visible());
        EXPECT_FALSE(m->FindItemByName("CFMManagement1")->Visible()); // shown, then hidden again
        EXPECT_FALSE(m->FindItemByName("SMTP1")->Visible());
    }
    // Opened with create set to false, so this succeeds only if start-up made the key.
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Kelvoro\\Modules\\HelpPath", false));

    // A store that cannot be written: no key, the menu as designed.
    std::filesystem::remove(host.Dir.file("registry.ini"));
    // "blocker" is a plain file, so a registry file path beneath it, which VQR_REGISTRY points to
    // next, can never be created.
    vqrtest::writeFile(host.Dir.file("blocker"), "x");
    ::setenv("VQR_REGISTRY", host.Dir.file("blocker/registry.ini").c_str(), 1);
    {
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I1.1.1.1"}));
        TMainMenu* m = form->MainMenu1;
        EXPECT_FALSE(m->FindItemByName("POE1")->Visible());
        EXPECT_TRUE(m->FindItemByName("CFMManagement1")->Visible());
        EXPECT_TRUE(m->FindItemByName("SMTP1")->Visible());
    }
}

// The scale factor is the screen's pixels per inch over 96, so 120 gives 1.25 and 96 gives 1.0.
TEST(StartupWindow, DesignedSizeScaleAndBootCounterInTheWorkingDirectory) {
    Host host;
    host.Registry();
    Screen->SetPixelsPerInch(120);
    {
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I1.1.1.1"}));
        EXPECT_FLOAT_EQ(form->ScaleFactor, 1.25f);
    }
    Screen->SetPixelsPerInch(96);
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I1.1.1.1"}));
    EXPECT_FLOAT_EQ(form->ScaleFactor, 1.0f);
    Screen->SetPixelsPerInch(0);
    EXPECT_EQ(form->Width(), 800);
    EXPECT_EQ(form->ClientHeight(), 157);
    EXPECT_EQ(form->Menu(), form->MainMenu1);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->BorderStyle(), bsSingle);
    // The boot counter is written in the host's working directory, not in the directory that was
    // current before the host switched it.
    EXPECT_TRUE(std::filesystem::exists(host.Cwd() + "/KvSNMP_PP_BootCounter"));
    EXPECT_FALSE(std::filesystem::exists(host.Previous / "KvSNMP_PP_BootCounter"));
    // These address comparisons hold only if AgentAddress, AgentAddressText and
    // SessionTexts.AgentAddressText are one object, and likewise CaptionText and LastCaptionText.
    EXPECT_EQ(&form->AgentAddress, &form->SessionTexts.AgentAddressText);
    EXPECT_EQ(&form->AgentAddressText, &form->SessionTexts.AgentAddressText);
    EXPECT_EQ(&form->CaptionText, &form->LastCaptionText);
}

} // namespace
