// The Layer-3 windows opened as their menu commands open them, on the
// simulated switch: the first read ends with "Ok!", the sample counter shows
// the rows the switch holds, the window closes cleanly, and a picture of it
// is written for a look. These rows belong to the table of every feature
// window; they sit here until that table and these windows meet.
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "forms/l3sys/DNSCtrlFormUnit.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "forms/l3sys/IPStaticRouteUnit.h"
#include "forms/l3sys/Ipv6StaticRouteUnit.h"
#include "forms/l3sys/PIMmgmtInforUnit.h"
#include "forms/l3sys/PolicyRouteFormUnit.h"
#include "forms/l3sys/RouteRedistributFormUnit.h"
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

// What the window's status bar says: panel 0 and the bar's own text (the IP
// interface window's request reports to the latter).
std::string StatusText(TForm* form) {
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* bar = dynamic_cast<TStatusBar*>(form->Components(i)))
            return (bar->Panels()->Count() > 0 ? bar->Panels()->Items(0)->Text() : std::string()) + " | " +
                   bar->SimpleText();
    return std::string();
}

class SimL3Windows : public testing::TestWithParam<WindowRow> {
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
vqrtest::SimulatedSwitch* SimL3Windows::Switch = nullptr;

TEST_P(SimL3Windows, ReadsCountsAndClosesCleanly) {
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
    FeatureWindows, SimL3Windows,
    testing::Values(
        Window("ip_interface", IpCtrlForm, "IP Control Table", "ListView1", "StaticText1", 2),
        Window("ipv4_static_route", IpStaticRouteForm, "IP Static Routing Table", "ListView1", "StaticText1",
               2),
        Window("ipv6_static_route", Ipv6StaticRouteForm, "IPv6 Static Route Table", "ListView1",
               "StaticText1", 1),
        Window("route_redistribution", RouteRedistributForm, "Route Redistribute Table", "ListView1",
               "StaticText1", 2),
        Window("policy_route", PolicyRouteForm, "Policy Route Table", "ListView1", "StaticText1", 1),
        Window("ipv6_neighbour", ARPIPV6ControlForm, "IPv6 Neighbor Cache Information Table", "ListView1",
               "StaticText1", 2),
        Window("pim_register", PIMmgmtInform, "PIM Information Settings", nullptr, nullptr, 0),
        Window("dns_relay", DNSCtrlForm, "DNS Relay Static Table", "ListView1", "StaticText1", 1)),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.Name); });

} // namespace
