// The IGMP and MLD snooping, proxy and multicast forwarding windows against
// the test agent: the group-address checks with their two messages, the
// exact SETs of the static group, multicast VLAN, router port, data-driven,
// upstream interface and forwarding windows, the reads that follow them (or
// not), the key lock of a selected row, and the proxy group window's choice
// of table.
#include "forms/l2/IGMPMulticastVlanUnit.h"
#include "forms/l2/IGMPRouterPortsUnit.h"
#include "forms/l2/IGMPSnoopingDataDrivenLearningGroupUnit.h"
#include "forms/l2/IGMPSnoopingForwardingUnit.h"
#include "forms/l2/IGMPSnoopingGroupUnit.h"
#include "forms/l2/IGMPSnoopingProxyUpstreamInterfaceUnit.h"
#include "forms/l2/IGMPSnoopingStaticGroupUnit.h"
#include "forms/l2/MLDMulticastVlanUnit.h"
#include "forms/l2/MLDRouterPortsUnit.h"
#include "forms/l2/MLDSnoopingDataDrivenLearningGroupUnit.h"
#include "forms/l2/MLDSnoopingForwardingUnit.h"
#include "forms/l2/MLDSnoopingGroupUnit.h"
#include "forms/l2/MLDSnoopingProxyUpstreamInterfaceUnit.h"
#include "forms/l2/MLDSnoopingStaticGroupUnit.h"
#include "forms/l2/McastProxyGroupFormUnit.h"
#include "forms/l2/MulticastForwardingInformationFormUnit.h"
#include "forms/l2/SnoopingAddressChecks.h"
#include "forms/l2/TpGroupDestinationForwardedFormUnit.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"
#include "vcl/Graphics.h"

#include <functional>

using namespace l2extra;
using vcl::testing::BoxRecorder;
using vcl::testing::ClickListItem;

namespace {

// Entry prefixes: a column number and the row's index are appended, as in IgmpStatic +
// ".2.10.239.9.9.9", column 2 of the row the window shows as VLAN 10, group 239.9.9.9.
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
        {"11.2.3.4.5.6.7.8", false},  // the last part read is empty
        {"1.2.3.99999999999", false}, // beyond a 32-bit integer
    };
    // The text is printed with any failure so the failing case can be seen.
    for (const auto& c : cases)
        EXPECT_EQ(DottedIPv4TextPasses(c.text), c.passes) << c.text;
}

TEST(SnoopingAddressChecks, HexIPv6TextIsThirtyTwoHexDigits) {
    // Lengths around 32: 4 + 27 + 1 characters pass in either letter case; 31 or 33 characters
    // fail, and so do 32 characters that include a colon, so the digits and not only the length
    // are checked.
    const struct {
        std::string text;
        bool passes;
    } cases[] = {
        {"FF05" + std::string(27, '0') + "A", true},   {"ff05" + std::string(27, '0') + "a", true},
        {"FF05" + std::string(26, '0') + "A", false},  {"FF05" + std::string(28, '0') + "A", false},
        {"FF05:" + std::string(26, '0') + "A", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexIPv6TextPasses(c.text), c.passes) << c.text;
}

// ---------------------------------------------------------------------------
// Static group windows

template <class T> class StaticGroupTest : public WindowTest<T> {
protected:
    // Opens the window by title and expects its first read to finish; this-> is needed because the
    // base class depends on the template parameter.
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
    TIGMPSnoopingStaticGroupForm* OpenRead() {
        return StaticGroupTest::OpenRead("IGMP Snooping Static Group Table");
    }
};

class MldStaticGroup : public StaticGroupTest<TMLDSnoopingStaticGroupForm> {
protected:
    void SetUp() override {
        // One row keyed by VLAN 1 and the sixteen sub-identifiers of V6Group2, with member port 9.
        Agent.set(MldStatic + ".2.1." + V6Group2, Value::OctetString(Ports({9})));
        Agent.set(MldStatic + ".100.1." + V6Group2, Value::Integer(1));
        Agent.declareRowStatus(MldStatic, 100);
    }
    TMLDSnoopingStaticGroupForm* OpenRead() {
        return StaticGroupTest::OpenRead("MLD Snooping Static Group Table");
    }
};

TEST_F(IgmpStaticGroup, AddRefusalsShowTheirMessagesInOrderAndSendNothing) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    // Each case fills the VLAN ID and address edits and lists the boxes Add must show, in order; a
    // bad address gives two boxes, one after the other.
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
    // The VLAN ID is checked first: with it empty, the bad "1.2.3" is never reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        w->VlanIDEdit->SetText(c.vid);
        w->RepalceIPEdit->SetText(c.address);
        BoxRecorder boxes;
        for (const std::string& text : c.boxes)
            boxes.Expect(text);
        w->btnAdd->Click();
    }
    // Nothing reached the agent across all seven refusals.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(IgmpStaticGroup, AddWritesMemberPortsAndCreateAndGoThenReads) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    Agent.clearLog();
    w->VlanIDEdit->SetText("1");
    w->RepalceIPEdit->SetText("239.1.1.1");
    // Boxes 0, 1 and 2 are ports 1 to 3.
    for (int box : {0, 1, 2})
        w->MemberPorts->PortBoxes()[size_t(box)]->SetChecked(true);
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // The member list is 96 bytes; ports 1 to 3 set the top three bits of the first byte, 0xE0,
    // and every other byte stays zero.
    std::string ports(96, '\0');
    ports[0] = char(0xE0);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpStatic + ".2.1.239.1.1.1", Value::OctetString(ports)),
                                    vb(IgmpStatic + ".100.1.239.1.1.1", Value::Integer(4))}));
    // Exactly one walk of column 2 follows the Set, and it lists the new row beside the fixture's.
    EXPECT_EQ(WalksAfterLastSet(IgmpStatic + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    // The entry is emptied after the Add.
    EXPECT_EQ(w->VlanIDEdit->Text(), "");
}

// The row's keys stay editable while it is selected: Set writes the group
// the edits name.
TEST_F(IgmpStaticGroup, SetWritesTheGroupTheEditsName) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    formtest::SavePng(w, "forms_l2_igmp_static_group");
    // The click fills both keys from the row's index.
    EXPECT_EQ(w->VlanIDEdit->Text(), "10");
    EXPECT_EQ(w->RepalceIPEdit->Text(), "239.9.9.9");
    EXPECT_FALSE(w->VlanIDEdit->ReadOnly());
    EXPECT_FALSE(w->RepalceIPEdit->ReadOnly());
    EXPECT_TRUE(w->btnSet->Enabled());
    EXPECT_FALSE(w->btnAdd->Enabled());
    // Box 6 is port 7, added to the row's port 5.
    w->MemberPorts->PortBoxes()[6]->SetChecked(true);
    // Changing the VLAN ID moves the write to another row: the Set keeps status 1 and addresses
    // VLAN 11.
    w->VlanIDEdit->SetText("11");
    Agent.clearLog();
    {
        // The switch has no such group to set active.
        BoxRecorder boxes;
        boxes.Expect("(SNMP) Cannot create variable, Creation Not Allowed!");
        w->btnSet->Click();
        ASSERT_TRUE(Idle(w->Request));
    }
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpStatic + ".2.11.239.9.9.9", Value::OctetString(Ports({5, 7}))),
                                    vb(IgmpStatic + ".100.11.239.9.9.9", Value::Integer(1))}));
    // After the refused Set the entry is empty, the VLAN ID is enabled again and Add is back in
    // place of Set.
    EXPECT_EQ(w->VlanIDEdit->Text(), "");
    EXPECT_TRUE(w->VlanIDEdit->Enabled());
    EXPECT_FALSE(w->btnSet->Enabled());
    EXPECT_TRUE(w->btnAdd->Enabled());
}

