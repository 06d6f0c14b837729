// The first unit read against the simulated switch's data served by the test
// agent: what start-up sends, the unit globals and menus it leaves, a
// unit-table read that times out, and closing the window.
#include "main_fixture.h"

#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/support/SimulatedSwitch.h"
#include "tests/support/TestAgent.h"

namespace {

using namespace maintest;
using vqrtest::Fault;
using vqrtest::PduType;

// StackMode is read as the scalar StackMode.0, and UnitTable is the subtree the unit walk must
// stay under.
const std::string UnitTable = "1.3.6.1.4.1.171.12.11.1.9.4.1";
const std::string StackMode = "1.3.6.1.4.1.171.12.11.1.9.6";

// The simulator's data with its write-cache variation taken off the tags.
std::string SimulatorData() {
    // Only the ":writecache|value=" form is rewritten, so a tag written as T:writecache|value=V
    // becomes T|V. The whole text then goes to the agent in a single load.
    std::string text = vqrtest::readFile(vqrtest::SimulatedSwitch::dataFile());
    const std::string marker = ":writecache|value=";
    for (size_t at; (at = text.find(marker)) != std::string::npos;)
        text.replace(at, marker.size(), "|");
    return text;
}

class UnitRead : public ::testing::Test {
protected:
    void SetUp() override {
        // The agent starts before the settings file is written, because that file carries the
        // agent's port.
        Agent.loadSnmprec(SimulatorData());
        Agent.start();
        HostSetup.Registry();
        HostSetup.Cfg("127.0.0.1", V1Cfg(Agent.port()));
    }
    vqrtest::TestAgent Agent;
    Host HostSetup;
};

// The start-up and read results are reported in the status bar's first panel.
std::string Panel0(TMainForm* f) {
    return f->StatusBar->Panels()->Items(0)->Text();
}

TEST_F(UnitRead, StartUpReadsModeAndUnitsOnceAndShowsTheUnitMenus) {
    MainFormPtr<TMainForm> form(MakeMainForm<TMainForm>({"/I127.0.0.1", "/Rpublic", "/Wprivate"}));
    EXPECT_EQ(form->Caption(), "127.0.0.1");
    EXPECT_EQ(form->ModelNames[0], "VQR-7480-28TC");
    EXPECT_EQ(form->ModelNames[6], "VQR-7480-28SC-DC");
    EXPECT_TRUE(form->InitialPanelBuild);
    EXPECT_FALSE(form->ActivatedOnce);
    EXPECT_EQ(StackModeText, "enabled");
    EXPECT_EQ(StackUnitCount, 3);
    EXPECT_EQ(StackUnitListView.Get(), form->UnitListView);
    EXPECT_EQ(form->UnitListView->Items()->Item(0)->Caption(), "1");
    // rfind with position 0 is a starts-with check; the receive time that follows varies.
    EXPECT_EQ(Panel0(form.get()).rfind("Get: Ok! Receive at ", 0), 0u) << Panel0(form.get());
    EXPECT_TRUE(form->MainMenu1->FindItemByName("Unitinformation1")->Visible());
    EXPECT_TRUE(form->MainMenu1->FindItemByName("UnitTable1")->Visible());
    ASSERT_NE(form->StpVersionRequest, nullptr);
    ASSERT_NE(form->PanelForms, nullptr);
    EXPECT_EQ(form->PanelForms->Count(), 0);
    EXPECT_EQ(form->ScrollBox1->Align(), alClient);
    EXPECT_EQ(form->ScrollBox1->Height(), form->ClientHeight() - form->StatusBar->Height());
    EXPECT_EQ(form->ST_STPVersion->Caption(), "ST_STPVersion"); // bound, not read

    // One GET of the mode, then the walk of the unit table; nothing else.
    const auto pdus = Agent.log();
    // Start-up must send exactly one SNMPv1 GET of the mode with the read community. Every later
    // PDU must be a GetNext whose OIDs all lie under the unit table.
    ASSERT_GE(pdus.size(), 2u);
    EXPECT_EQ(pdus[0].type, PduType::Get);
    EXPECT_EQ(pdus[0].version, vqrtest::Version::V1);
    EXPECT_EQ(pdus[0].community, "public");
    ASSERT_EQ(pdus[0].varbinds.size(), 1u);
    EXPECT_EQ(vqrtest::formatOid(pdus[0].varbinds[0].oid), StackMode + ".0");
    for (size_t i = 1; i < pdus.size(); ++i) {
        EXPECT_EQ(pdus[i].type, PduType::GetNext);
        EXPECT_EQ(pdus[i].community, "public");
        for (const auto& vb : pdus[i].varbinds)
            EXPECT_EQ(vqrtest::formatOid(vb.oid).rfind(UnitTable + ".", 0), 0u) << vqrtest::formatOid(vb.oid);
    }
    const std::string firstStep = vqrtest::toString(pdus[1]);
    // The first walk step must name an OID beginning UnitTable.2, so the walk does not start at
    // the table root itself.
    EXPECT_NE(firstStep.find(UnitTable + ".2"), std::string::npos) << firstStep;

    // Closing lets go of the unit request.
    TCloseAction action = caHide;
    // Closing must turn the action into caFree and clear both the unit request and the panel form
    // list.
    form->FormClose(form.get(), action);
    EXPECT_EQ(action, caFree);
    EXPECT_EQ(form->UnitRequest, nullptr);
    EXPECT_EQ(form->PanelForms, nullptr);
}

// A start-up read that fails says why on the status line, so the engineer
// knows whether to check the address, the community or the switch.
TEST_F(UnitRead, AFailedReadSaysWhy) {
    // A silent agent and a wrong community both end as a timeout, while an unknown host gets its
    // own message.
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        bool Silent;
        const char* Line;
    } cases[] = {
        {"silent agent",
         {"/I127.0.0.1", "/Rpublic"},
         true,
         "Get Unit Information Failed: (SNMPClass) SNMP request timed out!"},
        {"wrong community",
         {"/I127.0.0.1", "/Rwrong"},
         false,
         "Get Unit Information Failed: (SNMPClass) SNMP request timed out!"},
        {"unknown host",
         {"/Ino.such.host.invalid", "/Rpublic"},
         false,
         "Get Unit Information Failed: Invalid IP Address or DNS name!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Faults are cleared per case so the drop added for the silent agent does not reach the
        // later cases.
        Agent.faults().clear();
        if (c.Silent) Agent.faults().add(Fault::drop().always());
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(c.Args));
        // The short timeout is set after the form is built, so it governs the explicit read below.
        DefaultSNMPSettings.Timeout = 10;
        EXPECT_FALSE(form->ReadUnitInformation());
        EXPECT_EQ(Panel0(form.get()), c.Line);
    }
}

