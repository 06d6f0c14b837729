// The Ethernet and IPv4 rule windows, ingress and egress, over the test
// agent: the exact SETs of Add and Delete, the refusals with their texts, the
// place boxes of the egress windows, and rows whose cells hold no number;
// and an Edit on the simulated switch, read back.
#include "forms/acl/EgressACLEthernetRuleFormUnit.h"
#include "forms/acl/EgressACLIPV4RuleFormUnit.h"
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/EthernetProfileRuleUnit.h"
#include "forms/acl/IPProfileRuleUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "forms/acl/PktContentRuleFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_egressacl.h"
#include "platform/CommandLine.h"
#include "tests/forms/acl/acl_fixture.h"
#include "tests/support/SimulatedSwitch.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

#include <QAbstractScrollArea>

#include <functional>
#include <map>

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Rule tables are indexed by profile and access. Fill takes the same kind of prefix from each
// definition table's first OID.
const std::string Eth = "1.3.6.1.4.1.171.12.9.3.1.1";
const std::string Ip = "1.3.6.1.4.1.171.12.9.3.2.1";
const std::string EgressEth = "1.3.6.1.4.1.171.12.89.3.1.1";
const std::string EgressIp = "1.3.6.1.4.1.171.12.89.3.2.1";

// 96 octets with the given port indexes set.
Value Ports(std::initializer_list<int> indexes) {
    std::string octets(96, '\0');
    for (int n : indexes)
        octets[size_t(n / 8)] = char(uint8_t(octets[size_t(n / 8)]) | (0x80 >> (n % 8)));
    return Value::OctetString(octets);
}

// The column is the last arc of the variable's OID, so an OID ending in ".15" gives 15. std::stoi
// throws if that arc is not a number.
int ColumnOf(const KvSNMPVarDef& def) {
    const std::string oid = def.Oid;
    return std::stoi(oid.substr(oid.rfind('.') + 1));
}

using Cells = std::map<int, Value>; // by variable index

// Shared helpers for the rule windows. F owns the window under test and Entry holds the prefix of
// the table last filled.
class RuleWindows : public AclAgentTest {
protected:
    // Rows of a rule table, every column filled by its syntax unless given.
    void Fill(const KvSNMPVarDef* defs, int rowStatusVar,
              const std::vector<std::pair<std::string, Cells>>& rows) {
        // Entry is the first variable's OID with its last arc cut off. A later Fill replaces it.
        const std::string first = defs[0].Oid;
        Entry = first.substr(0, first.rfind('.'));
        for (const auto& [index, cells] : rows) {
            // Variables 0 and 1, the index parts, get no cell. Each other variable of each row
            // gets a value by its syntax until the null OID that ends the table.
            for (int v = 2; defs[v].Oid; ++v) {
                // Integer columns default to 2, including the VLAN-based ID. Tests that need a
                // port-based row override that ID with 0.
                Value value = Value::Integer(2);
                if (v == rowStatusVar)
                    value = Value::Integer(1);
                else if (defs[v].Syntax == bitlist)
                    value = Ports({});
                else if (defs[v].Syntax == ipaddress)
                    value = Value::IpAddress("10.0.0.9");
                else if (defs[v].Syntax == macaddress)
                    value = Value::Hex("0000000000AA");
                else if (defs[v].Syntax == octetstr)
                    value = Value::Hex("0FFF");
                else if (defs[v].Syntax == displaystr)
                    value = Value::OctetString("x");
                // A value given in cells wins over the syntax default.
                if (auto it = cells.find(v); it != cells.end()) value = it->second;
                Agent.set(defs[v].Oid + std::string(".") + index, value);
            }
        }
        // Tells the agent which column is the row status, taken from the definition's OID.
        Agent.declareRowStatus(Entry, uint32_t(ColumnOf(defs[rowStatusVar])));
    }
    // The agent starts before the window, because creating the window sends its first walk. F owns
    // the window and the typed pointer is returned for field access.
    template <class W> W* Open() {
        StartAgent();
        auto* w = Create<W>(Application);
        F.reset(w);
        return w;
    }
    // Settled means DataComplete is 1 and the request is not busy.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    }
    // Settle, then clear the log so only the test's own PDUs remain.
    void Read() {
        Settle();
        Agent.clearLog();
    }
    void Keys(const char* profile, const char* access) {
        F->MaskIDEdit->SetText(profile);
        F->AccessEdit->SetText(access);
    }
    void Tick(TCheckBox* box, TEdit* edit = nullptr, const std::string& text = "") {
        box->SetChecked(true);
        if (edit) edit->SetText(text);
    }
    void Permit(const char* action) {
        F->Action.cbxPermit->SetChecked(true);
        // Chooses by item text, so the value sent comes from the window's own option list.
        Choose(F.get(), "PermitComboBox", action);
    }
    // Every MAC field of the window ticked and filled well, then one of them
    // given other than twelve hex digits (the edits take no separators): Add
    // refuses it with a box before anything is sent, the text kept and the
    // field made active.
    void ExpectMacsOfOtherLengthsRefused() {
        // The four MAC boxes and their edits, looked up by name because both Ethernet windows use
        // these names.
        const std::pair<const char*, const char*> fields[] = {{"cbxSource", "SourceMACEdit"},
                                                              {"cbxDestination", "DestMACEdit"},
                                                              {"cbxMaskSource", "MaskSourceEdit"},
                                                              {"cbxMaskDestination", "MaskDestinationEdit"}};
        // Eleven, thirteen and six hex digits: one short, one long and half a MAC.
        const char* const texts[] = {"00112233445", "0011223344556", "001122"};
        auto control = [&](const char* name) { return F->FindComponent(name); };
        for (const auto& [boxName, editName] : fields) {
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(editName) + " \"" + text + "\"");
                // All four fields are ticked again with a good twelve-digit MAC each round, so the
                // one bad field is the only reason to refuse.
                for (const auto& [b, e] : fields)
                    Tick(dynamic_cast<TCheckBox*>(control(b)), dynamic_cast<TEdit*>(control(e)),
                         "001122334455");
                auto* edit = dynamic_cast<TEdit*>(control(editName));
                ASSERT_NE(edit, nullptr);
                edit->SetText(text);
                Agent.clearLog();
                BoxRecorder boxes;
                boxes.Expect("Please enter a valid MAC address!");
                F->AddButtonClick(F->AddButton);
                // Lets queued events run, so the box and the focus change happen before the
                // checks.
                Application->ProcessMessages();
                EXPECT_TRUE(boxes.AllShown());
                EXPECT_EQ(edit->Text(), text);
                // Focus is moved to the field that was refused.
                EXPECT_EQ(F->ActiveControl(), edit);
                EXPECT_TRUE(Agent.log(PduType::Set).empty());
            }
        }
    }
    // Waits for the first PDU, the SET, then for the walk behind it, and returns the SET.
    std::vector<VarBind> AddAndSettle() {
        F->AddButtonClick(F->AddButton);
        EXPECT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        return OnlySet();
    }
    // Builds Entry.<column>.<index> for the expected varbinds.
    VarBind At(int column, const std::string& index, Value value) {
        return vb(Entry + "." + std::to_string(column) + "." + index, std::move(value));
    }

    std::string Entry;
    std::unique_ptr<TAclRuleForm> F;
};

// ---- the main paths, exact on the wire