// What a handler leaves in the entry and the buttons, and what it writes.
TEST_F(IgmpStaticGroup, EntryAndButtonsAfterEachHandler) {
    using Form = TIGMPSnoopingStaticGroupForm;
    // Per case: the VLAN ID text, the Add and Delete states after the handler, and the single
    // Set's varbinds, empty when nothing may be written.
    const struct {
        const char* name;
        std::function<void(Form*)> act;
        const char* vlanAfter;
        bool addEnabled;
        bool deleteEnabled;
        std::vector<VarBind> set;
    } cases[] = {
        {"a row chosen with the keyboard fills the entry; the buttons wait for a click",
         [](Form* w) { w->ListView1->SetSelected(w->ListView1->Items()->Item(0)); },
         "10",
         true,
         false,
         {}},
        {"Set without a selected row writes nothing and empties the entry",
         [](Form* w) {
             w->VlanIDEdit->SetText("10");
             w->RepalceIPEdit->SetText("239.9.9.9");
             // Set is enabled by hand because no row is selected.
             w->btnSet->SetEnabled(true);
             w->btnSet->Click();
         },
         "",
         true,
         false,
         {}},
        {"Delete without a selected row destroys the group the edits name",
         [](Form* w) {
             w->VlanIDEdit->SetText("10");
             w->RepalceIPEdit->SetText("239.9.9.9");
             w->btnDelete->SetEnabled(true);
             w->btnDelete->Click();
         },
         "",
         true,
         false,
         {vb(IgmpStatic + ".100.10.239.9.9.9", Value::Integer(6))}},
        {"a VLAN ID out of range after a Refresh comes back to the emptied text, not the row's",
         [](Form* w) {
             ClickListItem(w->ListView1, 0);
             w->btnGet->Click();
             // 5000 is typed and the focus moved to the address edit; the range message names 1 to
             // 4094, and the VLAN ID falls back to the empty text the Refresh left, not to the
             // clicked row's 10.
             TypeAndLeave(w, w->VlanIDEdit, w->RepalceIPEdit, "5000", "between 1 and 4094");
         },
         "",
         true,
         false,
         {}},
        {"a Refresh that raises leaves the entry as it was",
         [](Form* w) {
             w->VlanIDEdit->SetText("5");
             // An address with 300 as its first part is not a valid IPv4 address, so this Refresh
             // raises.
             w->Request->Request.Device.Address = "300.1.1.1";
             w->btnGet->Click();
         },
         "5",
         true,
         false,
         {}},
    };
    // Each case tears the fixture down, stops the agent and sets it up again, so it starts from a
    // fresh window over the one-row table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Agent.stop();
        SetUp();
        Form* w = OpenRead();
        Agent.clearLog();
        {
            BoxRecorder boxes;
            c.act(w);
        }
        ASSERT_TRUE(Idle(w->Request));
        EXPECT_EQ(w->VlanIDEdit->Text(), c.vlanAfter);
        EXPECT_EQ(w->btnAdd->Enabled(), c.addEnabled);
        EXPECT_EQ(w->btnDelete->Enabled(), c.deleteEnabled);
        // An empty expected list means no Set may appear at all.
        if (c.set.empty()) {
            EXPECT_TRUE(Sets().empty());
        } else {
            ASSERT_EQ(Sets().size(), 1u);
            EXPECT_EQ(Sets()[0].varbinds, c.set);
        }
    }
}

TEST_F(IgmpStaticGroup, DeleteSendsTheStatusAloneAndMemberPortsStaysWritable) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Delete sends only the status column, 6, without the member list.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpStatic + ".100.10.239.9.9.9", Value::Integer(6))}));
    EXPECT_EQ(WalksAfterLastSet(IgmpStatic + ".2"), 1u);
    // Variable 2 of the request's list keeps read-write access after the Delete.
    EXPECT_EQ(w->Request->Request.VarList.GetVar(2)->Access, uint32_t(readwrite));
    // The read after the Delete finds the table empty.
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
}

// A write that raises while its values are prepared sends nothing, reports
// in the status line and leaves Member Ports writable.
TEST_F(IgmpStaticGroup, DeleteThatRaisesLeavesMemberPortsWritable) {
    TIGMPSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    // The address 1.2.x is what makes the Delete raise while its values are prepared.
    w->RepalceIPEdit->SetText("1.2.x");
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    EXPECT_EQ(w->Request->Request.VarList.GetVar(2)->Access, uint32_t(readwrite));
    // ReadFinished stays true, so the failed write leaves no read marked as running.
    EXPECT_TRUE(w->Frame.ReadFinished);
}

TEST_F(MldStaticGroup, AddChecksTheHexAddressAndWritesSixteenSubIdentifiers) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    Agent.clearLog();
    w->VlanIDEdit->SetText("1");
    // A 31-digit address and the colon form are both refused with the same two boxes.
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
    // Lower-case digits are accepted.
    w->RepalceIPEdit->SetText("ff05" + std::string(27, '0') + "a");
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // FF05::A goes out as the sixteen sub-identifiers of V6Group; no box was ticked, so the member
    // list is empty, followed by status 4.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(MldStatic + ".2.1." + V6Group, Value::OctetString(Ports({}))),
                                    vb(MldStatic + ".100.1." + V6Group, Value::Integer(4))}));
}

TEST_F(MldStaticGroup, EntryLabelsAreTheFormsOwn) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    const struct {
        const char* label;
        const char* caption;
    } cases[] = {{"LabelVlan", "Group IPv6 Address"}, {"LabelAddress", "Multicast Group IP Address"}};
    for (const auto& c : cases) {
        // Looked up by name at run time; the cast yields null if the component is missing or is
        // not a label.
        auto* label = dynamic_cast<TLabel*>(w->FindComponent(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->Caption(), c.caption);
    }
}

