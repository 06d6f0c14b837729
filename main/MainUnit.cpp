#include "main/MainUnit.h"

#include "gui/MainUnitState.h"
#include "kvsnmp/KvIni.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "mibdefs/Oid_mainunit.h"
#include "mibdefs/Oid_stacking.h"
#include "platform/CommandLine.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "vcl/Dialogs.h"

#include <memory>

namespace {

TMainMenuLoader MenuLoader;

const char* const HelpPathKey = "\\SOFTWARE\\Kelvoro\\Modules\\HelpPath";
const char* const HelpPathValue = "1.3.6.1.4.1.171.10.118.5";
const char* const ExePathKey = "\\SOFTWARE\\Kelvoro\\Orbane5.1\\ExePath";
const char* const MibFileKey = "\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile";
const char* const SettingsSection = "Program Information";

// A switch counts only at the start of an argument, so a value that happens
// to hold "/t" or "/I" is never read as another switch.
bool Switch(const std::string& arg, const char* name, std::string& value) {
    if (arg.rfind(name, 0) != 0) return false;
    value = arg.substr(2);
    return true;
}

// The address names the agent's settings file: nothing in it may lead out of
// the settings directory or make the name unprintable.
bool UsableAgentAddress(const std::string& address) {
    for (unsigned char c : address)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

// A number that must fit its field; out of range is refused, never wrapped.
int RangedInt(const std::string& text, const std::string& what, int low, int high) {
    const int value = StrToInt(text);
    if (value < low || value > high)
        throw EConvertError("'" + text + "' is out of range for " + what + " (" + std::to_string(low) +
                            " to " + std::to_string(high) + ")");
    return value;
}

int Port(const std::string& text) {
    return RangedInt(text, "the agent port", 0, 65535);
}
int Version(const std::string& text) {
    return RangedInt(text, "the SNMP version", 0, 255);
}

struct TrimEntry {
    const char* Name;
    bool Visible;
};

// The items this model has and lacks; one item is shown and later hidden.
constexpr TrimEntry ModelMenuTrim[] = {
    {"POE1", true},
    {"CFMManagement1", true},
    {"N8023OAM1", true},
    {"IGMPProxy1", true},
    {"IPMACBind1", true},
    {"SRED2", false},
    {"N8021pUserPriorityTable1", false},
    {"ScheduleProfileTable1", false},
    {"ScheduleGroupTable1", false},
    {"IPv6StaticRoute1", true},
    {"SMTP1", false},
    {"DHCPServer1", true},
    {"PPPoE1", false},
    {"JWACManagement1", true},
    {"ServerControl1", true},
    {"QinQ1", true},
    {"SubNetVLAN1", true},
    {"mniVLANCounterSettings1", false},
    {"ERPS1", true},
    {"FilterCPU1", false},
    {"NNIGvrpBPDUAddress1", true},
    {"LLDPMED1", true},
    {"HostTable2", false},
    {"HostTable3", false},
    {"RCP1", true},
    {"MultipleConfigManagement1", false},
    {"OutOfBand1", true},
    {"ARPManagement1", true},
    {"PortErrorTable1", false},
    {"FTPSystemTable1", false},
    {"MaxConcurrentRequests1", false},
    {"MaxConcurrentRequests2", false},
    {"DVMRP1", false},
    {"PIM61", false},
    {"BGP41", false},
    {"IPTunnel1", false},
    {"RIPng1", false},
    {"PowerSavingSettings1", false},
    {"OSPFv32", false},
    {"IPStaticTunnelTable1", false},
    {"DVMRPInterfaceTable1", false},
    {"CFMManagement1", false},
    {"PortCableDiagnostics1", false},
};

} // namespace

void SetMainMenuLoader(TMainMenuLoader loader) {
    MenuLoader = std::move(loader);
}

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
    // The designed window.
    SetName("MainForm");
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    if (MenuLoader) MenuLoader(this, MainMenu1);
    SetMenu(MainMenu1);
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetPosition(poScreenCenter);
    SetClientWidth(793);
    SetClientHeight(157);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->SetName("ScrollBox1");
    ScrollBox1->SetParent(this);
    ScrollBox1->SetAutoScroll(false);
    ScrollBox1->SetAlign(alClient);
    UnitListView = new TListView(this);
    UnitListView->SetName("UnitListView");
    UnitListView->SetParent(this);
    UnitListView->SetViewStyle(vsReport);
    UnitListView->SetVisible(false);
    ST_StackMode = new TLabel(this);
    ST_StackMode->SetName("ST_StackMode");
    ST_StackMode->SetParent(this);
    ST_StackMode->SetCaption("ST_StackMode");
    ST_StackMode->SetVisible(false);
    ST_STPVersion = new TStaticText(this);
    ST_STPVersion->SetName("ST_STPVersion");
    ST_STPVersion->SetParent(this);
    ST_STPVersion->SetCaption("ST_STPVersion");
    ST_STPVersion->SetVisible(false);
    ST_8021xStatus = new TStaticText(this);
    ST_8021xStatus->SetName("ST_8021xStatus");
    ST_8021xStatus->SetParent(this);
    ST_8021xStatus->SetVisible(false);
    StatusBar = new TStatusBar(this);
    StatusBar->SetName("StatusBar");
    StatusBar->SetParent(this);
    StatusBar->SetHeight(20);
    StatusBar->SetAlign(alBottom);
    StatusBar->Panels()->Add()->SetWidth(50);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };

    ScaleFactor = Screen->PixelsPerInch() == 96 ? 1.0f : 1.25f;
    SetWidth(800);
    StartSession("");
    DefaultSNMPSettings.Security.Version = 0;

    std::string helpPath;
    try {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        if (reg.OpenKey(HelpPathKey, true)) {
            helpPath = reg.ReadString(HelpPathValue);
            TrimMenuForModel();
            reg.CloseKey();
        }
    } catch (const std::exception&) {
        // No help path: the message files come from the current directory.
    }
    const std::string messageDirectory = helpPath.size() > 12 ? helpPath.substr(0, helpPath.size() - 12) : "";
    LoadMessageFiles(messageDirectory);

    std::string settingsDirectory;
    {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        if (reg.OpenKey(ExePathKey, false)) {
            settingsDirectory = reg.ReadString("Path") + "..\\Conf\\MBF\\";
            reg.CloseKey();
        }
        if (reg.OpenKey(MibFileKey, false)) {
            settingsDirectory = reg.ReadString("Path");
            reg.CloseKey();
        }
    }

    ReadCommandLine(settingsDirectory);

    if (TMenuItem* vacm = MainMenu1->FindItemByName("VACM1"))
        vacm->SetEnabled(DefaultSNMPSettings.Security.Version == 3);
}

