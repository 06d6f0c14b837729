// The IPv4 and IPv6 access profile windows against the test agent: a table
// of mask states, protocols and options with the exact SET each gives, the
// refusals, and the checks of enabled IPv6 masks.
#include "forms/acl/EgressIPv6ProfileFormUnit.h"
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"
#include "forms/acl/IPProfileFormUnit.h"
#include "forms/acl/IPv6ProfileFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_egressacl.h"
#include "tests/forms/acl/acl_fixture.h"

#include <functional>

using namespace acltest;
using vcl::testing::BoxRecorder;

namespace {

// Entry prefixes of the four tables: ingress and egress IPv4, then ingress and egress IPv6.
// Expected bindings are prefix + "." + column + ".3".
const std::string In4 = "1.3.6.1.4.1.171.12.9.2.2.1";
const std::string Eg4 = "1.3.6.1.4.1.171.12.89.2.2.1";
const std::string In6 = "1.3.6.1.4.1.171.12.9.2.4.1";
const std::string Eg6 = "1.3.6.1.4.1.171.12.89.2.3.1";
// 32 hex digits, an all-ones 128-bit IPv6 mask.
const std::string Ones = std::string(32, 'F');

enum class Window { In4, Eg4, In6, Eg6 };

// Seeds two profiles in each of the four tables before the agent starts, so every window opens
// onto two rows.
class IpProfile : public AclAgentTest {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        FillProfiles(Agent, IPProfileVarDefs, 22, 18, "ip");
        FillProfiles(Agent, EgressIPv4ProfileVarDefs, 2, 1, "eip");
        FillProfiles(Agent, IPv6ProfileVarDefs, 9, 6, "v6");
        FillProfiles(Agent, EgressIPv6ProfileVarDefs, 2, 1, "ev6");
        StartAgent();
    }
    // Builds the chosen window, which reads its table at once and must list both seeded rows. It
    // then clears the log so a case sees only its own traffic.
    std::unique_ptr<TAclProfileForm> Open(Window w) {
        std::unique_ptr<TAclProfileForm> f;
        switch (w) {
        case Window::In4:
            f.reset(Create<TIPProfileForm>(Application));
            break;
        case Window::Eg4:
            f.reset(Create<TEgressIPv4ProfileForm>(Application));
            break;
        case Window::In6:
            f.reset(Create<TIPv6ProfileForm>(Application));
            break;
        case Window::Eg6:
            f.reset(Create<TEgressIPv6ProfileForm>(Application));
            break;
        }
        EXPECT_EQ(f->ListView1->Items()->Count(), 2);
        Agent.clearLog();
        return f;
    }
};

using Steps = std::function<void(TForm*)>;
// Types into an edit looked up by name on the window.
void Text(TForm* f, const char* edit, const std::string& text) {
    EditOf(f, edit)->SetText(text);
}

// One write: a label, the window, the steps that fill the editor, and the bindings the Add must
// send, in order.
struct WriteCase {
    const char* what;
    Window window;
    Steps steps;
    std::vector<std::pair<int, Value>> expected; // column, value; instance is the ID 3
};

