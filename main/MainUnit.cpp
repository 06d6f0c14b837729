/*
 * Builds the main window and its session, reads the switch stack, and shows one front-panel view
 * per unit. The constructor lays out the controls, trims the menu, finds the message and settings
 * directories in the registry and reads the command line. The create handler makes the SNMP
 * requests and reads the units, and the first activation shows a modal waiting window.
 * CreateFrontPanels builds either one view per present stack unit or a single standalone view, and
 * InstallPanel places each view below the last. A work counter keeps reading, closing and building
 * from overlapping, and menu items start sibling programs with the same session switches.
 */
#include "main/MainUnit.h"

#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "kvsnmp/KvSNMPSession.h"
#include "main/FrontPanelArt.h"
#include "main/PanelVQR748052PFormUnit.h"
#include "main/PanelVQR748052TFormUnit.h"
#include "main/PanelVQR7480PCFormUnit.h"
#include "main/PanelVQR7480SCDCFormUnit.h"
#include "main/PanelVQR7480SCFormUnit.h"
#include "main/PanelVQR7480TCDCFormUnit.h"
#include "main/PanelVQR7480TCFormUnit.h"
#include "main/SessionCommandLine.h"
#include "mibdefs/Oid_mainunit.h"
#include "mibdefs/Oid_stacking.h"
#include "platform/CommandLine.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

#include <memory>

namespace {

// Stays empty until SetMainMenuLoader is called; in that case MainMenu1 gets no items, which is
// why each later FindItemByName result is checked for null.
TMainMenuLoader MenuLoader;

const char* const HelpPathKey = "\\SOFTWARE\\Kelvoro\\Modules\\HelpPath";
const char* const HelpPathValue = "1.3.6.1.4.1.171.10.118.5";
const char* const ExePathKey = "\\SOFTWARE\\Kelvoro\\Orbane5.1\\ExePath";
const char* const MibFileKey = "\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile";

// One menu item name and the visibility that TrimMenuForModel gives that item.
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

// Replaces any earlier loader; a window that is already built keeps the menu it has.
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
    ImageList2 = new TImageList(this);
    ImageList2->SetName("ImageList2");
    for (int k = 0; k < 12; ++k)
        ImageList2->Add(DrawUnitBadge(k));

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };

    // Only exactly 96 pixels per inch gives 1.0; every other setting, such as 120 or 144, gives
    // 1.25.
    ScaleFactor = Screen->PixelsPerInch() == 96 ? 1.0f : 1.25f;
    SetWidth(800);
    StartSession("");
    // Stays 0 unless the command line sets it, and it decides below whether VACM1 is enabled.
    DefaultSNMPSettings.Security.Version = 0;

    std::string helpPath;
    try {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        // The menu is trimmed only on this path; if opening the key or reading the value throws,
        // the catch leaves every item as the loader made it.
        if (reg.OpenKey(HelpPathKey, true)) {
            helpPath = reg.ReadString(HelpPathValue);
            TrimMenuForModel();
            reg.CloseKey();
        }
    } catch (const std::exception&) {
        // No help path: the message files come from the current directory.
    }
    // Drops the last 12 characters of the help path, so a 20-character path keeps its first 8, and
    // a path of 12 characters or fewer gives an empty directory.
    const std::string messageDirectory = helpPath.size() > 12 ? helpPath.substr(0, helpPath.size() - 12) : "";
    LoadMessageFiles(messageDirectory);

    std::string settingsDirectory;
    {
        TRegistry reg;
        reg.RootKey = HKEY_LOCAL_MACHINE;
        // When both keys open, the MIB file path, read second, replaces the directory built from
        // the program path.
        if (reg.OpenKey(ExePathKey, false)) {
            settingsDirectory = reg.ReadString("Path") + "..\\Conf\\MBF\\";
            reg.CloseKey();
        }
        if (reg.OpenKey(MibFileKey, false)) {
            settingsDirectory = reg.ReadString("Path");
            reg.CloseKey();
        }
    }

    // The settings directory is still empty here when neither key opened.
    ReadCommandLine(settingsDirectory);

    // Checked after the command line, because only the command line can move the version off the 0
    // set above; with no VACM1 item loaded, nothing happens.
    if (TMenuItem* vacm = MainMenu1->FindItemByName("VACM1"))
        vacm->SetEnabled(DefaultSNMPSettings.Security.Version == 3);
}

// Deleting a null pointer does nothing, so any member that FormClose already freed and set to null
// is skipped here.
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