TMainForm::~TMainForm() {
    delete PanelForms;
    PanelForms = nullptr;
    delete StpVersionRequest;
    StpVersionRequest = nullptr;
    delete StackModeRequest;
    StackModeRequest = nullptr;
    delete UnitRequest;
    UnitRequest = nullptr;
}

void TMainForm::TrimMenuForModel() {
    for (const TrimEntry& e : ModelMenuTrim)
        if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(e.Name))) item->SetVisible(e.Visible);
}

void TMainForm::ReadCommandLine(const std::string& settingsDirectory) {
    if (ParamCount() < 1) {
        ShowMessage("No parameter input");
        Application->Terminate();
        return;
    }
    KvSNMPSettings& s = DefaultSNMPSettings;
    for (int i = 1; i <= ParamCount(); ++i) {
        const std::string arg = ParamStr(i);
        std::string value;
        if (Switch(arg, "/I", value)) {
            if (!UsableAgentAddress(value)) {
                ShowMessage("The agent address must not hold \"/\", \"\\\" or control characters.");
                Application->Terminate();
                return;
            }
            AgentAddressText = value;
            AgentIpText = value;
            s.Device.Address = value;
            continue;
        }

        const std::string settingsFile = settingsDirectory + AgentAddressText + ".cfg";
        if (FileExists(settingsFile)) ReadSettingsFile(settingsFile);

        if (Switch(arg, "/R", value)) {
            s.Security.ReadCommunity = value;
            ReadCommunityText = value;
        } else if (Switch(arg, "/W", value)) {
            s.Security.WriteCommunity = value;
            WriteCommunityText = value;
        } else if (Switch(arg, "/v", value)) {
            s.Security.Version = static_cast<uint8_t>(Version(value));
        } else if (VersionText == "3" || s.Security.Version == 3) {
            if (Switch(arg, "/t", value)) {
                s.Device.Port = static_cast<uint16_t>(Port(value));
                AgentPortText = std::to_string(s.Device.Port);
            } else if (Switch(arg, "/c", value)) {
                s.Scope.ContextName = value;
                if (!value.empty()) ContextNameText = value;
            } else if (Switch(arg, "/d", value)) {
                s.Scope.ContextEngineId = value;
                ContextEngineIdText = value;
            } else if (Switch(arg, "/m", value)) {
                s.Security.SecurityModel = StrToInt(value);
                SecurityModelText = std::to_string(s.Security.SecurityModel);
            } else if (Switch(arg, "/l", value)) {
                s.Security.SecurityLevel = StrToInt(value);
                if (s.Security.SecurityLevel != 0)
                    SecurityLevelText = std::to_string(s.Security.SecurityLevel);
            } else if (Switch(arg, "/n", value)) {
                s.Security.SecurityName = value;
                SecurityNameText = value;
            } else if (Switch(arg, "/A", value)) {
                s.Security.AuthPassword = value;
                if (!value.empty()) AuthPasswordText = value;
            } else if (Switch(arg, "/P", value)) {
                s.Security.PrivPassword = value;
                if (!value.empty()) PrivPasswordText = value;
            } else if (Switch(arg, "/a", value)) {
                s.Security.AuthProtocol = StrToInt(value);
                if (s.Security.AuthProtocol != 0) AuthProtocolText = std::to_string(s.Security.AuthProtocol);
            } else if (Switch(arg, "/p", value)) {
                s.Security.PrivProtocol = StrToInt(value);
                if (s.Security.PrivProtocol != 0) PrivProtocolText = std::to_string(s.Security.PrivProtocol);
            }
        }
    }
}

