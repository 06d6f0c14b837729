// A main window with the real menu tree, a test agent and the session set to
// reach it; the menu tests drive commands through the items. Also the
// lookups, window drivers and request checks those tests share.
#pragma once

#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuBinding.h"
#include "menu/MenuRecipes.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/main/main_fixture.h"
#include "tests/support/TestAgent.h"
#include "tests/support/sim_fixture.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace menutest {

using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

using simtest::AllComponents;
using simtest::Find;

// The SNMP panel of a row dialog.
inline TSNMPPanel* DialogPanel(TForm* dialog) {
    for (int i = 0; i < dialog->ComponentCount(); ++i)
        if (auto* panel = dynamic_cast<TSNMPPanel*>(dialog->Components(i))) return panel;
    return nullptr;
}

// The command row of handler; a missing one ends the test.
inline const TCommandRow& Row(const char* handler) {
    const TCommandRow* row = FindCommandRow(handler);
    if (!row) throw std::runtime_error(std::string("no row ") + handler);
    return *row;
}

// The objects a request named, in order, and the objects of a list of OIDs.
inline std::vector<vqrtest::Oid> OidsOf(const vqrtest::ReceivedPdu& pdu) {
    std::vector<vqrtest::Oid> oids;
    for (const vqrtest::VarBind& v : pdu.varbinds)
        oids.push_back(v.oid);
    return oids;
}
inline std::vector<vqrtest::Oid> OidsOf(const std::vector<std::string>& texts) {
    std::vector<vqrtest::Oid> oids;
    for (const std::string& text : texts)
        oids.push_back(vqrtest::parseOid(text));
    return oids;
}

// Each of pdus went out as version, and with community when one is named.
inline void ExpectEach(const std::vector<vqrtest::ReceivedPdu>& pdus, vqrtest::Version version,
                       const char* community = nullptr) {
    for (const vqrtest::ReceivedPdu& p : pdus) {
        EXPECT_EQ(p.version, version);
        if (community) {
            EXPECT_EQ(p.community, community);
        }
    }
}

// The agent received one write: varbinds with the write community, as
// version when one is named.
inline void ExpectOneSet(const vqrtest::TestAgent& agent, const std::vector<vqrtest::VarBind>& varbinds,
                         std::optional<vqrtest::Version> version = {}) {
    const auto sets = agent.log(vqrtest::PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    if (version) {
        EXPECT_EQ(sets[0].version, *version);
    }
    EXPECT_EQ(sets[0].varbinds, varbinds);
}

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
    // Runs command, whose window script sees once the agent has seen pdus
    // requests (by default one more than before the command) and the
    // window's read has ended; the window then closes with OK. How many
    // windows were shown.
    int DriveWindow(const std::function<void()>& command, const std::function<void(TConfigForm*)>& script,
                    std::optional<size_t> pdus = std::nullopt) {
        const size_t wanted = pdus ? *pdus : Agent.log().size() + 1;
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* w = dynamic_cast<TConfigForm*>(f);
            ASSERT_NE(w, nullptr) << f->Caption();
            EXPECT_TRUE(ReadDone(w, wanted, Agent)) << f->Caption();
            script(w);
            f->SetModalResult(mrOk);
        });
        command();
        return modal.Shown();
    }
    // Shows the main window without front panels: showing it must not start
    // the unit read.
    void ShowMainWindow() {
        Form->ActivatedOnce = true;
        Form->Show();
        Application->ProcessMessages();
    }
    int ConfigFormsAlive() const {
        int n = 0;
        for (int i = 0; i < Application->ComponentCount(); ++i)
            if (dynamic_cast<TConfigForm*>(Application->Components(i))) ++n;
        return n;
    }

    static void SavePng(const QImage& image, const std::string& name) {
        EXPECT_TRUE(simtest::SaveImage(image, name));
    }
    static void SavePng(TForm* f, const std::string& name) { SavePng(f->Widget()->grab().toImage(), name); }
    // The picture once pending messages have been handled.
    static void SaveWindow(TForm* f, const std::string& name) {
        Application->ProcessMessages();
        SavePng(f, name);
    }

    maintest::Host H;
    maintest::MainFormPtr<maintest::TBareMainForm> Form;
    vqrtest::TestAgent Agent;
    static inline TConfigForm* Shown = nullptr;
};

} // namespace menutest
