// Telnet/web, equipment, probe and log-save settings windows against the test
// agent: the exact SETs of each write, what is left unwritten, the refusals;
// and which system windows scale with the screen.
#include "forms/l3sys/CurrentTime.h"
#include "forms/l3sys/EquipmentBasicInfoFormUnit.h"
#include "forms/l3sys/LogHostEditUnit.h"
#include "forms/l3sys/LogSaveControlSetting.h"
#include "forms/l3sys/MultiConfigControlEditFormUnit.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "forms/l3sys/ProbeBasicInformationFormUnit.h"
#include "forms/l3sys/SMTPContorlUnit.h"
#include "forms/l3sys/SystemLogHostUnit.h"
#include "forms/l3sys/TCPPortFormUnit.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "tests/forms/l3sys/system_fixture.h"

#include <functional>

using namespace systest;
using vcl::testing::BoxRecorder;

namespace {

const std::string TcpWeb = "1.3.6.1.4.1.171.11.118.5.2.1.2";
const std::string Stacking = "1.3.6.1.4.1.171.12.11.1.9";
const std::string LogSave = "1.3.6.1.4.1.171.12.12.3";

using SystemSettingsTest = SystemWindowTest;

TEST_F(SystemSettingsTest, TelnetWebWritesTheTickedValuesOnly) {
    TTCPWEBForm* w = Open(TCPWEBForm);
    EXPECT_EQ(w->TCPcbx->Text(), "enabled");
    EXPECT_EQ(w->TCPPortEdit->Text(), "23");
    EXPECT_EQ(w->WEBcbx->Text(), "enabled");
    EXPECT_EQ(w->WebPortEdit->Text(), "80");

    // Web State "disabled" ticked alone: one SET of Web State 2, then a read.
    w->CheckBox3->SetChecked(true);
    w->WEBcbx->SetItemIndex(w->WEBcbx->Items()->IndexOf("disabled"));
    w->WEBcbxChange(w->WEBcbx);
    EXPECT_FALSE(w->CheckBox4->Enabled());
    EXPECT_EQ(w->WebPortEdit->Text(), "");
    Agent.clearLog();
    w->SetButtonClick(w->SetButton);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(TcpWeb + ".17.1.0", Value::Integer(2))}));
    EXPECT_EQ(Agent.log().back().type, PduType::Get) << "read again after the write";

    // The port of a disabled server stays out even when its box was ticked.
    w->CheckBox4->SetEnabled(true);
    w->CheckBox4->SetChecked(true);
    w->WEBcbxChange(w->WEBcbx);
    EXPECT_FALSE(w->CheckBox4->Checked());

    // No box ticked: nothing is sent, the group is read again.
    w->ClearButtonClick(w->ClearButton);
    Agent.clearLog();
    w->SetButtonClick(w->SetButton);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Reads().size(), 1u);

    // Telnet state and port together.
    w->CheckBox1->SetChecked(true);
    w->CheckBox2->SetChecked(true);
    w->TCPPortEdit->SetText("2323");
    Agent.clearLog();
    w->SetButtonClick(w->SetButton);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(TcpWeb + ".14.1.0", Value::Integer(3)),
                                                        vb(TcpWeb + ".14.2.0", Value::Integer(2323))}));
    formtest::SavePng(w, "forms_l3sys_telnet_web");
    CloseAndFree(w);
}