// Entries apply in table order, so a name listed twice keeps the visibility of its last entry.
// Names with no component, or whose component is not a menu item, are skipped.
void TMainForm::TrimMenuForModel() {
    for (const TrimEntry& e : ModelMenuTrim)
        if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(e.Name))) item->SetVisible(e.Visible);
}

void TMainForm::ReadCommandLine(const std::string& settingsDirectory) {
    std::vector<std::string> args;
    bool addressGiven = false;
    // Starts at 1 to leave out the program's own path, and keeps each later argument in order.
    for (int i = 1; i <= ParamCount(); ++i) {
        args.push_back(ParamStr(i));
        // A prefix test: "/Ihost" sets the flag, while "x/I" does not.
        addressGiven = addressGiven || args.back().rfind("/I", 0) == 0;
    }

    // The texts are read in place: what was read before a refused number
    // stays. The shared address text follows "/I" only.
    const auto shareAddress = [&] {
        if (addressGiven) AgentIpText = SessionTexts.AgentAddressText;
    };
    TCommandLineOutcome outcome;
    try {
        outcome = ReadSessionCommandLine(args, settingsDirectory, HostSettingsFiles(), DefaultSNMPSettings,
                                         SessionTexts);
    } catch (...) {
        // The shared address text is copied even when reading throws, and the error then goes on
        // to the caller.
        shareAddress();
        throw;
    }
    shareAddress();
    // Any outcome other than Read shows its refusal text and asks the application to end; the
    // constructor still runs to its end.
    if (outcome != TCommandLineOutcome::Read) {
        ShowMessage(CommandLineRefusalText(outcome));
        Application->Terminate();
    }
}

// Always writes the first status panel, which is the one the constructor adds.
void TMainForm::SetStatusText(const std::string& text) {
    StatusBar->Panels()->Items(0)->SetText(text);
}

void TMainForm::FormCreate(TObject*) {
    InitialPanelBuild = true;
    ActivatedOnce = false;
    try {
        SetCaption(AgentAddressText);
        PanelForms = new TList();
        // Listed in the same order as NewPanelView's cases, so the index that CreateUnitPanel
        // finds selects the matching view.
        static const char* const Models[7] = {"VQR-7480-28TC",   "VQR-7480-28SC", "VQR-7480-28PC",
                                              "VQR-7480-52T",    "VQR-7480-52P",  "VQR-7480-28TC-DC",
                                              "VQR-7480-28SC-DC"};
        for (int i = 0; i < 7; ++i)
            ModelNames[i] = Models[i];
        // The unique_ptr holds the request until it is fully set up, so a throw while binding
        // frees it, and the catch below then only reports the error.
        auto stp = std::make_unique<KvSNMPRequest2Edits>(this);
        stp->Request.VarList = KvSNMPVarList(StpVersionVarDefs, SVT_SV, 0);
        stp->Mode = 0;
        stp->BindStaticText(0, ST_STPVersion);
        StpVersionRequest = stp.release();
        // Units are read before the menus are updated, because UpdateUnitMenus follows the stack
        // mode caption that this read fills in.
        ReadUnitInformation();
        UpdateUnitMenus();
    } catch (const std::exception& e) {
        SetStatusText(e.what());
    }
}

bool TMainForm::ReadUnitInformation() {
    // The unit list is refilled while it is read: no rebuild may walk it.
    TPanelWork work(this);
    // Each request is made once and reused by later refreshes. If making one fails, the method
    // reports it and answers false without reading.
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
    // The library's reason (a time-out, an authentication failure) tells the
    // engineer what to check.
    const auto failed = [this](const std::string& reason) {
        SetStatusText(reason.empty() ? std::string("Get Unit Information Failed")
                                     : "Get Unit Information Failed: " + reason);
    };
    try {
        // Stack mode is read first, because its caption decides in CreateFrontPanels and
        // UpdateUnitMenus whether units get views at all.
        StackModeRequest->Get();
        StackModeText = ST_StackMode->Caption();
        // A failed unit-table read answers false, so a refresh keeps the
        // views it has instead of building from a half-read list.
        const int64_t serial = UnitRequest->Request.ErrorSerial;
        const bool unitsRead = UnitRequest->Get();
        StackUnitCount = UnitListView->Items()->Count();
        StackUnitListView = UnitListView;
        // UnitRequest is tested again on each pass, because processing messages can run FormClose,
        // which deletes UnitRequest and sets it to null.
        while (UnitRequest && UnitRequest->Busy)
            Application->ProcessMessages();
        // The library's message is used only if the error serial changed during this read. An
        // unchanged serial means any recorded failure is an older one, so only the plain text is
        // shown.
        if (!unitsRead)
            failed(UnitRequest && UnitRequest->Request.ErrorSerial != serial
                       ? UnitRequest->Request.LastFailure().Message
                       : std::string());
        return unitsRead;
    } catch (const std::exception& e) {
        failed(e.what());
        return false;
    }
}

