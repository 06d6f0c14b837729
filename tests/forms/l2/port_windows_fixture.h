// What the tests of the LLDP, 802.3ad, 802.1p and GARP windows share: the
// definition modules' option lists, a test agent holding the switch's rows,
// a window opened on it, and PNGs of what the windows show.
#pragma once

#include "gui/MainUnitState.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/DefinitionModules.h"
#include "mibdefs/Oid_lldp.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace portwindows {

using namespace vqrtest;

// The option lists are filled once for the whole program unless something
// else filled them already.
class DefinitionsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Owned = LLDPPortConfigVarDefs[2].Options && LLDPPortConfigVarDefs[2].Options->Count == 0;
        if (Owned) InitDefinitionModules();
    }
    void TearDown() override {
        if (Owned) FreeDefinitionModules();
    }
    bool Owned = false;
};
inline ::testing::Environment* const DefinitionsInstalled =
    ::testing::AddGlobalTestEnvironment(new DefinitionsEnvironment);

inline void SavePng(TForm* form, const std::string& name) {
    form->Show();
    // Rows of a shown list wait for the list's flush timer, which tests fire
    // by hand only: draw them now.
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* view = dynamic_cast<TListView*>(form->Components(i))) {
            view->Items()->BeginUpdate();
            view->Items()->EndUpdate();
        }
    Application->ProcessMessages();
    const QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
}

inline std::string Cell(TListView* view, int row, int column) {
    TListItem* item = view->Items()->Item(row);
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

inline std::string OidOf(const ReceivedPdu& p, size_t i) {
    return formatOid(p.varbinds.at(i).oid);
}

class PortWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        AgentIpText = "127.0.0.1";
        StackModeText = "disabled";
    }
    void TearDown() override {
        Window.reset();
        AgentIpText.clear();
        StackModeText.clear();
    }
    void StartAgent() {
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Security.Version = 1;
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    template <class W> W* Open() {
        Window.reset(Create<W>(Application));
        auto* w = static_cast<W*>(Window.get());
        if (w->Caption().empty()) w->SetCaption(w->Name() + ": " + AgentIpText);
        w->Show();
        // The window system's activation comes in as a message: a user
        // acts on a window only once it is active.
        Application->ProcessMessages();
        return w;
    }
    template <class R> static bool Idle(R* request) {
        return bindtest::PumpUntil([&] {
            return !request->Busy && request->Request.Outstanding == 0 && !request->Request.Walking();
        });
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }

    TestAgent Agent;
    kvtest::FormPtr Window;
};

} // namespace portwindows
