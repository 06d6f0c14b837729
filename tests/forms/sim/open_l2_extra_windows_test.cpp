// The private, protocol, voice and guest VLAN, mirror, RSPAN, filter,
// segmentation and NLB windows opened as their menu commands open them, on
// the simulated switch: the first read ends with "Ok!", the sample counter
// shows the rows the switch holds, the window closes cleanly, and a picture
// of it is written for a look. These rows belong to the table of every
// feature window; they sit here until that table and these windows meet.
#include "forms/l2/GuestVlanFormUnit.h"
#include "forms/l2/MirrorgroupFormunit.h"
#include "forms/l2/MulticastFilterInformationFormUnit.h"
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"
#include "forms/l2/NLBMulticastFDBFormUnit.h"
#include "forms/l2/PrivateVLANUnit.h"
#include "forms/l2/ProtocolVLANUnit.h"
#include "forms/l2/RSPANFFormUnit.h"
#include "forms/l2/SecondaryVLANUnit.h"
#include "forms/l2/TrafficForwardUnit1.h"
#include "forms/l2/UnicastFilterInformationFormUnit.h"
#include "forms/l2/VoiceVLANGlobalFormUnit.h"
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

class SimL2ExtraWindows : public testing::TestWithParam<WindowRow> {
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
vqrtest::SimulatedSwitch* SimL2ExtraWindows::Switch = nullptr;

TEST_P(SimL2ExtraWindows, ReadsCountsAndClosesCleanly) {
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
    FeatureWindows, SimL2ExtraWindows,
    testing::Values(
        Window("private_vlan", PrivateVLANForm, "Private VLAN Configuration Table", "lvData", "txtCount", 1),
        Window("secondary_vlan", SecondaryVlanForm, "Private VLAN Secondary VLAN Configuration Table",
               "lvData", "txtCount", 2),
        Window("protocol_vlan", ProtocolVLANGroupForm, "Protocol VLAN Group Table", "ListView1", "Static", 2),
        Window("voice_vlan", VoiceVLANGlobalForm, "Voice VLAN Global Settings", nullptr, nullptr, 0),
        Window("guest_vlan", GuestVlanForm, "802.1X Guest VLAN", nullptr, nullptr, 0),
        Window("compound_guest_vlan", MultpAuthGuestVlanForm, "Compound Authentication Guest VLAN Table",
               "ListView1", "txt1", 1),
        Window("mirror_group", MirrorGroupForm, "Mirror Group Table", "ListView1", "StaticText1", 2),
        Window("rspan", RSPANForm, "RSPAN Information Table", "ListView1", "StaticText1", 2),
        Window("unicast_filter", UnicastFilterInformationForm, "802.1Q Unicast Filter Information Table",
               "LV_dot1qStaticUnicastEntry", "ST_Count", 2),
        Window("multicast_filter", MulticastFilterInformationForm,
               "802.1Q Multicast Filter Information Table", "LV_dot1qStaticMulticastEntry", "ST_Count", 2),
        Window("traffic_segmentation", TrafficSegmentationForm, "Traffic Segmentation Table",
               "LV_TrafficForward", "StaticText1", 102),
        Window("nlb_fdb", NLBMulticastFDBForm, "NLB Multicast FDB Table", "LV_NLBMulticastFDBEntry",
               "ST_Count", 2)),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.Name); });

} // namespace
