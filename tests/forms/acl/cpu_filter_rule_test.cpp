// The CPU filter rule windows against the test agent: the exact SETs of Add,
// Edit and Delete in each member, the walk behind the Ethernet member's
// writes, the refusals of the frame with nothing sent, the editor after
// opening and after Refresh, the protocol-driven IPv4 fields and where the
// status lines go.
#include "forms/acl/CPUFilterEthernetRuleUnit.h"
#include "forms/acl/CPUFilterIPRuleUnit.h"
#include "forms/acl/CPUFilterIPV6RuleUnit.h"
#include "forms/acl/CPUFilterPktCntRuleUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/CommandLine.h"
#include "tests/forms/acl/acl_fixture.h"

#include <functional>

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// The four members' table entries. A rule's OID is entry.column.profile.access, as Oid and Row
// build it.
const std::string EthEntry = "1.3.6.1.4.1.171.12.9.5.1.1";
const std::string IpEntry = "1.3.6.1.4.1.171.12.9.5.2.1";
const std::string PktEntry = "1.3.6.1.4.1.171.12.9.5.3.1";
const std::string V6Entry = "1.3.6.1.4.1.171.12.9.5.4.1";

// 96 octets with the given flat port boxes set.
std::string PortHex(std::initializer_list<int> boxes) {
    // Builds the port list the windows send: 96 octets, where box b sets bit 0x80 >> (b % 8) of
    // octet b / 8. It is returned as 192 upper-case hex digits. Box 0 gives "80" followed by 190
    // zeros, and box 65 sets 0x40 in octet 8.
    std::string octets(96, '\0');
    for (int b : boxes)
        octets[size_t(b / 8)] = char(uint8_t(octets[size_t(b / 8)]) | (0x80 >> (b % 8)));
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (char c : octets) {
        hex += digits[uint8_t(c) >> 4];
        hex += digits[uint8_t(c) & 15];
    }
    return hex;
}

// One member window: its factory, table entry and row status column, the two rules SetUp writes
// for it, and the checkbox and edit the empty-field refusal uses.
struct Member {
    const char* Name;
    std::function<TCPUFilterRuleForm*()> Make;
    std::string Entry;
    int RowStatusColumn;
    // Two rules: profile/access IDs as the agent holds them.
    int Ids[2][2];
    const char* FieldBox; // a field the empty-field refusal ticks
    const char* FieldEdit;
};

// Wraps a concrete form's creation so all members return the shared base type.
template <class F> std::function<TCPUFilterRuleForm*()> Maker() {
    return [] { return Create<F>(Application); };
}

// MemberOf and the tests index this array: Ethernet at 0, IPv4 at 1, IPv6 at 2 and packet content
// at 3.
const Member Members[] = {
    {"Ethernet",
     Maker<TCPUFilterEthernetRuleForm>(),
     EthEntry,
     9,
     {{1, 1}, {2, 5}},
     "cbxSource",
     "SourceMACEdit"},
    {"IPv4", Maker<TCPUFilterIPRuleForm>(), IpEntry, 16, {{1, 1}, {3, 2}}, "cbxSourceIP", "SourceIPEdit"},
    {"IPv6", Maker<TCPUFilterIPV6RuleForm>(), V6Entry, 8, {{1, 1}, {4, 7}}, "cbxClass", "ClassEdit"},
    {"PktCnt",
     Maker<TCPUFilterPktCntRuleForm>(),
     PktEntry,
     9,
     {{1, 1}, {5, 9}},
     "cbxPayloadOff1",
     "PayloadOff1Edit"},
};