TEST_F(RuleWindows, EthernetAddSendsTheTickedFieldsThePortsAndCreateAndGo) {
    // Variable 19 set to 0 keeps both rows off VLAN-based; Fill would otherwise write 2 there.
    Fill(EthernetProfileRuleVarDefs, 15,
         {{"1.1", {{19, Value::Integer(0)}}}, {"1.2", {{19, Value::Integer(0)}}}});
    auto* w = Open<TEthernetProfileRuleForm>();
    Read();
    ASSERT_EQ(F->ListView1->Items()->Count(), 2);
    // Profile 1 and access 0 make the new row's index 1.0.
    Keys("1", "0");
    Tick(w->cbxSource, w->SourceMACEdit, "001122334455");
    Permit("permit");
    auto boxes = w->PortSelector->PortBoxes();
    ASSERT_EQ(boxes.size(), 768u);
    boxes[0]->SetChecked(true);  // port 1 of unit 1
    boxes[66]->SetChecked(true); // port 3 of unit 2
    F->AddButtonClick(F->AddButton);
    // The SET and the walk behind it are both out when the click returns.
    EXPECT_EQ(F->DataComplete, 0);
    // Two PDUs: the SET and the first GetNext of the walk.
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(5)));
    Settle();
    // MAC in column 4, permit 2 in 13, ports 0 and 66 in 14, createAndGo in 15. Only ticked fields
    // go out, in column order.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             At(4, "1.0", Value::Hex("001122334455")),
                             At(13, "1.0", Value::Integer(2)),
                             At(14, "1.0", Ports({0, 66})),
                             At(15, "1.0", Value::Integer(4)),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(Eth));
    // Add clears the editor for the next rule.
    EXPECT_EQ(F->MaskIDEdit->Text(), "");
}

TEST_F(RuleWindows, EthernetVlanBasedRuleSendsItsVidInPlaceOfThePorts) {
    Fill(EthernetProfileRuleVarDefs, 15, {{"1.1", {{19, Value::Integer(0)}}}});
    auto* w = Open<TEthernetProfileRuleForm>();
    Read();
    Keys("1", "0");
    // Ticking VLAN-based ticks every port box and shuts the selector.
    w->VLANBaseChkBox->SetChecked(true);
    for (TCheckBox* b : w->PortSelector->PortBoxes())
        ASSERT_TRUE(b->Checked());
    EXPECT_FALSE(w->PortSelector->Enabled());
    w->VLANBasedVIDEdit->SetText("10");
    // Ether type "800" is padded to two octets, 0800. The VLAN mask "FFF" is padded likewise, to
    // 0FFF.
    Tick(w->cbxEtherType, w->EthTypeEdit, "800");
    w->RuleVLANcbx->SetChecked(true);
    Tick(w->cbxVLANMask, w->VLANMaskEdit, "FFF");
    Permit("deny");
    // No port column 14 is sent; the VID 10 goes in column 20 instead. "deny" is written as 1.
    EXPECT_EQ(AddAndSettle(), (std::vector<VarBind>{
                                  At(7, "1.0", Value::Hex("0800")),
                                  At(13, "1.0", Value::Integer(1)),
                                  At(15, "1.0", Value::Integer(4)),
                                  At(20, "1.0", Value::Integer(10)),
                                  At(22, "1.0", Value::Hex("0FFF")),
                              }));

    // Unticking "VLAN" shuts the mask field but leaves it ticked: not written.
    Agent.clearLog();
    // A second rule at index 1.9.
    Keys("1", "9");
    w->VLANBaseChkBox->SetChecked(true);
    w->VLANBasedVIDEdit->SetText("10");
    w->RuleVLANcbx->SetChecked(true);
    Tick(w->cbxVLANMask, w->VLANMaskEdit, "FFF");
    w->RuleVLANcbx->SetChecked(false);
    EXPECT_TRUE(w->cbxVLANMask->Checked());
    EXPECT_FALSE(w->cbxVLANMask->Enabled());
    Permit("deny");
    EXPECT_EQ(AddAndSettle(), (std::vector<VarBind>{
                                  At(13, "1.9", Value::Integer(1)),
                                  At(15, "1.9", Value::Integer(4)),
                                  At(20, "1.9", Value::Integer(10)),
                              }));
}

TEST_F(RuleWindows, IPv4AddSendsItsFieldsInListOrder) {
    // Variable 26 set to 0 keeps the row port-based.
    Fill(IPProfileRuleVarDefs, 22, {{"2.1", {{26, Value::Integer(0)}}}});
    auto* w = Open<TIPProfileRuleForm>();
    Read();
    Keys("2", "5");
    Tick(w->cbxSourceIP, w->SourceIPEdit, "10.0.0.1");
    Tick(w->cbxSourceIPMask, w->SourceIPMaskEdit, "255.255.255.0");
    w->cbxProtocol->SetChecked(true);
    // tcp opens the port and flag fields and shuts the ICMP type.
    Choose(w, "ProtocolComboBox", "tcp");
    EXPECT_TRUE(w->cbxDestPort->Enabled());
    EXPECT_TRUE(w->cbxFBs->Enabled());
    EXPECT_FALSE(w->cbxType->Enabled());
    Tick(w->cbxDestPort, w->DestPortEdit, "80");
    Permit("permit");
    w->PortSelector->PortBoxes()[0]->SetChecked(true);
    // Column order, not tick order: the mask, ticked second, goes last as column 31.
    EXPECT_EQ(AddAndSettle(), (std::vector<VarBind>{
                                  At(4, "2.5", Value::IpAddress("10.0.0.1")),
                                  At(7, "2.5", Value::Integer(4)),
                                  At(11, "2.5", Value::Integer(80)),
                                  At(20, "2.5", Value::Integer(2)),
                                  At(21, "2.5", Ports({0})),
                                  At(22, "2.5", Value::Integer(4)),
                                  At(31, "2.5", Value::IpAddress("255.255.255.0")),
                              }));
    EXPECT_TRUE(ReadAgainAfterSet(Ip));
}

TEST_F(RuleWindows, EgressEthernetAddPutsRowStatusFirstAndOnePlace) {
    // Variable 11 is this window's VLAN-based ID.
    Fill(EgrssEthernetProfileRuleAccessIdVarDefs, 2, {{"2.1", {{11, Value::Integer(0)}}}});
    auto* w = Open<TEgrssEthernetProfileRuleForm>();
    Read();
    Keys("2", "3");
    Tick(w->cbxSource, w->SourceMACEdit, "001122334455");
    w->PortChkBox->SetChecked(true);
    w->PortEdit->SetText("5");
    Permit("permit");
    // The row status in column 3 is the lowest column, so it goes first. Port 5 in column 13 is
    // the only place sent.
    EXPECT_EQ(AddAndSettle(), (std::vector<VarBind>{
                                  At(3, "2.3", Value::Integer(4)),
                                  At(6, "2.3", Value::Hex("001122334455")),
                                  At(13, "2.3", Value::Integer(5)),
                                  At(15, "2.3", Value::Integer(2)),
                              }));
    EXPECT_TRUE(ReadAgainAfterSet(EgressEth));
}

TEST_F(RuleWindows, EgressIPv4AddPutsRowStatusFirstAndThePort) {
    // Variable 21 is this window's VLAN-based ID.
    Fill(EgressIPv4RuleVarDefs, 2, {{"1.1", {{21, Value::Integer(0)}}}});
    auto* w = Open<TEgressIPv4RuleForm>();
    Read();
    Keys("1", "0");
    w->PortChkBox->SetChecked(true);
    w->PortEdit->SetText("5");
    Permit("permit");
    // Status first, port 5 in column 23, permit in 25; there are no other places.
    EXPECT_EQ(AddAndSettle(), (std::vector<VarBind>{
                                  At(3, "1.0", Value::Integer(4)),
                                  At(23, "1.0", Value::Integer(5)),
                                  At(25, "1.0", Value::Integer(2)),
                              }));
    EXPECT_TRUE(ReadAgainAfterSet(EgressIp));
}