TEST_F(MldStaticGroup, AddDemandsCreateAndGoInTheStatusBox) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    w->VlanIDEdit->SetText("1");
    w->RepalceIPEdit->SetText("FF05" + std::string(27, '0') + "A");
    // The status box is set to "active" instead of createAndGo.
    w->CBoxStatus->SetItemIndex(w->CBoxStatus->Items()->IndexOf("active"));
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("Row Status must be createAndGo.");
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(MldStaticGroup, RowShowsThirtyTwoDigitsAndDeleteSendsTheStatusAlone) {
    TMLDSnoopingStaticGroupForm* w = OpenRead();
    ClickListItem(w->ListView1, 0);
    // The row's sixteen sub-identifiers show as 32 upper-case hex digits: 255 and 14 become FF0E,
    // and the closing 1 and 1 become 0101.
    EXPECT_EQ(w->RepalceIPEdit->Text(), "FF0E0000000000000000000000000101");
    formtest::SavePng(w, "forms_l2_mld_static_group");
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(MldStatic + ".100.1." + V6Group2, Value::Integer(6))}));
}

// Closing is refused while a read runs, except the read that follows a Set.
TEST_F(IgmpStaticGroup, CloseIsRefusedWhileAReadRunsButTheOneAfterASet) {
    using Form = TIGMPSnoopingStaticGroupForm;
    // Each case names how the read is started and whether Close must be refused while it runs.
    const struct {
        const char* name;
        std::function<void(Form*)> act; // null: the first read
        bool refused;
    } cases[] = {
        {"the first read", nullptr, true},
        {"the read after Refresh", [](Form* w) { w->btnGet->Click(); }, true},
        {"the read after Delete",
         [](Form* w) {
             ClickListItem(w->ListView1, 0);
             w->btnDelete->Click();
         },
         true},
        {"the read after Set",
         [](Form* w) {
             ClickListItem(w->ListView1, 0);
             w->btnSet->Click();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Agent.stop();
        SetUp();
        // Faults start empty, so only this case's delay applies.
        Agent.faults().clear();
        Form* w;
        if (c.act) {
            w = OpenRead();
            // The 300 ms delay on each GetNext keeps the read running while CloseQuery is asked.
            Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
            c.act(w);
        } else {
            // For the first read the delay must be in place before the window opens, because
            // opening starts that read.
            Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
            w = Open("IGMP Snooping Static Group Table");
        }
        ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
        {
            BoxRecorder boxes;
            if (c.refused) boxes.Expect("Get data not complete");
            // CloseQuery returns true exactly when it is not refused.
            EXPECT_EQ(w->CloseQuery(), !c.refused);
        }
        ASSERT_TRUE(Idle(w->Request));
        // Once the read is over, every case can close.
        EXPECT_TRUE(w->CloseQuery());
    }
}

// Refresh while a read runs is ignored without a word and leaves what was
// typed; once the read has ended it reads again and empties the entry.
TEST_F(IgmpStaticGroup, RefreshIsIgnoredSilentlyWhileAReadRuns) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TIGMPSnoopingStaticGroupForm* w = Open("IGMP Snooping Static Group Table");
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    // Typed during the read; the ignored Refresh must leave it.
    w->VlanIDEdit->SetText("5");
    {
        BoxRecorder boxes;
        // No box is expected around this click.
        w->btnGet->Click();
    }
    EXPECT_EQ(w->VlanIDEdit->Text(), "5");
    ASSERT_TRUE(Idle(w->Request));
    Agent.clearLog();
    w->btnGet->Click();
    EXPECT_EQ(w->VlanIDEdit->Text(), "");
    ASSERT_TRUE(Idle(w->Request));
    // The second Refresh walks column 2 once and still finds the one row.
    EXPECT_EQ(WalksAfterLastSet(IgmpStatic + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
}

// ---------------------------------------------------------------------------
// Multicast VLAN windows

void PutMulticastVlan(TestAgent& agent, const std::string& entry, int vid, int type, Value address) {
    // The VLAN ID is the row's whole index; columns 2 to 13 are filled, and 13 is the column
    // passed to declareRowStatus.
    const std::string at = "." + std::to_string(vid);
    // Column 2 is the name the window shows in VlanNameEdit.
    agent.set(entry + ".2" + at, Value::OctetString("mv"));
    agent.set(entry + ".3" + at, Value::OctetString(Ports({25})));
    agent.set(entry + ".4" + at, Value::OctetString(Ports({10})));
    agent.set(entry + ".5" + at, Value::OctetString(Ports({})));
    agent.set(entry + ".6" + at, Value::OctetString(Ports({})));
    agent.set(entry + ".7" + at, Value::Integer(1));
    // Column 8 takes the address type passed in, column 9 the address.
    agent.set(entry + ".8" + at, Value::Integer(type));
    agent.set(entry + ".9" + at, address);
    agent.set(entry + ".10" + at, Value::Integer(3));
    agent.set(entry + ".11" + at, Value::Integer(1));
    agent.set(entry + ".12" + at, Value::OctetString("1"));
    agent.set(entry + ".13" + at, Value::Integer(1));
    agent.declareRowStatus(entry, 13);
}

class IgmpMulticastVlan : public WindowTest<TIGMPMulticastVlanForm> {
protected:
    // VLAN 100, type 1, a dotted address in column 9.
    void SetUp() override { PutMulticastVlan(Agent, IgmpMvlan, 100, 1, Value::OctetString("10.90.90.1")); }
    TIGMPMulticastVlanForm* OpenRead() {
        TIGMPMulticastVlanForm* w = Open("IGMP Snooping Multicast VLAN Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

class MldMulticastVlan : public WindowTest<TmldMulticastVlanForm> {
protected:
    void SetUp() override {
        // VLAN 200, type 2, a 16-byte address given in hex.
        PutMulticastVlan(Agent, MldMvlan, 200, 2, Value::Hex("20010DB8000000000000000000000001"));
    }
    TmldMulticastVlanForm* OpenRead() {
        TmldMulticastVlanForm* w = Open("MLD Snooping Multicast VLAN Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

// Before any row was selected the Replace Priority box is empty: Add puts
// "disabled" in, and the empty Remap Priority stays unwritten.
TEST_F(IgmpMulticastVlan, AddWithOnlyAnIdWritesReplacePriorityAndCreateAndGo) {
    TIGMPMulticastVlanForm* w = OpenRead();
    // The replacement address edit starts disabled.
    EXPECT_FALSE(w->RepalceIPEdit->Enabled());
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("Multicast VLAN ID need to input.");
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
    w->VlanIDEdit->SetText("300");
    // Only the ID is filled; ports, name and priorities stay empty.
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Only columns 11 and 13 of VLAN 300 go out, with 2 and 4.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(IgmpMvlan + ".11.300", Value::Integer(2)),
                                                        vb(IgmpMvlan + ".13.300", Value::Integer(4))}));
    EXPECT_EQ(WalksAfterLastSet(IgmpMvlan + ".2"), 1u);
    EXPECT_EQ(w->RemapPriorityEdit->Text(), "");
    // No variable in the request's list is left marked invalid after the Add.
    for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
        EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
}

TEST_F(IgmpMulticastVlan, AddWithBothSourcePagesTickedWarnsAndStillCreates) {
    TIGMPMulticastVlanForm* w = OpenRead();
    w->VlanIDEdit->SetText("300");
    // The first and fourth port pages are ticked together.
    w->PortPages[0]->PortBoxes()[0]->SetChecked(true);
    w->PortPages[3]->PortBoxes()[1]->SetChecked(true);
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("The Source Ports and Untag Source Ports can't be Choose at the same time");
        w->btnAdd->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Despite the warning one Set goes out, still of only two varbinds.
    EXPECT_EQ(Sets()[0].varbinds.size(), 2u);
}

TEST_F(IgmpMulticastVlan, SetWritesEveryFilledFieldWithTheForcedAddressType) {
    TIGMPMulticastVlanForm* w = OpenRead();
    ClickListItem(w->LV_IGMPMulticastVlanEntry, 0);
    formtest::SavePng(w, "forms_l2_igmp_multicast_vlan");
    EXPECT_EQ(w->VlanNameEdit->Text(), "mv");
    // A click on the row disables the VLAN ID.
    EXPECT_FALSE(w->VlanIDEdit->Enabled());
    // The type box is moved to its first item, yet column 8 is written as 1 below.
    w->CBoxType->SetItemIndex(0);
    // Emptying the name keeps column 2 out of the Set.
    w->VlanNameEdit->SetText("");
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    const std::string at = ".100";
    // Columns 3 to 13 of VLAN 100 in order, each with the value read, the type forced to 1.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpMvlan + ".3" + at, Value::OctetString(Ports({25}))),
                                    vb(IgmpMvlan + ".4" + at, Value::OctetString(Ports({10}))),
                                    vb(IgmpMvlan + ".5" + at, Value::OctetString(Ports({}))),
                                    vb(IgmpMvlan + ".6" + at, Value::OctetString(Ports({}))),
                                    vb(IgmpMvlan + ".7" + at, Value::Integer(1)),
                                    vb(IgmpMvlan + ".8" + at, Value::Integer(1)),
                                    vb(IgmpMvlan + ".9" + at, Value::OctetString("10.90.90.1")),
                                    vb(IgmpMvlan + ".10" + at, Value::Integer(3)),
                                    vb(IgmpMvlan + ".11" + at, Value::Integer(1)),
                                    vb(IgmpMvlan + ".12" + at, Value::OctetString("1")),
                                    vb(IgmpMvlan + ".13" + at, Value::Integer(1))}));
    EXPECT_FALSE(w->Request->Request.VarList.GetVar(1)->Access & invalid);
}

TEST_F(IgmpMulticastVlan, SetRefusesAnInvalidReplacementAddress) {
    TIGMPMulticastVlanForm* w = OpenRead();
    ClickListItem(w->LV_IGMPMulticastVlanEntry, 0);
    // Three parts only, so the address check refuses it.
    w->RepalceIPEdit->SetText("10.90.90");
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("Please input a valid IP").Expect("IP Address in not valid.");
        w->btnSet->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

// What a handler leaves in the entry and the buttons, and what it writes.
TEST_F(IgmpMulticastVlan, EntryAndButtonsAfterEachHandler) {
    using Form = TIGMPMulticastVlanForm;
    // Per case: the name text, the VLAN ID's enabled state and colour, Add's state and the
    // expected Set.
    const struct {
        const char* name;
        std::function<void(Form*)> act;
        const char* nameAfter;
        bool vlanEnabled;
        TColor vlanColor;
        bool addEnabled;
        std::vector<VarBind> set;
    } cases[] = {
        {"a row chosen with the keyboard fills the entry; the buttons wait for a click",
         [](Form* w) {
             w->LV_IGMPMulticastVlanEntry->SetSelected(w->LV_IGMPMulticastVlanEntry->Items()->Item(0));
         },
         "mv",
         true,
         clWindow,
         true,
         {}},
        {"a click on a row disables the VLAN ID in the menu colour",
         [](Form* w) { ClickListItem(w->LV_IGMPMulticastVlanEntry, 0); },
         "mv",
         false,
         clMenu,
         false,
         {}},
        {"a VLAN ID out of range after a Refresh comes back to the emptied text, not the row's",
         [](Form* w) {
             ClickListItem(w->LV_IGMPMulticastVlanEntry, 0);
             w->btnGet->Click();
             // The range here starts at 2, not at 1 as in the static group window.
             TypeAndLeave(w, w->VlanIDEdit, w->VlanNameEdit, "5000", "between 2 and 4094");
             EXPECT_EQ(w->VlanIDEdit->Text(), "");
         },
         "",
         true,
         clWindow,
         true,
         {}},
        {"Delete without a selected row destroys the VLAN the edit names",
         [](Form* w) {
             w->VlanIDEdit->SetText("100");
             // Delete is enabled by hand with no row selected; the VLAN ID edit alone names the
             // row.
             w->btnDelete->SetEnabled(true);
             w->btnDelete->Click();
         },
         "",
         true,
         clWindow,
         true,
         {vb(IgmpMvlan + ".13.100", Value::Integer(6))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Agent.stop();
        SetUp();
        Form* w = OpenRead();
        Agent.clearLog();
        c.act(w);
        ASSERT_TRUE(Idle(w->Request));
        EXPECT_EQ(w->VlanNameEdit->Text(), c.nameAfter);
        EXPECT_EQ(w->VlanIDEdit->Enabled(), c.vlanEnabled);
        EXPECT_EQ(w->VlanIDEdit->Color(), c.vlanColor);
        EXPECT_EQ(w->btnAdd->Enabled(), c.addEnabled);
        if (c.set.empty()) {
            EXPECT_TRUE(Sets().empty());
        } else {
            ASSERT_EQ(Sets().size(), 1u);
            EXPECT_EQ(Sets()[0].varbinds, c.set);
        }
    }
}

// The MLD table labels its port lists in the singular, but its port tabs are
// captioned in the plural, as the IGMP window's are.
TEST_F(MldMulticastVlan, PortTabsAreCaptionedInThePluralAsInTheIgmpWindow) {
    TmldMulticastVlanForm* w = OpenRead();
    const char* const tabs[] = {"Source Ports", "Member Ports", "Tag Member Ports", "Untagged Source Ports"};
    ASSERT_EQ(w->PageControl1->PageCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->PageControl1->Pages(i)->Caption(), tabs[i]);
}

TEST_F(MldMulticastVlan, SetWritesTypeIpv6WhateverTheBoxShowsAndDeleteTheStatusAlone) {
    TmldMulticastVlanForm* w = OpenRead();
    ClickListItem(w->LV_IGMPMulticastVlanEntry, 0);
    // First item in the type box; the MLD window still writes 2 in column 8.
    w->CBoxType->SetItemIndex(0);
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Set only when column 8 is found, so the check fails if the Set leaves it out.
    bool typed = false;
    // The result is kept in a local before the loop walks its varbinds.
    const auto sets = Sets();
    for (const VarBind& b : sets[0].varbinds)
        if (formatOid(b.oid) == MldMvlan + ".8.200") {
            typed = true;
            EXPECT_EQ(b.value, Value::Integer(2));
        }
    EXPECT_TRUE(typed);

    // The row is clicked again before Delete.
    ClickListItem(w->LV_IGMPMulticastVlanEntry, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Delete writes only the status, 6.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(MldMvlan + ".13.200", Value::Integer(6))}));
}

// ---------------------------------------------------------------------------
// Router ports

class IgmpRouterPorts : public WindowTest<TIGMPRouterPortsForm> {
protected:
    // Row 1: port 24 in column 5, port 23 in column 10, nothing in column 15.
    void SetUp() override {
        Agent.set(IgmpRouter + ".5.1", Value::OctetString(Ports({24})));
        Agent.set(IgmpRouter + ".10.1", Value::OctetString(Ports({23})));
        Agent.set(IgmpRouter + ".15.1", Value::OctetString(Ports({})));
    }
};

TEST_F(IgmpRouterPorts, SetWithNoStaticPortWritesZeroListsOfTheRow) {
    TIGMPRouterPortsForm* w = Open("IGMP Snooping Router Ports Table");
    ASSERT_TRUE(Idle(w->Request));
    // Before any row is selected the static boxes are enabled and the dynamic ones are not.
    EXPECT_TRUE(w->StaticPorts->PortBoxes()[0]->Enabled());
    EXPECT_FALSE(w->DynamicPorts->PortBoxes()[0]->Enabled());
    Agent.clearLog();
    // Set enabled by hand with no row selected: it neither starts a request nor sends anything.
    w->btnSet->SetEnabled(true);
    w->btnSet->Click();
    EXPECT_FALSE(TFeatureFrame::IsBusy(w->Request));
    EXPECT_TRUE(Agent.log().empty());

    ClickListItem(w->ListView1, 0);
    formtest::SavePng(w, "forms_l2_igmp_router_ports");
    // Box 22 is port 23 from column 10: ticked but not editable.
    EXPECT_TRUE(w->DynamicPorts->PortBoxes()[22]->Checked());
    EXPECT_FALSE(w->DynamicPorts->PortBoxes()[22]->Enabled());
    // Unticking box 23 takes port 24 out of column 5.
    w->StaticPorts->PortBoxes()[23]->SetChecked(false);
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Column 5 goes out empty and column 15 as read; column 10 is not written.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpRouter + ".5.1", Value::OctetString(Ports({}))),
                                    vb(IgmpRouter + ".15.1", Value::OctetString(Ports({})))}));
    EXPECT_EQ(WalksAfterLastSet(IgmpRouter + ".5"), 1u);
    // The read after the Set empties the VLAN ID caption.
    EXPECT_EQ(w->stVlanID->Caption(), "");
}