class CpuFilterRules : public AclAgentTest {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        StackModeText.clear();
        // Ethernet rules are 1/1 and 2/5. Rule r gets ports r and 64 + r, so rule 2/5 carries
        // boxes 1 and 65, the ports its Edit later sends back unchanged.
        for (int r = 0; r < 2; ++r) {
            const int p = Members[0].Ids[r][0], a = Members[0].Ids[r][1];
            Row(EthEntry, p, a,
                {{3, Value::OctetString("default")},
                 {4, Value::Hex(r ? "00AABBCCDDEE" : "001122334455")},
                 {5, Value::Hex("FFFFFFFFFFFF")},
                 {6, Value::Integer(3)},
                 {7, Value::Hex("0800")},
                 {8, Value::Integer(2)},
                 {9, Value::Integer(1)},
                 {10, Value::Hex(PortHex({r, 64 + r}))},
                 {11, Value::Integer(10)}});
        }
        // Rule 1/1 is a TCP rule, 3/2 an ICMP rule.
        for (int r = 0; r < 2; ++r) {
            const int p = Members[1].Ids[r][0], a = Members[1].Ids[r][1];
            // Column 11 is 80 only for the TCP rule; the ICMP rule gets 8 in column 8 instead.
            Row(IpEntry, p, a,
                {{3, Value::OctetString("default")},
                 {4, Value::IpAddress("10.0.0.1")},
                 {5, Value::IpAddress("10.0.0.2")},
                 {6, Value::Integer(0)},
                 {7, Value::Integer(r ? 2 : 4)},
                 {8, Value::Integer(r ? 8 : 0)},
                 {9, Value::Integer(0)},
                 {10, Value::Integer(0)},
                 {11, Value::Integer(r ? 0 : 80)},
                 {12, Value::Integer(0)},
                 {13, Value::Integer(0)},
                 {14, Value::Hex("00000000")},
                 {15, Value::Integer(2)},
                 {16, Value::Integer(1)},
                 {17, Value::Hex(PortHex({0}))},
                 {18, Value::Integer(1)}});
        }
        // IPv6 rules are 1/1 and 4/7, both with ports 1 and 65.
        for (int r = 0; r < 2; ++r) {
            const int p = Members[2].Ids[r][0], a = Members[2].Ids[r][1];
            Row(V6Entry, p, a,
                {{3, Value::Integer(0)},
                 {4, Value::Hex("00000001")},
                 {5, Value::Hex("20010DB8000000000000000000000001")},
                 {6, Value::Hex("FE800000000000000000000000000001")},
                 {7, Value::Integer(1)},
                 {8, Value::Integer(1)},
                 {9, Value::Hex(PortHex({1, 65}))}});
        }
        // Packet content rules are 1/1 and 5/9. Columns 3 to 7 each hold 16 zero octets.
        for (int r = 0; r < 2; ++r) {
            const int p = Members[3].Ids[r][0], a = Members[3].Ids[r][1];
            std::vector<std::pair<int, Value>> cells;
            for (int c = 3; c <= 7; ++c)
                cells.push_back({c, Value::Hex(std::string(32, '0'))});
            cells.push_back({8, Value::Integer(2)});
            cells.push_back({9, Value::Integer(1)});
            cells.push_back({10, Value::Hex(PortHex({3}))});
            Row(PktEntry, p, a, cells);
        }
        // Row status columns are declared after the rows, and everything comes before StartAgent,
        // because the agent starts with what it was given so far.
        for (const Member& m : Members)
            Agent.declareRowStatus(m.Entry, uint32_t(m.RowStatusColumn));
        StartAgent();
    }
    void Row(const std::string& entry, int profile, int access,
             const std::vector<std::pair<int, Value>>& cells) {
        for (const auto& [column, value] : cells)
            Agent.set(entry + "." + std::to_string(column) + "." + std::to_string(profile) + "." +
                          std::to_string(access),
                      value);
    }
    // Opens a member and lets its first read end.
    template <class F = TCPUFilterRuleForm> std::unique_ptr<F> Open(const Member& m) {
        // The cast holds because each Member's Make builds the form MemberOf maps F to. The first
        // read must end and list both rules before a test acts. The log is then cleared so tests
        // see only their own PDUs.
        std::unique_ptr<F> f(static_cast<F*>(m.Make()));
        Settle(f.get());
        EXPECT_EQ(f->ListView1->Items()->Count(), 2) << m.Name;
        Agent.clearLog();
        return f;
    }
    template <class F> std::unique_ptr<F> Open() { return Open<F>(MemberOf<F>()); }
    template <class F> static const Member& MemberOf();
    // Waits only for the request to go idle; no read-complete flag is checked here.
    static void Settle(TCPUFilterRuleForm* f) {
        ASSERT_TRUE(PumpUntil([&] { return !TFeatureFrame::IsBusy(f->Request); }));
    }
    static void Keys(TCPUFilterRuleForm* f, const char* profile, const char* access) {
        f->ProfileIDEdit->SetText(profile);
        f->AccessEdit->SetText(access);
    }
    // Boxes are flat port indexes, numbered as in PortHex; at() throws for a box the selector
    // lacks.
    static void Port(TCPUFilterRuleForm* f, int box) {
        f->PortSelector->PortBoxes().at(size_t(box))->SetChecked(true);
    }
    static std::string Oid(const std::string& entry, int column, int profile, int access) {
        return entry + "." + std::to_string(column) + "." + std::to_string(profile) + "." +
               std::to_string(access);
    }
    static std::string Panel0(TCPUFilterRuleForm* f) { return f->StatusBar1->Panels()->Items(0)->Text(); }
};

