// The system windows opened as their menu commands open them, on the
// simulated switch: the first read ends with "Ok!" and no error, lists show
// the switch's rows, a picture is written and the window closes cleanly.
// (These rows join the shared open-every-window table once it is in.)
#include "forms/FeatureFrame.h"
#include "forms/l3sys/CurrentTime.h"
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"
#include "forms/l3sys/LogSaveControlSetting.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "forms/l3sys/ProbeBasicInformationFormUnit.h"
#include "forms/l3sys/SMTPContorlUnit.h"
#include "forms/l3sys/SummerTime.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "forms/l3sys/TCPPortFormUnit.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/SimulatedSwitch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

using formtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

struct SystemRow {
    const char* Name;
    std::function<TForm*()> Open; // as the menu command: created, pointer set, captioned
    const char* List;             // null: no list view
    const char* Counter;
    int Rows;
};

template <class T>
SystemRow Row(const char* name, T*& global, const char* title, const char* list = nullptr,
              const char* counter = nullptr, int rows = 0) {
    return {name,
            [&global, title] {
                global = Create<T>(Application);
                if (title) global->SetCaption(std::string(title) + ": " + AgentIpText);
                return global;
            },
            list, counter, rows};
}

TSMTPControlForm* SmtpForm = nullptr;
TSummerTimeForm* SummerForm = nullptr;

void PrintTo(const SystemRow& row, std::ostream* os) {
    *os << row.Name;
}

std::string StatusText(TForm* form) {
    if (auto* bar = dynamic_cast<TStatusBar*>(form->FindComponent("StatusBar1")))
        return bar->Panels()->Count() > 0 ? bar->Panels()->Items(0)->Text() : bar->SimpleText();
    if (SummerTimeEditor && SummerTimeEditor->MsgPanel)
        return SummerTimeEditor->MsgPanel->StatusBar->SimpleText();
    return std::string();
}

class SystemWindows : public testing::TestWithParam<SystemRow> {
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
vqrtest::SimulatedSwitch* SystemWindows::Switch = nullptr;

TEST_P(SystemWindows, ReadsAndClosesCleanly) {
    const SystemRow& row = GetParam();
    formtest::StackState stack;
    formtest::UseAgent(Switch->port(), 200);
    std::unique_ptr<TForm, void (*)(TForm*)> form(row.Open(), [](TForm* f) { f->Free(); });
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        EXPECT_TRUE(PumpUntil([&] {
            const std::string s = StatusText(f);
            return s.find("Ok!") != std::string::npos || s.find("ERROR") != std::string::npos;
        })) << StatusText(f);
        if (TFeatureFrame* frame = TFeatureFrame::Of(f))
            EXPECT_TRUE(PumpUntil([&] { return frame->Idle(); }));
        EXPECT_EQ(StatusText(f).find("ERROR"), std::string::npos) << StatusText(f);
        if (row.List) {
            auto* list = dynamic_cast<TListView*>(f->FindComponent(row.List));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->Items()->Count(), row.Rows);
            if (row.Counter) {
                auto* counter = dynamic_cast<TStaticText*>(f->FindComponent(row.Counter));
                ASSERT_NE(counter, nullptr);
                EXPECT_EQ(counter->Caption(), std::to_string(row.Rows));
            }
            if (list->Items()->Count() > 0) vcl::testing::ClickListItem(list, 0);
        }
        formtest::SavePng(f, std::string("forms_sim_") + row.Name);
        f->Close();
    });
    form->ShowModal();
    EXPECT_EQ(modal.Shown(), 1);
    form.reset();
    Application->ProcessMessages();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SystemWindows,
    testing::Values(
        Row("summer_time", SummerForm, "Summer Time Settings"),
        Row("current_time", CurrentTimeForm, "Current Time"),
        Row("time_range", TimeRangeForm, "Time Range Management Table", "ListView1", "StaticText1", 1),
        Row("syslog_servers", SystemLogHostForm, "System Log Server Table", "ListView1", "StaticText1", 1),
        Row("multi_config", MultipleConfigControlForm, "Multiple Configuration Settings", "ListView1",
            nullptr, 2),
        Row("smtp", SmtpForm, nullptr), Row("telnet_web", TCPWEBForm, "Telnet/Web Settings"),
        Row("equipment", EquipmentBasicInfoForm, "Equipment Basic Information"),
        Row("probe", ProbeBasicInformationForm, "Probe Basic Information Settings"),
        Row("log_save", LogSaveControlForm, "System Log Save Settings")),
    [](const testing::TestParamInfo<SystemRow>& info) { return std::string(info.param.Name); });

} // namespace
