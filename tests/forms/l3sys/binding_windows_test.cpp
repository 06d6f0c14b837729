// The IP-MAC-port binding windows (IPv4, IPv6, blocked hosts) against the
// test agent: the exact SETs of Add, Edit and Delete, the address and MAC
// texts refused before anything is sent, and the blocked window's read after
// a delete, refused or not.
#include "forms/l3sys/IPMACBindingFormUnit.h"
#include "forms/l3sys/IPv6MACBindingFormUnit.h"
#include "forms/l3sys/IpMacBindBlockedFormUnitUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l3sys/l3_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// Drives three binding windows through their buttons while the test agent stands in for the
// switch, and compares each SET with varbinds built here. Octets and PortOctets build the expected
// byte strings, and Mac is the six bytes of the 001122AABBCC the tests type. IPv4 rows are indexed
// by the four parts of the address, IPv6 rows by sixteen byte subidentifiers, and blocked rows by
// VLAN then MAC. Each fixture declares its status column, and the tests clear the log after
// opening, so Sets() and GetNext checks see only their clicks.
const std::string Binding = "1.3.6.1.4.1.171.12.23.4.1.1";
const std::string Binding6 = "1.3.6.1.4.1.171.12.23.4.4.1";
const std::string Blocked = "1.3.6.1.4.1.171.12.23.4.2.1";
// Each value becomes one byte, in order.
std::string Octets(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += char(b);
    return s;
}

// The value expected for the typed MAC, in upper or lower case.
const std::string Mac = Octets({0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC});

// Builds a 96-byte list, most significant bit first: flat port p sets 0x80 >> ((p - 1) % 8) in
// byte (p - 1) / 8. Port 3 sets 0x20 in byte 0, and port 70 sets 0x04 in byte 8.
std::string PortOctets(const std::vector<int>& flat) {
    std::string octets(96, '\0');
    for (int p : flat)
        octets[size_t((p - 1) / 8)] = char(uint8_t(octets[size_t((p - 1) / 8)]) | (0x80 >> ((p - 1) % 8)));
    return octets;
}

// Flat ports are one-based and box indexes start at 0, so port p ticks box p - 1.
void Tick(TStackingPortUitForm* ports, std::initializer_list<int> flat) {
    for (int p : flat)
        ports->PortBoxes()[size_t(p - 1)]->SetChecked(true);
}

class BindingV4 : public WindowTest<TIPMACBindingForm> {
protected:
    void SetUp() override {
        Agent.set(Binding + ".2.10.0.0.5", Value::OctetString(Octets({0, 0x11, 0x22, 0x33, 0x44, 0x55})));
        Agent.set(Binding + ".4.10.0.0.5", Value::OctetString(Ports({1, 2})));
        Agent.set(Binding + ".3.10.0.0.5", Value::Integer(1));
        Agent.set(Binding + ".6.10.0.0.5", Value::Integer(4));
        Agent.set(Binding + ".7.10.0.0.5", Value::Integer(2));
        Agent.declareRowStatus(Binding, 3);
    }
    TIPMACBindingForm* OpenRead() {
        TIPMACBindingForm* w = Open("IMPB Binding Table");
        EXPECT_EQ(w->ListView1->Items()->Count(), 1);
        EXPECT_EQ(w->txt1->Caption(), "1");
        Agent.clearLog();
        return w;
    }
};