TEST_F(RuleWindows, EthernetEditWithNoBoxTickedWritesTheRowsStatusAndPorts) {
    // Row 1.1 is port-based with ports 0 and 66, and row 1.2 is VLAN-based with VID 10.
    Fill(EthernetProfileRuleVarDefs, 15,
         {{"1.1", {{19, Value::Integer(0)}, {14, Ports({0, 66})}}}, {"1.2", {{19, Value::Integer(10)}}}});
    Open<TEthernetProfileRuleForm>();
    Read();
    vcl::testing::ClickListItem(F->ListView1, 0);
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // With no box ticked, Edit still sends the row's ports and its own status 1.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             At(14, "1.1", Ports({0, 66})),
                             At(15, "1.1", Value::Integer(1)),
                         }));
    // A VLAN-based rule writes its VID in place of the ports.
    Agent.clearLog();
    vcl::testing::ClickListItem(F->ListView1, 1);
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             At(15, "1.2", Value::Integer(1)),
                             At(20, "1.2", Value::Integer(10)),
                         }));
}

// ---- Delete: one blocking SET of the row status, then the walk

struct WindowCase {
    // One window per case: its definition table, the variable index of its row status, and a
    // factory that runs after the agent has started.
    const char* name;
    const KvSNMPVarDef* defs;
    int rowStatusVar;
    std::function<TAclRuleForm*()> make;
};

// gtest prints the case by its name in failure messages.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class RuleWindowEach : public RuleWindows, public testing::WithParamInterface<WindowCase> {};

TEST_P(RuleWindowEach, DeleteSendsTheRowStatusAloneThenReadsAgain) {
    const WindowCase& c = GetParam();
    // Two default rows, 1.1 and 1.2; the second is deleted.
    Fill(c.defs, c.rowStatusVar, {{"1.1", {}}, {"1.2", {}}});
    StartAgent();
    F.reset(c.make());
    Read();
    vcl::testing::ClickListItem(F->ListView1, 1);
    F->DeleteButtonClick(F->DeleteButton);
    // Sent and answered before the handler returned.
    EXPECT_EQ(OnlySet(),
              (std::vector<VarBind>{At(ColumnOf(c.defs[c.rowStatusVar]), "1.2", Value::Integer(6))}));
    EXPECT_EQ(F->Request->Mode, 1);
    // The walk after the delete settles.
    Settle();
    // The table is walked again, one row remains and the window is back in add mode.
    EXPECT_TRUE(ReadAgainAfterSet(Entry));
    EXPECT_EQ(F->ListView1->Items()->Count(), 1);
    EXPECT_TRUE(F->AddButton->Enabled());
}

// Construction is deferred so that each test can start the agent first.
template <class W> std::function<TAclRuleForm*()> Maker() {
    return [] { return Create<W>(Application); };
}

// The status line runs along the whole foot of the window, under the button
// column too, as tall as its text needs.
TEST_P(RuleWindowEach, StatusLineAlongTheFootOfTheWindow) {
    StartAgent();
    F.reset(GetParam().make());
    Read();
    Application->ProcessMessages();
    TStatusBar* status = F->StatusBar1;
    // The status bar is a direct child of the window, as wide as its client area and ending at its
    // bottom. Panel1 ends at or above it.
    EXPECT_EQ(status->Parent(), F.get());
    EXPECT_EQ(status->Left(), 0);
    EXPECT_EQ(status->Width(), F->ClientWidth());
    EXPECT_EQ(status->Top() + status->Height(), F->ClientHeight());
    EXPECT_LE(F->Panel1->Top() + F->Panel1->Height(), status->Top());
}