// Maps each concrete form type to its entry in Members.
template <> const Member& CpuFilterRules::MemberOf<TCPUFilterEthernetRuleForm>() {
    return Members[0];
}
template <> const Member& CpuFilterRules::MemberOf<TCPUFilterIPRuleForm>() {
    return Members[1];
}
template <> const Member& CpuFilterRules::MemberOf<TCPUFilterIPV6RuleForm>() {
    return Members[2];
}
template <> const Member& CpuFilterRules::MemberOf<TCPUFilterPktCntRuleForm>() {
    return Members[3];
}

TEST_F(CpuFilterRules, EthernetAddSendsTheTickedFieldsWithThePortsAndTheWalkRightBehind) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    // A fresh window offers "permit".
    EXPECT_EQ(f->PermitComboBox->Text(), "permit");
    // Rule 2/0 is new, since the listed rules are 1/1 and 2/5.
    Keys(f.get(), "2", "0");
    f->cbxSource->SetChecked(true);
    f->SourceMACEdit->SetText("001122334455");
    f->cbxPermit->SetChecked(true);
    Port(f.get(), 0);
    f->AddButtonClick(f->AddButton);
    // Both went out inside the handler: the walk did not wait for the SET's answer.
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(5)));
    // Settle comes only after the PDU count, because the walk must already be in the log when the
    // handler returns.
    Settle(f.get());
    const auto all = Agent.log();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].type, PduType::Set);
    // Only the ticked source MAC (column 4) goes out among the fields. Then come columns 8 and 9,
    // with 9 as 4, the createAndGo a fresh window shows, and box 0 as "80" plus 190 zeros.
    EXPECT_EQ(all[0].varbinds, (std::vector<VarBind>{
                                   vb(Oid(EthEntry, 4, 2, 0), Value::Hex("001122334455")),
                                   vb(Oid(EthEntry, 8, 2, 0), Value::Integer(2)),
                                   vb(Oid(EthEntry, 9, 2, 0), Value::Integer(4)),
                                   vb(Oid(EthEntry, 10, 2, 0), Value::Hex("80" + std::string(190, '0'))),
                               }));
    EXPECT_EQ(all[1].type, PduType::GetNext);
    // The walk starts at column 3 of the entry.
    EXPECT_EQ(formatOid(all[1].varbinds.at(0).oid), EthEntry + ".3");
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    // Back to the no-selection state with the first items.
    EXPECT_TRUE(f->AddButton->Enabled());
    EXPECT_FALSE(f->EditButton->Enabled());
    EXPECT_EQ(f->ProfileIDEdit->Text(), "");
    EXPECT_EQ(f->PermitComboBox->Text(), "deny");
}

TEST_F(CpuFilterRules, EthernetMacAddressesGoOutOnlyAsTwelveDigits) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    struct Case {
        const char* box;
        const char* edit;
        const char* text;
    };
    // Eleven digits, ten digits, and twelve with a non-hex character: each gets the same refusal.
    const Case cases[] = {
        {"cbxSource", "SourceMACEdit", "00112233445"},
        {"cbxDestination", "DestMACEdit", "0011223344"},
        {"cbxDestination", "DestMACEdit", "00112233445G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a cleared editor, so only this case's MAC field is ticked.
        f->ClearEditor();
        Keys(f.get(), "2", "0");
        f->cbxPermit->SetChecked(true);
        Port(f.get(), 0);
        static_cast<TCheckBox*>(f->FindComponent(c.box))->SetChecked(true);
        EditOf(f.get(), c.edit)->SetText(c.text);
        BoxRecorder boxes;
        boxes.Expect("Please enter a valid MAC address!");
        f->AddButtonClick(f->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    // No case sends a PDU.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(CpuFilterRules, EthernetDeleteSendsTheStatusAloneAndBlocksThenWalks) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    // Row 1 is rule 2/5, and its keys fill the editor.
    vcl::testing::ClickListItem(f->ListView1, 1);
    EXPECT_EQ(f->ProfileIDEdit->Text(), "2");
    EXPECT_EQ(f->AccessEdit->Text(), "5");
    f->DeleteButtonClick(f->DeleteButton);
    // Answered before the handler returned; the walk is out behind it.
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(5)));
    const auto all = Agent.log();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].type, PduType::Set);
    // Delete sends only the row status column, 9, as 6, which is destroy in the SNMP RowStatus
    // convention.
    EXPECT_EQ(all[0].varbinds, (std::vector<VarBind>{vb(Oid(EthEntry, 9, 2, 5), Value::Integer(6))}));
    EXPECT_EQ(all[1].type, PduType::GetNext);
    // Mode is 1 while the walk that follows Delete is still running.
    EXPECT_EQ(f->Request->Mode, 1);
    Settle(f.get());
    // The walk after Delete finds only rule 1/1.
    EXPECT_EQ(f->ListView1->Items()->Count(), 1);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
}

