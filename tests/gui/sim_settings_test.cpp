// The settings and table windows the menu opens over the simulated switch:
// each reads without error, shows its values or rows and closes cleanly; a
// picture of each is written for a look.
#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/DefinitionModules.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_stacking.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/sim_fixture.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bindtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

// Installs the definition modules once before any test and frees them once after all tests.
class DefinitionModulesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitDefinitionModules(); }
    void TearDown() override { FreeDefinitionModules(); }
};
::testing::Environment* const ModulesInstalled =
    ::testing::AddGlobalTestEnvironment(new DefinitionModulesEnvironment);

// One settings window: its title, its var defs, the expected text of its leading editor rows in
// order, and the picture's name.
struct Window {
    const char* Title;
    const KvSNMPVarDef* Defs;
    std::vector<std::string> Values;
    const char* Png;
};

// Runs each window over the simulated switch that the simtest fixture provides as Switch.
class SimSettings : public simtest::OnSimulatedSwitch<testing::TestWithParam<Window>> {};

TEST_P(SimSettings, ReadsShowsAndClosesCleanly) {
    const Window& w = GetParam();
    kvtest::UseV1Defaults(100);
    // The request goes to the simulated switch's port.
    DefaultSNMPSettings.Device.Port = Switch->port();

    kvtest::FormPtr form{Create<TConfigForm>(Application)};
    auto* config = static_cast<TConfigForm*>(form.get());
    auto request = std::make_unique<KvSNMPRequest2Edits>(config);
    // SVT_SV with no key columns builds a scalar settings list, shown in an editor panel rather
    // than a table.
    request->Request.VarList = KvSNMPVarList(w.Defs, SVT_SV, 0);
    request->Request.VarList.Title = w.Title;
    TSNMPEditorPanel* panel = config->SetEditorPanel(request.get());
    config->SetCaption(std::string(w.Title) + ": 127.0.0.1");

    ModalDriver modal;
    modal.Then([&](TForm* f) {
        // Waits for any "Get: " report, success or not, so that a failure shows its status text in
        // the next check instead of timing out.
        ASSERT_TRUE(PumpUntil([&] { return panel->MsgPanel->StatusBar->SimpleText().rfind("Get: ", 0) == 0; }));
        // rfind with position 0 is a prefix test: the status line begins with the Ok text and the
        // window's title.
        EXPECT_EQ(panel->MsgPanel->StatusBar->SimpleText().rfind("Get: Ok! Request:" + std::string(w.Title) + ".", 0),
                  0u)
            << panel->MsgPanel->StatusBar->SimpleText();
        // Only the first Values.size() rows are checked, so rows after them may hold anything.
        for (size_t i = 0; i < w.Values.size(); ++i)
            EXPECT_EQ(panel->Editor->GetRowText(int(i)), w.Values[i]) << w.Title << " row " << i;
        Application->ProcessMessages();
        EXPECT_TRUE(simtest::SaveImage(f->Widget()->grab().toImage(), w.Png));
        // Closes through the panel's own Close handler, so the clean-up checks below cover that
        // path.
        panel->CloseClick(panel->BtnPanel->CloseBtn);
    });
    form->ShowModal();
    // After closing, the request is idle and the form no longer holds a request list.
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(config->RequestList, nullptr);
    form.reset();
    // Once the form is destroyed, no request of this window is left outstanding.
    EXPECT_EQ(request->Request.Outstanding, 0);
}

// Each name is the Png name without its first 8 characters, e.g. "gui_sim_unit_information" gives
// "unit_information".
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

// One table window: title, defs, number of key columns, the expected rows and cells, and the
// picture's name.
struct Table {
    const char* Title;
    const KvSNMPVarDef* Defs;
    // Count of leading key columns, passed to KvSNMPVarList and used to join each row's key cells.
    int Keys;
    // Each row's key cells joined by dots, and one more column's cells.
    std::vector<std::string> Rows;
    const char* Column;
    std::vector<std::string> Cells;
    const char* Png;
};