TEST_F(SystemSettingsTest, EquipmentWritesModeOnlyWhenChanged) {
    TEquipmentBasicInfoForm* w = Open(EquipmentBasicInfoForm);
    EXPECT_EQ(w->Edit1->Text(), "Fan, Redundant Power and Stacking");
    EXPECT_EQ(w->cbxTopology->Text(), "duplex-chain");
    EXPECT_EQ(w->cbxStackMode->Text(), "enabled");
    EXPECT_EQ(w->SavedStackMode(), "enabled");

    // Untouched mode: Force Master Role alone, no warning.
    w->ForceMasterRoleComboBox->SetItemIndex(w->ForceMasterRoleComboBox->Items()->IndexOf("enabled"));
    Agent.clearLog();
    w->bbtnSetClick(w->bbtnSet);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Stacking + ".7.0", Value::Integer(1))}));
    EXPECT_EQ(w->Request()->Request.Timeout, 500);

    // A changed mode: the warning, then Force Master Role with Mode.
    w->cbxStackMode->SetItemIndex(w->cbxStackMode->Items()->IndexOf("disabled"));
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("The Device will reboot.");
        w->bbtnSetClick(w->bbtnSet);
    }
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Stacking + ".7.0", Value::Integer(1)),
                                                        vb(Stacking + ".6.0", Value::Integer(2))}));
    EXPECT_EQ(w->SavedStackMode(), "disabled") << "renewed after the accepted Set";

    // The next Set, mode untouched, does not reboot the switch again.
    Agent.clearLog();
    w->bbtnSetClick(w->bbtnSet);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds.size(), 1u);

    // A read renews it too: the switch's mode is what a change is measured from.
    Agent.set(Stacking + ".6.0", Value::Integer(1));
    w->BitBtn1Click(w->BitBtn1);
    EXPECT_EQ(w->SavedStackMode(), "enabled");
    formtest::SavePng(w, "forms_l3sys_equipment");
    CloseAndFree(w);
}

TEST_F(SystemSettingsTest, EquipmentRefusedModeIsNotTakenAsTheSwitchs) {
    TEquipmentBasicInfoForm* w = Open(EquipmentBasicInfoForm);
    w->cbxStackMode->SetItemIndex(w->cbxStackMode->Items()->IndexOf("disabled"));
    Agent.faults().add(vqrtest::Fault::error(5).on(PduType::Set)); // genErr
    {
        BoxRecorder boxes;
        boxes.Expect("The Device will reboot.").ExpectContaining("");
        w->bbtnSetClick(w->bbtnSet);
    }
    EXPECT_EQ(w->SavedStackMode(), "enabled");
    CloseAndFree(w);
}

TEST_F(SystemSettingsTest, EquipmentFailedReadKeepsTheChangedModePending) {
    // A read that fails leaves the user's choice in the box: it is not the
    // switch's mode, so the next Set must still warn and write it.
    const struct {
        const char* name;
        vqrtest::Fault fault;
    } cases[] = {
        {"genErr", vqrtest::Fault::error(5).on(PduType::Get)},
        {"no answer", vqrtest::Fault::drop().on(PduType::Get).always()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.faults().clear();
        Agent.set(Stacking + ".6.0", Value::Integer(1));
        TEquipmentBasicInfoForm* w = Open(EquipmentBasicInfoForm);
        ASSERT_EQ(w->SavedStackMode(), "enabled");
        w->Request()->Request.Timeout = 5;
        w->cbxStackMode->SetItemIndex(w->cbxStackMode->Items()->IndexOf("disabled"));
        Agent.faults().add(c.fault);
        w->BitBtn1Click(w->BitBtn1);
        EXPECT_EQ(w->cbxStackMode->Text(), "disabled");
        EXPECT_EQ(w->SavedStackMode(), "enabled");
        Agent.faults().clear();
        Agent.clearLog();
        {
            BoxRecorder boxes;
            boxes.Expect("The Device will reboot.");
            w->bbtnSetClick(w->bbtnSet);
        }
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Stacking + ".7.0", Value::Integer(2)),
                                                            vb(Stacking + ".6.0", Value::Integer(2))}));
        CloseAndFree(w);
    }
}