void TMainForm::UpdateUnitMenus() {
    // Either item may be missing from the loaded menu; show() skips a null one.
    TMenuItem* info = MainMenu1->FindItemByName("Unitinformation1");
    TMenuItem* table = MainMenu1->FindItemByName("UnitTable1");
    const auto show = [&](bool visible) {
        if (info) info->SetVisible(visible);
        if (table) table->SetVisible(visible);
    };
    try {
        const std::string& mode = ST_StackMode->Caption();
        // Only these two captions change the items; any other text, an empty caption included,
        // leaves them as they were.
        if (mode == "disabled")
            show(false);
        else if (mode == "enabled")
            show(true);
    } catch (const std::exception& e) {
        // If the caption cannot be read, both items are hidden.
        SetStatusText(e.what());
        show(false);
    }
}

// Guards nest: each one adds to the count, so only the end of the outermost guard can start a
// waiting rebuild.
TMainForm::TPanelWork::TPanelWork(TMainForm* form) : FForm(form) { ++FForm->FPanelWork; }

TMainForm::TPanelWork::~TPanelWork() {
    // The flag is cleared before posting, so a rebuild that was asked for several times is queued
    // only once.
    if (--FForm->FPanelWork == 0 && FForm->FRebuildWanted) {
        FForm->FRebuildWanted = false;
        FForm->PostPanelRebuild();
    }
}

void TMainForm::PostPanelRebuild() {
    PostCall(this, [this] { RunPanelRebuild(); });
}

void TMainForm::RunPanelRebuild() {
    if (!PanelForms) return; // the window is closing
    // Work is under way, so the flag is set and the destructor of the last guard posts this
    // rebuild again.
    if (FPanelWork > 0) {
        FRebuildWanted = true;
        return;
    }
    // Its own guard keeps any rebuild asked for during the close and build from running inside
    // this one; such a rebuild is posted once this one ends.
    TPanelWork work(this);
    ClosePanelForms();
    CreateFrontPanels();
    // Building the first view put the views' own width back, as after a refresh.
    if (PanelCount > 4) UseScrollingLayout();
}

// The index follows the order of ModelNames; any other index gives null.
TFrontPanelForm* TMainForm::NewPanelView(int modelIndex) {
    switch (modelIndex) {
    case 0: return Create<TPanelVQR7480TCForm>(this);
    case 1: return Create<TPanelVQR7480SCForm>(this);
    case 2: return Create<TPanelVQR7480PCForm>(this);
    case 3: return Create<TPanelVQR748052TForm>(this);
    case 4: return Create<TPanelVQR748052PForm>(this);
    case 5: return Create<TPanelVQR7480TCDCForm>(this);
    case 6: return Create<TPanelVQR7480SCDCForm>(this);
    default: return nullptr;
    }
}

void TMainForm::CreateFrontPanels() {
    if (!PanelForms) return; // before the create handler, or closing
    TPanelWork work(this);
    // LastPanel is cleared so that the first view built is placed at the top.
    PanelCount = 0;
    LastPanel = nullptr;
    // Any caption other than "enabled", including "disabled" or an empty one, builds the single
    // standalone view.
    if (ST_StackMode->Caption() != "enabled") {
        CreateStandalonePanel();
        return;
    }
    // PanelCount is raised before each view is made, so a row whose model matches none of the
    // seven still counts toward the scrolling layout.
    for (int i = 0; i < UnitListView->Items()->Count(); ++i) {
        try {
            TListItem* row = UnitListView->Items()->Item(i);
            const std::string exist = row->SubItems()->Strings(7);
            // A row whose sub-item 7 reads "no-exist" or "(NOTDONE)" gets no view and is not
            // counted.
            if (exist == "no-exist" || exist == "(NOTDONE)") continue;
            ++PanelCount;
            CreateUnitPanel(row->SubItems()->Strings(6), row->Caption());
        } catch (const std::exception& e) {
            // The first failing row ends the loop; any views already installed stay.
            SetStatusText(e.what());
            break;
        }
    }
}