// Each instance takes its case name as its test name suffix.
INSTANTIATE_TEST_SUITE_P(
    Windows, RuleWindowEach,
    testing::Values(WindowCase{"Ethernet", EthernetProfileRuleVarDefs, 15, Maker<TEthernetProfileRuleForm>()},
                    WindowCase{"IPv4", IPProfileRuleVarDefs, 22, Maker<TIPProfileRuleForm>()},
                    WindowCase{"EgressEthernet", EgrssEthernetProfileRuleAccessIdVarDefs, 2,
                               Maker<TEgrssEthernetProfileRuleForm>()},
                    WindowCase{"EgressIPv4", EgressIPv4RuleVarDefs, 2, Maker<TEgressIPv4RuleForm>()}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// ---- the egress place edits a window opens with and a Refresh leaves: the
// windows differ in which place rules they run then

struct PlaceEdits {
    // Whether each place edit is enabled. The == and PrintTo let EXPECT_EQ compare and print them.
    bool vlanBased, port, portGroup;
    bool operator==(const PlaceEdits&) const = default;
};

void PrintTo(const PlaceEdits& e, std::ostream* os) {
    *os << "VLAN-based " << e.vlanBased << ", Port " << e.port << ", Port Group " << e.portGroup;
}

struct PlaceCase {
    const char* name;
    const KvSNMPVarDef* defs;
    std::function<TAclRuleForm*()> make;
    // Expected edit states right after opening and right after a Refresh click.
    PlaceEdits opened, refreshed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class EgressPlaceEdits : public RuleWindows, public testing::WithParamInterface<PlaceCase> {
protected:
    PlaceEdits Edits() const {
        return {F->VLANBasedVIDEdit->Enabled(), F->Place.PortEdit->Enabled(),
                F->Place.PortGroupEdit->Enabled()};
    }
    // No place box is ticked and every place box is open.
    void ExpectNoPlaceTicked() const {
        for (TCheckBox* box : {F->VLANBaseChkBox, F->Place.PortChkBox, F->Place.cbxPortGroup}) {
            EXPECT_FALSE(box->Checked()) << box->Name();
            EXPECT_TRUE(box->Enabled()) << box->Name();
        }
    }
};

TEST_P(EgressPlaceEdits, AfterOpeningAndAfterRefresh) {
    const PlaceCase& c = GetParam();
    Fill(c.defs, 2, {{"1.1", {}}});
    StartAgent();
    F.reset(c.make());
    // Checked before any answer to the first walk has come in.
    EXPECT_EQ(Edits(), c.opened);
    ExpectNoPlaceTicked();
    Read();
    // Checked right after the Refresh click, before the walk ends.
    F->GetButtonClick(F->GetButton);
    EXPECT_EQ(Edits(), c.refreshed);
    ExpectNoPlaceTicked();
    Settle();
}

// EgressIPv4 opens with the port edit open and the group edit shut, and after a Refresh it is the
// reverse. The other two windows read the same both times.
INSTANTIATE_TEST_SUITE_P(Windows, EgressPlaceEdits,
                         testing::Values(PlaceCase{"EgressEthernet",
                                                   EgrssEthernetProfileRuleAccessIdVarDefs,
                                                   Maker<TEgrssEthernetProfileRuleForm>(),
                                                   {true, false, true},
                                                   {true, false, true}},
                                         PlaceCase{"EgressIPv4",
                                                   EgressIPv4RuleVarDefs,
                                                   Maker<TEgressIPv4RuleForm>(),
                                                   {true, true, false},
                                                   {true, false, true}},
                                         PlaceCase{"EgressIPv6",
                                                   EgressIPv6RuleVarDefs,
                                                   Maker<TEgressIPv6RuleForm>(),
                                                   {false, true, true},
                                                   {false, true, true}}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- refusals: the exact texts, nothing sent

struct Refusal {
    const char* name;
    std::function<void(TAclRuleForm*)> setUp;
    const char* message; // "" for a refusal that only moves the focus
};

// For each case the editor is cleared, filled with a valid rule, then spoiled in one place by the
// case before Add. A box is expected only when message is not empty. Nothing may be sent over the
// whole run.
void RefuseEach(RuleWindows* t, TAclRuleForm* f, TestAgent& agent, const std::vector<Refusal>& cases,
                const std::function<void(TAclRuleForm*)>& valid) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        f->ClearEditor();
        valid(f);
        c.setUp(f);
        BoxRecorder boxes;
        if (*c.message) boxes.Expect(c.message);
        f->AddButtonClick(f->AddButton);
        EXPECT_EQ(boxes.Seen.size(), *c.message ? 1u : 0u);
    }
    (void)t;
    EXPECT_TRUE(agent.log().empty());
}

TEST_F(RuleWindows, EthernetRefusals) {
    // Row 1.7 is listed, so the pair 1, 7 is a duplicate.
    Fill(EthernetProfileRuleVarDefs, 15, {{"1.7", {{19, Value::Integer(0)}}}});
    auto* w = Open<TEthernetProfileRuleForm>();
    Read();
    // The valid rule: profile 1, access 8, permit and port box 3.
    auto valid = [this, w](TAclRuleForm*) {
        Keys("1", "8");
        Permit("permit");
        w->PortSelector->PortBoxes()[3]->SetChecked(true);
    };
    RefuseEach(
        this, w, Agent,
        {
            {"no profile", [&](TAclRuleForm*) { w->MaskIDEdit->SetText(""); }, "Mask ID must be set."},
            {"no access", [&](TAclRuleForm*) { w->AccessEdit->SetText(""); }, "Access ID must be set."},
            {"listed pair", [&](TAclRuleForm*) { Keys("1", "7"); },
             "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
            {"permit unticked", [&](TAclRuleForm*) { w->Action.cbxPermit->SetChecked(false); },
             "'Permit' option must be checked."},
            {"no port", [&](TAclRuleForm*) { w->PortSelector->UncheckAllPorts(); },
             "You must choose at least 1 port!"},
            {"both replace boxes",
             [&](TAclRuleForm*) {
                 w->Action.cbxEnableReplaceDSCP->SetChecked(true);
                 w->Action.cbxRepTosState->SetChecked(true);
             },
             "Can not set 'Replace DSCP' or 'Replace Tos' at same time."},
            {"priority out of range",
             [&](TAclRuleForm*) {
                 w->cbxEnablePriority->SetChecked(true);
                 Choose(w, "EnablePriorityComboBox", "enabled");
                 Tick(w->Action.cbxPriority, w->Action.PriorityEdit, "9");
             },
             "Priority value should between 0-7"},
            {"VLAN ID ticked and empty",
             [&](TAclRuleForm*) {
                 w->RuleVLANcbx->SetChecked(true);
                 w->cbxVID->SetChecked(true);
             },
             "Some check field is empty."},
        },
        valid);
}

TEST_F(RuleWindows, IPv4Refusals) {
    Fill(IPProfileRuleVarDefs, 22, {{"2.7", {{26, Value::Integer(0)}}}});
    auto* w = Open<TIPProfileRuleForm>();
    Read();
    // The valid rule: profile 2, access 8, permit and port box 3.
    auto valid = [this, w](TAclRuleForm*) {
        Keys("2", "8");
        Permit("permit");
        w->PortSelector->PortBoxes()[3]->SetChecked(true);
    };
    RefuseEach(
        this, w, Agent,
        {
            {"no profile", [&](TAclRuleForm*) { w->IPRuleEdit->SetText(""); }, "Mask ID must be set."},
            {"listed pair", [&](TAclRuleForm*) { Keys("2", "7"); },
             "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
            {"permit unticked", [&](TAclRuleForm*) { w->Action.cbxPermit->SetChecked(false); },
             "Permit option must be checked."},
            {"both replace boxes",
             [&](TAclRuleForm*) {
                 w->Action.cbxEnableReplaceDSCP->SetChecked(true);
                 w->Action.cbxRepTosState->SetChecked(true);
             },
             "Only Can Set Replace DSCP or Replace Tos Each Time."},
            {"malformed source address",
             [&](TAclRuleForm*) { Tick(w->cbxSourceIP, w->SourceIPEdit, "10.0.0"); }, ""},
            {"malformed source mask",
             [&](TAclRuleForm*) {
                 Tick(w->cbxSourceIP, w->SourceIPEdit, "10.0.0.1");
                 Tick(w->cbxSourceIPMask, w->SourceIPMaskEdit, "255.0.255.0");
             },
             ""},
            {"no port", [&](TAclRuleForm*) { w->PortSelector->UncheckAllPorts(); },
             "You must choose at least 1 port!"},
        },
        valid);
    // The focus that the malformed mask case moved stays on the mask edit through the no-port case
    // after it.
    EXPECT_EQ(w->ActiveControl(), w->SourceIPMaskEdit);
}

TEST_F(RuleWindows, EgressRefusalsStateTheSwitchsLimits) {
    // Row 2.7 is listed, so the pair 2, 7 is a duplicate. No port box is ticked: this window's
    // valid rule needs no place.
    Fill(EgrssEthernetProfileRuleAccessIdVarDefs, 2, {{"2.7", {{11, Value::Integer(0)}}}});
    auto* w = Open<TEgrssEthernetProfileRuleForm>();
    Read();
    auto valid = [this](TAclRuleForm*) {
        Keys("2", "8");
        Permit("permit");
    };
    RefuseEach(
        this, w, Agent,
        {
            {"no profile", [&](TAclRuleForm*) { w->MaskIDEdit->SetText(""); }, "Profile ID must be set."},
            {"listed pair", [&](TAclRuleForm*) { Keys("2", "7"); },
             "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
            {"group 64", [&](TAclRuleForm*) { Tick(w->cbxPortGroup, w->PortGroupEdit, "64"); },
             "Port Group should between 1-63"},
            {"port 385", [&](TAclRuleForm*) { Tick(w->PortChkBox, w->PortEdit, "385"); },
             "Port should between 1-384"},
            {"port ticked and empty", [&](TAclRuleForm*) { w->PortChkBox->SetChecked(true); },
             "Some check field is empty."},
            {"DSCP value 64",
             [&](TAclRuleForm*) {
                 w->Action.cbxEnableReplaceDSCP->SetChecked(true);
                 Choose(w, "EnableReplaceDSCPComboBox", "enabled");
                 Tick(w->Action.cbxEnableDSCPValue, w->Action.DSCPEdit, "64");
             },
             "Replace DSCP Value should between 0-63"},
        },
        valid);
}

TEST_F(RuleWindows, WhileReadingRefreshAddAndEditRefuseButIPv4AddGoesOn) {
    struct Case {
        const char* name;
        const KvSNMPVarDef* defs;
        int rowStatusVar;
        std::function<TAclRuleForm*()> make;
        // Add's first refusal of an empty editor when it does not wait for the read.
        const char* addRefusal;
        // Edit's, when its checks come before the read flag.
        const char* editRefusal;
    };
    // Windows where Add or Edit run their own checks before the read flag expect those texts, and
    // an empty editor fails the ID check. A null entry means the read refusal.
    const Case cases[] = {
        {"Ethernet", EthernetProfileRuleVarDefs, 15, Maker<TEthernetProfileRuleForm>(), nullptr, nullptr},
        {"IPv4", IPProfileRuleVarDefs, 22, Maker<TIPProfileRuleForm>(), "Mask ID must be set.", nullptr},
        {"EgressEthernet", EgrssEthernetProfileRuleAccessIdVarDefs, 2, Maker<TEgrssEthernetProfileRuleForm>(),
         nullptr, nullptr},
        {"EgressIPv4", EgressIPv4RuleVarDefs, 2, Maker<TEgressIPv4RuleForm>(), nullptr, nullptr},
        {"IPv6", Ipv6RuleVarDefs, 11, Maker<TIpv6RuleForm>(), "Profile ID must be set.",
         "Profile ID must be set."},
        {"EgressIPv6", EgressIPv6RuleVarDefs, 2, Maker<TEgressIPv6RuleForm>(), "Profles ID must be set.",
         "Profles ID must be set."},
        {"PacketContent", PktContentRuleVarDefs, 17, Maker<TPktContentRuleForm>(), "IP Rule ID must be set.",
         nullptr},
    };
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each window's table is added to the same agent.
        Fill(c.defs, c.rowStatusVar, {{"1.1", {}}});
        // The agent is started once; later windows use it as it runs.
        if (!started) StartAgent();
        started = true;
        // Slow answers keep the first walk out.
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext).times(1));
        F.reset(c.make());
        // The walk is out when the three clicks come.
        ASSERT_EQ(F->DataComplete, 0);
        BoxRecorder boxes;
        boxes.Expect("Get data not complete.");
        // Boxes are expected in click order: Refresh, then Edit, then Add.
        boxes.Expect(c.editRefusal ? c.editRefusal : "Get data not complete.");
        // Add goes on to its checks where it does not wait.
        boxes.Expect(c.addRefusal ? c.addRefusal : "Get data not complete.");
        F->GetButtonClick(F->GetButton);
        F->EditButtonClick(F->EditButton);
        F->AddButtonClick(F->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 3u);
        // The walk finishes before the window is destroyed, and no SET was sent.
        Settle();
        EXPECT_EQ(SetCount(), 0u);
        F.reset();
        Agent.clearLog();
    }
}

// A failed read, the first or a Refresh, is said in the status line: an
// empty or stale list must not pass for the switch's rules.
TEST_F(RuleWindows, AFailedReadIsSaidInTheStatusLine) {
    const std::pair<const char*, std::function<TAclRuleForm*()>> windows[] = {
        {"Ethernet", Maker<TEthernetProfileRuleForm>()},
        {"IPv4", Maker<TIPProfileRuleForm>()},
        {"EgressEthernet", Maker<TEgrssEthernetProfileRuleForm>()},
        {"EgressIPv4", Maker<TEgressIPv4RuleForm>()},
        {"IPv6", Maker<TIpv6RuleForm>()},
        {"EgressIPv6", Maker<TEgressIPv6RuleForm>()},
        {"PacketContent", Maker<TPktContentRuleForm>()},
    };
    StartAgent();
    auto status = [&] { return F->StatusBar1->Panels()->Items(0)->Text(); };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        // No box may show through the whole loop: failures go to the status line only.
        BoxRecorder none;
        Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext).times(1));
        F.reset(make());
        Settle();
        // After a failed first read, the line starts with "Get: " and lacks "Ok!".
        EXPECT_EQ(status().rfind("Get: ", 0), 0u) << status();
        EXPECT_EQ(status().find("Ok!"), std::string::npos) << status();
        F->GetButtonClick(F->GetButton);
        Settle();
        // A clean Refresh reports "Ok!".
        EXPECT_NE(status().find("Ok!"), std::string::npos) << status();
        Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext).times(1));
        F->GetButtonClick(F->GetButton);
        Settle();
        // A failed Refresh removes the "Ok!" left by the one before.
        EXPECT_EQ(status().find("Ok!"), std::string::npos) << status();
        F.reset();
    }
}

