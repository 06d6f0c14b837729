#pragma once
// The main window: sets up the program's session from the registry, the
// agent's settings file and the command line, reads the stack units, and
// starts the sibling MIB viewers with the same session.
#include "gui/WaitingFormUnit.h"
#include "main/SessionCommandLine.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TMainForm;

// Builds MainMenu1's tree the way the form file would: items owned by the
// form, named, captioned and with their click handlers. Program entry
// installs it before the main window is made.
using TMainMenuLoader = std::function<void(TMainForm* form, TMainMenu* menu)>;
void SetMainMenuLoader(TMainMenuLoader loader);

class TFrontPanelForm;

class TMainForm : public TForm, public TFrontPanelBuilder {
public:
    explicit TMainForm(TComponent* AOwner);
    ~TMainForm() override;

    TScrollBox* ScrollBox1 = nullptr;
    TListView* UnitListView = nullptr;
    TLabel* ST_StackMode = nullptr;
    TStaticText* ST_STPVersion = nullptr;
    TStaticText* ST_8021xStatus = nullptr;
    TStatusBar* StatusBar = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    // Seven-segment unit numbers of the views' badges: image 0 shows 12,
    // image k shows k.
    TImageList* ImageList2 = nullptr;

    std::string LastCaptionText;
    // The session as the switches and the settings file gave it; the sibling
    // launcher passes it on.
    TSessionTexts SessionTexts;
    std::string ModelNames[7];
    bool InitialPanelBuild = false;
    bool ActivatedOnce = false;
    float ScaleFactor = 1.0f;
    TList* PanelForms = nullptr;
    TForm* LastPanel = nullptr;
    int32_t PanelCount = 0;
    KvSNMPRequest2Edits* UnitRequest = nullptr;
    KvSNMPRequest2Edits* StpVersionRequest = nullptr;
    KvSNMPRequest2Edits* StackModeRequest = nullptr;

    // The names other windows read the address and the caption by.
    std::string& AgentAddressText = SessionTexts.AgentAddressText;
    std::string& AgentAddress = SessionTexts.AgentAddressText;
    std::string& CaptionText = LastCaptionText;

    void FormCreate(TObject* Sender);
    void TrimMenuForModel();
    bool ReadUnitInformation() override;
    void UpdateUnitMenus() override;
    void CreateFrontPanels() override;
    void CreateStandalonePanel();
    void CreateUnitPanel(const std::string& model, const std::string& unitNumber);
    void ClosePanelForms() override;
    bool IsInitialPanelBuild() const override { return InitialPanelBuild; }
    void FormActivate(TObject* Sender);
    // The scrolling layout of more than four views: the window is widened for
    // the scroll bar the first time only.
    void UseScrollingLayout();
    bool ScrollingLayoutOn = false;
    void FormClose(TObject* Sender, TCloseAction& Action);
    // Closes and rebuilds every view from the event loop, once the handler
    // that asks for it has returned; asked for while views are being read,
    // closed or built, it runs after that work.
    void PostPanelRebuild();

    std::string BuildModuleCommandLine(const std::string& pageSwitch);
    void LaunchMibModule(const std::string& pageSwitch);
    void Information3Click(TObject* Sender);

private:
    void ReadCommandLine(const std::string& settingsDirectory);
    // The sibling's program name and its arguments, each switch with its
    // value one argument.
    std::vector<std::string> ModuleArguments(const std::string& pageSwitch, std::string& program) const;
    void SetStatusText(const std::string& text);
    TFrontPanelForm* NewPanelView(int modelIndex);
    // Sets up, starts polling and places a view; a view that cannot be
    // placed is destroyed at once.
    void InstallPanel(TFrontPanelForm* view, const std::string& unitNumber, int interval, bool standalone);
    void RunPanelRebuild();

    // Reads, closes and builds of views under way; a rebuild asked for
    // meanwhile waits for the last of them.
    class TPanelWork {
    public:
        explicit TPanelWork(TMainForm* form);
        ~TPanelWork();
        TPanelWork(const TPanelWork&) = delete;
        TPanelWork& operator=(const TPanelWork&) = delete;

    private:
        TMainForm* FForm;
    };
    int FPanelWork = 0;
    bool FRebuildWanted = false;
};