// These create handlers catch nothing: a fault of the first read (here an
// agent address that names no host) is shown in the toolkit's exception box
// and not in the status panel, and the window still opens.
TEST_F(SystemSettingsTest, CreateFaultsReachTheToolkitsBox) {
    DefaultSNMPSettings.Device.Address = "";
    TSMTPControlForm* smtp = nullptr;
    const struct {
        const char* name;
        std::function<TForm*()> open;
    } cases[] = {
        {"equipment", [&] { return Open(EquipmentBasicInfoForm); }},
        {"smtp", [&] { return Open(smtp); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TForm* w = nullptr;
        {
            BoxRecorder boxes;
            boxes.ExpectContaining("");
            w = c.open();
        }
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(StatusText(w), "");
        CloseAndFree(w);
    }
}

TEST_F(SystemSettingsTest, ProbeShowsItsFixedCapabilitiesAndWritesReset) {
    TProbeBasicInformationForm* w = Open(ProbeBasicInformationForm);
    EXPECT_EQ(w->stCap->Caption(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_EQ(w->stSoftware->Caption(), "Build 2.60.017");
    EXPECT_EQ(w->stHardware->Caption(), "A1");
    EXPECT_EQ(w->cbxReset->Text(), "running");
    w->cbxReset->SetItemIndex(w->cbxReset->Items()->IndexOf("warmBoot"));
    Agent.clearLog();
    w->btnSetClick(w->btnSet);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb("1.3.6.1.2.1.16.19.5.0", Value::Integer(2))}));
    formtest::SavePng(w, "forms_l3sys_probe");

    // A read that raises shows its message in the status panel.
    w->Request()->Request.Device.Address = "300.1.1.1";
    w->btnGetClick(w->btnGet);
    EXPECT_FALSE(StatusText(w).empty());
    EXPECT_EQ(StatusText(w).find("Ok!"), std::string::npos) << StatusText(w);
    CloseAndFree(w);
}

TEST_F(SystemSettingsTest, LogSaveWritesTheIntervalOnlyWithItsMethod) {
    TLogSaveControlForm* w = Open(LogSaveControlForm);
    EXPECT_EQ(w->cbxLogSaveMethod->Text(), "on-demand");
    EXPECT_FALSE(w->EdLogSavetimeInterval->Enabled());
    EXPECT_EQ(w->FindComponent("CloseButton"), nullptr);

    Agent.clearLog();
    w->btnSetClick(w->btnSet);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(LogSave + ".1.0", Value::Integer(2))}));
    EXPECT_EQ(Agent.log().back().type, PduType::Get);

    w->cbxLogSaveMethod->SetItemIndex(0);
    w->cbxLogSaveMethodChange(w->cbxLogSaveMethod);
    EXPECT_TRUE(w->EdLogSavetimeInterval->Enabled());
    w->EdLogSavetimeInterval->SetText("60");
    Agent.clearLog();
    w->btnSetClick(w->btnSet);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(LogSave + ".1.0", Value::Integer(1)),
                                                        vb(LogSave + ".2.0", Value::Integer(60))}));
    formtest::SavePng(w, "forms_l3sys_log_save");

    w->cbxLogSaveMethod->SetItemIndex(-1);
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("You should choose Log Save Method.");
        w->btnSetClick(w->btnSet);
    }
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(Reads().size(), 1u) << "the window reads the group again";
    CloseAndFree(w);
}

} // namespace

namespace {

template <class T> std::pair<int, int> SizeAt(int dpi) {
    Screen->SetPixelsPerInch(dpi);
    T* w = Create<T>(Application);
    const std::pair<int, int> size{w->Width(), w->Height()};
    w->Free();
    Application->ProcessMessages();
    return size;
}

// The windows grow by a quarter at 120 dpi, except those designed not to
// scale (summer time is sized by its editor panel and is not listed).
TEST_F(SystemSettingsTest, WindowsScaleAsDesigned) {
    const struct {
        const char* name;
        std::pair<int, int> (*size)(int);
        bool scales;
    } cases[] = {
        {"current time", &SizeAt<TCurrentTimeForm>, true},
        {"time range", &SizeAt<TTimeRangeForm>, true},
        {"syslog servers", &SizeAt<TSystemLogHostForm>, true},
        {"syslog dialog", &SizeAt<TLogHostEditForm>, true},
        {"multiple configurations", &SizeAt<TMultipleConfigControlForm>, true},
        {"multiple configuration dialog", &SizeAt<TMultiConfigControlEditForm>, true},
        {"smtp", &SizeAt<TSMTPControlForm>, false},
        {"telnet and web", &SizeAt<TTCPWEBForm>, true},
        {"equipment", &SizeAt<TEquipmentBasicInfoForm>, true},
        {"probe", &SizeAt<TProbeBasicInformationForm>, true},
        {"log save", &SizeAt<TLogSaveControlForm>, false},
    };
    const int saved = Screen->PixelsPerInch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at96 = c.size(96);
        const auto at120 = c.size(120);
        EXPECT_EQ(at120.first, c.scales ? at96.first * 5 / 4 : at96.first);
        EXPECT_EQ(at120.second, c.scales ? at96.second * 5 / 4 : at96.second);
    }
    Screen->SetPixelsPerInch(saved);
}

} // namespace