// The twins differ in the dynamic boxes after a read and in Refresh.
template <class T> struct RouterTwin;
// Per-window differences: the entry prefix, whether the dynamic boxes are enabled after the first
// read, and whether Refresh reads.
template <> struct RouterTwin<TIGMPRouterPortsForm> {
    static constexpr const char* Entry = "1.3.6.1.4.1.171.12.73.3.1.4.1";
    static constexpr bool DynamicEnabled = false;
    static constexpr bool RefreshReads = true;
};
// The MLD form's dynamic boxes stay enabled after the first read, and its Refresh sends no
// GetNext.
template <> struct RouterTwin<TMLDRouterProtsForm> {
    static constexpr const char* Entry = "1.3.6.1.4.1.171.12.73.3.2.4.1";
    static constexpr bool DynamicEnabled = true;
    static constexpr bool RefreshReads = false;
};

template <class T> class RouterPortsTwins : public WindowTest<T> {};
using RouterPortsWindows = testing::Types<TIGMPRouterPortsForm, TMLDRouterProtsForm>;
TYPED_TEST_SUITE(RouterPortsTwins, RouterPortsWindows);

TYPED_TEST(RouterPortsTwins, DynamicBoxesAfterAReadAndRefresh) {
    using Twin = RouterTwin<TypeParam>;
    const std::string entry = Twin::Entry;
    // The same row as the IGMP fixture, under each window's own entry.
    this->Agent.set(entry + ".5.1", Value::OctetString(Ports({24})));
    this->Agent.set(entry + ".10.1", Value::OctetString(Ports({23})));
    this->Agent.set(entry + ".15.1", Value::OctetString(Ports({})));
    TypeParam* w = this->Open("Router Ports Table");
    ASSERT_TRUE(this->Idle(w->Request));
    EXPECT_TRUE(w->StaticPorts->PortBoxes()[0]->Enabled());
    EXPECT_TRUE(w->ForbiddenPorts->PortBoxes()[0]->Enabled());
    EXPECT_EQ(w->DynamicPorts->PortBoxes()[0]->Enabled(), Twin::DynamicEnabled);
    ClickListItem(w->ListView1, 0);
    // After a click both windows disable the dynamic box that holds port 23.
    EXPECT_FALSE(w->DynamicPorts->PortBoxes()[22]->Enabled());
    this->Agent.clearLog();
    w->btnGet->Click();
    ASSERT_TRUE(this->Idle(w->Request));
    // A GetNext follows Refresh only where the twin reads; there the VLAN caption is emptied,
    // elsewhere it keeps the clicked row's.
    EXPECT_EQ(this->Agent.log(PduType::GetNext).empty(), !Twin::RefreshReads);
    EXPECT_EQ(w->stVlanID->Caption().empty(), Twin::RefreshReads);
}