// ---- what each handler leaves in the editor: the rules it runs and the
// ones it leaves alone

std::string TextOf(TControl* control) {
    // Reads edits and combos only. The "?" for other controls matches no expected text.
    if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
    if (auto* combo = dynamic_cast<TComboBox*>(control)) return combo->Text();
    return "?";
}

// Clicks 5 pixels from the bottom left of the list's viewport, below the single row, so no item is
// hit.
void ClickBesideTheRows(TListView* view) {
    QWidget* viewport = static_cast<QAbstractScrollArea*>(view->Widget())->viewport();
    vcl::testing::ClickAt(viewport, QPoint(5, viewport->height() - 5));
}

// Each case fills row 1.1 of its table, opens the window, runs a handler, then checks controls by
// name for their enabled state and text.
TEST_F(RuleWindows, EditorAfterEachHandler) {
    struct Case {
        const char* name;
        const KvSNMPVarDef* defs;
        int rowStatusVar;
        std::function<TAclRuleForm*()> make;
        Cells row; // the one row, 1.1
        std::function<void(TAclRuleForm*)> act;
        std::vector<std::pair<const char*, bool>> enabled; // by control name
        std::vector<std::pair<const char*, std::string>> texts;
    };
    auto click = [](TAclRuleForm* f) { vcl::testing::ClickListItem(f->ListView1, 0); };
    // Chooses permit before the Refresh, so a "deny" afterwards shows the Refresh put the action
    // back.
    auto permitThenRefresh = [this](TAclRuleForm* f) {
        Permit("permit");
        f->GetButtonClick(f->GetButton);
    };
    auto tcpThenRefresh = [](TAclRuleForm* f) {
        Choose(f, "ProtocolComboBox", "tcp");
        f->GetButtonClick(f->GetButton);
    };
    // The egress Ethernet rows use variables 11 to 14 as VID, port, group and action. The egress
    // IPv4 rows use 21 to 23 as VID, port and group, as the SETs elsewhere in this file show.
    const Case cases[] = {
        // Refresh runs the rewriting rules but neither the permit rule nor the VLAN rule.
        {"Ethernet Refresh after a selection",
         EthernetProfileRuleVarDefs,
         15,
         Maker<TEthernetProfileRuleForm>(),
         {{19, Value::Integer(0)}},
         [](TAclRuleForm* f) {
             vcl::testing::ClickListItem(f->ListView1, 0);
             f->GetButtonClick(f->GetButton);
         },
         {{"cbxEnablePriority", true}, {"EnablePriorityComboBox", true}},
         {{"PermitComboBox", "deny"}, {"MaskIDEdit", ""}}},
        // A write that raises (a VLAN ID beyond 32 bits) clears the editor
        // and runs no rule.
        {"Ethernet failed Add",
         EthernetProfileRuleVarDefs,
         15,
         Maker<TEthernetProfileRuleForm>(),
         {{19, Value::Integer(0)}},
         [this](TAclRuleForm* f) {
             // The case's factory builds a TEthernetProfileRuleForm, so the cast matches.
             auto* w = static_cast<TEthernetProfileRuleForm*>(f);
             Keys("1", "9");
             Permit("permit");
             w->PortSelector->PortBoxes()[0]->SetChecked(true);
             w->RuleVLANcbx->SetChecked(true);
             Tick(w->cbxVID, w->RuleVIDEdit, "99999999999");
             f->AddButtonClick(f->AddButton);
         },
         {{"cbxEnablePriority", true}, {"AddButton", true}},
         {{"PermitComboBox", "deny"}, {"RuleVIDEdit", ""}}},
        // The reset shows the owner's first item and leaves the protocol
        // fields as they were, with type and code opened.
        {"IPv4 Refresh",
         IPProfileRuleVarDefs,
         22,
         Maker<TIPProfileRuleForm>(),
         {{26, Value::Integer(0)}},
         tcpThenRefresh,
         {{"cbxSourcePort", true}, {"SourcePortEdit", true}, {"cbxType", true}, {"CodeEdit", true}},
         {{"RuleOwnerComboBox", "any"}, {"ProtocolComboBox", "none"}}},
        // A selection leaves the edits under " VLAN" as the selection opened them.
        {"IPv4 selection",
         IPProfileRuleVarDefs,
         22,
         Maker<TIPProfileRuleForm>(),
         {{26, Value::Integer(0)}},
         click,
         {{"RuleVIDEdit", true}, {"RuleVLANNameEdit", true}},
         {}},
        {"egress Ethernet selection of a deny rule",
         EgrssEthernetProfileRuleAccessIdVarDefs,
         2,
         Maker<TEgrssEthernetProfileRuleForm>(),
         {{14, Value::Integer(1)}, {11, Value::Integer(0)}, {12, Value::Integer(5)}, {13, Value::Integer(0)}},
         click,
         {{"EnablePriorityComboBox", true}, {"PriorityEdit", false}},
         {{"PermitComboBox", "deny"}}},
        {"egress Ethernet Refresh",
         EgrssEthernetProfileRuleAccessIdVarDefs,
         2,
         Maker<TEgrssEthernetProfileRuleForm>(),
         {},
         permitThenRefresh,
         {{"cbxEnablePriority", true}, {"EnableReplaceDSCPComboBox", true}},
         {{"PermitComboBox", "deny"}}},
        // A selection runs no protocol rule: every edit the selection opened stays open.
        {"egress IPv4 selection of an ICMP rule",
         EgressIPv4RuleVarDefs,
         2,
         Maker<TEgressIPv4RuleForm>(),
         {{10, Value::Integer(2)}, {21, Value::Integer(0)}, {22, Value::Integer(5)}, {23, Value::Integer(0)}},
         click,
         {{"SourcePortEdit", true}, {"FlagEdit", true}, {"TypeEdit", true}},
         {{"ProtocolComboBox", "icmp"}}},
        {"egress IPv4 Refresh",
         EgressIPv4RuleVarDefs,
         2,
         Maker<TEgressIPv4RuleForm>(),
         {},
         tcpThenRefresh,
         {{"cbxSourcePort", true}, {"cbxType", true}, {"cbxUser", true}},
         {{"ProtocolComboBox", "none"}}},
        // A click beside the rows ends with the place rules: the last, the
        // port rule, leaves the VLAN-based and group edits open.
        {"egress IPv4 click beside the rows after a VLAN-based rule",
         EgressIPv4RuleVarDefs,
         2,
         Maker<TEgressIPv4RuleForm>(),
         {{21, Value::Integer(10)}, {22, Value::Integer(0)}, {23, Value::Integer(0)}},
         [](TAclRuleForm* f) {
             vcl::testing::ClickListItem(f->ListView1, 0);
             ClickBesideTheRows(f->ListView1);
         },
         {{"VLANBasedVIDEdit", true}, {"PortEdit", false}, {"PortGroupEdit", true}, {"AddButton", true}},
         {}},
    };
    // One agent for all cases; each Fill rewrites row 1.1 of its table.
    StartAgent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.defs, c.rowStatusVar, {{"1.1", c.row}});
        F.reset(c.make());
        Read();
        ASSERT_EQ(F->ListView1->Items()->Count(), 1);
        c.act(F.get());
        for (const auto& [name, on] : c.enabled) {
            // Controls are found by name so that one table of cases serves every window.
            auto* control = dynamic_cast<TControl*>(F->FindComponent(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->Enabled(), on) << name;
        }
        for (const auto& [name, text] : c.texts) {
            auto* control = dynamic_cast<TControl*>(F->FindComponent(name));
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(TextOf(control), text) << name;
        }
        // Settle before destroying, so no walk is out when the window goes.
        Settle();
        F.reset();
        Agent.clearLog();
    }
}