TEST_F(IpProfile, EachChoiceSendsExactlyWhatItUses) {
    const WriteCase cases[] = {
        {"v4 source mask, VLAN mask, no protocol",
         Window::In4,
         [](TForm* f) {
             // With cbbVlan left at its first item, column 2 goes out as 1 and a VLAN mask must be
             // typed. "FFF" goes out as "0FFF" in column 24.
             Text(f, "edtVLANMask", "FFF");
             // Combo indexes go out one higher: index 2 here gives column 3 = 3, and index 3 in
             // the next case gives 4.
             ChooseIndex(f, "cbbIpAddMaskState", 2);
             Text(f, "edtIpAddMaskSrc", "255.255.255.0");
         },
         {{2, Value::Integer(1)},
          {3, Value::Integer(3)},
          {4, Value::IpAddress("255.255.255.0")},
          {6, Value::Integer(2)},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")},
          {24, Value::Hex("0FFF")}}},
        {"v4 both masks, tcp with both ports and flag bits",
         Window::In4,
         [](TForm* f) {
             // cbbVlan index 1 sends column 2 = 2 and needs no VLAN mask, so no column 24 appears.
             ChooseIndex(f, "cbbVlan", 1);
             ChooseIndex(f, "cbbIpAddMaskState", 3);
             Text(f, "edtIpAddMaskSrc", "255.255.0.0");
             Text(f, "edtIpAddMaskDst", "255.255.255.0");
             // TCP is index 3, sent as 4 in column 7. Its option index 3 (column 10 = 4) sends
             // both port masks, in columns 12 and 13.
             ChooseIndex(f, "cbbUseProType", 3);
             ChooseIndex(f, "cbbTCPOption", 3);
             Text(f, "edtTCPUDPSrcMask", "FFFF");
             Text(f, "edtTCPUDPDstPortMask", "FFF0");
             ChooseIndex(f, "cbbTCPFlagBitOption", 0);
             // Flag option index 0 sends 1 in column 14, and the typed 63 goes out as an integer
             // in column 15.
             Text(f, "edtTCPFlagBitMask", "63");
         },
         {{2, Value::Integer(2)},
          {3, Value::Integer(4)},
          {4, Value::IpAddress("255.255.0.0")},
          {5, Value::IpAddress("255.255.255.0")},
          {6, Value::Integer(2)},
          {7, Value::Integer(4)},
          {10, Value::Integer(4)},
          {12, Value::Hex("FFFF")},
          {13, Value::Hex("FFF0")},
          {14, Value::Integer(1)},
          {15, Value::Integer(63)},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")}}},
        {"v4 udp with option other: the type alone",
         Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // UDP is index 4, sent as 5. With its option left at the first item, only the type
             // goes out and no port columns appear.
             ChooseIndex(f, "cbbUseProType", 4);
         },
         {{2, Value::Integer(2)},
          {6, Value::Integer(2)},
          {7, Value::Integer(5)},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")}}},
        {"v4 protocol ID with a user mask, no padding",
         Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // DSCP index 0 sends 1 in column 6; every other case sends 2.
             ChooseIndex(f, "cbbUseDSCP", 0);
             ChooseIndex(f, "cbbUseProType", 5);
             ChooseIndex(f, "cbbProOption", 0);
             Text(f, "edtProtoID", "17");
             // Four hex digits go out in column 18 exactly as typed.
             Text(f, "edtProIDMask", "FFFF");
         },
         {{2, Value::Integer(2)},
          {6, Value::Integer(1)},
          {7, Value::Integer(6)},
          {16, Value::Integer(1)},
          {17, Value::Integer(17)},
          {18, Value::Hex("FFFF")},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")}}},
        {"v4 icmp type-code",
         Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             ChooseIndex(f, "cbbUseProType", 1);
             // ICMP option index 3 goes out as 4 in column 8.
             ChooseIndex(f, "cbbICMP", 3);
         },
         {{2, Value::Integer(2)},
          {6, Value::Integer(2)},
          {7, Value::Integer(2)},
          {8, Value::Integer(4)},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")}}},
        {"v4 igmp sends its option even at disabled",
         Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // IGMP's option is never touched, yet column 9 still goes out as 2.
             ChooseIndex(f, "cbbUseProType", 2);
         },
         {{2, Value::Integer(2)},
          {6, Value::Integer(2)},
          {7, Value::Integer(3)},
          {9, Value::Integer(2)},
          {19, Value::Integer(4)},
          {23, Value::OctetString("p3")}}},
        {"egress v4: row status first",
         Window::Eg4,
         [](TForm* f) {
             // Egress IPv4 begins with status 4 in column 2, then the name in column 3. Its VLAN
             // choice, mask state and protocol land in columns 4, 6 and 10.
             ChooseIndex(f, "cbbVlan", 1);
             ChooseIndex(f, "cbbIpAddMaskState", 2);
             Text(f, "edtIpAddMaskSrc", "255.255.255.0");
             ChooseIndex(f, "cbbUseProType", 3);
         },
         {{2, Value::Integer(4)},
          {3, Value::OctetString("p3")},
          {4, Value::Integer(2)},
          {6, Value::Integer(3)},
          {7, Value::IpAddress("255.255.255.0")},
          {9, Value::Integer(2)},
          {10, Value::Integer(4)},
          {17, Value::Integer(2)}}},
        {"v6 destination mask, tcp source port",
         Window::In6,
         [](TForm* f) {
             // Mask state index 1 opens only the destination mask. The IPv6 status is column 7 and
             // the name is column 10.
             ChooseIndex(f, "cbxMaskState", 1);
             Text(f, "edtDstMask", Ones);
             // TCP is protocol index 1 (column 11 = 2). Option index 2 (column 12 = 3) sends only
             // the source port, in column 14.
             ChooseIndex(f, "ProtoTypeCombo", 1);
             ChooseIndex(f, "TCPOptionCombo", 2);
             Text(f, "SourcePortEdit", "FFF0");
         },
         {{2, Value::Integer(2)},
          {3, Value::Integer(2)},
          {4, Value::Integer(2)},
          {6, Value::Hex(Ones)},
          {7, Value::Integer(4)},
          {10, Value::OctetString("p3")},
          {11, Value::Integer(2)},
          {12, Value::Integer(3)},
          {14, Value::Hex("FFF0")}}},
        {"v6 icmp with option none: the type alone",
         Window::In6,
         [](TForm* f) { ChooseIndex(f, "ProtoTypeCombo", 3); },
         {{2, Value::Integer(2)},
          {3, Value::Integer(2)},
          {7, Value::Integer(4)},
          {10, Value::OctetString("p3")},
          {11, Value::Integer(4)}}},
        {"egress v6 both masks, udp destination port",
         Window::Eg6,
         [](TForm* f) {
             // Index 3 opens both masks: the source goes in column 6 and the destination in column
             // 7.
             ChooseIndex(f, "cbxMaskState", 3);
             Text(f, "edtSrcMask", "FFFFFFFFFFFFFFFF0000000000000000");
             Text(f, "edtDstMask", Ones);
             ChooseIndex(f, "ProtoTypeCombo", 2);
             // UDP with option index 1 sends only the destination port, in column 13.
             ChooseIndex(f, "UDPOptionCombo", 1);
             Text(f, "DstPortEdit", "00FF");
         },
         {{2, Value::Integer(4)},
          {3, Value::OctetString("p3")},
          {4, Value::Integer(2)},
          {5, Value::Integer(4)},
          {6, Value::Hex("FFFFFFFFFFFFFFFF0000000000000000")},
          {7, Value::Hex(Ones)},
          {8, Value::Integer(3)},
          {11, Value::Integer(2)},
          {13, Value::Hex("00FF")}}},
    };
    // Each case runs in a fresh window against the same agent. The row it adds is dropped and the
    // log cleared afterwards, so the next case can add ID 3 again.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Open(c.window);
        // The ID and name are set on every window before the case's own steps, which may overwrite
        // them.
        f->IdEdit->SetText("3");
        f->edtProfileName->SetText("p3");
        c.steps(f.get());
        f->AddClick(f->AddButton);
        const std::string entry = c.window == Window::In4   ? In4
                                  : c.window == Window::Eg4 ? Eg4
                                  : c.window == Window::In6 ? In6
                                                            : Eg6;
        std::vector<VarBind> expected;
        for (const auto& [column, value] : c.expected)
            expected.push_back(vb(entry + "." + std::to_string(column) + ".3", value));
        EXPECT_EQ(OnlySet(), expected);
        // The Add must grow the list from 2 to 3 rows and leave the window in add mode.
        EXPECT_EQ(f->ListView1->Items()->Count(), 3);
        EXPECT_TRUE(f->AddButton->Enabled());
        DropRow(entry, 3);
        Agent.clearLog();
    }
}

// One refused Add: the expected box text, the window, the steps, and the control that must end
// with focus.
struct RefusalCase {
    const char* message;
    Window window;
    Steps steps;
    const char* focus;
};

TEST_F(IpProfile, RefusalsSendNothing) {
    const RefusalCase cases[] = {
        {"Please enter a valid Mask address", Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbIpAddMaskState", 2);
             Text(f, "edtIpAddMaskSrc", "255.0.255.0");
             Text(f, "edtVLANMask", "FFF");
         },
         "edtIpAddMaskSrc"},
        {"Please enter a valid Mask address", Window::Eg4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             ChooseIndex(f, "cbbIpAddMaskState", 3);
             Text(f, "edtIpAddMaskSrc", "255.255.0.0");
             Text(f, "edtIpAddMaskDst", "0.0.0.0");
         },
         "edtIpAddMaskDst"},
        {"Please enter VLAN Mask.", Window::In4, [](TForm*) {}, "edtVLANMask"},
        {"There is already a record with the same IP Mask ID. Please modified it.", Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // ID 2 already exists in the seeded IPv4 table.
             Text(f, "edtProfileID", "2");
         },
         "edtProfileID"},
        {"There is already a record with the same Name Please modified it.", Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // "ip1" is already a seeded ingress IPv4 name.
             Text(f, "edtProfileName", "ip1");
         },
         "edtProfileName"},
        {"There is already a record with the same Profile Name. Please modified it.", Window::Eg4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             // "eip2" is already a seeded egress IPv4 name.
             Text(f, "edtProfileName", "eip2");
         },
         "edtProfileName"},
        {"IPv6 Mask ID must be set.", Window::In6, [](TForm* f) { Text(f, "edtMaskID", ""); }, "edtMaskID"},
        {"IPv6 Profile ID must be set.", Window::Eg6, [](TForm* f) { Text(f, "edtMaskID", ""); },
         "edtMaskID"},
        {"There is already a record with the same Profile ID. Please modify it.", Window::In6,
         [](TForm* f) { Text(f, "edtMaskID", "1"); }, "edtMaskID"},
        // An enabled mask must be whole: nothing of a short or stray text goes out as zeros.
        {" Please enter a string whose length is 32!", Window::In6,
         [](TForm* f) {
             ChooseIndex(f, "cbxMaskState", 2);
             // Four digits where an enabled IPv6 mask needs all 32.
             Text(f, "edtSrcMask", "FFFF");
         },
         "edtSrcMask"},
        {" Please enter a hex string whose length is less than 8!", Window::In4,
         [](TForm* f) {
             ChooseIndex(f, "cbbVlan", 1);
             ChooseIndex(f, "cbbUseProType", 5);
             ChooseIndex(f, "cbbProOption", 0);
             Text(f, "edtProtoID", "17");
             // Eleven hex digits exceed the protocol ID mask limit, which the box gives as less
             // than 8.
             Text(f, "edtProIDMask", "FFFFFFFFFFF");
         },
         "edtProIDMask"},
        {"Invalid Ipv6 Address value.", Window::Eg6,
         [](TForm* f) {
             ChooseIndex(f, "cbxMaskState", 1);
             // 9 characters plus 23 zeros make 32, the right length, but the colon is not hex, so
             // the address check refuses it.
             Text(f, "edtDstMask", "FFFF:FFFF" + std::string(23, '0'));
         },
         "edtDstMask"},
        {"Invalid data.", Window::In6,
         [](TForm* f) {
             ChooseIndex(f, "ProtoTypeCombo", 2);
             ChooseIndex(f, "UDPOptionCombo", 3);
             Text(f, "SourcePortEdit", "FFFF");
             // G is not a hex digit. The source port is valid, so focus goes to the destination
             // port edit.
             Text(f, "DstPortEdit", "FFG0");
         },
         "DstPortEdit"},
    };
    // Before each Add, the focus edit's text is saved so the refusal can be shown to leave it
    // unchanged.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.message);
        auto f = Open(c.window);
        f->IdEdit->SetText("3");
        f->edtProfileName->SetText("p3");
        c.steps(f.get());
        // If the focus control is not an edit, the cast gives null, the saved text is empty and
        // the text check is skipped.
        auto* focus = dynamic_cast<TEdit*>(f->FindComponent(c.focus));
        const std::string typed = focus ? focus->Text() : "";
        BoxRecorder boxes;
        boxes.Expect(c.message);
        f->AddClick(f->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
        // A refusal sends and reads nothing at all.
        EXPECT_TRUE(Agent.log().empty());
        EXPECT_EQ(f->ActiveControl(), f->FindComponent(c.focus));
        if (focus) EXPECT_EQ(focus->Text(), typed);
    }
}

