// Every ACL window opens against the simulated switch, reads its table
// without error, shows it (a PNG under the build's test output), closes
// cleanly, and at 120 dpi opens at 1.5625 times its designed size.
#include "forms/acl/EgressEthernetProfileFormUnit.h"
#include "forms/acl/EgressIPv6ProfileFormUnit.h"
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"
#include "forms/acl/EthernetProfileFormUnit.h"
#include "forms/acl/IPProfileFormUnit.h"
#include "forms/acl/IPv6ProfileFormUnit.h"
#include "forms/acl/PktContentProfileFormUnit.h"
#include "tests/forms/acl/acl_fixture.h"
#include "tests/support/SimulatedSwitch.h"

#include <functional>

using vcl::testing::ModalDriver;

namespace {

// One case per window: the factory, the size the window is designed at for 96 dpi, and what the
// name cell of the first listed profile should read and in which list column that cell sits.
struct AclWindow {
    const char* Name;
    std::function<TAclProfileForm*()> Make;
    int Width, Height;
    const char* FirstName; // the first profile's name as the simulated switch holds it
    // NameColumn is an index into the list's columns as acltest::Cell takes it; it differs per
    // window, e.g. 10 for the Ethernet window and 2 for each egress window.
    int NameColumn;
};

// The case's Name becomes the suffix of each test name, so every Name in the list below must be
// unique and usable in a test name.
std::string PrintName(const testing::TestParamInfo<AclWindow>& info) { return info.param.Name; }

class OpenEveryAclWindow : public testing::TestWithParam<AclWindow> {
protected:
    // One simulated switch serves every case of the suite; it is started before the first test and
    // deleted after the last, so no test may stop it.
    static void SetUpTestSuite() {
        Switch = new vqrtest::SimulatedSwitch;
        Switch->start();
    }
    static void TearDownTestSuite() {
        delete Switch;
        Switch = nullptr;
    }
    void SetUp() override {
        Application->Initialize();
        AgentIpText = "127.0.0.1";
        kvtest::UseV1Defaults(500);
        DefaultSNMPSettings.Device.Port = Switch->port();
    }
    // Resetting the pixels per inch after each test keeps one test's dpi from reaching the next.
    void TearDown() override { Screen->SetPixelsPerInch(0); }
    static vqrtest::SimulatedSwitch* Switch;
};
vqrtest::SimulatedSwitch* OpenEveryAclWindow::Switch = nullptr;

TEST_P(OpenEveryAclWindow, ReadsShowsAndClosesCleanly) {
    const AclWindow& w = GetParam();
    Screen->SetPixelsPerInch(96);
    kvtest::FormPtr form{w.Make()};
    auto* f = static_cast<TAclProfileForm*>(form.get());
    EXPECT_EQ(f->Width(), w.Width);
    EXPECT_EQ(f->Height(), w.Height);
    // The first read is done before the window shows.
    const std::string status = f->StatusBar1->Panels()->Items(0)->Text();
    // rfind with position 0 is a prefix test: the status must begin with "Get: Ok!", whatever
    // follows, and the whole text is printed on failure.
    EXPECT_EQ(status.rfind("Get: Ok!", 0), 0u) << status;
    // An assert rather than an expect, so that after a failed read the test stops here before row
    // 0's cell is read.
    ASSERT_EQ(f->ListView1->Items()->Count(), 2);
    EXPECT_EQ(acltest::Cell(f->ListView1, 0, w.NameColumn), w.FirstName);
    EXPECT_EQ(f->Counter->Caption(), "2");
    f->SetCaption(std::string(w.Name) + ": 127.0.0.1");

    // The callback runs once the window is showing; clicking Close inside it ends the modal show,
    // which is what lets ShowModal return.
    ModalDriver modal;
    modal.Then([&](TForm* shown) {
        vcl::testing::ClickListItem(f->ListView1, 1);
        acltest::SavePng(shown, std::string("acl_") + w.Name);
        f->CloseButton->Click();
    });
    form->ShowModal();
    EXPECT_EQ(f->Request, nullptr); // the close sequence deleted it
}

TEST_P(OpenEveryAclWindow, OffNinetySixDpiTheProfileWindowsScaleTwice) {
    const AclWindow& w = GetParam();
    Screen->SetPixelsPerInch(120);
    kvtest::FormPtr form{w.Make()};
    // Each 1.25 step truncates on its own: 735 wide gives int(918.75) = 918, then int(1147.5) =
    // 1147, one less than 735 times 1.5625 rounded down (1148).
    EXPECT_EQ(form->Width(), int(int(w.Width * 1.25) * 1.25));
    EXPECT_EQ(form->Height(), int(int(w.Height * 1.25) * 1.25));
}

template <class F>
std::function<TAclProfileForm*()> Maker() {
    // Create<F> makes the form with Application as owner; the lambda captures nothing, so every
    // call builds a new window.
    return [] { return Create<F>(Application); };
}

// Seven windows, each run by both tests, give fourteen cases.
INSTANTIATE_TEST_SUITE_P(
    Windows, OpenEveryAclWindow,
    testing::Values(AclWindow{"EthernetProfile", Maker<TEthernetProfileForm>(), 735, 461, "eth-dst", 10},
                    AclWindow{"EgressEthernetProfile", Maker<TEgressEthetnetProfileForm>(), 740, 456, "eeth-dst", 2},
                    AclWindow{"IPProfile", Maker<TIPProfileForm>(), 741, 674, "ip-tcp", 22},
                    AclWindow{"EgressIPv4Profile", Maker<TEgressIPv4ProfileForm>(), 736, 637, "eip-tcp", 2},
                    AclWindow{"IPv6Profile", Maker<TIPv6ProfileForm>(), 706, 521, "v6-udp", 9},
                    AclWindow{"EgressIPv6Profile", Maker<TEgressIPv6ProfileForm>(), 696, 495, "ev6-udp", 2},
                    AclWindow{"PktContentProfile", Maker<TPktContentProfileForm>(), 730, 520, "pc-one", 16}),
    PrintName);

} // namespace