TEST_F(CpuFilterRules, EthernetEditWritesTheRowsOwnStatusAndUntickedVlanFieldsStayOut) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    vcl::testing::ClickListItem(f->ListView1, 1);
    f->cbxDestination->SetChecked(true);
    f->DestMACEdit->SetText("0000000000AA");
    // Ticked but shut with the VLAN box: neither checked nor written.
    f->cbxVID->SetChecked(true);
    f->RuleVIDEdit->SetText("");
    f->EditButtonClick(f->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(5)));
    Settle(f.get());
    const auto all = Agent.log();
    // The SET holds column 5 with the new destination MAC, the row's status as read (1) and the
    // row's own ports {1, 65}. The ticked but empty VLAN ID is absent.
    EXPECT_EQ(all[0].varbinds, (std::vector<VarBind>{
                                   vb(Oid(EthEntry, 5, 2, 5), Value::Hex("0000000000AA")),
                                   vb(Oid(EthEntry, 9, 2, 5), Value::Integer(1)),
                                   vb(Oid(EthEntry, 10, 2, 5), Value::Hex(PortHex({1, 65}))),
                               }));
    EXPECT_EQ(all[1].type, PduType::GetNext);
    // The editor returns to no selection, so Edit is off.
    EXPECT_FALSE(f->EditButton->Enabled());
}

TEST_F(CpuFilterRules, EthernetWalkGuards) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    // Slow answers keep the walk out.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(3));
    f->GetButtonClick(f->GetButton);
    ASSERT_TRUE(TFeatureFrame::IsBusy(f->Request));
    Keys(f.get(), "2", "0");
    f->cbxPermit->SetChecked(true);
    Port(f.get(), 0);
    BoxRecorder none; // no box: this window keeps no read flag
    // Add during the walk is written once the walk is over, and a fresh walk follows it.
    f->AddButtonClick(f->AddButton);
    // Add returns only after its SET is in the log, even with a walk running.
    ASSERT_EQ(Agent.log(PduType::Set).size(), 1u);
    const auto added = Agent.log(PduType::Set)[0].varbinds;
    EXPECT_NE(std::find(added.begin(), added.end(), vb(Oid(EthEntry, 9, 2, 0), Value::Integer(4))),
              added.end());
    EXPECT_TRUE(f->AddButton->Enabled());
    // Refresh during the walk starts a new one.
    f->GetButtonClick(f->GetButton);
    f->GetButtonClick(f->GetButton);
    // Delete writes beside the running walk, then reads again.
    Keys(f.get(), "1", "1");
    f->DeleteButtonClick(f->DeleteButton);
    Settle(f.get());
    // Walk starts are GetNext PDUs whose first OID is column 3 of the entry. The first Get, the
    // walk after Add, the two Gets and the walk after Delete make 5. The opening read does not
    // count, because Open cleared the log.
    size_t starts = 0;
    for (const auto& pdu : Agent.log(PduType::GetNext))
        if (formatOid(pdu.varbinds.at(0).oid) == EthEntry + ".3") ++starts;
    EXPECT_EQ(starts, 5u);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 2u);
    // After adding 2/0 and deleting 1/1 the rules are 2/0 and 2/5, so the first row's profile ID
    // is 2.
    ASSERT_EQ(f->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Cell(f->ListView1, 0, 0), "2");
}

TEST_F(CpuFilterRules, EthernetCloseDuringAWalkLeavesNothingBehind) {
    // The form is made without Open, so its first walk is still out here.
    std::unique_ptr<TCPUFilterRuleForm> f(Members[0].Make());
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(1));
    ASSERT_TRUE(TFeatureFrame::IsBusy(f->Request));
    ModalDriver modal;
    // Clicks Close once the window is modal, while the delayed walk is still running.
    modal.Then([&](TForm*) { f->CloseButton->Click(); });
    f->ShowModal();
    // The close waited for the walk's answer and deleted the request.
    EXPECT_EQ(f->Request, nullptr);
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
}