// A write that raises says so; only the IPv4 windows read the table again.
TEST_F(IpProfile, AWriteThatRaisesIsSaid) {
    struct Case {
        Window window;
        bool read;
    };
    // IPv4 windows read the table again after the failure and IPv6 windows do not; none of them
    // sends a SET.
    for (const Case& c : {Case{Window::In4, true}, Case{Window::Eg4, true}, Case{Window::In6, false},
                          Case{Window::Eg6, false}}) {
        SCOPED_TRACE(int(c.window));
        auto f = Open(c.window);
        f->IdEdit->SetText("3");
        f->edtProfileName->SetText("p3");
        // cbbVlan index 1 avoids the VLAN mask refusal, so the write is reached.
        if (c.window == Window::In4 || c.window == Window::Eg4) ChooseIndex(f.get(), "cbbVlan", 1);
        // A status list without "createAndGo": the write raises before it sends.
        BreakStatusList(f.get());
        f->AddClick(f->AddButton);
        EXPECT_EQ(SetCount(), 0u);
        EXPECT_EQ(!Agent.log().empty(), c.read);
        // Each window ends in add mode, with the ID cleared and the missing status named on the
        // status bar.
        EXPECT_EQ(f->StatusBar1->Panels()->Items(0)->Text(), "No row status 4 for Row Status");
        EXPECT_TRUE(f->AddButton->Enabled());
        EXPECT_EQ(f->IdEdit->Text(), "");
    }
}

