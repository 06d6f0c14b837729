// The DDM windows and the About window opened by their menu commands on the
// simulated switch: each DDM window reads its rows with "Ok!" and is
// pictured; About shows its texts and needs no switch.
#include "forms/l3sys/about.h"
#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "menu/CommandRows.h"
#include "menu/MenuBinding.h"
#include "menu/SpecialCommands.h"
#include "tests/forms/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

using formtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

// Points the windows' requests at the simulated switch's port; unlike the round-trip fixture, the
// screen scale is left as it is.
class DdmOnTheSwitch : public simtest::OnSimulatedSwitch<> {
protected:
    void SetUp() override { formtest::UseAgent(Switch->port(), 200); }
};

// Each case is one DDM menu command with its expected caption prefix, row count and picture name.
TEST_F(DdmOnTheSwitch, EveryDdmCommandReadsItsRows) {
    const struct {
        const char* handler;
        const char* caption;
        int rows; // -1: the settings editor
        const char* picture;
    } cases[] = {
        {"ControlTable6Click", "DDM Information Settings: ", -1, "forms_sim_ddm_information"},
        {"StatusTable1Click", "DDM Status Table: ", 2, "forms_sim_ddm_status"},
        {"ThresholdManagementTable1Click", "DDM Threshold Management Table: ", 3, "forms_sim_ddm_threshold"},
        {"PortManagementTable3Click", "DDM Port Management Table: ", 2, "forms_sim_ddm_port_management"},
    };
    formtest::StackState stack;
    for (const auto& c : cases) {
        // Tags every failure in this pass with the handler, since an ASSERT in the loop ends the
        // whole test.
        SCOPED_TRACE(c.handler);
        const TCommandRow* row = FindCommandRow(c.handler);
        ASSERT_NE(row, nullptr);
        // The command must be of the Ddm family with a Ddm entry because that entry is called
        // directly below.
        ASSERT_EQ(row->Family, TCommandFamily::Ddm);
        ASSERT_NE(row->Ddm, nullptr);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // The caption is the case's prefix followed by the agent's address text, e.g. "DDM
            // Status Table: " + AgentIpText.
            EXPECT_EQ(f->Caption(), c.caption + AgentIpText);
            auto* panel = simtest::Find<TSNMPEditorPanel>(f);
            ASSERT_NE(panel, nullptr);
            auto line = [&] { return panel->MsgPanel->StatusBar->SimpleText(); };
            EXPECT_TRUE(PumpUntil([&] {
                return !panel->Request->Busy && line().find("Ok!") != std::string::npos;
            })) << line();
            // For the settings editor (rows -1) the panel is not cast to a list panel and no rows
            // are counted.
            if (c.rows >= 0) {
                auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(table->TableView->ListView->Items()->Count(), c.rows);
                // The first row is clicked only when one exists, so the picture shows a selected
                // row.
                if (table->TableView->ListView->Items()->Count() > 0)
                    vcl::testing::ClickListItem(table->TableView->ListView, 0);
            }
            formtest::SavePng(f, c.picture);
            f->Close();
        });
        // Runs the command directly instead of through the menu; the modal callback above handles
        // the window it opens.
        row->Ddm(AgentIpText, 1.0f);
        EXPECT_EQ(modal.Shown(), 1);
    }
}

TEST(AboutCommand, OpensTheAboutWindowAndClearsItsPointer) {
    TSpecialCommand about = nullptr;
    // The loop does not stop at a match, so if "About1Click" appeared twice the last entry would
    // be used.
    for (const TSpecialCommandEntry& e : SpecialCommandEntries())
        if (std::string(e.Name) == "About1Click") about = e.Run;
    ASSERT_NE(about, nullptr);
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        // While shown, the window is the one held by the global AboutForm pointer.
        EXPECT_EQ(f, AboutForm);
        EXPECT_EQ(f->Caption(), "About VQR-7480-52P Module");
        EXPECT_EQ(static_cast<TAboutForm*>(f)->VersionLabel->Caption(), ReleaseVersionText);
        static_cast<TAboutForm*>(f)->BT_Ok->Click();
    });
    about(nullptr, nullptr);
    EXPECT_EQ(modal.Shown(), 1);
    // Once the window has closed, the global pointer must be null again.
    EXPECT_EQ(AboutForm, nullptr);
}

} // namespace
