// The ARP spoofing prevention and the MAC-based authentication counter
// windows against the test agent: what Add, Set and Delete send (ports only
// when a usable port of a present unit is ticked), the refusals that send
// nothing, and the keys the counter lists take from the instance.
#include "forms/l3sys/ARPSpoofingPreventMgmtFormUnit.h"
#include "forms/l3sys/DiagnosticsInformationFormUnit.h"
#include "forms/l3sys/MacStatisticTableFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// Drives the ARP spoofing window and two counter windows through their buttons while the test
// agent stands in for the switch, then checks what reached it. ARP rows are keyed by the IP's four
// parts followed by the MAC's six octets in decimal. OpenRead opens the ARP window, checks the one
// seeded row and clears the log, so each test's Sets() and walk counts cover only its own clicks.
// The counter windows are only read and never written.
const std::string Arp = "1.3.6.1.4.1.171.12.62.3.1.1";
const std::string GatewayKey = ".10.90.90.254.0.17.34.51.68.85";

// Seeds that row with ports 1 to 4 and 1 in column 4, which is declared as the row status.
class ArpSpoofing : public WindowTest<TARPSpoofingPreventMgmtForm> {
protected:
    void SetUp() override {
        Agent.set(Arp + ".3" + GatewayKey, Value::OctetString(Ports({1, 2, 3, 4})));
        Agent.set(Arp + ".4" + GatewayKey, Value::Integer(1));
        Agent.declareRowStatus(Arp, 4);
    }
    TARPSpoofingPreventMgmtForm* OpenRead() {
        TARPSpoofingPreventMgmtForm* w = Open("ARP Spoofing Prevent  Table");
        EXPECT_EQ(w->ListView1->Items()->Count(), 1);
        EXPECT_EQ(w->StaticText1->Caption(), "1");
        Agent.clearLog();
        return w;
    }
    // With stacking on, each unit takes 64 boxes, so port k of unit n is box (n - 1) * 64 + k - 1;
    // box 26 is port 27 of unit 1 and box 192 is port 1 of unit 4.
    std::vector<TCheckBox*> Boxes(TARPSpoofingPreventMgmtForm* w) const {
        return w->PortSelector->PortBoxes();
    }
};

// Units 1 to 3 are present with 26, 50 and 26 usable ports (stacking on).
TEST_F(ArpSpoofing, AddSendsPortsOnlyForAUsablePortOfAPresentUnit) {
    const struct {
        const char* name;
        const char* ip;
        const char* key;         // the IP part of the row index
        std::vector<int> ticked; // flat box indexes
        bool portsSent;
    } cases[] = {
        {"no port", "10.1.1.1", "10.1.1.1", {}, false},
        {"port 27 of a 26-port unit", "10.1.1.2", "10.1.1.2", {26}, false},
        {"a port of absent unit 4", "10.1.1.3", "10.1.1.3", {3 * 64}, false},
        {"ports of units 1 and 2", "10.1.1.4", "10.1.1.4", {2, 64 + 49}, true},
        {"leading zeros written without them", "010.1.1.05", "10.1.1.5", {}, false},
    };
    // Ports go into the SET only when a ticked box is a usable port of a present unit; otherwise
    // the SET carries the status alone.
    TARPSpoofingPreventMgmtForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        // Ticks carry over between cases, so each case starts with none.
        w->PortSelector->UncheckAllPorts();
        w->edtIpAddr->SetText(c.ip);
        w->edtMacAddr->SetText("00AABBCCDD01");
        for (int box : c.ticked)
            Boxes(w)[size_t(box)]->SetChecked(true);
        w->btnAdd->Click();
        // Index of the new row: the IP without leading zeros, then the typed 00AABBCCDD01 as
        // 0.170.187.204.221.1.
        const std::string at = std::string(".") + c.key + ".0.170.187.204.221.1";
        std::vector<VarBind> expected;
        // When sent, the ports come before the status 4 in the same SET. Boxes 2 and 113 are flat
        // ports 3 and 64 + 50 = 114.
        if (c.portsSent) expected.push_back(vb(Arp + ".3" + at, Value::OctetString(Ports({3, 64 + 50}))));
        expected.push_back(vb(Arp + ".4" + at, Value::Integer(4)));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, expected);
        // One walk of column 3 after the SET reads the list again.
        EXPECT_EQ(WalksAfterLastSet(Arp + ".3"), 1u);
        // The list is read again; the entry stays as typed.
        EXPECT_EQ(w->edtIpAddr->Text(), c.key);
        // Ticked boxes stay ticked whether or not their ports were sent.
        EXPECT_EQ(w->PortSelector->CountCheckedPorts(), int(c.ticked.size()));
        EXPECT_TRUE(w->btnAdd->Enabled());
    }
    // Five Adds on top of the seeded row make six rows.
    EXPECT_EQ(w->ListView1->Items()->Count(), 6);
    EXPECT_EQ(w->StaticText1->Caption(), "6");
}