void TMainForm::CreateUnitPanel(const std::string& model, const std::string& unitNumber) {
    // A model text that matches none of the seven names makes no view and reports nothing.
    for (int i = 0; i < 7; ++i)
        if (model == ModelNames[i]) {
            // Stacked views poll at 500 and the standalone view at 300, in whatever unit
            // StartPolling takes.
            InstallPanel(NewPanelView(i), unitNumber, 500, false);
            return;
        }
}

void TMainForm::CreateStandalonePanel() {
    std::string unitNumber;
    TListView* units = StackUnitListView.Get();
    // The loop is bounded both by the count kept at the last read and by the list's present size,
    // so a list that has shrunk is never read past its end.
    for (int i = 0; units && i < StackUnitCount && i < units->Items()->Count(); ++i) {
        TListItem* row = units->Items()->Item(i);
        // The last existing row that reads "master" wins. If there is none, the unit number stays
        // empty and the conversion in InstallPanel fails.
        if (row->SubItems()->Strings(6) != "NOT_EXIST" && row->SubItems()->Strings(4) == "master")
            unitNumber = row->Caption();
    }
    // Whatever the master's model: the single view is always the 52P's.
    InstallPanel(NewPanelView(4), unitNumber, 300, true);
}

void TMainForm::InstallPanel(TFrontPanelForm* view, const std::string& unitNumber, int interval,
                             bool standalone) {
    // The view is owned here until it is added to PanelForms at the end, so any throw before that,
    // from the unit number or from SetupPanel, destroys it.
    std::unique_ptr<TFrontPanelForm> owned(view);
    const int H = view->ClientHeight();
    const int W = view->ClientWidth();
    // A unit number that is no integer leaves the view unplaced; it goes now
    // rather than with the window.
    view->UnitId = StrToInt(unitNumber);
    view->SetupPanel();
    if (view->LedRequest) {
        try {
            view->LedRequest->StartPolling(interval);
        } catch (const Exception& e) {
            view->LedRequest->ShowStatus(e.Message);
        }
    }
    view->SetParent(ScrollBox1);
    view->SetLeft(0);
    // Alignment is lifted while the window is resized, and the scroll box is set back to fill the
    // client area afterwards.
    ScrollBox1->SetAlign(alNone);
    if (LastPanel && !standalone) {
        // Placed one pixel under the last view. The window only ever grows wider here, to 3 more
        // than the view.
        view->SetTop(LastPanel->ClientHeight() + LastPanel->Top() + 1);
        if (ClientWidth() < W + 3) SetClientWidth(W + 3);
    } else {
        // A standalone or first view starts at the top and sets the width exactly, so a view 700
        // wide gives a client width of 703.
        view->SetTop(0);
        SetClientWidth(W + 3);
        // The width is back to the views' own: a scrolling layout widens it again.
        ScrollingLayoutOn = false;
    }
    LastPanel = view;
    // Each view already listed adds one pixel, and this view is not listed yet. Example: a
    // 100-high view at top 202, a 20-high status bar and two listed views give 100 + 202 + 20 + 2
    // + 3 = 327.
    SetClientHeight(H + view->Top() + StatusBar->Height() + PanelForms->Count() + 3);
    ScrollBox1->SetAlign(alClient);
    if (standalone) ScrollBox1->SetAutoScroll(false);
    view->Show();
    // The outer width grows to 4 more than the view's width, and only when it is smaller than the
    // view.
    if (Width() < view->Width()) SetWidth(view->Width() + 4);
    PanelForms->Add(owned.release());
}

void TMainForm::ClosePanelForms() {
    if (!PanelForms) return;
    TPanelWork work(this);
    // Each view leaves the list before it goes: destroying one processes
    // messages while its LED request finishes.
    for (int i = 0; i < PanelForms->Count(); ++i) {
        auto* view = static_cast<TForm*>(PanelForms->Items(i));
        PanelForms->Put(i, nullptr);
        if (!view) continue;
        view->Close();
        delete view;
    }
    // Empties the slots that the loop set to null.
    PanelForms->Clear();
}