// ---- the egress place boxes exclude each other

TEST_F(RuleWindows, EgressPlaceBoxesExcludeEachOther) {
    Fill(EgressIPv4RuleVarDefs, 2, {{"1.1", {}}});
    auto* w = Open<TEgressIPv4RuleForm>();
    Read();
    struct Place {
        const char* name;
        TCheckBox* box;
        TEdit* edit;
    };
    const Place places[] = {{"VLAN-based VID", w->VLANBaseChkBox, w->VLANBasedVIDEdit},
                            {"Port", w->PortChkBox, w->PortEdit},
                            {"Port Group", w->cbxPortGroup, w->PortGroupEdit}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        for (const Place& q : places)
            q.edit->SetText(q.edit->Enabled() ? "3" : "");
        // Ticking one place opens its edit, and unticks, shuts and empties the other two.
        p.box->SetChecked(true);
        EXPECT_TRUE(p.edit->Enabled());
        for (const Place& q : places) {
            if (q.box == p.box) continue;
            EXPECT_FALSE(q.box->Enabled()) << q.name;
            EXPECT_FALSE(q.box->Checked()) << q.name;
            EXPECT_FALSE(q.edit->Enabled()) << q.name;
            EXPECT_EQ(q.edit->Text(), "") << q.name;
        }
        // Unticking it opens the two other boxes again.
        p.box->SetChecked(false);
        for (const Place& q : places) {
            if (q.box != p.box) {
                EXPECT_TRUE(q.box->Enabled()) << q.name;
            }
        }
    }
    // "deny" shuts the time range edit (Tag 1); ticking "Time Range" opens it again.
    Permit("deny");
    EXPECT_FALSE(w->TimeRangeEdit->Enabled());
    w->cbxTimeRange->SetChecked(true);
    EXPECT_TRUE(w->TimeRangeEdit->Enabled());
    // The user value opens with a protocol ID.
    w->cbxProtocol->SetChecked(true);
    Choose(w, "ProtocolComboBox", "protocolId");
    w->cbxProtocolID->SetChecked(true);
    // With the protocol ID box unticked, the user box and edit are shut.
    w->cbxProtocolID->SetChecked(false);
    EXPECT_FALSE(w->cbxUser->Enabled());
    EXPECT_FALSE(w->UserEdit->Enabled());
    w->cbxProtocolID->SetChecked(true);
    EXPECT_TRUE(w->cbxUser->Enabled());
    EXPECT_TRUE(w->UserEdit->Enabled());
}

// ---- selection: a cell with no number is out of range, and the handler goes on