TEST_F(ArpSpoofing, FieldRefusalsSendNothing) {
    const struct {
        const char* ip;
        const char* mac;
        const char* message;
    } cases[] = {
        {"", "001122334466", "Please input a valid IP."},
        {"10.1.1", "001122334466", "Please input a valid IP."},
        {"10.1.1.256", "001122334466", "Please input a valid IP."},
        {"10.1.1.1", "", "Invalid MAC address"},
        {"10.1.1.1", "0011223344", "Invalid MAC address"},
        {"10.1.1.1", "00112233445G", "Invalid MAC address"},
        // Accepted by the six-group test, but it is no six-octet key.
        {"10.1.1.1", "00-11-22-33-44-66", "Invalid MAC address"},
    };
    TARPSpoofingPreventMgmtForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        // Add has the focus, as a click gives it; the edits are emptied
        // first so that leaving them raises no length box.
        w->edtIpAddr->SetText("");
        w->edtMacAddr->SetText("");
        w->btnAdd->SetFocus();
        w->edtIpAddr->SetText(c.ip);
        w->edtMacAddr->SetText(c.mac);
        {
            BoxRecorder boxes;
            boxes.Expect(c.message);
            w->btnAdd->Click();
        }
        // The refused field takes the focus.
        const bool ipRefused = std::string(c.message).find("IP") != std::string::npos;
        EXPECT_EQ(w->ActiveControl(), ipRefused ? static_cast<TWinControl*>(w->edtIpAddr) : w->edtMacAddr);
    }
    // None of the seven refusals sent anything, not even a read.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(ArpSpoofing, SetWritesThePortsOfTheSelectedRowAtItsKey) {
    TARPSpoofingPreventMgmtForm* w = OpenRead();
    // Selecting the row fills both edits from its key and ticks its four ports. The key fields and
    // Add are disabled, and only Edit can write.
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_EQ(w->edtIpAddr->Text(), "10.90.90.254");
    EXPECT_EQ(w->edtMacAddr->Text(), "001122334455");
    EXPECT_FALSE(w->edtIpAddr->Enabled());
    EXPECT_FALSE(w->edtMacAddr->Enabled());
    EXPECT_FALSE(w->btnAdd->Enabled());
    EXPECT_TRUE(w->btnEdit->Enabled());
    EXPECT_EQ(w->PortSelector->CountCheckedPorts(), 4);
    formtest::SavePng(w, "forms_l3sys_arp_spoofing");
    // Box 4 is port 5, so one SET carries ports 1 to 5 and the row's status 1, both at the gateway
    // key.
    Boxes(w)[4]->SetChecked(true);
    w->btnEdit->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Arp + ".3" + GatewayKey, Value::OctetString(Ports({1, 2, 3, 4, 5}))),
                                    vb(Arp + ".4" + GatewayKey, Value::Integer(1))}));
    EXPECT_EQ(WalksAfterLastSet(Arp + ".3"), 1u);
    // Set and Refresh read the list and change nothing else.
    for (bool refresh : {false, true}) {
        SCOPED_TRACE(refresh ? "after Refresh" : "after Set");
        if (refresh) w->btnGet->Click();
        EXPECT_EQ(w->ListView1->Selected(), nullptr);
        EXPECT_FALSE(w->edtIpAddr->Enabled());
        EXPECT_EQ(w->edtIpAddr->Text(), "10.90.90.254");
        EXPECT_TRUE(w->btnEdit->Enabled());
        EXPECT_TRUE(w->btnDelete->Enabled());
    }
}

TEST_F(ArpSpoofing, DeleteAsksAndOnOkWritesDestroyAlone) {
    TARPSpoofingPreventMgmtForm* w = OpenRead();
    // Cancel runs first; it must send nothing and keep the row, so the Ok pass can still select
    // and delete it.
    for (int answer : {mrCancel, mrOk}) {
        SCOPED_TRACE(answer);
        vcl::testing::ClickListItem(w->ListView1, 0);
        Agent.clearLog();
        {
            BoxRecorder boxes;
            boxes.Expect("Are you sure to delete it?", answer);
            w->btnDelete->Click();
        }
        if (answer == mrCancel) {
            EXPECT_TRUE(Agent.log().empty());
            continue;
        }
        ASSERT_EQ(Sets().size(), 1u);
        // On Ok only status column 4 is written, with 6, and then column 3 is walked once.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Arp + ".4" + GatewayKey, Value::Integer(6))}));
        EXPECT_EQ(WalksAfterLastSet(Arp + ".3"), 1u);
    }
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->StaticText1->Caption(), "0");
}