TEST_F(BindingV4, AddWritesTheTypedEntryOrRefusesItBeforeSending) {
    // A non-null refusal is the box expected before any PDU. Otherwise, index is the key the SET
    // goes to.
    const struct {
        const char* ip;
        const char* mac;
        std::vector<int> ports;
        const char* refusal;
        std::string index; // where the SET goes
    } cases[] = {
        // Without a port the port list stays out.
        {"10.0.0.1", "001122AABBCC", {}, nullptr, ".10.0.0.1"},
        {"0.0.0.0", "001122aabbcc", {3, 70}, nullptr, ".0.0.0.0"},
        // Leading zeros pass the check; the library would refuse them.
        {"001.2.3.4", "001122AABBCC", {}, nullptr, ".1.2.3.4"},
        {"1.2.3.0001", "001122AABBCC", {}, nullptr, ".1.2.3.1"},
        {"1.2.3.00", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"256.1.1.1", "001122AABBCC", {}, "Please input a valid IP", ""},
        {".1.2.3", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"1..2.3", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"1.2.3", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"1.2.3.4.", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"01.2.3.4x", "001122AABBCC", {}, "Please input a valid IP", ""},
        // Beyond the first 15 characters the text is still looked at.
        {"100.100.100.100x", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"", "001122AABBCC", {}, "Please input a valid IP", ""},
        {"10.0.0.1", "00-11-22-AA-BB-CC", {}, "Invalid MAC address", ""},
        {"10.0.0.1", "001122AABBC", {}, "Invalid MAC address", ""},
        {"10.0.0.1", "001122AABBCCD", {}, "Invalid MAC address", ""},
        {"10.0.0.1", "", {}, "Invalid MAC address", ""},
    };
    TIPMACBindingForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        // Add has the focus, as a click gives it; the edits are emptied
        // first so that leaving them raises no length box.
        w->edtIpAddr->SetText("");
        w->edtMacAddr->SetText("");
        w->btnAdd->SetFocus();
        w->edtIpAddr->SetText(c.ip);
        w->edtMacAddr->SetText(c.mac);
        for (int p : c.ports)
            Tick(w->BindingPorts, {p});
        {
            BoxRecorder boxes;
            if (c.refusal) boxes.Expect(c.refusal);
            w->btnAdd->Click();
        }
        const auto sets = Sets();
        // A refusal sends nothing, moves focus to the field named in the message and leaves the
        // ticks, which are cleared here for the next case.
        if (c.refusal) {
            EXPECT_TRUE(sets.empty());
            EXPECT_TRUE(Agent.log().empty());
            // The refused field takes the focus.
            const bool ipRefused = std::string(c.refusal).find("IP") != std::string::npos;
            EXPECT_EQ(w->ActiveControl(),
                      ipRefused ? static_cast<TWinControl*>(w->edtIpAddr) : w->edtMacAddr);
            w->BindingPorts->UncheckAllPorts();
        } else {
            ASSERT_EQ(sets.size(), 1u);
            // Expected SET: the MAC in column 2, the ports in column 4 only when ticked, then 4 in
            // status column 3, all under the typed IP's index. For example, 1.2.3.0001 gives
            // .1.2.3.1.
            std::vector<VarBind> expected{vb(Binding + ".2" + c.index, Value::OctetString(Mac))};
            if (!c.ports.empty())
                expected.push_back(vb(Binding + ".4" + c.index, Value::OctetString(PortOctets(c.ports))));
            expected.push_back(vb(Binding + ".3" + c.index, Value::Integer(4)));
            EXPECT_EQ(sets[0].varbinds, expected);
            // Read again, and the entry fields emptied.
            EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
            EXPECT_EQ(w->edtIpAddr->Text(), "");
            EXPECT_EQ(w->BindingPorts->CountCheckedPorts(), 0);
        }
        for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
            EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
        // Clearing the log lets the next refusal check for an empty log.
        Agent.clearLog();
    }
}

TEST_F(BindingV4, EditWritesTheRowsOwnStatusAndDeleteTheStatusAlone) {
    TIPMACBindingForm* w = OpenRead();
    EXPECT_FALSE(w->btnEdit->Enabled());
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_TRUE(w->btnEdit->Enabled());
    EXPECT_TRUE(w->btnDelete->Enabled());
    EXPECT_FALSE(w->edtIpAddr->Enabled());
    EXPECT_EQ(w->edtIpAddr->Text(), "10.0.0.5");
    EXPECT_EQ(w->BindingPorts->CountCheckedPorts(), 2);
    formtest::SavePng(w, "forms_l3sys_impb_binding");
    Tick(w->BindingPorts, {5});
    // Edit sends one SET: the MAC, the ports now 1, 2 and 5, and column 3 with the row's own 1.
    w->edtMacAddr->SetText("001122AABBCC");
    w->btnEdit->Click();
    auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Binding + ".2.10.0.0.5", Value::OctetString(Mac)),
                                    vb(Binding + ".4.10.0.0.5", Value::OctetString(Ports({1, 2, 5}))),
                                    vb(Binding + ".3.10.0.0.5", Value::Integer(1))}));
    // After Edit the entry is back to adding, with Edit off and the IP on.
    EXPECT_FALSE(w->btnEdit->Enabled());
    EXPECT_TRUE(w->edtIpAddr->Enabled());

    Agent.clearLog();
    // Delete writes 6 into column 3 alone and leaves an empty list.
    vcl::testing::ClickListItem(w->ListView1, 0);
    w->btnDelete->Click();
    sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Binding + ".3.10.0.0.5", Value::Integer(6))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->txt1->Caption(), "0");
    for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
        EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
}

TEST_F(BindingV4, RefusedWriteIsShownAndTheListReadAgain) {
    TIPMACBindingForm* w = OpenRead();
    // Every SET fails with error 4, and a single box appears for it.
    Agent.faults().add(Fault::error(4 /* readOnly */).on(PduType::Set));
    w->edtIpAddr->SetText("10.0.0.9");
    w->edtMacAddr->SetText("001122AABBCC");
    {
        BoxRecorder boxes;
        boxes.AllowUnscripted();
        w->btnAdd->Click();
        EXPECT_EQ(boxes.Seen.size(), 1u) << "the library's box";
    }
    // The refused SET is logged once, the list is walked again and keeps its one row, and the
    // third request variable ends without the invalid flag.
    EXPECT_EQ(Sets().size(), 1u);
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_FALSE(w->Request->Request.VarList.GetVar(2)->Access & invalid);
}