TEST_F(UnitRead, TimedOutUnitTableAnswersFalseAndModeDecidesTheMenus) {
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I127.0.0.1", "/Rpublic"}));
    DefaultSNMPSettings.Timeout = 10;
    // Mode 2 reads as "disabled" and leaves no units, and UpdateUnitMenus then hides both unit
    // menus.
    Agent.set(StackMode + ".0", vqrtest::Value::Integer(2));
    Agent.faults().add(Fault::drop().on(PduType::GetNext).under(UnitTable).times(1000));
    EXPECT_FALSE(form->ReadUnitInformation());
    EXPECT_EQ(Panel0(form.get()), "Get Unit Information Failed: (SNMPClass) SNMP request timed out!");
    EXPECT_EQ(StackModeText, "disabled");
    EXPECT_EQ(StackUnitCount, 0);
    form->UpdateUnitMenus();
    EXPECT_FALSE(form->MainMenu1->FindItemByName("Unitinformation1")->Visible());
    EXPECT_FALSE(form->MainMenu1->FindItemByName("UnitTable1")->Visible());

    Agent.faults().clear();
    Agent.set(StackMode + ".0", vqrtest::Value::Integer(1));
    // With faults cleared and mode 1, the read succeeds again and finds three units.
    EXPECT_TRUE(form->ReadUnitInformation());
    EXPECT_EQ(StackUnitCount, 3);
    form->UpdateUnitMenus();
    EXPECT_TRUE(form->MainMenu1->FindItemByName("UnitTable1")->Visible());

    // A mode read that fails keeps the caption, and with it the menus.
    Agent.faults().add(Fault::drop().on(PduType::Get).times(1000));
    // With every GET dropped, the mode read fails but the caption keeps "enabled" from the last
    // good read.
    form->ReadUnitInformation();
    EXPECT_EQ(form->ST_StackMode->Caption(), "enabled");
    // The menu is hidden and the caption is reset to its designed text. UpdateUnitMenus then
    // leaves the menu hidden, which shows the menus follow the caption and not the last read.
    form->MainMenu1->FindItemByName("UnitTable1")->SetVisible(false);
    form->ST_StackMode->SetCaption("ST_StackMode");
    form->UpdateUnitMenus();
    EXPECT_FALSE(form->MainMenu1->FindItemByName("UnitTable1")->Visible());
}

} // namespace