// A SET the switch refuses leaves the entry as typed and the list is read
// again; a fault before sending resets the entry and is shown.
TEST_F(ArpSpoofing, AFailedAddLeavesAccessAsItWas) {
    const struct {
        const char* name;
        const char* ip;
        bool refusedBySwitch;
        const char* left; // the IP edit afterwards
        size_t sets;
        size_t walks;
    } cases[] = {
        {"refused by the switch", "10.1.1.9", true, "10.1.1.9", 1, 1},
        {"raised before sending (no agent address)", "10.1.1.8", false, "", 0, 0},
    };
    TARPSpoofingPreventMgmtForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        Agent.faults().clear();
        // Only the refused case gets an error-5 fault on SETs. Faults are cleared on every pass,
        // so the fault cannot reach the second case.
        if (c.refusedBySwitch) Agent.faults().add(Fault::error(5).on(PduType::Set));
        w->edtIpAddr->SetText(c.ip);
        w->edtMacAddr->SetText("001122334499");
        // For the second case the agent address is blanked so the request fails before any PDU
        // leaves. It is restored right after the click, so later reads and teardown reach the
        // agent.
        const std::string agent = w->Request->Request.Device.Address;
        if (!c.refusedBySwitch) w->Request->Request.Device.Address = "";
        {
            BoxRecorder boxes;
            boxes.AllowUnscripted(); // the library's own box for the refused SET
            w->btnAdd->Click();
        }
        w->Request->Request.Device.Address = agent;
        // A refused SET still counts as one SET and is followed by one walk; the early fault sends
        // neither.
        EXPECT_EQ(Sets().size(), c.sets);
        EXPECT_EQ(WalksAfterLastSet(Arp + ".3"), c.walks);
        for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
            EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
        // A refusal by the switch keeps the typed IP. The early fault empties it and leaves text
        // in the first status panel.
        EXPECT_EQ(w->edtIpAddr->Text(), c.left);
        if (!c.refusedBySwitch) EXPECT_FALSE(w->StatusBar1->Panels()->Items(0)->Text().empty());
    }
}

// ---- MAC-based authentication counters
const std::string Diag = "1.3.6.1.4.1.171.12.3.6.3.1";
const std::string Eapol = "1.3.6.1.4.1.171.12.3.6.2.1";
// Instance shared by both counter tables: six MAC octets in decimal, 0.30.88.161.178.195 for
// 001E58A1B2C3, then a last subidentifier of 5.
const std::string Host = ".0.30.88.161.178.195.5";

class MbaDiagnostics : public WindowTest<TDiagnosticsInformationForm> {};
class MbaStatistics : public WindowTest<TMacStatisticTableForm> {};

TEST_F(MbaDiagnostics, KeysComeFromTheInstance) {
    // Each of the 18 columns holds its own number, so a subitem's value tells which column filled
    // it.
    for (int column = 1; column <= 18; ++column)
        Agent.set(Diag + "." + std::to_string(column) + Host, Value::Counter32(uint32_t(column)));
    TDiagnosticsInformationForm* w = Open("MBA Diagnostics Information Table");
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    TListItem* row = w->ListView1->Items()->Item(0);
    // The caption is the MAC part of the instance in hex. Subitem 0 is the trailing 5, and
    // subitems 1 to 18 hold columns 1 to 18.
    EXPECT_EQ(row->Caption(), "001E58A1B2C3");
    EXPECT_EQ(row->SubItems()->Strings(0), "5");
    EXPECT_EQ(row->SubItems()->Strings(1), "1");
    EXPECT_EQ(row->SubItems()->Strings(18), "18");
    EXPECT_EQ(w->txtCount->Caption(), "1");
    // The index columns are never asked for.
    for (const ReceivedPdu& p : Agent.log())
        for (const VarBind& b : p.varbinds)
            EXPECT_NE(formatOid(b.oid).rfind("1.3.6.1.4.1.171.12.3.6.1.1", 0), 0u) << formatOid(b.oid);
    formtest::SavePng(w, "forms_l3sys_mba_diagnostics");
}

TEST_F(MbaStatistics, EmptyListCountsZeroAndRefreshReadsAgain) {
    TMacStatisticTableForm* w = Open("MBA PAE Over Land  Frames Statistic Table");
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->txtCount->Caption(), "0");
    Agent.set(Eapol + ".1" + Host, Value::Counter32(42));
    Agent.set(Eapol + ".12" + Host, Value::OctetString(std::string("\x00\x1E\x58\xA1\xB2\xC3", 6)));
    // Button1 reads again and finds the row seeded after opening, and nothing is written.
    w->Button1->Click();
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_EQ(w->txtCount->Caption(), "1");
    EXPECT_EQ(w->ListView1->Items()->Item(0)->SubItems()->Strings(0), "5");
    EXPECT_TRUE(Sets().empty());
}

} // namespace