TEST_F(CpuFilterRules, IPv4AddWritesWhatTheProtocolOpensButNeverTheProtocol) {
    auto f = Open<TCPUFilterIPRuleForm>();
    // Rule 1/9 is new.
    Keys(f.get(), "1", "9");
    Choose(f.get(), "ProtocolComboBox", "tcp");
    f->cbxProtocol->SetChecked(true);
    f->cbxDestPort->SetChecked(true);
    f->DestPortEdit->SetText("80");
    f->cbxPermit->SetChecked(true);
    Port(f.get(), 0);
    Port(f.get(), 64);
    f->AddButtonClick(f->AddButton);
    const auto ports = Value::Hex(PortHex({0, 64}));
    // Choosing and ticking tcp adds no protocol column. The SET holds destination port 80 in
    // column 11, columns 15 and 16 (16 is the row status, as 4), and ports {0, 64}.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Oid(IpEntry, 11, 1, 9), Value::Integer(80)),
                             vb(Oid(IpEntry, 15, 1, 9), Value::Integer(2)),
                             vb(Oid(IpEntry, 16, 1, 9), Value::Integer(4)),
                             vb(Oid(IpEntry, 17, 1, 9), ports),
                         }));

    // A second Add on the same window, for rule 1/10, with a clean log.
    Agent.clearLog();
    Keys(f.get(), "1", "10");
    // protocolId opens the user mask field.
    Choose(f.get(), "ProtocolComboBox", "protocolId");
    f->cbxUserMask->SetChecked(true);
    f->UserMaskEdit->SetText("0000FFFF");
    f->cbxPermit->SetChecked(true);
    Port(f.get(), 0);
    f->AddButtonClick(f->AddButton);
    // Column 15 is 1 here and 2 above, with nothing set on it between the two Adds, so it follows
    // what the first Add left in the editor.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Oid(IpEntry, 14, 1, 10), Value::Hex("0000FFFF")),
                             vb(Oid(IpEntry, 15, 1, 10), Value::Integer(1)),
                             vb(Oid(IpEntry, 16, 1, 10), Value::Integer(4)),
                             vb(Oid(IpEntry, 17, 1, 10), Value::Hex(PortHex({0}))),
                         }));
}

TEST_F(CpuFilterRules, IPv4RowProtocolDecidesTheFields) {
    auto f = Open<TCPUFilterIPRuleForm>();
    // Per protocol, this lists which fields are open: type, code, ports, flags, protocol ID and
    // user mask.
    struct Case {
        int row;
        const char* protocol;
        bool type, code, ports, flags, protocolId;
    };
    const Case cases[] = {
        {0, "tcp", false, false, true, true, false},
        {1, "icmp", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        // Selecting a rule shows its protocol and opens that protocol's fields.
        vcl::testing::ClickListItem(f->ListView1, c.row);
        EXPECT_EQ(f->ProtocolComboBox->Text(), c.protocol);
        EXPECT_EQ(f->cbxType->Enabled(), c.type);
        EXPECT_EQ(f->TypeEdit->Enabled(), c.type);
        EXPECT_EQ(f->cbxCode->Enabled(), c.code);
        EXPECT_EQ(f->cbxSourcePort->Enabled(), c.ports);
        EXPECT_EQ(f->DestPortEdit->Enabled(), c.ports);
        EXPECT_EQ(f->cbxFBs->Enabled(), c.flags);
        EXPECT_EQ(f->cbxProtocolID->Enabled(), c.protocolId);
        EXPECT_EQ(f->cbxUserMask->Enabled(), c.protocolId);
        // Check All ticks what is open, the VLAN fields included.
        f->AddCheckButtonClick(f->AddCheckButton);
        EXPECT_TRUE(f->cbxVID->Checked());
        // Flags are ticked only where they are open. The user mask is closed for both protocols
        // and is never ticked.
        EXPECT_EQ(f->cbxFBs->Checked(), c.flags);
        EXPECT_FALSE(f->cbxUserMask->Checked());
        // Clean unticks everything, the VLAN box and VLAN ID included.
        f->CleanCheButtonClick(f->CleanCheButton);
        EXPECT_FALSE(f->RuleVLANcbx->Checked());
        EXPECT_FALSE(f->cbxVID->Checked());
    }
    // Refresh shows "none" but leaves the fields of the last protocol open,
    // unticked and empty, until a rule or a protocol is chosen.
    f->GetButtonClick(f->GetButton);
    EXPECT_EQ(f->ProtocolComboBox->Text(), "none");
    // The ICMP fields from the last case are still enabled.
    EXPECT_TRUE(f->cbxType->Enabled());
    EXPECT_FALSE(f->cbxType->Checked());
    EXPECT_EQ(f->TypeEdit->Text(), "");
    // Choosing "none" through the change handler finally closes them.
    Choose(f.get(), "ProtocolComboBox", "none");
    EXPECT_FALSE(f->cbxType->Enabled());
}

TEST_F(CpuFilterRules, EthernetCheckAllLeavesTheVlanFieldsItOpens) {
    auto f = Open<TCPUFilterEthernetRuleForm>();
    // Check All ticks the VLAN box and the fields already open, such as the source MAC. It enables
    // the VLAN ID without ticking it.
    f->AddCheckButtonClick(f->AddCheckButton);
    EXPECT_TRUE(f->RuleVLANcbx->Checked());
    EXPECT_TRUE(f->cbxVID->Enabled());
    EXPECT_FALSE(f->cbxVID->Checked());
    EXPECT_TRUE(f->cbxSource->Checked());
    // With the VLAN box open a ticked, empty VLAN ID stops the write.
    f->cbxVID->SetChecked(true);
    Keys(f.get(), "2", "0");
    BoxRecorder boxes;
    boxes.Expect("Some check field is empty");
    // This is refused because the VLAN box is open and the VLAN ID is ticked but empty.
    f->AddButtonClick(f->AddButton);
    // Unticking the VLAN box leaves the VLAN ID out of the checks.
    f->RuleVLANcbx->SetChecked(false);
    EXPECT_TRUE(f->cbxVID->Checked());
    EXPECT_FALSE(f->cbxVID->Enabled());
    boxes.Expect("Some check field is empty"); // the next one: the empty source MAC
    f->AddButtonClick(f->AddButton);
    EXPECT_EQ(boxes.Seen.size(), 2u);
    // Focus goes to the empty field, the source MAC edit.
    EXPECT_EQ(f->ActiveControl(), f->SourceMACEdit);
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(CpuFilterRules, IPv6EditWritesTheShownStatusAndTheFieldsAsOctets) {
    auto f = Open<TCPUFilterIPV6RuleForm>();
    // Row 1 is rule 4/7.
    vcl::testing::ClickListItem(f->ListView1, 1);
    EXPECT_EQ(f->ProfileIDEdit->Text(), "4");
    EXPECT_EQ(f->AccessEdit->Text(), "7");
    // notInService is chosen through the change handler and goes out as 2 in column 8.
    ChooseIndex(f.get(), "RowComboBox", f->RowComboBox->Items()->IndexOf("notInService"));
    f->cbxFlowLabel->SetChecked(true);
    // Five hex digits go out as 0ABCDE, padded at the front to whole octets.
    f->FlowLabelEdit->SetText("ABCDE");
    f->cbxSource->SetChecked(true);
    f->SourceIPV6Edit->SetText("20010DB80000000000000000000000FF");
    f->EditButtonClick(f->EditButton);
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Oid(V6Entry, 4, 4, 7), Value::Hex("0ABCDE")),
                             vb(Oid(V6Entry, 5, 4, 7), Value::Hex("20010DB80000000000000000000000FF")),
                             vb(Oid(V6Entry, 8, 4, 7), Value::Integer(2)),
                             vb(Oid(V6Entry, 9, 4, 7), Value::Hex(PortHex({1, 65}))),
                         }));
    EXPECT_FALSE(f->EditButton->Enabled());
    EXPECT_TRUE(f->AddButton->Enabled());
}