void TMainForm::FormActivate(TObject*) {
    // Runs only once; every later activation returns at once.
    if (ActivatedOnce) return;
    PanelCount = 0;
    ActivatedOnce = true;
    {
        std::unique_ptr<TWaitingForm> waiting(Create<TWaitingForm>(this));
        WaitingForm = waiting.get();
        waiting->SetCaption("Initializing Panel");
        // Declared after the waiting form, so it is destroyed first. WaitingForm is null again
        // before the form it points to is freed, and this holds on a throw as well.
        struct Forget {
            ~Forget() { WaitingForm = nullptr; }
        } forget;
        waiting->ShowModal();
    }
    // The views counted while the waiting window was up decide the layout: five or more turn
    // scrolling on.
    if (PanelCount > 4) UseScrollingLayout();
}

void TMainForm::UseScrollingLayout() {
    // Scrolling is switched on at every call. The size changes below are made only while
    // ScrollingLayoutOn is false, and the first view placed by InstallPanel resets that flag.
    ScrollBox1->SetAutoScroll(true);
    if (ScrollingLayoutOn) return;
    ScrollingLayoutOn = true;
    // Fixed geometry: the window becomes 500 high and its scroll box 430 high, and both are
    // widened by 20.
    SetTop(20);
    SetHeight(500);
    SetWidth(Width() + 20);
    ScrollBox1->SetHeight(430);
    ScrollBox1->SetWidth(ScrollBox1->Width() + 20);
}

void TMainForm::FormClose(TObject*, TCloseAction& Action) {
    // caFree makes the window be destroyed after this handler, and the destructor then skips the
    // members that are set to null here.
    Action = caFree;
    if (UnitRequest) {
        // The request is deactivated first, then the loop waits out any read in progress before
        // the request is deleted.
        UnitRequest->Request.Active = false;
        while (UnitRequest->Busy)
            Application->ProcessMessages();
        delete UnitRequest;
        UnitRequest = nullptr;
    }
    // The views stay owned by the window and go with it.
    if (PanelForms) {
        // With PanelForms null, a rebuild still in the queue, or any later call to
        // CreateFrontPanels, returns at once.
        PanelForms->Clear();
        delete PanelForms;
        PanelForms = nullptr;
    }
}

std::vector<std::string> TMainForm::ModuleArguments(const std::string& pageSwitch,
                                                    std::string& program) const {
    // The program is the text from the third character up to the first underscore, so "/TMIB_Info"
    // gives "MIB". No underscore, or one before the third character, gives an empty program.
    const size_t underscore = pageSwitch.find('_');
    program = underscore == std::string::npos || underscore < 2 ? "" : pageSwitch.substr(2, underscore - 2);
    const TSessionTexts& t = SessionTexts;
    std::vector<std::string> args{"/I" + t.AgentAddressText};
    // Only the version text "3" passes the security switches; any other text, empty included,
    // passes the two community switches instead.
    if (t.VersionText == "3") {
        for (std::string a :
             {"/t" + t.AgentPortText, "/v" + t.VersionText, "/d" + t.ContextEngineIdText,
              "/m" + t.SecurityModelText, "/n" + t.SecurityNameText, "/l" + t.SecurityLevelText,
              "/a" + t.AuthProtocolText, "/p" + t.PrivProtocolText, "/A" + t.AuthPasswordText,
              "/P" + t.PrivPasswordText, "/c" + t.ContextNameText})
            args.push_back(std::move(a));
    } else {
        args.push_back("/R" + t.ReadCommunityText);
        args.push_back("/W" + t.WriteCommunityText);
    }
    // The page switch always goes last.
    args.push_back(pageSwitch);
    return args;
}

std::string TMainForm::BuildModuleCommandLine(const std::string& pageSwitch) {
    std::string program;
    std::string line;
    // Each argument is added after one space, so the line reads the program name followed by " /I"
    // and the rest.
    for (const std::string& a : ModuleArguments(pageSwitch, program))
        line += " " + a;
    return program + line;
}

void TMainForm::LaunchMibModule(const std::string& pageSwitch) {
    std::string program;
    const std::vector<std::string> args = ModuleArguments(pageSwitch, program);
    // Nothing is started, and no message is shown, when the page switch names no program.
    if (program.empty()) return;
    std::string reason;
    bool started = false;
    try {
        started = StartProgram(program, args, &reason);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    // A menu item that does nothing at all would leave the user guessing.
    if (!started) ShowMessage("The program \"" + program + "\" could not be started: " + reason + ".");
}

void TMainForm::Information3Click(TObject*) {
    // Starts the program "MIB" with this window's session.
    LaunchMibModule("/TMIB_Info");
}