void TMainForm::ReadSettingsFile(const std::string& path) {
    KvSNMPSettings& s = DefaultSNMPSettings;
    const KvIni ini(path);
    const auto read = [&](const char* key) { return ini.ReadString(SettingsSection, key, ""); };
    // Levels and protocols are stored one below the session's numbering;
    // "0" leaves the session's value as it is.
    const auto raised = [](const std::string& text, int32_t& field, std::string& fieldText) {
        if (text == "0") return;
        field = StrToInt(text) + 1;
        fieldText = std::to_string(field);
    };

    s.Device.Port = static_cast<uint16_t>(Port(read("AgentPort")));
    AgentPortText = std::to_string(s.Device.Port);
    VersionText = read("Version");
    s.Security.Version = static_cast<uint8_t>(Version(VersionText));
    if (std::string t = read("ContextName"); !t.empty()) {
        s.Scope.ContextName = t;
        ContextNameText = t;
    }
    s.Scope.ContextEngineId = ContextEngineIdText = read("ContextEngineID");
    s.Security.SecurityModel = StrToInt(read("SecurityModel"));
    SecurityModelText = std::to_string(s.Security.SecurityModel);
    raised(read("SecurityLevel"), s.Security.SecurityLevel, SecurityLevelText);
    s.Security.SecurityName = SecurityNameText = read("SecurityName");
    raised(read("AuthProtocol"), s.Security.AuthProtocol, AuthProtocolText);
    raised(read("PrivProtocol"), s.Security.PrivProtocol, PrivProtocolText);
    if (std::string t = read("AuthPassword"); !t.empty()) s.Security.AuthPassword = AuthPasswordText = t;
    if (std::string t = read("PrivPassword"); !t.empty()) s.Security.PrivPassword = PrivPasswordText = t;
}

void TMainForm::SetStatusText(const std::string& text) {
    StatusBar->Panels()->Items(0)->SetText(text);
}

void TMainForm::FormCreate(TObject*) {
    InitialPanelBuild = true;
    ActivatedOnce = false;
    try {
        SetCaption(AgentAddressText);
        PanelForms = new TList();
        static const char* const Models[7] = {"VQR-7480-28TC",   "VQR-7480-28SC", "VQR-7480-28PC",
                                              "VQR-7480-52T",    "VQR-7480-52P",  "VQR-7480-28TC-DC",
                                              "VQR-7480-28SC-DC"};
        for (int i = 0; i < 7; ++i)
            ModelNames[i] = Models[i];
        auto stp = std::make_unique<KvSNMPRequest2Edits>(this);
        stp->Request.VarList = KvSNMPVarList(StpVersionVarDefs, SVT_SV, 0);
        stp->Mode = 0;
        stp->BindStaticText(0, ST_STPVersion);
        StpVersionRequest = stp.release();
        ReadUnitInformation();
        UpdateUnitMenus();
    } catch (const std::exception& e) {
        SetStatusText(e.what());
    }
}

