// Every feature window opened as its menu command opens it, on the simulated
// switch: the first read ends without error, the sample counter shows the
// rows the switch holds, the window closes cleanly, and a picture of it is
// written for a look. A new window is one more row of the table below.
#include "forms/FeatureFrame.h"
#include "forms/l2/PortTrunk.h"
#include "forms/l2/VLanCurrentTableFormUnit.h"
#include "forms/l2/VLanPortInfomationUnit.h"
#include "forms/l2/VlanStaticFormUnit.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/SimulatedSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using formtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

struct WindowRow {
    const char* Name;             // test name and picture file
    std::function<TForm*()> Open; // creates the window as its menu command does
    std::function<void()> Forget; // clears the window's global pointer
    const char* List;             // component names of the list view
    const char* Counter;          // and of the sample counter (null: none)
    int Rows;                     // rows of the simulated switch
};

// A row for a window whose menu command creates it, stores it in its global
// pointer and captions it with the title and the agent address.
template <class T>
WindowRow Window(const char* name, T*& global, const std::string& title, const char* list,
                 const char* counter, int rows) {
    return {name,
            [&global, title] {
                global = Create<T>(Application);
                global->SetCaption(title + ": " + AgentIpText);
                return global;
            },
            [&global] { global = nullptr; },
            list,
            counter,
            rows};
}

std::string StatusText(TForm* form) {
    auto* bar = dynamic_cast<TStatusBar*>(form->FindComponent("StatusBar1"));
    if (!bar) return std::string();
    if (bar->Panels()->Count() > 0 && !bar->SimplePanel()) return bar->Panels()->Items(0)->Text();
    return bar->SimpleText();
}

class SimWindows : public testing::TestWithParam<WindowRow> {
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
vqrtest::SimulatedSwitch* SimWindows::Switch = nullptr;

TEST_P(SimWindows, ReadsCountsAndClosesCleanly) {
    const WindowRow& row = GetParam();
    formtest::StackState stack;
    formtest::UseAgent(Switch->port(), 200);

    TForm* form = row.Open();
    auto* list = dynamic_cast<TListView*>(form->FindComponent(row.List));
    ASSERT_NE(list, nullptr) << row.List;
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        TFeatureFrame* frame = TFeatureFrame::Of(f);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return frame->Idle(); }));
        EXPECT_EQ(list->Items()->Count(), row.Rows);
        EXPECT_NE(StatusText(f).find("Ok!"), std::string::npos) << StatusText(f);
        EXPECT_EQ(StatusText(f).find("ERROR"), std::string::npos) << StatusText(f);
        if (row.Counter) {
            auto* counter = dynamic_cast<TStaticText*>(f->FindComponent(row.Counter));
            ASSERT_NE(counter, nullptr) << row.Counter;
            EXPECT_EQ(counter->Caption(), std::to_string(row.Rows));
        }
        if (list->Items()->Count() > 0) vcl::testing::ClickListItem(list, 0);
        formtest::SavePng(f, std::string("forms_sim_") + row.Name);
        f->Close();
    });
    form->ShowModal();
    EXPECT_EQ(modal.Shown(), 1);
    form->Free();
    row.Forget();
    Application->ProcessMessages();
}

INSTANTIATE_TEST_SUITE_P(
    FeatureWindows, SimWindows,
    testing::Values(Window("vlan_static", VlanStaticForm, "802.1Q Static VLAN Table",
                           "LV_dot1qVlanStaticEntry", "ST_Count2", 3),
                    Window("vlan_current", VLanCurrentTableForm, "802.1Q Current VLAN Table",
                           "LV_dot1qVlanCurrentEntry", "ST_Count2", 3),
                    Window("vlan_port_information", VLanPortInfomationForm,
                           "802.1Q Bridge Port Information Table", "LV_dot1qPortVlanEntry", "ST_Count", 12),
                    Window("port_trunk", PortTrunkForm, "Link Aggregation Trunk Port Table", "LV_PortTrunk",
                           nullptr, 2)),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.Name); });

} // namespace