// ---------------------------------------------------------------------------
// Learned groups and forwarding entries: a Refresh that raises empties the
// fields of a forwarding window and leaves those of a group window.

template <class T> struct LearnedTwin { static constexpr bool ResetsOnFailure = false; };
// Only the two forwarding windows empty their fields when a Refresh raises; the primary template
// gives false for the group windows.
template <> struct LearnedTwin<TIGMPSnoopingForwardingForm> { static constexpr bool ResetsOnFailure = true; };
template <> struct LearnedTwin<TMLDSnoopingForwardingTableForm> {
    static constexpr bool ResetsOnFailure = true;
};

template <class T> class LearnedTables : public WindowTest<T> {};
using LearnedWindows = testing::Types<TIGMPSnoopingGroupForm, TMLDSnoopingGroupForm,
                                      TIGMPSnoopingForwardingForm, TMLDSnoopingForwardingTableForm>;
TYPED_TEST_SUITE(LearnedTables, LearnedWindows);

TYPED_TEST(LearnedTables, RefreshThatRaises) {
    TypeParam* w = this->Open("Learned");
    ASSERT_TRUE(this->Idle(w->Request));
    // Every window has its fields and port tabs.
    EXPECT_GE(w->Fields.size(), 3u);
    EXPECT_GE(w->PageControl1->PageCount(), 1);
    // Reads a field as an edit's text or, for any other control, as a static text's caption.
    auto text = [](TControl* c) {
        if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
        return static_cast<TStaticText*>(c)->Caption();
    };
    // Every field is set to 7, so an emptied field shows as a change.
    for (TControl* c : w->Fields) {
        if (auto* e = dynamic_cast<TEdit*>(c))
            e->SetText("7");
        else
            static_cast<TStaticText*>(c)->SetCaption("7");
    }
    // An address with 300 as its first part makes the Refresh raise.
    w->Request->Request.Device.Address = "300.1.1.1";
    w->btnGet->Click();
    // The failure is reported in the status line.
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    for (TControl* c : w->Fields)
        EXPECT_EQ(text(c), LearnedTwin<TypeParam>::ResetsOnFailure ? "" : "7") << c->Name();
}

