// Start-ups that end after the window is made: no argument at all, and an
// agent address that cannot name a settings file. The application is asked
// to terminate, so these live in a test program of their own.
#include "main_fixture.h"

namespace {

using namespace maintest;

TEST(StartupEnd, NoArgumentShowsTheMessageYetTheCreateHandlerRuns) {
    Host host;
    host.Registry();
    vcl::testing::BoxRecorder boxes;
    boxes.Expect("No parameter input");
    MainFormPtr<TMainForm> form(MakeMainForm<TMainForm>({}));
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form->MainMenu1->FindItemByName("VACM1")->Enabled());
    // The create handler still read the units, from the built-in address.
    EXPECT_EQ(form->ModelNames[4], "VQR-7480-52P");
    EXPECT_NE(form->UnitRequest, nullptr);
    EXPECT_EQ(StackUnitListView.Get(), form->UnitListView);
}

TEST(StartupEnd, AddressThatWouldLeaveTheSettingsDirectoryIsRefused) {
    Host host;
    host.Registry();
    // A settings file the refused address would otherwise reach.
    vqrtest::writeFile(host.Dir.file("x.cfg"), "[Program Information]\n" + V1Cfg(9999));
    const std::string refused[] = {"../x", "..\\x", "a\nb", "a\x7f"};
    for (const std::string& address : refused) {
        vcl::testing::BoxRecorder boxes;
        boxes.Expect("The agent address must not hold \"/\", \"\\\" or control characters.");
        MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I" + address, "/Rabc"}));
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(form->AgentAddressText, "");
        EXPECT_EQ(AgentIpText, "");
        EXPECT_EQ(form->SessionTexts.AgentPortText, "");
        EXPECT_EQ(form->SessionTexts.ReadCommunityText, ""); // nothing after the address is read
        EXPECT_EQ(DefaultSNMPSettings.Device.Address, "127.0.0.1");
    }
}

} // namespace
