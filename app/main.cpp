// Program entry: builds the definition modules, the event pump and the main
// window, runs the message loop, and takes everything down in reverse.
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "main/MainUnit.h"
#include "menu/MainMenuTree.h"
#include "mibdefs/DefinitionModules.h"
#include "platform/CommandLine.h"
#include "vcl/Forms.h"
#include "vcl/TestHooks.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Routines of the upper layers that run at their places among the modules.
constexpr DefinitionStartupStep StartupSteps[] = {
    {"Oid_mainunit", "InitOwnModelName", "FreeOwnModelName", InitOwnModelName, FreeOwnModelName},
    {"Oid_tpbridge", "InitKvNameLists", "FreeKvNameLists", InitKvNameLists, FreeKvNameLists},
};

// Unattended run (VQR_SCREENSHOT names a PNG): boxes are written to standard
// error and answered with their default button; after its first activation
// the main window is saved to the file and closed the normal way.
int BoxToStandardError(const vcl::TBoxRequest& r) {
    std::fprintf(stderr, "[box] %s: %s\n", r.Caption.c_str(), r.Text.c_str());
    return r.DefaultButton;
}

void SaveAfterFirstActivation(const std::string& file) {
    if (!MainForm) return;
    TForm* form = MainForm;
    TNotifyEvent previous = form->OnActivate;
    auto done = std::make_shared<bool>(false);
    form->OnActivate = [form, previous, done, file](TObject* sender) {
        if (previous) previous(sender);
        if (*done) return;
        *done = true;
        PostCall(form, [form, file] {
            Application->ProcessMessages();
            if (!form->Widget()->grab().save(QString::fromLocal8Bit(file.c_str()), "PNG"))
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
            form->Close();
        });
    };
}

// The offscreen platform has no window manager to pass size limits to and
// says so whenever a window's limits change; that is all the line tells.
QtMessageHandler PreviousMessageHandler = nullptr;

void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (PreviousMessageHandler) PreviousMessageHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    SetCommandLine(argc, argv);
    InitDefinitionModules(StartupSteps);
    try {
        Application->Initialize(argc, argv);
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            PreviousMessageHandler = qInstallMessageHandler(QuietOffscreenMessages);
        InitSnmpEventProcessor();
        Application->SetTitle("VQR-7480-52P");
        const char* screenshot = std::getenv("VQR_SCREENSHOT");
        if (screenshot && *screenshot) vcl::SetBoxHandler(BoxToStandardError);
        SetMainMenuLoader(LoadMainMenuTree);
        Application->CreateForm(MainForm);
        if (screenshot && *screenshot) SaveAfterFirstActivation(screenshot);
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    FreeSnmpEventProcessor();
    FreeDefinitionModules(StartupSteps);
    return 0;
}