// ---------------------------------------------------------------------------
// Data-driven groups

class IgmpDataDrivenWindow : public WindowTest<TIGMPSnoopingDataDrivenLearingGroupForm> {
protected:
    void SetUp() override {
        // Row part of the index: VLAN 1, group 239.3.3.3.
        const std::string at = ".1.239.3.3.3";
        Agent.set(IgmpDataDriven + ".2" + at, Value::OctetString(Ports({24})));
        Agent.set(IgmpDataDriven + ".3" + at, Value::Integer(45));
        Agent.set(IgmpDataDriven + ".4" + at, Value::Integer(215));
        Agent.set(IgmpDataDriven + ".100" + at, Value::Integer(1));
    }
};

TEST_F(IgmpDataDrivenWindow, ClearWritesClearGroupOfTheRowAndReadsNothing) {
    TIGMPSnoopingDataDrivenLearingGroupForm* w = Open("IGMP Snooping Data Driven Learning Group Table");
    ASSERT_TRUE(Idle(w->Request));
    // Set starts disabled until a row is clicked.
    EXPECT_FALSE(w->btnSet->Enabled());
    ClickListItem(w->ListView1, 0);
    formtest::SavePng(w, "forms_l2_igmp_data_driven");
    EXPECT_EQ(w->stVID->Caption(), "1");
    EXPECT_EQ(w->edtIPAddress->Text(), "239.3.3.3");
    // Box 23, port 24 of column 2, is shown but not editable.
    EXPECT_FALSE(w->RouterPorts->PortBoxes()[23]->Enabled());
    // Chooses the "clear" item of the clear box.
    w->CBoxClear->SetItemIndex(w->CBoxClear->Items()->IndexOf("clear"));
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    // The log holds the Set alone: no read follows it.
    ASSERT_EQ(Agent.log().size(), 1u);
    // Only the row's column 100, written as 2.
    EXPECT_EQ(Sets().at(0).varbinds,
              (std::vector<VarBind>{vb(IgmpDataDriven + ".100.1.239.3.3.3", Value::Integer(2))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
    // Set goes back to disabled, with the one row still listed.
    EXPECT_FALSE(w->btnSet->Enabled());
}

class MldDataDrivenWindow : public WindowTest<TMLDSnoopingDataDrivenLearingGroupForm> {
protected:
    void SetUp() override {
        // The same columns as the IGMP row, keyed by VLAN 1 and V6Group2.
        const std::string at = ".1." + V6Group2;
        Agent.set(MldDataDriven + ".2" + at, Value::OctetString(Ports({24})));
        Agent.set(MldDataDriven + ".3" + at, Value::Integer(45));
        Agent.set(MldDataDriven + ".4" + at, Value::Integer(215));
        Agent.set(MldDataDriven + ".100" + at, Value::Integer(1));
    }
};

TEST_F(MldDataDrivenWindow, RowShowsTheWholeAddressAndClearAddressesIt) {
    TMLDSnoopingDataDrivenLearingGroupForm* w = Open("MLD Snooping Data Driven Learning Group Table");
    ASSERT_TRUE(Idle(w->Request));
    ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->edtIPAddress->Text(), "FF0E0000000000000000000000000101");
    w->CBoxClear->SetItemIndex(w->CBoxClear->Items()->IndexOf("clear"));
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Clear addresses the row by its sixteen sub-identifiers and writes 2 to column 100 alone.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(MldDataDriven + ".100.1." + V6Group2, Value::Integer(2))}));
}

// The port panel (disabled in the MLD form) and a Refresh that raises, which
// still empties the entry.
template <class T> class DataDrivenTwins : public WindowTest<T> {};
using DataDrivenWindows =
    testing::Types<TIGMPSnoopingDataDrivenLearingGroupForm, TMLDSnoopingDataDrivenLearingGroupForm>;
TYPED_TEST_SUITE(DataDrivenTwins, DataDrivenWindows);

TYPED_TEST(DataDrivenTwins, PortPanelAndRefreshThatRaises) {
    TypeParam* w = this->Open("Data Driven Learning Group Table");
    ASSERT_TRUE(this->Idle(w->Request));
    // The port pages sit inside the stacking port panel.
    EXPECT_EQ(w->PageControl1->Parent(), w->StackingPortPanel);
    // The panel is enabled only in the IGMP form.
    EXPECT_EQ(w->StackingPortPanel->Enabled(),
              (std::is_same_v<TypeParam, TIGMPSnoopingDataDrivenLearingGroupForm>));
    // Fills the entry so that emptying it on failure can be seen.
    w->stVID->SetCaption("1");
    w->edtIPAddress->SetText("239.3.3.3");
    w->Request->Request.Device.Address = "300.1.1.1";
    w->btnGet->Click();
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    // Both twins empty the entry although the Refresh raised.
    EXPECT_EQ(w->stVID->Caption(), "");
    EXPECT_EQ(w->edtIPAddress->Text(), "");
}

// ---------------------------------------------------------------------------
// Proxy upstream interfaces

void PutUpstream(TestAgent& agent, const std::string& entry, Value source) {
    // Columns 2 to 6 of interface 1: column 3 holds port 26, column 4 port 25, column 5 the
    // interval 10, column 6 the source address passed in.
    agent.set(entry + ".2.1", Value::Integer(1));
    agent.set(entry + ".3.1", Value::OctetString(Ports({26})));
    agent.set(entry + ".4.1", Value::OctetString(Ports({25})));
    agent.set(entry + ".5.1", Value::Integer(10));
    agent.set(entry + ".6.1", std::move(source));
}

class IgmpUpstreamWindow : public WindowTest<TIGMPSnoopingProxyUpstreamInterfaceForm> {
protected:
    void SetUp() override { PutUpstream(Agent, IgmpUpstream, Value::IpAddress("10.90.90.90")); }
};

