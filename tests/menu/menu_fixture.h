// A main window with the real menu tree, a test agent and the session set to
// reach it; the menu tests drive commands through the items.
#pragma once

#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuRecipes.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/main/main_fixture.h"
#include "tests/support/TestAgent.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace menutest {

class MenuFixture : public testing::Test {
protected:
    void SetUp() override {
        H.Registry();
        SetMainMenuLoader(LoadMainMenuTree);
        Form.reset(maintest::MakeMainForm<maintest::TBareMainForm>({"/I127.0.0.1"}));
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();
        Shown = nullptr;
        SetConfigFormShowHook([](TConfigForm* w) { Shown = w; });
    }
    void TearDown() override { SetConfigFormShowHook(nullptr); }

    TMenuItem* Item(const char* name) const { return Form->MainMenu1->FindItemByName(name); }
    // Chooses the item as a user does: through its native action.
    static void Choose(TMenuItem* item) { item->Action()->trigger(); }
    // Waits in a modal script until the agent has seen pdus requests and the
    // window's read has ended.
    static bool ReadDone(TConfigForm* w, size_t pdus, const vqrtest::TestAgent& agent) {
        return bindtest::PumpUntil([&] {
            return agent.log().size() >= pdus && w->CurrentRequest &&
                   !w->CurrentRequest->Busy;
        });
    }
    int ConfigFormsAlive() const {
        int n = 0;
        for (int i = 0; i < Application->ComponentCount(); ++i)
            if (dynamic_cast<TConfigForm*>(Application->Components(i))) ++n;
        return n;
    }

    static void SavePng(const QImage& image, const std::string& name) {
        const char* dir = std::getenv("VQR_TEST_OUTPUT");
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
    }

    maintest::Host H;
    maintest::MainFormPtr<maintest::TBareMainForm> Form;
    vqrtest::TestAgent Agent;
    static inline TConfigForm* Shown = nullptr;
};

} // namespace menutest