class SimTables : public simtest::OnSimulatedSwitch<testing::TestWithParam<Table>> {};

TEST_P(SimTables, ReadsItsRowsAndClosesCleanly) {
    const Table& t = GetParam();
    kvtest::UseV1Defaults(100);
    DefaultSNMPSettings.Device.Port = Switch->port();

    kvtest::FormPtr form{Create<TConfigForm>(Application)};
    auto* config = static_cast<TConfigForm*>(form.get());
    auto request = std::make_unique<KvSNMPRequest2Edits>(config);
    request->Request.VarList = KvSNMPVarList(t.Defs, MVT_FMV, t.Keys);
    request->Request.VarList.Title = t.Title;
    TSNMPListViewPanel* panel = config->SetListViewPanel(request.get(), -1, nullptr, -1, nullptr);
    config->SetCaption(std::string(t.Title) + ": 127.0.0.1");
    TListView* view = panel->TableView->ListView;

    ModalDriver modal;
    modal.Then([&](TForm* f) {
        const std::string& line = panel->MsgPanel->StatusBar->SimpleText();
        // The walk has ended and reported a result before the rows are read.
        ASSERT_TRUE(PumpUntil([&] { return line.rfind("Get: ", 0) == 0 && !request->Busy; }));
        EXPECT_EQ(line.rfind("Get: Ok! Request:" + std::string(t.Title) + ".", 0), 0u) << line;
        // Finds the column whose caption matches; if captions repeat, the last one wins.
        int column = -1;
        for (int c = 0; c < view->Columns()->Count(); ++c)
            if (view->Columns()->Items(c)->Caption() == t.Column) column = c;
        // Requiring a non-key column keeps column - 1 a valid SubItems index below.
        ASSERT_GE(column, t.Keys);
        std::vector<std::string> rows;
        std::vector<std::string> cells;
        for (int i = 0; i < view->Items()->Count(); ++i) {
            TListItem* item = view->Items()->Item(i);
            std::string keys = item->Caption();
            // Key cells after the caption come from SubItems; with two keys, caption "1" and
            // SubItems[0] "2" give "1.2".
            for (int k = 1; k < t.Keys; ++k)
                keys += "." + item->SubItems()->Strings(k - 1);
            rows.push_back(keys);
            cells.push_back(item->SubItems()->Strings(column - 1));
        }
        EXPECT_EQ(rows, t.Rows);
        EXPECT_EQ(cells, t.Cells);
        // The sample counter shows the number of rows walked.
        EXPECT_EQ(panel->BtnPanel->SampleCounter->Caption(), std::to_string(t.Rows.size()));
        view->Items()->Item(0)->MakeVisible(); // rows waiting to be drawn are drawn
        Application->ProcessMessages();
        EXPECT_TRUE(simtest::SaveImage(f->Widget()->grab().toImage(), t.Png));
        panel->CloseClick(panel->BtnPanel->CloseBtn);
    });
    form->ShowModal();
    EXPECT_FALSE(request->Busy);
    EXPECT_EQ(config->RequestList, nullptr);
    form.reset();
    EXPECT_EQ(request->Request.Outstanding, 0);
}

// Unit Table has one key column; Fan Table has two, so its rows are unit.fan pairs.
INSTANTIATE_TEST_SUITE_P(
    Tables, SimTables,
    testing::Values(Table{"Unit Table",
                          UnitVarDefs,
                          1,
                          {"1", "2", "3"},
                          "Module Name",
                          {"VQR-7480-28TC", "VQR-7480-52P", "VQR-7480-28PC"},
                          "gui_sim_unit_table"},
                    Table{"Fan Table",
                          FanVarDefs,
                          2,
                          {"1.1", "1.2", "2.1", "2.2", "3.1", "3.2"},
                          "Status",
                          {"working", "working", "working", "speed-middle", "working", "working"},
                          "gui_sim_fan_table"}),
    [](const testing::TestParamInfo<Table>& info) { return std::string(info.param.Png).substr(8); });

} // namespace