class MldUpstreamWindow : public WindowTest<TMLDSnoopingProxyUpstreamInterfaceForm> {
protected:
    void SetUp() override { PutUpstream(Agent, MldUpstream, Value::Hex("20010DB8000000000000000000000001")); }
};

TEST_F(IgmpUpstreamWindow, SetWritesTheSelectedEntryThenReadsAtOnce) {
    TIGMPSnoopingProxyUpstreamInterfaceForm* w = Open("IGMP Proxy Upstream Interface Table");
    ASSERT_TRUE(Idle(w->Request));
    ClickListItem(w->ListView1, 0);
    formtest::SavePng(w, "forms_l2_igmp_proxy_upstream");
    // The index stays editable after the click.
    EXPECT_FALSE(w->IndexEdit->ReadOnly());
    // Box 25, port 26 from column 3, is a dynamic box and not editable.
    EXPECT_FALSE(w->DynamicPorts->PortBoxes()[25]->Enabled());
    w->IntervalTime->SetText("12");
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Columns 2, 4, 5 and 6 are written; column 3 is not, and the typed 12 replaces the interval
    // 10.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(IgmpUpstream + ".2.1", Value::Integer(1)),
                                    vb(IgmpUpstream + ".4.1", Value::OctetString(Ports({25}))),
                                    vb(IgmpUpstream + ".5.1", Value::Integer(12)),
                                    vb(IgmpUpstream + ".6.1", Value::IpAddress("10.90.90.90"))}));
    // The Set comes first; one walk of column 2 follows it.
    EXPECT_EQ(Agent.log()[0].type, PduType::Set);
    EXPECT_EQ(WalksAfterLastSet(IgmpUpstream + ".2"), 1u);
}

TEST_F(MldUpstreamWindow, SetSendsTheSetAloneAndStaticTicksSurviveRefresh) {
    TMLDSnoopingProxyUpstreamInterfaceForm* w = Open("MLD Proxy Upstream Interface Table");
    ASSERT_TRUE(Idle(w->Request));
    ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->edtIPAddress->Text(), "20010DB8000000000000000000000001");
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    // Here the Set is the only PDU: no walk follows it.
    ASSERT_EQ(Agent.log().size(), 1u);
    EXPECT_EQ(Agent.log()[0].type, PduType::Set);
    EXPECT_EQ(Agent.log()[0].varbinds.size(), 4u);

    w->btnGet->Click();
    ASSERT_TRUE(Idle(w->Request));
    // After Refresh the static box for port 25 stays ticked while the dynamic box for port 26 is
    // clear.
    EXPECT_TRUE(w->StaticPorts->PortBoxes()[24]->Checked());
    EXPECT_FALSE(w->DynamicPorts->PortBoxes()[25]->Checked());
    // The index is emptied and Set disabled.
    EXPECT_EQ(w->IndexEdit->Text(), "");
    EXPECT_FALSE(w->btnSet->Enabled());
}

// No read gate: Refresh while a read runs empties the editor; a row chosen
// with the keyboard fills it and leaves Set to a click.
TEST_F(IgmpUpstreamWindow, EditorAfterEachHandler) {
    using Form = TIGMPSnoopingProxyUpstreamInterfaceForm;
    // Per case: the handler, then the index text and the Set state it must leave.
    const struct {
        const char* name;
        std::function<void(TestAgent&, Form*)> act;
        const char* indexAfter;
        bool setEnabled;
    } cases[] = {
        {"a row chosen with the keyboard",
         [](TestAgent&, Form* w) { w->ListView1->SetSelected(w->ListView1->Items()->Item(0)); }, "1", false},
        {"Refresh while a read runs",
         [](TestAgent& agent, Form* w) {
             ClickListItem(w->ListView1, 0);
             agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
             w->btnGet->Click();
             ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
             // Typed during the read, then wiped by the second Refresh.
             w->IndexEdit->SetText("1");
             w->btnGet->Click();
         },
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Agent.stop();
        // Clears the previous case's delay before the fixture is set up again.
        Agent.faults().clear();
        SetUp();
        Form* w = Open("IGMP Proxy Upstream Interface Table");
        ASSERT_TRUE(Idle(w->Request));
        c.act(Agent, w);
        EXPECT_EQ(w->IndexEdit->Text(), c.indexAfter);
        EXPECT_EQ(w->btnSet->Enabled(), c.setEnabled);
        // Every case must end idle, so the delayed read completes before the next case tears down.
        ASSERT_TRUE(Idle(w->Request));
    }
}

// ---------------------------------------------------------------------------
// Proxy group window: the table follows McastProxyGroupType

struct ProxyGroupCase {
    // The McastProxyGroupType value, the table the window must walk, the row key under it and the
    // destination the row shows.
    int type;
    const char* table;
    const char* key;
    const char* destination;
};

// Type 1 selects the IGMP table; 2 and 7 both select the other table, with the same key and
// destination.
const ProxyGroupCase ProxyGroupCases[] = {
    {1, "1.3.6.1.4.1.171.12.80.2.1.1.1", "239.5.5.5.0.0.0.0.1", "239.5.5.5"},
    {2, "1.3.6.1.4.1.171.12.80.2.2.1.1",
     "255.14.0.0.0.0.0.0.0.0.0.0.0.0.1.1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1",
     "FF0E0000000000000000000000000101"},
    {7, "1.3.6.1.4.1.171.12.80.2.2.1.1",
     "255.14.0.0.0.0.0.0.0.0.0.0.0.0.1.1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1",
     "FF0E0000000000000000000000000101"},
};

class ProxyGroup : public WindowTest<TMcastProxyGroupForm>,
                   public testing::WithParamInterface<ProxyGroupCase> {
protected:
    // McastProxyGroupType is global; TearDown puts it back to 0 so the next case or test starts
    // from it.
    void TearDown() override {
        WindowTest::TearDown();
        McastProxyGroupType = 0;
    }
};

TEST_P(ProxyGroup, TypeOneWalksTheIgmpTableAnyOtherTheMldTable) {
    const ProxyGroupCase& c = GetParam();
    // Columns 4 and 5 of the one row, under the case's table and key, with ports 1 to 3.
    Agent.set(std::string(c.table) + ".4." + c.key, Value::OctetString(Ports({1, 2, 3})));
    Agent.set(std::string(c.table) + ".5." + c.key, Value::Integer(1));
    // Set before Open; the first walk must already use the chosen table.
    McastProxyGroupType = c.type;
    TMcastProxyGroupForm* w = Open(c.type == 1 ? "IGMP Proxy Group Table" : "MLD Proxy Group Table");
    ASSERT_TRUE(Idle(w->Request));
    const auto walks = Agent.log(PduType::GetNext);
    ASSERT_FALSE(walks.empty());
    // rfind(c.table, 0) == 0 checks that the first walk's OID starts with the table prefix.
    EXPECT_EQ(OidOf(walks[0]).rfind(c.table, 0), 0u) << OidOf(walks[0]);
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->edtDstAddr->Text(), c.destination);
    // Box 2 is port 3, the last in the list; box 3 is outside it.
    EXPECT_TRUE(w->PortSelector->PortBoxes()[2]->Checked());
    EXPECT_FALSE(w->PortSelector->PortBoxes()[3]->Checked());
    formtest::SavePng(w, "forms_l2_proxy_group_" + std::to_string(c.type));
}

