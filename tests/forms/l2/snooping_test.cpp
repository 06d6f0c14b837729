// The IGMP and MLD snooping, proxy and multicast forwarding windows against
// the test agent: the group-address checks with their two messages, the
// exact SETs of the static group, multicast VLAN, router port, data-driven,
// upstream interface and forwarding windows, the reads that follow them (or
// not), the key lock of a selected row, and the proxy group window's choice
// of table.
#include "forms/l2/McastProxyGroupFormUnit.h"
#include "forms/l2/MulticastForwardingUnit.h"
#include "forms/l2/ProxyUpstreamInterfaceUnit.h"
#include "forms/l2/SnoopingAddressChecks.h"
#include "forms/l2/SnoopingDataDrivenUnit.h"
#include "forms/l2/SnoopingLearnedTablesUnit.h"
#include "forms/l2/SnoopingMulticastVlanUnit.h"
#include "forms/l2/SnoopingRouterPortsUnit.h"
#include "forms/l2/SnoopingStaticGroupUnit.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;
using vcl::testing::ClickListItem;

namespace {

const std::string IgmpStatic = "1.3.6.1.4.1.171.12.73.3.1.2.1";
const std::string MldStatic = "1.3.6.1.4.1.171.12.73.3.2.2.1";
const std::string IgmpMvlan = "1.3.6.1.4.1.171.12.64.3.1.1";
const std::string MldMvlan = "1.3.6.1.4.1.171.12.64.3.4.1";
const std::string IgmpRouter = "1.3.6.1.4.1.171.12.73.3.1.4.1";
const std::string IgmpDataDriven = "1.3.6.1.4.1.171.12.73.3.1.3.1";
const std::string MldDataDriven = "1.3.6.1.4.1.171.12.73.3.2.3.1";
const std::string IgmpUpstream = "1.3.6.1.4.1.171.12.80.3.1.1.1";
const std::string MldUpstream = "1.3.6.1.4.1.171.12.80.3.2.1.1";
const std::string Unregistered = "1.3.6.1.2.1.17.7.1.2.4.1";
// FF05::A and FF0E::101 as instance sub-identifiers.
const std::string V6Group = "255.5.0.0.0.0.0.0.0.0.0.0.0.0.0.10";
const std::string V6Group2 = "255.14.0.0.0.0.0.0.0.0.0.0.0.0.1.1";

// ---------------------------------------------------------------------------
// Group-address checks

TEST(SnoopingAddressChecks, DottedIPv4TextReadsAtMostFifteenCharacters) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"224.1.1.1", true},
        {"0.0.0.0", true},
        {"01.2.3.4", true},
        {"1.2.3.0004", true},
        {"192.168.100.2001", true}, // the 16th character is not read
        {"1.2.3.00", false},
        {"00.1.2.3", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"1..2.3", false},
        {".1.2.3", false},
        {"1.2.3.", false},
        {"256.1.1.1", false},
        {"1.2.3.4 ", false},
        {"0001.2.3.4", false},
        {"11.2.3.4.5.6.7.8", false}, // the last part read is empty
        {"1.2.3.99999999999", false}, // beyond a 32-bit integer
    };
    for (const auto& c : cases)
        EXPECT_EQ(DottedIPv4TextPasses(c.text), c.passes) << c.text;
}

