// The spanning tree, port counter monitor, queue bandwidth, port security
// and dot3 windows opened on the simulated switch: the first read ends with
// "Ok!", the sample counter shows the rows the switch holds, the window
// closes cleanly, and a picture of it is written for a look. These rows
// join the one table of every feature window once it is in.
#include "forms/l2/COSBrandctrltable.h"
#include "forms/l2/MSTPPortStateFormUnit.h"
#include "forms/l2/MSTPPortinstanceUnit.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/PortSecurityVLANOnPortFormUnit.h"
#include "forms/l2/PortSecurityVLANTableFormUnit.h"
#include "forms/l2/STPInfo.h"
#include "forms/l2/SpanningTreeAlgorithmUnit.h"
#include "forms/l2/TpBridgePortCounter.h"
#include "forms/l2/dot3ControlFormUnit.h"
#include "forms/l2/dot3PauseFormUnit.h"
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
    const char* List;             // component names of the list view (null: a settings window)
    const char* Counter;          // and of the sample counter (null: none)
    int Rows;                     // rows of the simulated switch
};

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

// Panel 0 of the window's status bar, whatever the bar is called.
std::string StatusText(TForm* form) {
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* bar = dynamic_cast<TStatusBar*>(form->Components(i)))
            return bar->Panels()->Count() > 0 ? bar->Panels()->Items(0)->Text() : bar->SimpleText();
    return std::string();
}

class SimStpWindows : public testing::TestWithParam<WindowRow> {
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
vqrtest::SimulatedSwitch* SimStpWindows::Switch = nullptr;

TEST_P(SimStpWindows, ReadsCountsAndClosesCleanly) {
    const WindowRow& row = GetParam();
    formtest::StackState stack;
    formtest::UseAgent(Switch->port(), 200);

    TForm* form = row.Open();
    auto* list = row.List ? dynamic_cast<TListView*>(form->FindComponent(row.List)) : nullptr;
    if (row.List) {
        ASSERT_NE(list, nullptr) << row.List;
    }
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        EXPECT_TRUE(PumpUntil([&] {
            return (!list || list->Items()->Count() == row.Rows) &&
                   StatusText(f).find("Ok!") != std::string::npos;
        })) << StatusText(f)
            << " with " << (list ? list->Items()->Count() : 0) << " rows";
        EXPECT_EQ(StatusText(f).find("ERROR"), std::string::npos) << StatusText(f);
        if (row.Counter) {
            auto* counter = dynamic_cast<TStaticText*>(f->FindComponent(row.Counter));
            ASSERT_NE(counter, nullptr) << row.Counter;
            EXPECT_EQ(counter->Caption(), std::to_string(row.Rows));
        }
        if (list && list->Items()->Count() > 0) vcl::testing::ClickListItem(list, 0);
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
    FeatureWindows, SimStpWindows,
    testing::Values(
        Window("stp_information", STP_Info, "STP Information Settings", nullptr, nullptr, 0),
        Window("stp_global", SpanningTreeAlgorithmForm, "STP Global Settings", nullptr, nullptr, 0),
        Window("mstp_instance", MSTPVLANUnitForm, "STP Instance Control Table", "ListView1", "StaticText1",
               2),
        Window("stp_port_state", MSTPPortStateForm, "STP Port State Table", "lvMSTPPortState", "StaticText1",
               6),
        Window("port_counters", TpBridgePortInfo_Table, "802.1D Transparent Bridge Port Information Table",
               "LV_TpBridge_Port_Index", nullptr, 6),
        Window("queue_bandwidth", CoSBrandwidthctrlForm, "Queue Bandwidth Control Settings", "ListView1",
               "StaticText1", 16),
        Window("port_security_global", PortSecurityGlobalSettingsForm, "Port Security Global Settings",
               nullptr, nullptr, 0),
        Window("port_security_vlan", PortSecurityVLANTableForm, "Port Security VLAN Table", "ListView1",
               "StaticText1", 2),
        Window("port_security_vlan_port", PortSecurityVLANOnPortForm, "Port Security VLAN On Port",
               "ListView1", "StaticText1", 2),
        Window("dot3_control", dot3ControlForm, "Dot3 Control Table", "ListView1", "StaticText1", 4),
        Window("dot3_pause", dot3PauseForm, "Dot3 Pause Table", "ListView1", "StaticText1", 4)),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.Name); });

} // namespace