INSTANTIATE_TEST_SUITE_P(Types, ProxyGroup, testing::ValuesIn(ProxyGroupCases),
                         [](const testing::TestParamInfo<ProxyGroupCase>& info) {
                             // Cases are named Type1, Type2 and Type7.
                             return "Type" + std::to_string(info.param.type);
                         });

// ---------------------------------------------------------------------------
// Multicast forwarding information

class MulticastForwarding : public WindowTest<TMulticastForwardingInformationForm> {
protected:
    void SetUp() override {
        // VLANs 1 and 10, each with port 1 in columns 1 and 2 and nothing in column 3.
        for (int vid : {1, 10}) {
            const std::string at = "." + std::to_string(vid);
            Agent.set(Unregistered + ".1" + at, Value::OctetString(Ports({1})));
            Agent.set(Unregistered + ".2" + at, Value::OctetString(Ports({1})));
            Agent.set(Unregistered + ".3" + at, Value::OctetString(Ports({})));
        }
    }
};

TEST_F(MulticastForwarding, SetWritesStaticAndForbiddenOfTheSelectedVlanOnly) {
    TMulticastForwardingInformationForm* w = Open("Multicast Forwarding Information");
    ASSERT_TRUE(Idle(w->Request));
    // The count shows the two VLANs.
    EXPECT_EQ(w->ST_Count->Caption(), "2");
    Agent.clearLog();
    // Set with no row selected starts no request and sends nothing.
    w->SetBtn->Click();
    EXPECT_FALSE(TFeatureFrame::IsBusy(w->Request));
    EXPECT_TRUE(Agent.log().empty());

    // Row 1 is VLAN 10.
    ClickListItem(w->LV_dot1qForwardUnregisteredEntry, 1);
    formtest::SavePng(w, "forms_l2_multicast_forwarding");
    // Box 4 of the forward list is ticked but is not written.
    w->ForwardPorts->PortBoxes()[4]->SetChecked(true);
    w->StaticPorts->PortBoxes()[1]->SetChecked(true);
    w->ForbiddenPorts->PortBoxes()[2]->SetChecked(true);
    w->SetBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Static: port 1 as read plus box 1, port 2. Forbidden: box 2, port 3. Only VLAN 10's two
    // columns go out.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Unregistered + ".2.10", Value::OctetString(Ports({1, 2}))),
                                    vb(Unregistered + ".3.10", Value::OctetString(Ports({3})))}));
    // One walk of column 1 follows the Set.
    EXPECT_EQ(WalksAfterLastSet(Unregistered + ".1"), 1u);
}

class TpGroupDestination : public WindowTest<TTpGroupDestinationForwardedForm> {};

TEST_F(TpGroupDestination, PortListsShowAsHexInTheListAndAsBoxes) {
    // Row part of the index, shared by both columns.
    const std::string at = ".10.1.0.94.2.2.2";
    Agent.set("1.3.6.1.2.1.17.7.1.2.3.1.2" + at, Value::OctetString(Ports({3})));
    Agent.set("1.3.6.1.2.1.17.7.1.2.3.1.3" + at, Value::OctetString(Ports({})));
    TTpGroupDestinationForwardedForm* w = Open("Tp Group Destination Forwarded");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->LV_dot1qTpGroupEntry->Items()->Count(), 1);
    EXPECT_EQ(w->StaticText1->Caption(), "1");
    TListItem* row = w->LV_dot1qTpGroupEntry->Items()->Item(0);
    // The 96-byte list shows as 192 hex digits: port 3 is 0x20 in the first byte, and the other
    // 190 digits are zero.
    EXPECT_EQ(row->SubItems()->Strings(1), "20" + std::string(190, '0'));
    ClickListItem(w->LV_dot1qTpGroupEntry, 0);
    // Box 2, port 3, is ticked and box 3 is not.
    EXPECT_TRUE(w->EgressPorts->PortBoxes()[2]->Checked());
    EXPECT_FALSE(w->EgressPorts->PortBoxes()[3]->Checked());
}

// ---------------------------------------------------------------------------
// Closing while the agent stays silent: the windows that keep a read gate
// refuse until the read has timed out; every window then closes without
// waiting for an answer that never comes and drops its request.

template <class T> class SilentClose : public WindowTest<T> {};

using SilentWindows =
    testing::Types<TIGMPSnoopingStaticGroupForm, TMLDSnoopingStaticGroupForm, TIGMPMulticastVlanForm,
                   TmldMulticastVlanForm, TIGMPRouterPortsForm, TMLDRouterProtsForm, TIGMPSnoopingGroupForm,
                   TMLDSnoopingGroupForm, TIGMPSnoopingForwardingForm, TMLDSnoopingForwardingTableForm,
                   TIGMPSnoopingDataDrivenLearingGroupForm, TMLDSnoopingDataDrivenLearingGroupForm,
                   TIGMPSnoopingProxyUpstreamInterfaceForm, TMLDSnoopingProxyUpstreamInterfaceForm,
                   TMcastProxyGroupForm, TMulticastForwardingInformationForm,
                   TTpGroupDestinationForwardedForm>;
TYPED_TEST_SUITE(SilentClose, SilentWindows);

TYPED_TEST(SilentClose, CloseDuringASilentReadDropsTheRequest) {
    // The agent drops every request, so no read ever gets an answer.
    this->Agent.faults().add(Fault::drop().always());
    TypeParam* w = this->Open("Silent");
    ASSERT_NE(w->Request, nullptr);
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    // Windows with a read gate refuse Close first and allow it once the read has timed out; the
    // rest close at once.
    if (w->Frame.RefuseCloseWhileReading) {
        {
            BoxRecorder boxes;
            boxes.Expect("Get data not complete");
            EXPECT_FALSE(w->CloseQuery());
        }
        ASSERT_TRUE(this->Idle(w->Request));
        EXPECT_TRUE(w->CloseQuery());
        // A second read, stopped by the close while it waits.
        w->Frame.StartRead(w->Request);
        // The second read is busy as the window closes.
        ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
    } else {
        EXPECT_TRUE(w->CloseQuery());
    }
    // FormClose takes the action by reference.
    TCloseAction action = caHide;
    w->FormClose(w, action);
    // The window has dropped its request, and its frame reports Closing.
    EXPECT_EQ(w->Request, nullptr);
    EXPECT_TRUE(w->Frame.Closing());
}

} // namespace