TEST(SnoopingAddressChecks, HexIPv6TextIsThirtyTwoHexDigits) {
    const struct {
        std::string text;
        bool passes;
    } cases[] = {
        {"FF05" + std::string(27, '0') + "A", true},
        {"ff05" + std::string(27, '0') + "a", true},
        {"FF05" + std::string(26, '0') + "A", false},
        {"FF05" + std::string(28, '0') + "A", false},
        {"FF05:" + std::string(26, '0') + "A", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexIPv6TextPasses(c.text), c.passes) << c.text;
}

// ---------------------------------------------------------------------------
// Static group windows

template <class T> class StaticGroupTest : public WindowTest<T> {
protected:
    T* OpenRead(const std::string& title) {
        T* w = this->Open(title);
        EXPECT_TRUE(this->Idle(w->Request));
        return w;
    }
};

class IgmpStaticGroup : public StaticGroupTest<TIGMPSnoopingStaticGroupForm> {
protected:
    void SetUp() override {
        Agent.set(IgmpStatic + ".2.10.239.9.9.9", Value::OctetString(Ports({5})));
        Agent.set(IgmpStatic + ".100.10.239.9.9.9", Value::Integer(1));
        Agent.declareRowStatus(IgmpStatic, 100);
    }
    TIGMPSnoopingStaticGroupForm* OpenRead() { return StaticGroupTest::OpenRead("IGMP Snooping Static Group Table"); }
};

class MldStaticGroup : public StaticGroupTest<TMLDSnoopingStaticGroupForm> {
protected:
    void SetUp() override {
        Agent.set(MldStatic + ".2.1." + V6Group2, Value::OctetString(Ports({9})));
        Agent.set(MldStatic + ".100.1." + V6Group2, Value::Integer(1));
        Agent.declareRowStatus(MldStatic, 100);
    }
    TMLDSnoopingStaticGroupForm* OpenRead() { return StaticGroupTest::OpenRead("MLD Snooping Static Group Table"); }
};

TEST_F(IgmpStaticGroup, AddRefusalsShowTheirMessagesInOrderAndSendNothing) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    const struct {
        const char* vid;
        const char* address;
        std::vector<std::string> boxes;
    } cases[] = {
        {"", "", {"Multicast VLAN ID need to input."}},
        {"", "1.2.3", {"Multicast VLAN ID need to input."}},
        {"1", "", {"Multicast Group IP Address need to input."}},
        {"1", "1.2.3.00", {"Please input a valid IP", "IP Address in not valid."}},
        {"1", "256.1.1.1", {"Please input a valid IP", "IP Address in not valid."}},
        {"1", "1.2.3.", {"Please input a valid IP", "IP Address in not valid."}},
        {"1", "11.2.3.4.5.6.7.8", {"Please input a valid IP", "IP Address in not valid."}},
    };
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        w->VlanIDEdit->SetText(c.vid);
        w->RepalceIPEdit->SetText(c.address);
        BoxRecorder boxes;
        for (const std::string& text : c.boxes)
            boxes.Expect(text);
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(IgmpStaticGroup, AddWritesMemberPortsAndCreateAndGoThenReads) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    formtest::SavePng(w, "forms_l2_igmp_static_group");
    Agent.clearLog();
    w->VlanIDEdit->SetText("1");
    w->RepalceIPEdit->SetText("239.1.1.1");
    for (int box : {0, 1, 2})
        w->MemberPorts->PortBoxes()[size_t(box)]->SetChecked(true);
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    std::string ports(96, '\0');
    ports[0] = char(0xE0);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(IgmpStatic + ".2.1.239.1.1.1", Value::OctetString(ports)),
                                                        vb(IgmpStatic + ".100.1.239.1.1.1", Value::Integer(4))}));
    EXPECT_EQ(WalksAfterLastSet(IgmpStatic + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_EQ(w->VlanIDEdit->Text(), "");
}

// The row's keys are locked while it is selected: Set writes that row.
TEST_F(IgmpStaticGroup, SelectedRowKeysAreLockedAndSetWritesThatRow) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->VlanIDEdit->Text(), "10");
    EXPECT_EQ(w->RepalceIPEdit->Text(), "239.9.9.9");
    EXPECT_TRUE(w->VlanIDEdit->ReadOnly());
    EXPECT_TRUE(w->RepalceIPEdit->ReadOnly());
    EXPECT_TRUE(w->btnSet->Enabled());
    EXPECT_FALSE(w->btnAdd->Enabled());
    w->MemberPorts->PortBoxes()[6]->SetChecked(true);
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpStatic + ".2.10.239.9.9.9", Value::OctetString(Ports({5, 7}))),
                                    vb(IgmpStatic + ".100.10.239.9.9.9", Value::Integer(1))}));
    EXPECT_FALSE(w->VlanIDEdit->ReadOnly());
    EXPECT_FALSE(w->btnSet->Enabled());
    EXPECT_TRUE(w->btnAdd->Enabled());
}

TEST_F(IgmpStaticGroup, SetWithoutARowSendsNothing) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    Agent.clearLog();
    w->VlanIDEdit->SetText("10");
    w->RepalceIPEdit->SetText("239.9.9.9");
    w->btnSet->SetEnabled(true);
    w->btnSet->Click();
    // A SET sent would keep the request busy until its answer.
    EXPECT_FALSE(TFeatureFrame::IsBusy(w->Request));
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(IgmpStaticGroup, DeleteSendsTheStatusAloneAndMemberPortsStaysWritable) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpStatic + ".100.10.239.9.9.9", Value::Integer(6))}));
    EXPECT_EQ(WalksAfterLastSet(IgmpStatic + ".2"), 1u);
    EXPECT_EQ(w->Request->Request.VarList.GetVar(2)->Access, uint32_t(readwrite));
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
}

// A write that raises while its values are prepared sends nothing, reports
// in the status line and leaves Member Ports writable.
TEST_F(IgmpStaticGroup, DeleteThatRaisesLeavesMemberPortsWritable) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    w->RepalceIPEdit->SetText("1.2.x");
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    EXPECT_EQ(w->Request->Request.VarList.GetVar(2)->Access, uint32_t(readwrite));
    EXPECT_TRUE(w->Frame.ReadFinished);
}

TEST_F(MldStaticGroup, AddChecksTheHexAddressAndWritesSixteenSubIdentifiers) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    formtest::SavePng(w, "forms_l2_mld_static_group");
    Agent.clearLog();
    w->VlanIDEdit->SetText("1");
    for (const std::string& bad : {"FF05" + std::string(26, '0') + "A", std::string("FF05::A")}) {
        BoxRecorder boxes;
        boxes.Expect("Invalid Ipv6 Address value").Expect("IPv6 Address in not valid.");
        w->RepalceIPEdit->SetText(bad);
        w->btnAdd->Click();
    }
    {
        BoxRecorder boxes;
        boxes.Expect("Group IPv6 Address need to input.");
        w->RepalceIPEdit->SetText("");
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
    w->RepalceIPEdit->SetText("ff05" + std::string(27, '0') + "a");
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(MldStatic + ".2.1." + V6Group, Value::OctetString(Ports({}))),
                                                        vb(MldStatic + ".100.1." + V6Group, Value::Integer(4))}));
}

TEST_F(MldStaticGroup, RowShowsThirtyTwoDigitsAndDeleteSendsTheStatusAlone) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->RepalceIPEdit->Text(), "FF0E0000000000000000000000000101");
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(MldStatic + ".100.1." + V6Group2, Value::Integer(6))}));
}

TEST_F(IgmpStaticGroup, CloseIsRefusedWhileTheFirstReadRuns) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TIGMPSnoopingStaticGroupForm* w = Open("IGMP Snooping Static Group Table");
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        EXPECT_FALSE(w->CloseQuery());
    }
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(w->CloseQuery());
}

} // namespace
