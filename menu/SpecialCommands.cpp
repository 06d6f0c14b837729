/*
 * Runs the menu commands that open no generic window. The entries table gives each command its
 * OnClick name, so the binding table routes those names here instead of to a command row. Refresh
 * and About show a modal form while a global points at it, Help opens the help file beside the
 * executable, and the security handler reads the 802.1X state into the main form.
 */
#include "menu/SpecialCommands.h"

#include "forms/l3sys/about.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "main/MainUnit.h"
#include "mibdefs/Oid_dot1x.h"
#include "platform/Help.h"
#include "vcl/Dialogs.h"

#include "gui/WaitingFormUnit.h"

#include <memory>

// Appended to ExecutableDirectory() with nothing between them.
const char* const HelpFileName = "QB_VERSION_10_21032011.hlp";

namespace {

// Adapts the main form's own click method to the special command signature.
void Information3(TMainForm* form, TObject* sender) {
    form->Information3Click(sender);
}

} // namespace

// Built once on first call. A name here replaces a command row of the same name, letter case
// ignored, in the binding table.
const std::vector<TSpecialCommandEntry>& SpecialCommandEntries() {
    static const std::vector<TSpecialCommandEntry> entries{
        {"RefreshPanel1Click", RefreshPanel1Click},
        {"Help2Click", Help2Click},
        {"SecurityManagement1Click", SecurityManagement1Click},
        {"Information3Click", Information3},
        {"About1Click", About1Click},
    };
    return entries;
}

void RefreshPanel1Click(TMainForm* form, TObject*) {
    // Anything but OK leaves the panel and the flag untouched.
    if (MessageDlg("Refresh panel may take a long time. Are you sure?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    form->InitialPanelBuild = false;
    {
        // Declared before waiting, so its destructor runs after the waiting form is destroyed and
        // clears WaitingForm on every exit, exceptions included.
        struct TClearPointer {
            ~TClearPointer() { WaitingForm = nullptr; }
        } clear;
        std::unique_ptr<TWaitingForm> waiting(Create<TWaitingForm>(form));
        WaitingForm = waiting.get();
        waiting->ShowModal();
    }
    if (form->PanelCount > 4) form->UseScrollingLayout();
}

void About1Click(TMainForm*, TObject*) {
    // The pointer is cleared once the window is gone, however the command ends.
    struct TClearPointer {
        ~TClearPointer() { AboutForm = nullptr; }
    } clear;
    std::unique_ptr<TAboutForm> about(Create<TAboutForm>(Application));
    AboutForm = about.get();
    about->ShowModal();
}

void Help2Click(TMainForm*, TObject*) {
    const std::string path = ExecutableDirectory() + HelpFileName;
    std::string reason;
    switch (OpenHelpContents(path, &reason)) {
    case THelpResult::Opened:
        break;
    case THelpResult::Missing:
        // WinHelp named a missing file itself; the desktop opener does not.
        ShowMessage("Cannot find the help file " + path + ".");
        break;
    case THelpResult::NotStarted:
        // As a sibling program that cannot start: the item must not seem dead.
        ShowMessage("The program \"" + std::string(HelpOpener) + "\" could not be started: " + reason + ".");
        break;
    }
}

void SecurityManagement1Click(TMainForm* form, TObject*) {
    // The request is freed when the function returns; form is only passed as its owner.
    auto request = std::make_unique<KvSNMPRequest2Edits>(form);
    {
        KvSNMPVarList list(Ieee8021xControlSettingsVarDefs, SVT_SV, 0);
        request->Request.VarList = list;
    }
    request->Mode = 0;
    request->BindStaticText(0, form->ST_8021xStatus);
    // A missing Auth1 item is tolerated, and a caption other than "disabled" or "enabled" leaves
    // the item's state as it was.
    TMenuItem* auth = form->MainMenu1->FindItemByName("Auth1");
    try {
        request->Get();
        const std::string& state = form->ST_8021xStatus->Caption();
        if (auth && state == "disabled")
            auth->SetEnabled(false);
        else if (auth && state == "enabled")
            auth->SetEnabled(true);
    } catch (const Exception& e) {
        // Only the toolkit's own exceptions; anything else is no read failure.
        form->StatusBar->Panels()->Items(0)->SetText(e.Message);
    }
}
