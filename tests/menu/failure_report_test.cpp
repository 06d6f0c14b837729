// No failure is silent: every kind of window, reading or writing, on a
// switch that does not answer or does not know the community, says so in
// its status line or a box.
#include "forms/FeatureFrame.h"
#include "forms/l2/VlanStaticFormUnit.h"
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"
#include "menu/SpecialCommands.h"
#include "platform/Help.h"
#include "platform/Process.h"
#include "tests/menu/menu_fixture.h"
#include "tests/support/SimulatedSwitch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace vqrtest;
using namespace menutest;

namespace {

const std::string TimedOut = "(SNMPClass) SNMP request timed out!";

// Everything the window's status lines hold.
std::string StatusLines(TForm* f) {
    std::string lines;
    for (TComponent* c : AllComponents(f)) {
        auto* bar = dynamic_cast<TStatusBar*>(c);
        if (!bar) continue;
        lines += bar->SimpleText() + "\n";
        for (int i = 0; i < bar->Panels()->Count(); ++i)
            lines += bar->Panels()->Items(i)->Text() + "\n";
    }
    return lines;
}

enum class Agentless { Silent, WrongCommunity };

struct WindowKind {
    const char* Name;
    const char* Handler;
    // What the user does once the first read has ended well; empty: the
    // first read itself meets the failure.
    std::function<void(TForm*)> Act;
};

class FailureReport : public MenuFixture, public testing::WithParamInterface<WindowKind> {
protected:
    void Fail(Agentless how) {
        if (how == Agentless::Silent)
            Agent.faults().add(Fault::drop().always());
        else
            Agent.setCommunities("other", "others");
    }
};

// Set Checked on the first writable row, written as it was read.
void SetFirstRow(TForm* f) {
    auto* panel = Find<TSNMPEditorPanel>(f);
    ASSERT_NE(panel, nullptr);
    TEditsPanel* editor = panel->Editor;
    for (int i = 0; i < editor->RowCount(); ++i) {
        if (!editor->Rows[size_t(i)].CheckBox->Enabled()) continue;
        editor->Rows[size_t(i)].CheckBox->SetChecked(true);
        break;
    }
    panel->BtnPanel->SetCheckedBtn->SetEnabled(true);
    panel->BtnPanel->SetCheckedBtn->Click();
}

// Delete of the first row: a blocking write, then a blocking read.
void DeleteFirstRow(TForm* f) {
    auto* panel = Find<TSNMPListViewPanel>(f);
    ASSERT_NE(panel, nullptr);
    vcl::testing::ClickListItem(panel->TableView->ListView, 0);
    panel->BtnPanel->DeleteBtn->Click();
}

TEST_P(FailureReport, EveryFailureIsSaid) {
    const WindowKind& kind = GetParam();
    Agent.loadSnmprecFile(SimulatedSwitch::dataFile());
    DefaultSNMPSettings.Timeout = 10;
    for (Agentless how : {Agentless::Silent, Agentless::WrongCommunity}) {
        SCOPED_TRACE(how == Agentless::Silent ? "silent agent" : "wrong community");
        Agent.faults().clear();
        Agent.setCommunities("public", "private");
        if (!kind.Act) Fail(how);
        std::vector<std::string> boxes;
        auto previous = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
            if (b.Text == "Are you sure to delete it?") return int(mrOk);
            boxes.push_back(b.Text);
            return int(mrOk);
        });
        std::string said;
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            if (kind.Act) {
                // The first read ends well; the agent then stops answering.
                EXPECT_TRUE(PumpUntil([&] { return StatusLines(f).find("Ok!") != std::string::npos; }));
                Fail(how);
                kind.Act(f);
            }
            const auto told = [&] {
                std::string all = StatusLines(f);
                for (const std::string& b : boxes)
                    all += b + "\n";
                return all;
            };
            // Every exchange of the window ended (a feature window's too),
            // and the failure was said.
            const TFeatureFrame* frame = TFeatureFrame::Of(f);
            EXPECT_TRUE(PumpUntil(
                [&] { return (!frame || frame->Idle()) && told().find(TimedOut) != std::string::npos; }));
            said = told();
            f->SetModalResult(mrOk);
        });
        RunCommandRow(Form.get(), Row(kind.Handler));
        vcl::SetBoxHandler(previous);
        EXPECT_EQ(modal.Shown(), 1);
        EXPECT_NE(said.find(TimedOut), std::string::npos) << said;
    }
}

// Add of VLAN 30: the window's own write, answered through the pump.
void AddVlan(TForm* f) {
    auto* w = dynamic_cast<TVlanStaticForm*>(f);
    ASSERT_NE(w, nullptr);
    w->ED_VLANID->SetText("30");
    w->AddBtn->Click();
}

const WindowKind Kinds[] = {
    {"SettingsRead", "SystemLogState1Click", {}},
    {"SettingsWrite", "SystemLogState1Click", SetFirstRow},
    {"TableRead", "StaticFDB1Click", {}},
    {"TableBlockingWriteAndRead", "StaticFDB1Click", DeleteFirstRow},
    {"PagedRead", "DeviceControlSettings1Click", {}},
    {"FeatureRead", "StaticForm1Click", {}},
    {"FeatureWrite", "StaticForm1Click", AddVlan},
    {"FeatureBlockingRead", "Test1Click", {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, FailureReport, testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.Name); });

// Help with an opener that cannot start names it with the reason, as a
// sibling program's item does.
class HelpFailure : public MenuFixture {};

TEST_F(HelpFailure, AnOpenerThatCannotStartIsNamed) {
    const std::string helpFile = ExecutableDirectory() + HelpFileName;
    const bool made = !std::filesystem::exists(helpFile);
    if (made) std::ofstream(helpFile) << "help";
    {
        ProgramStartRecorder starts(false);
        starts.Reason = "No such file or directory";
        vcl::testing::BoxRecorder boxes;
        boxes.Expect("The program \"xdg-open\" could not be started: No such file or directory.");
        BindMenuHandler(Form.get(), "Help2Click")(Form.get());
        EXPECT_TRUE(boxes.AllShown());
        ASSERT_EQ(starts.Starts.size(), 1u);
        EXPECT_EQ(starts.Starts[0].Program, "xdg-open");
        EXPECT_EQ(starts.Starts[0].Args, std::vector<std::string>{helpFile});
    }
    if (made) std::filesystem::remove(helpFile);
}

} // namespace