TEST_F(RuleWindows, ACellWithoutANumberLeavesItsPlaceUnticked) {
    // Row 1.1 has no number in its VID and port cells and group 7. Row 1.2 is on port 5.
    Fill(EgressIPv4RuleVarDefs, 2,
         {{"1.1", {{21, Value::Null()}, {22, Value::Null()}, {23, Value::Integer(7)}}},
          {"1.2", {{21, Value::Integer(0)}, {22, Value::Integer(5)}, {23, Value::Integer(0)}}}});
    auto* w = Open<TEgressIPv4RuleForm>();
    Read();
    ASSERT_EQ(F->ListView1->Items()->Count(), 2);
    // The port cell without a number is listed as "(NULL)".
    EXPECT_EQ(Cell(F->ListView1, 0, 22), "(NULL)");
    vcl::testing::ClickListItem(F->ListView1, 1);
    EXPECT_TRUE(w->PortChkBox->Checked());
    // The row's place alone stays open once the closing place rules have run.
    EXPECT_FALSE(w->cbxPortGroup->Enabled());
    EXPECT_FALSE(w->VLANBaseChkBox->Enabled());
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_FALSE(w->VLANBaseChkBox->Checked());
    EXPECT_FALSE(w->PortChkBox->Checked());
    // The handler went on past the two cells: the group is the row's place.
    EXPECT_TRUE(w->cbxPortGroup->Checked());
    EXPECT_EQ(w->PortGroupEdit->Text(), "7");
    EXPECT_TRUE(w->PortGroupEdit->Enabled());
    EXPECT_FALSE(w->PortEdit->Enabled());
    // The last place rule, the unticked port's, opens the other two again.
    EXPECT_TRUE(w->VLANBaseChkBox->Enabled());
    // Edit stays in edit mode with its values.
    Permit("permit");
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // The row's status 1, group 7 in column 24 and action 2 in column 25. No VID or port column is
    // sent.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             At(3, "1.1", Value::Integer(1)),
                             At(24, "1.1", Value::Integer(7)),
                             At(25, "1.1", Value::Integer(2)),
                         }));
    // The window stays in edit mode after the write.
    EXPECT_TRUE(F->EditButton->Enabled());
    EXPECT_EQ(w->PortGroupEdit->Text(), "7");
}

TEST_F(RuleWindows, EgressEditAfterSelectingAnotherRowSendsThatRowsPlaceAlone) {
    // Rows on a port, a port group and a VLAN, selected one after another:
    // each Edit carries the selected row's place and none of the others.
    Fill(EgrssEthernetProfileRuleAccessIdVarDefs, 2,
         {{"1.1", {{11, Value::Integer(0)}, {12, Value::Integer(5)}, {13, Value::Integer(0)}}},
          {"1.2", {{11, Value::Integer(0)}, {12, Value::Integer(0)}, {13, Value::Integer(2)}}},
          {"2.1", {{11, Value::Integer(30)}, {12, Value::Integer(0)}, {13, Value::Integer(0)}}}});
    Open<TEgrssEthernetProfileRuleForm>();
    Read();
    ASSERT_EQ(F->ListView1->Items()->Count(), 3);
    struct Step {
        int row;
        std::string index;
        int column;
        int value;
    };
    // Each step gives the row, its index, its place column (12 VID, 13 port, 14 group) and the
    // value. The order visits every row right after each other row, so a place left over from the
    // previous selection would show up as an extra varbind.
    const Step steps[] = {{1, "1.2", 14, 2}, {0, "1.1", 13, 5},  {2, "2.1", 12, 30},
                          {1, "1.2", 14, 2}, {2, "2.1", 12, 30}, {0, "1.1", 13, 5}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        vcl::testing::ClickListItem(F->ListView1, s.row);
        Agent.clearLog();
        F->EditButtonClick(F->EditButton);
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        // The row's status 1 and its one place, nothing else.
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                                 At(3, s.index, Value::Integer(1)),
                                 At(s.column, s.index, Value::Integer(s.value)),
                             }));
    }
}

TEST_F(RuleWindows, IngressSelectionTicksVlanBasedOnlyForAVid) {
    // Row 1.1 has no VID number, row 1.2 has VID 10 with ports 0 and 1, and row 1.3 has VID 4095
    // with port 0.
    Fill(EthernetProfileRuleVarDefs, 15,
         {{"1.1", {{19, Value::Null()}, {14, Ports({0})}}},
          {"1.2", {{19, Value::Integer(10)}, {14, Ports({0, 1})}}},
          {"1.3", {{19, Value::Integer(4095)}, {14, Ports({0})}}}});
    auto* w = Open<TEthernetProfileRuleForm>();
    Read();
    // The order puts each port row right after the VLAN-based row 1.2.
    const std::pair<int, bool> rows[] = {{1, true}, {0, false}, {1, true}, {2, false}};
    for (const auto& [row, vlanBased] : rows) {
        SCOPED_TRACE(row);
        vcl::testing::ClickListItem(F->ListView1, row);
        EXPECT_EQ(w->VLANBaseChkBox->Checked(), vlanBased);
        EXPECT_EQ(w->PortSelector->Enabled(), !vlanBased);
        // A selection puts the window in edit mode.
        EXPECT_FALSE(F->AddButton->Enabled());
        // A port rule shows its own ports, also right after a VLAN-based one.
        const auto boxes = w->PortSelector->PortBoxes();
        EXPECT_TRUE(boxes[0]->Checked());
        EXPECT_EQ(boxes[1]->Checked(), vlanBased);
    }
}

// ---- Check All

TEST_F(RuleWindows, CheckAllTicksTheVlanSwitchToo) {
    Fill(IPProfileRuleVarDefs, 22, {{"2.1", {}}});
    auto* w = Open<TIPProfileRuleForm>();
    Read();
    // Check All ticks RuleVLANcbx as well as the VID and VLAN name boxes under it.
    F->AddCheckButtonClick(F->AddCheckButton);
    EXPECT_TRUE(w->RuleVLANcbx->Checked());
    EXPECT_TRUE(w->cbxVID->Checked());
    EXPECT_TRUE(w->cbxVlanName->Checked());
    EXPECT_EQ(w->CheckButton->Name(), "CheckButton");
    // Clean unticks them again, the VLAN switch included.
    F->CleanCheButtonClick(F->CleanCheButton);
    EXPECT_FALSE(w->RuleVLANcbx->Checked());
    EXPECT_FALSE(w->cbxVID->Checked());
}