TEST_F(CpuFilterRules, PacketContentAddSendsOnlyTheTickedWindow) {
    auto f = Open<TCPUFilterPktCntRuleForm>();
    Keys(f.get(), "2", "3");
    // Window index 2 maps to column 5, the windows taking columns 3 to 7.
    f->cbxPayloadOff[2]->SetChecked(true);
    f->PayloadOffEdit[2]->SetText("00112233445566778899AABBCCDDEEFF");
    f->cbxPermit->SetChecked(true);
    Port(f.get(), 5);
    f->AddButtonClick(f->AddButton);
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Oid(PktEntry, 5, 2, 3), Value::Hex("00112233445566778899AABBCCDDEEFF")),
                             vb(Oid(PktEntry, 8, 2, 3), Value::Integer(2)),
                             vb(Oid(PktEntry, 9, 2, 3), Value::Integer(4)),
                             vb(Oid(PktEntry, 10, 2, 3), Value::Hex(PortHex({5}))),
                         }));
    // The walk after Add lists the new rule as a third row.
    EXPECT_EQ(f->ListView1->Items()->Count(), 3);
    EXPECT_EQ(f->ListView1->Columns()->Items(2)->Caption(), "Payload Offset (1-15)");
    EXPECT_EQ(f->cbxPayloadOff[0]->Caption(), "Payload Offset (0-15)");
}

TEST_F(CpuFilterRules, DeleteOverAClearedEditorSendsNothing) {
    // A failed Edit of the packet content member clears the editor and leaves
    // Edit and Delete enabled.
    auto f = Open<TCPUFilterPktCntRuleForm>();
    // Rule 1/1 is selected, then the editor is cleared as a failed Edit would clear it.
    vcl::testing::ClickListItem(f->ListView1, 0);
    f->ClearEditor();
    EXPECT_TRUE(f->DeleteButton->Enabled());
    // With empty keys Delete sends nothing and the list keeps both rules.
    f->DeleteButtonClick(f->DeleteButton);
    EXPECT_TRUE(Agent.log().empty());
    EXPECT_EQ(f->ListView1->Items()->Count(), 2);
}