class BindingV6 : public WindowTest<TIPv6MACBindingForm> {
protected:
    // Empty table whose status is column 6.
    void SetUp() override { Agent.declareRowStatus(Binding6, 6); }
};

TEST_F(BindingV6, AddSendsTheAddressAsSixteenSubidentifiersWithoutLength) {
    TIPv6MACBindingForm* w = Open("IMPB IPv6 Binding Table");
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->txt1->Caption(), "0");
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("Invalid Ipv6 Address value");
        // The compressed form is refused with a box and nothing is sent; the full 32 hex digits
        // below are accepted.
        w->edtIpAddr->SetText("fe80::1");
        w->edtMacAddr->SetText("001122AABBCC");
        w->btnAdd->Click();
    }
    EXPECT_TRUE(Agent.log().empty());

    w->edtIpAddr->SetText("fe80000000000000021122fffe334455");
    Tick(w->BindingPorts, {1, 66});
    w->btnAdd->Click();
    // Each byte of the address is one subidentifier with no length in front: fe80 gives 254.128,
    // 0211 gives 2.17 and 4455 gives 68.85.
    const std::string index = ".254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85";
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // In this table the ports are column 3 and the status column 6, where the IPv4 table uses 4
    // and 3.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Binding6 + ".2" + index, Value::OctetString(Mac)),
                                    vb(Binding6 + ".3" + index, Value::OctetString(Ports({1, 66}))),
                                    vb(Binding6 + ".6" + index, Value::Integer(4))}));
    // The new row comes back under the same address.
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    // The row comes back captioned in upper-case hex.
    EXPECT_EQ(w->ListView1->Items()->Item(0)->Caption(), "FE80000000000000021122FFFE334455");
    EXPECT_EQ(w->txt1->Caption(), "1");

    // Delete: the status column of this table, alone, under the same index.
    Agent.clearLog();
    vcl::testing::ClickListItem(w->ListView1, 0);
    w->btnDelete->Click();
    ASSERT_EQ(Sets().size(), 1u);
    // Delete writes 6 into column 6 under the same sixteen subidentifiers.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Binding6 + ".6" + index, Value::Integer(6))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
}

class BlockedHosts : public WindowTest<TIpMacBindBlockedForm> {
protected:
    void SetUp() override { Agent.declareRowStatus(Blocked, 7); }
    // Seeds two hosts in VLAN 10 whose MACs differ only in the last octet, 238 and 239, so the
    // index must carry the whole MAC to pick one.
    void TwoHosts() {
        for (const char* mac : {"0.170.187.204.221.238", "0.170.187.204.221.239"}) {
            Agent.set(Blocked + ".3.10." + mac, Value::OctetString("v10"));
            Agent.set(Blocked + ".4.10." + mac, Value::Integer(7));
            Agent.set(Blocked + ".7.10." + mac, Value::Integer(1));
        }
    }
};

TEST_F(BlockedHosts, DeleteSendsTheStatusUnderVlanAndMacAndReadsAgainRefusedOrNot) {
    // Runs once accepted and once refused with error 5; each pass seeds, opens and tears down its
    // own window.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        TwoHosts();
        TIpMacBindBlockedForm* w = Open("IMPB Blocked Table");
        ASSERT_EQ(w->lv1->Items()->Count(), 2);
        EXPECT_FALSE(w->btnDelete->Enabled());
        Agent.clearLog();
        // Row 1 is the second host, whose MAC ends in 239.
        vcl::testing::ClickListItem(w->lv1, 1);
        EXPECT_TRUE(w->btnDelete->Enabled());
        if (refused) Agent.faults().add(Fault::error(5 /* genErr */).on(PduType::Set));
        {
            BoxRecorder boxes;
            if (refused) boxes.AllowUnscripted();
            w->btnDelete->Click();
            EXPECT_EQ(boxes.Seen.size(), refused ? 1u : 0u);
        }
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].varbinds,
                  (std::vector<VarBind>{vb(Blocked + ".7.10.0.170.187.204.221.239", Value::Integer(6))}));
        // The table is walked again either way: the accepted delete leaves one row, and the
        // refused one keeps both.
        EXPECT_FALSE(Agent.log(PduType::GetNext).empty()) << "read again";
        EXPECT_EQ(w->lv1->Items()->Count(), refused ? 2 : 1);
        EXPECT_EQ(w->txt1->Caption(), refused ? "2" : "1");
        // No row selected now: Delete sends nothing.
        Agent.clearLog();
        // The read clears the selection, so a second Delete sends nothing.
        w->btnDelete->Click();
        EXPECT_TRUE(Sets().empty());
        Window.reset();
        Agent.stop();
        Agent.clearLog();
    }
}

} // namespace