// The IPv6 windows open with their initial choices (the owner at "acl"); a
// Refresh resets every choice to its first item.
TEST_F(IpProfile, TheIPv6WindowOpensWithItsInitialChoices) {
    auto f = Open(Window::In6);
    auto* v6 = static_cast<TIPv6ProfileForm*>(f.get());
    // At opening the owner shows "acl"; after GetButtonClick it shows "any", its first item.
    EXPECT_EQ(f->cbbOwner->Text(), "acl");
    EXPECT_EQ(v6->cbxMaskClass->Text(), "disable");
    EXPECT_EQ(v6->ProtoTypeCombo->Text(), "none");
    EXPECT_TRUE(f->AddButton->Enabled());
    EXPECT_FALSE(f->DeleteButton->Enabled());
    v6->GetButtonClick(f->RefreshButton);
    EXPECT_EQ(f->cbbOwner->Text(), "any");
}

// A Delete that raises reads the table again and says why through the
// write's status line, after the read's.
TEST_F(IpProfile, AnIPv6DeleteThatRaisesIsSaidOnTheSetLine) {
    auto f = Open(Window::In6);
    vcl::testing::ClickListItem(f->ListView1, 0);
    // An octet above 255 makes the address invalid, so the removal write raises.
    f->Request->Request.Device.Address = "300.1.1.1";
    f->DeleteClick(f->DeleteButton);
    const std::string line = f->StatusBar1->Panels()->Items(0)->Text();
    // rfind from position 0 checks that the line begins with "Set: ", and the line must not report
    // "Ok!".
    EXPECT_EQ(line.rfind("Set: ", 0), 0u) << line;
    EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
    EXPECT_TRUE(f->AddButton->Enabled());
}