TEST_F(CpuFilterRules, FieldsAreCheckedAsTheirEditsWouldOnLeaving) {
    struct Case {
        int member;
        const char* box; // null: only the IDs
        const char* edit;
        const char* text;
        const char* message;
    };
    // Each case sets one edit to a value the member refuses. The values are 31, 4 and 7 hex digits
    // where 32, 32 and 8 are asked, a DSCP of 64, a profile ID of 6 for Ethernet and an access ID
    // of 101 for IPv6. A null box means only a key edit is changed.
    const Case cases[] = {
        {3, "cbxPayloadOff2", "PayloadOff2Edit", "00112233445566778899AABBCCDDEEF",
         " Please enter a hex string whose length is 32!"},
        {2, "cbxDestination", "DestIPV6Edit", "FE80", " Please enter a hex string whose length is 32!"},
        {1, "cbxUserMask", "UserMaskEdit", "0000FFF", " Please enter a hex string whose length is 8!"},
        {1, "cbxDSCP", "DSCPEdit", "64", nullptr},
        {0, nullptr, "ProfileIDEdit", "6", nullptr},
        {2, nullptr, "AccessEdit", "101", nullptr},
    };
    for (const Case& c : cases) {
        const Member& m = Members[c.member];
        SCOPED_TRACE(std::string(m.Name) + " " + c.edit + " " + c.text);
        // A fresh window per case, so no field stays ticked from an earlier case.
        auto f = Open(m);
        // Keys 2/0 pass; in the last two cases the edit below overwrites one of them.
        Keys(f.get(), "2", "0");
        f->cbxPermit->SetChecked(true);
        Port(f.get(), 0);
        // The IPv4 user mask is open only under protocolId.
        if (c.member == 1) Choose(f.get(), "ProtocolComboBox", "protocolId");
        if (c.box) static_cast<TCheckBox*>(f->FindComponent(c.box))->SetChecked(true);
        EditOf(f.get(), c.edit)->SetText(c.text);
        BoxRecorder boxes;
        if (c.message)
            boxes.Expect(c.message);
        else
            boxes.ExpectContaining("");
        f->AddButtonClick(f->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
        // Focus goes to the refused edit.
        EXPECT_EQ(f->ActiveControl(), f->FindComponent(c.edit));
        EXPECT_TRUE(Agent.log().empty());
    }
}

TEST_F(CpuFilterRules, FrameRefusalsSendNothing) {
    enum What { NoProfile, NoAccess, Duplicate, PaddedNotListed, NoPermit, NoPort, EmptyField };
    struct Case {
        What what;
        const char* message;
    };
    // Each case breaks one condition and meets the others. PaddedNotListed also leaves Permit
    // unticked, which is what gets refused.
    const Case cases[] = {
        {NoProfile, "Profile ID must be set."},
        {NoAccess, "Access ID must be set."},
        {Duplicate,
         "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
        // The IDs compare as the list shows them: zeros in front name no listed rule.
        {PaddedNotListed, "Permit option must be checked."},
        {NoPermit, "Permit option must be checked."},
        {NoPort, "You must choose at least 1 port!"},
        {EmptyField, "Some check field is empty"},
    };
    for (const Member& m : Members) {
        auto f = Open(m);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.Name) + ": " + c.message);
            f->ClearEditor();
            // The second rule's IDs, for Ethernet 2 and 5.
            const std::string listed = std::to_string(m.Ids[1][0]);
            const std::string access = std::to_string(m.Ids[1][1]);
            Keys(f.get(), c.what == NoProfile ? "" : "5", c.what == NoAccess ? "" : "99");
            if (c.what == Duplicate) Keys(f.get(), listed.c_str(), access.c_str());
            // For Ethernet this gives 02 and 005, which match no listed rule as text. The
            // duplicate check passes, and the unticked Permit is refused.
            if (c.what == PaddedNotListed) Keys(f.get(), ("0" + listed).c_str(), ("00" + access).c_str());
            f->cbxPermit->SetChecked(c.what != NoPermit && c.what != PaddedNotListed);
            if (c.what != NoPort) Port(f.get(), 0);
            // The member's own field is ticked with its edit left empty.
            if (c.what == EmptyField) static_cast<TCheckBox*>(f->FindComponent(m.FieldBox))->SetChecked(true);
            BoxRecorder boxes;
            boxes.Expect(c.message);
            f->AddButtonClick(f->AddButton);
            EXPECT_EQ(boxes.Seen.size(), 1u);
            if (c.what == EmptyField) {
                EXPECT_EQ(f->ActiveControl(), f->FindComponent(m.FieldEdit));
            }
        }
        // No case of any member sends a PDU.
        EXPECT_TRUE(Agent.log().empty()) << m.Name;
    }
}