// Every match field of the IPv4 windows, layer 4 included, lies in "Option";
// the bars under the list and over the port selector sit against them.
TEST_F(RuleWindows, IPv4MatchFieldsLieInOptionAndTheBarsAgainstTheirPanels) {
    // Gives the position relative to the group. For a control not parented to it, the group's
    // offset is subtracted, treating both as children of one parent. The control must then fit
    // within the group's width and height.
    auto inside = [](TControl* c, TGroupBox* g) {
        const int left = c->Parent() == g ? c->Left() : c->Left() - g->Left();
        const int top = c->Parent() == g ? c->Top() : c->Top() - g->Top();
        return left >= 0 && top >= 0 && left + c->Width() <= g->Width() && top + c->Height() <= g->Height();
    };
    // The listed controls must be children of grpOption and lie inside it. The lone ones need only
    // lie inside it.
    auto check = [&](TAclIPv4RuleForm* w, std::vector<TControl*> lone) {
        for (TControl* c : std::vector<TControl*>{w->cbxType,
                                                  w->TypeEdit,
                                                  w->cbxCode,
                                                  w->CodeEdit,
                                                  w->cbxSourcePort,
                                                  w->SourcePortEdit,
                                                  w->cbxDestPort,
                                                  w->DestPortEdit,
                                                  w->cbxSourcePortMask,
                                                  w->SourcePortMaskEdit,
                                                  w->cbxDestPortMask,
                                                  w->DestPortMaskEdit,
                                                  w->cbxFBs,
                                                  w->FlagEdit,
                                                  w->cbxProtocolID,
                                                  w->ProtocolIDEdit,
                                                  w->cbxProtocol,
                                                  w->cbxDscp,
                                                  w->cbxSourceIP,
                                                  w->cbxDestIPMask}) {
            EXPECT_EQ(c->Parent(), w->grpOption) << c->Name();
            EXPECT_TRUE(inside(c, w->grpOption)) << c->Name();
        }
        for (TControl* c : lone)
            EXPECT_TRUE(inside(c, w->grpOption)) << c->Name();
        // No group runs past the editor panel's client width.
        for (TGroupBox* g : {w->grpRule, w->grpOption, w->grpPermit, w->grpOther})
            EXPECT_LE(g->Left() + g->Width(), w->pnlEditor->ClientWidth()) << g->Name();
        // Splitter2 sits right under the list and is 3 pixels tall. Splitter1 is 3 pixels wide and
        // ends where Panel1 begins.
        EXPECT_EQ(w->Splitter2->Top(), w->ListView1->Top() + w->ListView1->Height());
        EXPECT_EQ(w->Splitter2->Height(), 3);
        EXPECT_EQ(w->Splitter1->Width(), 3);
        EXPECT_EQ(w->Splitter1->Left() + w->Splitter1->Width(), w->Panel1->Left());
    };
    // Three Fills with no rows only declare each table's row status. Entry is left as the IPv6
    // table's.
    Fill(IPProfileRuleVarDefs, 22, {});
    Fill(EgressIPv4RuleVarDefs, 2, {});
    Fill(Ipv6RuleVarDefs, 11, {});
    auto* ingress = Open<TIPProfileRuleForm>();
    Read();
    check(ingress, {ingress->cbxUserMask, ingress->UserMaskEdit});
    EXPECT_TRUE(ingress->Splitter3->Visible());
    EXPECT_EQ(ingress->Splitter3->Height(), 3);
    EXPECT_EQ(ingress->Splitter3->Top() + 3, ingress->StackingPortPanel->Top());
    // The egress window replaces the ingress one through F.
    auto* w = Create<TEgressIPv4RuleForm>(Application);
    F.reset(w);
    Read();
    check(w, {w->cbxUser, w->UserEdit, w->cbxUserMask, w->UserMaskEdit});
    EXPECT_FALSE(w->Splitter3->Visible());
    // The IPv6 window has the same two bars.
    auto* v6 = Create<TIpv6RuleForm>(Application);
    F.reset(v6);
    Read();
    EXPECT_EQ(v6->Splitter2->Top(), v6->ListView1->Top() + v6->ListView1->Height());
    EXPECT_EQ(v6->Splitter2->Height(), 3);
    EXPECT_EQ(v6->Splitter3->Top() + 3, v6->StackingPortPanel->Top());
    EXPECT_EQ(v6->Splitter3->Height(), 3);
}

TEST_F(RuleWindows, EthernetRefusesAMacOfOtherThanSixOctets) {
    Fill(EthernetProfileRuleVarDefs, 15, {{"1.1", {{19, Value::Integer(0)}}}});
    auto* w = Open<TEthernetProfileRuleForm>();
    Read();
    Keys("1", "0");
    Permit("permit");
    w->PortSelector->PortBoxes()[0]->SetChecked(true);
    ExpectMacsOfOtherLengthsRefused();
}

TEST_F(RuleWindows, EgressEthernetRefusesAMacOfOtherThanSixOctets) {
    Fill(EgrssEthernetProfileRuleAccessIdVarDefs, 2, {{"2.1", {{11, Value::Integer(0)}}}});
    auto* w = Open<TEgrssEthernetProfileRuleForm>();
    Read();
    Keys("2", "3");
    w->PortChkBox->SetChecked(true);
    w->PortEdit->SetText("5");
    Permit("permit");
    ExpectMacsOfOtherLengthsRefused();
}

TEST_F(RuleWindows, ARefusedAddIsShownUnderTheProgramsName) {
    Fill(EgrssEthernetProfileRuleAccessIdVarDefs, 2, {{"2.1", {}}});
    auto* w = Open<TEgrssEthernetProfileRuleForm>();
    Read();
    Agent.faults().add(Fault::error(4 /* readOnly */, 1).on(PduType::Set));
    Keys("2", "3");
    Permit("deny");
    const char* const argv[] = {"/opt/vqr/bin/VQRManager"};
    SetCommandLine(1, argv);
    BoxRecorder boxes;
    boxes.ExpectContaining("");
    w->AddButtonClick(w->AddButton);
    Settle();
    SetCommandLine(0, nullptr);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Caption, "VQRManager");
}

// ---- Edit on the simulated switch: the rule rows take what the windows write

class RuleWindowsOnSim : public AclAgentTest {
protected:
    // One simulated switch serves the whole suite. It is started before the first test and deleted
    // after the last.
    static void SetUpTestSuite() {
        Switch = new SimulatedSwitch;
        Switch->start();
    }
    static void TearDownTestSuite() {
        delete Switch;
        Switch = nullptr;
    }
    static SimulatedSwitch* Switch;
};
SimulatedSwitch* RuleWindowsOnSim::Switch = nullptr;

TEST_F(RuleWindowsOnSim, EditOfAnAddressIsReadBack) {
    // Every ingress Edit carries the port list; the address fields are MAC
    // addresses or IPv4 addresses: none of them may be refused.
    struct Case {
        const char* name;
        std::function<TAclRuleForm*()> make;
        const char* box;
        const char* edit;
        const char* text;
        int column; // list column of the field
    };
    const Case cases[] = {
        {"Ethernet", Maker<TEthernetProfileRuleForm>(), "cbxSource", "SourceMACEdit", "00AABBCCDDEF", 4},
        {"IPv4", Maker<TIPProfileRuleForm>(), "cbxSourceIP", "SourceIPEdit", "10.9.9.9", 4},
        {"EgressEthernet", Maker<TEgrssEthernetProfileRuleForm>(), "cbxSource", "SourceMACEdit",
         "00AABBCCDDEF", 5},
        {"EgressIPv4", Maker<TEgressIPv4RuleForm>(), "cbxSourceIP", "SourceIPEdit", "10.9.9.9", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the SNMP defaults, then points them at the switch's port.
        kvtest::UseV1Defaults(300);
        DefaultSNMPSettings.Device.Port = Switch->port();
        // Each case has its own window, destroyed at the end of the iteration.
        std::unique_ptr<TAclRuleForm> f(c.make());
        auto settled = [&] { return f->DataComplete == 1 && !TFeatureFrame::IsBusy(f->Request); };
        ASSERT_TRUE(PumpUntil(settled));
        // The switch must already hold at least one rule of this table.
        ASSERT_GE(f->ListView1->Items()->Count(), 1);
        vcl::testing::ClickListItem(f->ListView1, 0);
        // Found by name, as the two windows of each kind use the same names.
        auto* box = dynamic_cast<TCheckBox*>(f->FindComponent(c.box));
        auto* edit = dynamic_cast<TEdit*>(f->FindComponent(c.edit));
        ASSERT_TRUE(box && edit);
        box->SetChecked(true);
        edit->SetText(c.text);
        {
            BoxRecorder boxes; // no failure box
            f->EditButtonClick(f->EditButton);
            ASSERT_TRUE(PumpUntil(settled));
            EXPECT_TRUE(boxes.Seen.empty());
        }
        // The walk behind the SET may have gone out before its answer: read again.
        f->GetButtonClick(f->GetButton);
        ASSERT_TRUE(PumpUntil(settled));
        ASSERT_GE(f->ListView1->Items()->Count(), 1);
        // The list cell shows the value exactly as typed, so the switch took the write.
        EXPECT_EQ(Cell(f->ListView1, 0, c.column), c.text);
    }
}

} // namespace