bool TMainForm::ReadUnitInformation() {
    if (!UnitRequest) {
        try {
            auto r = std::make_unique<KvSNMPRequest2Edits>(this);
            r->Request.VarList = KvSNMPVarList(UnitInfoVarDefs, MVT_FMV, 1);
            r->Mode = 0;
            r->SetStatusPanel(StatusBar->Panels()->Items(0));
            r->BindListView(UnitListView, true);
            UnitRequest = r.release();
        } catch (const std::exception&) {
            SetStatusText("Initial  Unit Information Failed");
            return false;
        }
    }
    if (!StackModeRequest) {
        try {
            auto r = std::make_unique<KvSNMPRequest2Edits>(this);
            r->Request.VarList = KvSNMPVarList(StackModeVarDefs, SVT_SV, 0);
            r->Mode = 0;
            r->SetStatusPanel(StatusBar->Panels()->Items(0));
            r->BindControl(0, ST_StackMode);
            StackModeRequest = r.release();
        } catch (const std::exception&) {
            SetStatusText("Initial Stack Information Failed");
            return false;
        }
    }
    try {
        StackModeRequest->Get();
        StackModeText = ST_StackMode->Caption();
        // A failed unit-table read answers false, so a refresh keeps the
        // views it has instead of building from a half-read list.
        const bool unitsRead = UnitRequest->Get();
        StackUnitCount = UnitListView->Items()->Count();
        StackUnitListView = UnitListView;
        while (UnitRequest && UnitRequest->Busy)
            Application->ProcessMessages();
        return unitsRead;
    } catch (const std::exception&) {
        SetStatusText("Get Unit Information Failed");
        return false;
    }
}

void TMainForm::UpdateUnitMenus() {
    TMenuItem* info = MainMenu1->FindItemByName("Unitinformation1");
    TMenuItem* table = MainMenu1->FindItemByName("UnitTable1");
    const auto show = [&](bool visible) {
        if (info) info->SetVisible(visible);
        if (table) table->SetVisible(visible);
    };
    try {
        const std::string& mode = ST_StackMode->Caption();
        if (mode == "disabled")
            show(false);
        else if (mode == "enabled")
            show(true);
    } catch (const std::exception& e) {
        SetStatusText(e.what());
        show(false);
    }
}

void TMainForm::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
    if (UnitRequest) {
        UnitRequest->Request.Active = false;
        while (UnitRequest->Busy)
            Application->ProcessMessages();
        delete UnitRequest;
        UnitRequest = nullptr;
    }
    // The views stay owned by the window and go with it.
    if (PanelForms) {
        PanelForms->Clear();
        delete PanelForms;
        PanelForms = nullptr;
    }
}

std::vector<std::string> TMainForm::ModuleArguments(const std::string& pageSwitch,
                                                    std::string& program) const {
    const size_t underscore = pageSwitch.find('_');
    program = underscore == std::string::npos || underscore < 2 ? "" : pageSwitch.substr(2, underscore - 2);
    std::vector<std::string> args{"/I" + AgentAddressText};
    if (VersionText == "3") {
        for (std::string a : {"/t" + AgentPortText, "/v" + VersionText, "/d" + ContextEngineIdText,
                              "/m" + SecurityModelText, "/n" + SecurityNameText, "/l" + SecurityLevelText,
                              "/a" + AuthProtocolText, "/p" + PrivProtocolText, "/A" + AuthPasswordText,
                              "/P" + PrivPasswordText, "/c" + ContextNameText})
            args.push_back(std::move(a));
    } else {
        args.push_back("/R" + ReadCommunityText);
        args.push_back("/W" + WriteCommunityText);
    }
    args.push_back(pageSwitch);
    return args;
}

std::string TMainForm::BuildModuleCommandLine(const std::string& pageSwitch) {
    std::string program;
    std::string line;
    for (const std::string& a : ModuleArguments(pageSwitch, program))
        line += " " + a;
    return program + line;
}

void TMainForm::LaunchMibModule(const std::string& pageSwitch) {
    std::string program;
    const std::vector<std::string> args = ModuleArguments(pageSwitch, program);
    // A sibling that is missing or fails to start is not reported.
    if (program.empty()) return;
    try {
        StartProgram(program, args);
    } catch (const std::exception&) {
    }
}

void TMainForm::Information3Click(TObject*) {
    LaunchMibModule("/TMIB_Info");
}