TEST_F(CpuFilterRules, FreshWindowOffersPermitAndCreateRefreshShowsTheFirstItems) {
    for (const Member& m : Members) {
        SCOPED_TRACE(m.Name);
        auto f = Open(m);
        EXPECT_EQ(f->FindComponent("Button1"), f->CloseButton);
        EXPECT_EQ(f->PermitComboBox->Text(), "permit");
        EXPECT_EQ(f->RowComboBox->Text(), "createAndGo");
        EXPECT_TRUE(f->AddButton->Enabled());
        EXPECT_FALSE(f->DeleteButton->Enabled());
        // Selecting a rule locks the keys and disables Add.
        vcl::testing::ClickListItem(f->ListView1, 0);
        EXPECT_FALSE(f->AddButton->Enabled());
        EXPECT_FALSE(f->ProfileIDEdit->Enabled());
        // Refresh clears the selection and resets the combo boxes to their first items, deny and
        // active, unlike a fresh window.
        f->GetButtonClick(f->GetButton);
        Settle(f.get());
        EXPECT_EQ(f->PermitComboBox->Text(), "deny");
        EXPECT_EQ(f->RowComboBox->Text(), "active");
        EXPECT_TRUE(f->AddButton->Enabled());
        EXPECT_TRUE(f->ProfileIDEdit->Enabled());
        EXPECT_FALSE(f->EditButton->Enabled());
        // StaticText1 shows the count of rules.
        EXPECT_EQ(f->StaticText1->Caption(), "2");
    }
}

// No member takes the request's outcomes over: a refused SET is the
// request's own box, under the application's title, and a failed read of the
// Ethernet member's walk is said on the status line.
TEST_F(CpuFilterRules, FailuresAreTheRequestsOwnReports) {
    // The program path is set as in the counter test, where the box took its base name. Here each
    // member's refused SET must carry the application title the fixture sets instead.
    const char* const argv[] = {"/opt/vqr/bin/VQRManager"};
    SetCommandLine(1, argv);
    for (const Member& m : Members) {
        SCOPED_TRACE(m.Name);
        auto f = Open(m);
        vcl::testing::ClickListItem(f->ListView1, 0);
        // Row 0 is edited and the agent answers the SET with readOnly; exactly one box must
        // follow.
        Agent.faults().add(Fault::error(4 /* readOnly */, 1).on(PduType::Set));
        BoxRecorder boxes;
        boxes.ExpectContaining("");
        f->EditButtonClick(f->EditButton);
        Settle(f.get());
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
    }
    // The command line is emptied before the read failures below.
    SetCommandLine(0, nullptr);
    auto f = Open<TCPUFilterEthernetRuleForm>();
    Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext));
    f->GetButtonClick(f->GetButton);
    Settle(f.get());
    const std::string status = Panel0(f.get());
    // The Ethernet member reports the failed walk on panel 0, starting with "Get: " and without
    // "Ok!".
    EXPECT_EQ(status.rfind("Get: ", 0), 0u) << status;
    EXPECT_EQ(status.find("Ok!"), std::string::npos) << status;
    // The IPv4 member has no status line: its failed read gets a box.
    auto ip = Open<TCPUFilterIPRuleForm>();
    Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext));
    BoxRecorder boxes;
    boxes.ExpectContaining("");
    ip->GetButtonClick(ip->GetButton);
    Settle(ip.get());
    EXPECT_EQ(boxes.Seen.size(), 1u);
}

TEST_F(CpuFilterRules, StatusLinesGoToPanelZero) {
    for (const Member& m : Members) {
        SCOPED_TRACE(m.Name);
        auto f = Open(m);
        // After the first read, each member but IPv4 starts panel 0 with "Get: Ok!".
        const std::string status = Panel0(f.get());
        if (m.Entry == IpEntry)
            EXPECT_EQ(status, ""); // this member's request reports nothing
        else
            EXPECT_EQ(status.rfind("Get: Ok!", 0), 0u) << status;
    }
    // An exception in the IPv4 member's Delete is shown rather than lost.
    auto f = Open<TCPUFilterIPRuleForm>();
    vcl::testing::ClickListItem(f->ListView1, 0);
    // Beyond 64 bits: the SET fails while it is prepared.
    f->ProfileIDEdit->SetText("99999999999999999999");
    f->DeleteButtonClick(f->DeleteButton);
    // The failure stops the SET before it is sent, and panel 0 shows it.
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
    EXPECT_FALSE(Panel0(f.get()).empty());
}

} // namespace
