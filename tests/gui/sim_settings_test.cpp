// The settings windows the menu opens over the simulated switch: each reads
// without error, shows its values and closes cleanly; a picture of each is
// written for a look.
#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/DefinitionModules.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_stacking.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/SimulatedSwitch.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using bindtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

class DefinitionModulesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitDefinitionModules(); }
    void TearDown() override { FreeDefinitionModules(); }
};
::testing::Environment* const ModulesInstalled =
    ::testing::AddGlobalTestEnvironment(new DefinitionModulesEnvironment);

struct Window {
    const char* Title;
    const KvSNMPVarDef* Defs;
    std::vector<std::string> Values;
    const char* Png;
};

class SimSettings : public testing::TestWithParam<Window> {
protected:
    static void SetUpTestSuite() {
        Switch = new vqrtest::SimulatedSwitch;
        Switch->start();
    }
    static void TearDownTestSuite() {
        delete Switch;
        Switch = nullptr;
    }
    static vqrtest::SimulatedSwitch* Switch;
};
vqrtest::SimulatedSwitch* SimSettings::Switch = nullptr;

TEST_P(SimSettings, ReadsShowsAndClosesCleanly) {
    const Window& w = GetParam();
    kvtest::UseV1Defaults(100);
    DefaultSNMPSettings.Device.Port = Switch->port();

    kvtest::FormPtr form{Create<TConfigForm>(Application)};
    auto* config = static_cast<TConfigForm*>(form.get());
    auto request = std::make_unique<KvSNMPRequest2Edits>(config);
    request->Request.VarList = KvSNMPVarList(w.Defs, SVT_SV, 0);
    request->Request.VarList.Title = w.Title;
    TSNMPEditorPanel* panel = config->SetEditorPanel(request.get());
    config->SetCaption(std::string(w.Title) + ": 127.0.0.1");

    ModalDriver modal;
    modal.Then([&](TForm* f) {
        ASSERT_TRUE(PumpUntil([&] { return panel->MsgPanel->StatusBar->SimpleText().rfind("Get: ", 0) == 0; }));
        EXPECT_EQ(panel->MsgPanel->StatusBar->SimpleText().rfind("Get: Ok! Request:" + std::string(w.Title) + ".", 0),
                  0u)
            << panel->MsgPanel->StatusBar->SimpleText();
        for (size_t i = 0; i < w.Values.size(); ++i)
            EXPECT_EQ(panel->Editor->GetRowText(int(i)), w.Values[i]) << w.Title << " row " << i;
        Application->ProcessMessages();
        const QImage image = f->Widget()->grab().toImage();
        const char* dir = std::getenv("VQR_TEST_OUTPUT");
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + w.Png + ".png")));
        panel->CloseClick(panel->BtnPanel->CloseBtn);
    });
    form->ShowModal();
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(config->RequestList, nullptr);
    form.reset();
    EXPECT_EQ(request->Request.Outstanding, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimSettings,
    testing::Values(Window{"Unit Information", UnitInformationVarDefs, {"2", "12", "2"}, "gui_sim_unit_information"},
                    Window{"Temperature Control Settings",
                           TemperatureControlSettingsVarDefs,
                           {"enabled", "disabled"},
                           "gui_sim_temperature_control"},
                    Window{"PoE System Settings",
                           PoeSystemSettingsVarDefs,
                           {"370", "denyNextPort", "normal", "disabled"},
                           "gui_sim_poe_system"}),
    [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.Png).substr(8); });

} // namespace