TEST_F(IpProfile, DeleteSendsTheRowStatusAlone) {
    struct Case {
        Window window;
        std::string column;
    };
    // Status columns are 19 for ingress IPv4, 2 for both egress tables and 7 for ingress IPv6.
    // Item 0 is instance 1.
    for (const Case& c : {Case{Window::In4, In4 + ".19"}, Case{Window::Eg4, Eg4 + ".2"},
                          Case{Window::In6, In6 + ".7"}, Case{Window::Eg6, Eg6 + ".2"}}) {
        SCOPED_TRACE(c.column);
        auto f = Open(c.window);
        vcl::testing::ClickListItem(f->ListView1, 0);
        EXPECT_FALSE(f->AddButton->Enabled());
        EXPECT_FALSE(f->IdEdit->Enabled());
        f->DeleteClick(f->DeleteButton);
        // Only the status column of row 1 is written, with 6.
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(c.column + ".1", Value::Integer(6))}));
        EXPECT_EQ(f->ListView1->Items()->Count(), 1);
        EXPECT_TRUE(f->AddButton->Enabled());
        Agent.clearLog();
    }
}

TEST_F(IpProfile, SelectingARowShowsItUnderTheSameRules) {
    auto f = Open(Window::In4);
    auto* ip = static_cast<TIPProfileForm*>(f.get());
    // Item 1 is the second seeded row.
    vcl::testing::ClickListItem(f->ListView1, 1);
    // The filled rows say "dst-ip-addr" and "icmp": only the destination mask and ICMP option open.
    EXPECT_EQ(ip->cbbIpAddMaskState->Text(), "dst-ip-addr");
    EXPECT_TRUE(ip->edtIpAddMaskDst->Enabled());
    EXPECT_EQ(ip->edtIpAddMaskDst->Text(), "255.255.0.0");
    EXPECT_FALSE(ip->edtIpAddMaskSrc->Enabled());
    // Of the protocol options, only ICMP's combo is open for this row.
    EXPECT_TRUE(ip->cbbICMP->Enabled());
    EXPECT_FALSE(ip->cbbTCPOption->Enabled());
    EXPECT_FALSE(ip->edtVLANMask->Enabled()); // VLAN "disabled"
    EXPECT_TRUE(ip->edtEntries->ReadOnly());
    // A click beside the rows goes back to add mode.
    f->ListView1->SetSelected(nullptr);
    f->ListView1Click(f->ListView1);
    EXPECT_TRUE(f->AddButton->Enabled());
    // The window is back in add mode with the ID edit emptied.
    EXPECT_EQ(ip->edtProfileID->Text(), "");
}

} // namespace
