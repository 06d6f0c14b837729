// The rule-window frame through a window of this test over a two-key table:
// the exact SETs of Add, Edit and Delete, the place and action rules, the
// refusals while a read runs, and the marks after a failed write.
#include "forms/acl/AclRuleForm.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/CommandLine.h"
#include "tests/forms/acl/acl_fixture.h"

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Value and name pairs end with {0, nullptr}. The tests write 4 on Add and 6 on Delete, and on
// Edit they keep the row's own 1 or 2.
const KvOptionDef RowStatusRows[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                     {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                     {0, nullptr}};
KvOptionList RowStatusList(RowStatusRows, KvOptionList::vtInteger, 0);
// Permit("permit") is sent as 2 and Permit("deny") as 1.
const KvOptionDef PermitRows[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {0, nullptr}};
KvOptionList PermitList(PermitRows, KvOptionList::vtInteger, 0);
const KvOptionDef StateRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
KvOptionList StateList(StateRows, KvOptionList::vtInteger, 0);

// Rows are indexed by profile and access, so a cell's OID is Entry.<column>.<profile>.<access>.
const std::string Entry = "1.3.6.1.4.1.99.21.1";
// Variables 0 and 1 have no OID of their own and are not accessible. They are the two index parts
// and are bound to the ID edits. Variables 2 to 10 are columns 3 to 11, so variable v is column v
// + 1: Priority (variable 4) is written to column 5.
const KvSNMPVarDef RuleDefs[] = {
    {" ", "Profile", integer, notaccess},
    {" ", "Access", integer, notaccess},
    {"1.3.6.1.4.1.99.21.1.3", "Action", integer, readwrite, &PermitList},
    {"1.3.6.1.4.1.99.21.1.4", "Priority State", integer, readwrite, &StateList},
    {"1.3.6.1.4.1.99.21.1.5", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.99.21.1.6", "Replace DSCP", integer, readwrite, &StateList},
    {"1.3.6.1.4.1.99.21.1.7", "DSCP", integer, readwrite},
    {"1.3.6.1.4.1.99.21.1.8", "Source IP", ipaddress, readwrite},
    {"1.3.6.1.4.1.99.21.1.9", "Ports", octetstr, readwrite},
    {"1.3.6.1.4.1.99.21.1.10", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.99.21.1.11", "Row Status", integer, readwrite, &RowStatusList},
    {nullptr, nullptr, 0, 0},
};

// A rule window of this test: the frame with one field of each kind.
class TTestRuleForm : public TAclRuleForm {
public:
    // The frame gets the variable table and a window size. The fields the frame does not make
    // itself are built here on its editor panel.
    explicit TTestRuleForm(TComponent* owner) : TAclRuleForm(owner, RuleDefs, 700, 600) {
        SetCaption("Test Rule Form");
        // Each control carries a Tag of 0 or 1. Tag 1 goes to the priority and DSCP controls, the
        // ones ActionRules sees shut when "deny" is chosen.
        auto box = [this](const char* name, int top, int tag) {
            auto* b = new TCheckBox(this);
            b->SetName(name);
            b->SetParent(pnlEditor);
            b->SetCaption(name);
            b->SetBounds(8, top, 150, 17);
            b->Tag = tag;
            return b;
        };
        auto combo = [this](const char* name, int top, int tag) {
            auto* c = new TComboBox(this);
            c->SetName(name);
            c->SetParent(pnlEditor);
            c->SetStyle(csDropDownList);
            c->SetBounds(170, top, 100, 21);
            c->Tag = tag;
            return c;
        };
        auto edit = [this](const char* name, int top, int tag) {
            auto* e = new TEdit(this);
            e->SetName(name);
            e->SetParent(pnlEditor);
            e->SetBounds(170, top, 100, 21);
            e->Tag = tag;
            return e;
        };
        // The action box and combo are kept in the frame's Action group, since the frame's permit
        // rule works on them.
        Action.cbxPermit = box("cbxPermit", 40, 0);
        Action.PermitComboBox = combo("PermitComboBox", 40, 0);
        cbxEnablePriority = box("cbxEnablePriority", 66, 1);
        Action.EnablePriorityComboBox = combo("EnablePriorityComboBox", 66, 1);
        Action.cbxPriority = box("cbxPriority", 92, 1);
        Action.PriorityEdit = edit("PriorityEdit", 92, 1);
        Action.cbxEnableReplaceDSCP = box("cbxEnableReplaceDSCP", 118, 1);
        Action.EnableReplaceDSCPComboBox = combo("EnableReplaceDSCPComboBox", 118, 1);
        Action.cbxEnableDSCPValue = box("cbxEnableDSCPValue", 144, 1);
        Action.DSCPEdit = edit("DSCPEdit", 144, 1);
        cbxSourceIp = box("cbxSourceIp", 170, 0);
        SourceIpEdit = edit("SourceIpEdit", 170, 0);
        // Controls made in code have no handlers of their own, so these are wired by hand to the
        // frame's action rules. Without them, choosing "deny" or a state would change none of the
        // controls ActionRules checks.
        Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
        Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
        Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) {
            EnableReplaceDSCPComboBoxChange(s);
        };
    }
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxSourceIp;
    TEdit* SourceIpEdit;

protected:
    // Each variable is bound by its index to its control and, where it has one, its box. Only
    // fields whose box is ticked appear in the Add SETs below.
    void BindFields() override {
        BindPlain(0, MaskIDEdit);
        BindPlain(1, AccessEdit);
        BindComboField(Request, 2, Action.PermitComboBox, Action.cbxPermit);
        BindComboField(Request, 3, Action.EnablePriorityComboBox, cbxEnablePriority);
        BindEditField(Request, 4, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
        BindComboField(Request, 5, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
        BindEditField(Request, 6, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
        // The source address is bound as plain text. A text that is no address fails the write
        // before anything is sent, as AFailedWriteClearsItsMarksAndSaysWhy shows.
        BindEditField(Request, 7, "%s", SourceIpEdit, cbxSourceIp);
        // Variable 8 (column 9) takes its bits from the port selector rather than from an edit.
        BindPortList(8);
        BindEditField(Request, 9, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
        // The frame is told which variable is the VLAN-based ID. With its box ticked, Add sends
        // that ID in place of the port list, and a row with ID 100 comes up ticked.
        VlanBasedIndex = 9;
        BindPlain(10, RowComboBox);
        // The row status index is where the frame writes 4 on Add and 6 on Delete, and where Edit
        // writes back the row's own status.
        RowStatusIndex = 10;
    }
    // An extra refusal hook: a ticked priority with an empty edit raises the given text.
    bool ValidateFields() override {
        return CheckRequiredIfChecked(Action.cbxPriority, Action.PriorityEdit, "Some check field is empty.");
    }
};

class RuleFrame : public AclAgentTest {
protected:
    // Two rows, profile 1 with access 1 and 2. Row 1.2 has VLAN-based ID 100 and status 2
    // (notInService). Row 1.1 has ID 0 and status 1. Every port bit is clear: 192 hex zeros, 96
    // octets.
    void SetUp() override {
        AclAgentTest::SetUp();
        StackModeText.clear();
        for (int access : {1, 2}) {
            const std::string i = ".1." + std::to_string(access);
            Agent.set(Entry + ".3" + i, Value::Integer(2));
            Agent.set(Entry + ".4" + i, Value::Integer(2));
            Agent.set(Entry + ".5" + i, Value::Integer(0));
            Agent.set(Entry + ".6" + i, Value::Integer(2));
            Agent.set(Entry + ".7" + i, Value::Integer(0));
            Agent.set(Entry + ".8" + i, Value::IpAddress("10.0.0." + std::to_string(access)));
            Agent.set(Entry + ".9" + i, Value::Hex(std::string(192, '0')));
            Agent.set(Entry + ".10" + i, Value::Integer(access == 2 ? 100 : 0));
            Agent.set(Entry + ".11" + i, Value::Integer(access == 2 ? 2 : 1));
        }
        // Column 11 is the row status on the agent.
        Agent.declareRowStatus(Entry, 11);
        StartAgent();
        // The window is created in SetUp, so its first walk starts at once. Tests that must catch
        // that walk check before they settle.
        F.reset(Create<TTestRuleForm>(Application));
    }
    // Settled means DataComplete is 1 and the request is not busy.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    }
    void OpenAndRead() {
        Settle();
        ASSERT_EQ(F->ListView1->Items()->Count(), 2);
        // The log is cleared after the first read, so only the test's own PDUs are left.
        Agent.clearLog();
    }
    void Keys(const char* profile, const char* access) {
        F->MaskIDEdit->SetText(profile);
        F->AccessEdit->SetText(access);
    }
    void Permit(const char* action) {
        F->Action.cbxPermit->SetChecked(true);
        // The action is chosen by its item text, so the value sent comes from PermitList.
        ChooseIndex(F.get(), "PermitComboBox", F->Action.PermitComboBox->Items()->IndexOf(action));
    }
    // Snapshots every variable's Access mark. A test compares a snapshot taken before a write with
    // one taken after, to show the marks come back as they were.
    std::vector<uint32_t> Access() {
        std::vector<uint32_t> bits;
        for (int i = 0; i < F->Request->Request.VarList.GetCount(); ++i)
            bits.push_back(F->Request->Request.VarList.GetVar(i)->Access);
        return bits;
    }
    std::unique_ptr<TTestRuleForm> F;
};

TEST_F(RuleFrame, AddSendsTheTickedFieldsAndTheVlanBasedId) {
    OpenAndRead();
    // The label shows the two rows read.
    EXPECT_EQ(F->StaticText1->Caption(), "2");
    const auto access = Access();
    Keys("2", "7");
    Permit("permit");
    // Ticking VLAN-based ticks every port box and shuts the selector.
    F->VLANBaseChkBox->SetChecked(true);
    EXPECT_FALSE(F->PortSelector->Enabled());
    for (TCheckBox* b : F->PortSelector->PortBoxes())
        ASSERT_TRUE(b->Checked());
    F->VLANBasedVIDEdit->SetText("10");
    F->cbxEnablePriority->SetChecked(true);
    // Item 0 of the state combo is "enabled", sent as 1.
    ChooseIndex(F.get(), "EnablePriorityComboBox", 0);
    F->Action.cbxPriority->SetChecked(true);
    F->Action.PriorityEdit->SetText("5");
    F->AddButtonClick(F->AddButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Only ticked fields go out, in column order. The VID goes in column 10, and there is no port
    // column 9 even though every box is ticked. Status 4 creates the row at 2.7.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".3.2.7", Value::Integer(2)),
                             vb(Entry + ".4.2.7", Value::Integer(1)),
                             vb(Entry + ".5.2.7", Value::Integer(5)),
                             vb(Entry + ".10.2.7", Value::Integer(10)),
                             vb(Entry + ".11.2.7", Value::Integer(4)),
                         }));
    // The write puts the Access marks back as they were before it.
    EXPECT_EQ(Access(), access);
    // The walk after the SET lists the new row as the third, and the editor is back to an empty
    // add mode.
    EXPECT_EQ(F->ListView1->Items()->Count(), 3);
    EXPECT_EQ(F->MaskIDEdit->Text(), "");
}

TEST_F(RuleFrame, AddWithoutVlanBasedIdSendsThePortBits) {
    OpenAndRead();
    Keys("2", "8");
    Permit("deny");
    auto boxes = F->PortSelector->PortBoxes();
    // 768 boxes, one bit each of the 96-octet port list.
    ASSERT_EQ(boxes.size(), 768u);
    boxes[0]->SetChecked(true);
    boxes[9]->SetChecked(true);
    F->AddButtonClick(F->AddButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Box 0 sets the top bit of octet 0 (80), and box 9 sets bit 0x40 of octet 1 (40). The other
    // 94 octets are 00, which gives 188 zeros.
    std::string bits = "8040" + std::string(188, '0');
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".3.2.8", Value::Integer(1)),
                             vb(Entry + ".9.2.8", Value::Hex(bits)),
                             vb(Entry + ".11.2.8", Value::Integer(4)),
                         }));
}

TEST_F(RuleFrame, EditWritesTheRowsOwnStatusAndDeleteGoesAloneAndBlocking) {
    OpenAndRead();
    // Row 1 is index 1.2, the VLAN-based row.
    vcl::testing::ClickListItem(F->ListView1, 1);
    EXPECT_EQ(F->MaskIDEdit->Text(), "1");
    EXPECT_EQ(F->AccessEdit->Text(), "2");
    EXPECT_FALSE(F->AddButton->Enabled());
    EXPECT_TRUE(F->VLANBaseChkBox->Checked()); // the row's VLAN-based ID is 100
    // The permit combo already shows the row's permit (2), so only the box needs ticking.
    F->Action.cbxPermit->SetChecked(true);
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Edit sends the ticked action, the row's VID and the status the row had, 2, rather than
    // createAndGo or active.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".3.1.2", Value::Integer(2)),
                             vb(Entry + ".10.1.2", Value::Integer(100)),
                             vb(Entry + ".11.1.2", Value::Integer(2)),
                         }));

    Agent.clearLog();
    // Row 0 is index 1.1.
    vcl::testing::ClickListItem(F->ListView1, 0);
    F->DeleteButtonClick(F->DeleteButton);
    // Sent and answered before the handler returned.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Entry + ".11.1.1", Value::Integer(6))}));
    EXPECT_EQ(F->Request->Mode, 1);
    Settle();
    // One row is left after the walk that follows the delete.
    EXPECT_EQ(F->ListView1->Items()->Count(), 1);
}

TEST_F(RuleFrame, DeleteWritesUnderARunningWalkAndAfterStop) {
    struct Case {
        const char* name;
        int row;
        bool walkRunning;
    };
    // The row of access ID 2 is VLAN-based, so its Edit needs no port.
    const Case cases[] = {{"the walk after an Edit is out", 1, true}, {"Stop was pressed", 0, false}};
    // The first case deletes 1.2, so in the second case row 0 is 1.1, the only row left.
    OpenAndRead();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vcl::testing::ClickListItem(F->ListView1, c.row);
        // Read before the handlers clear the editor, to build the expected destroy OID.
        const std::string access = F->AccessEdit->Text();
        if (c.walkRunning) {
            // One slow GetNext keeps the Edit's walk out while Delete runs.
            Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(1));
            F->EditButtonClick(F->EditButton);
            ASSERT_TRUE(TFeatureFrame::IsBusy(F->Request));
        } else {
            // In the second case Stop is pressed, and no walk is out when Delete comes.
            F->StopButtonClick(F->StopButton);
        }
        // Cleared so the checks below see the destroy. The Edit's own SET may still be logged
        // after this.
        Agent.clearLog();
        {
            // The running walk goes on: the closing Refresh is refused.
            BoxRecorder boxes;
            if (c.walkRunning) boxes.Expect("Get data not complete.");
            F->DeleteButtonClick(F->DeleteButton);
            EXPECT_TRUE(boxes.AllShown());
        }
        // Sent and answered before the handler returned.
        std::vector<std::vector<VarBind>> deletes;
        // Destroy SETs are picked out by their single varbind of 6. This leaves out the Edit's
        // several-field SET if it is logged late.
        for (const auto& pdu : Agent.log(PduType::Set))
            if (pdu.varbinds.size() == 1 && pdu.varbinds[0].value == Value::Integer(6))
                deletes.push_back(pdu.varbinds);
        EXPECT_EQ(deletes,
                  (std::vector<std::vector<VarBind>>{{vb(Entry + ".11.1." + access, Value::Integer(6))}}));
        EXPECT_EQ(F->Request->Mode, 1);
        // Only the Refresh that ran returns to add mode.
        EXPECT_EQ(F->AddButton->Enabled(), !c.walkRunning);
        Settle();
        // Walks started behind the SET (the Edit's own may be logged late).
        size_t starts = 0;
        bool deleted = false;
        for (const auto& pdu : Agent.log()) {
            if (pdu.type == PduType::Set && pdu.varbinds.size() == 1) deleted = true;
            if (deleted && pdu.type == PduType::GetNext && formatOid(pdu.varbinds.at(0).oid) == Entry + ".3")
                ++starts;
        }
        EXPECT_EQ(starts, c.walkRunning ? 0u : 1u) << "a fresh walk only after Stop";
    }
    // Both rows are gone after the two cases.
    EXPECT_EQ(F->ListView1->Items()->Count(), 0);
}

TEST_F(RuleFrame, NothingStartsWhileTheFirstReadRuns) {
    // The walk has been sent; no answer has been taken in yet.
    EXPECT_EQ(F->DataComplete, 0);
    // A complete VLAN-based Add, so it is the running read, not the input, that must refuse it.
    Keys("2", "7");
    Permit("permit");
    F->VLANBaseChkBox->SetChecked(true);
    F->VLANBasedVIDEdit->SetText("10");
    BoxRecorder boxes;
    // One box each for Add, Edit and Refresh, in click order.
    boxes.Expect("Get data not complete.").Expect("Get data not complete.").Expect("Get data not complete.");
    F->AddButtonClick(F->AddButton);
    F->EditButtonClick(F->EditButton);
    F->GetButtonClick(F->GetButton);
    EXPECT_EQ(boxes.Seen.size(), 3u);
    Settle();
    // None of the three sent a SET, even once the walk had finished.
    EXPECT_EQ(SetCount(), 0u);
    // Stop makes the window usable at once.
    F->GetButtonClick(F->GetButton);
    F->StopButtonClick(F->StopButton);
    EXPECT_EQ(F->DataComplete, 1);
    Settle();
}

TEST_F(RuleFrame, RefreshAfterStopStartsAFreshWalk) {
    OpenAndRead();
    // Slow answers keep the walk out when Stop comes.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(2));
    // A walk is started, stopped while its answers are delayed, then started again by a fresh
    // Refresh.
    F->GetButtonClick(F->GetButton);
    F->StopButtonClick(F->StopButton);
    F->GetButtonClick(F->GetButton);
    Settle();
    ASSERT_EQ(F->ListView1->Items()->Count(), 2);
    // Each row comes once and in index order, with no rows lost or doubled by the stopped walk.
    EXPECT_EQ(F->ListView1->Items()->Item(0)->SubItems()->Strings(0), "1");
    EXPECT_EQ(F->ListView1->Items()->Item(1)->SubItems()->Strings(0), "2");
    size_t starts = 0;
    for (const auto& pdu : Agent.log(PduType::GetNext))
        if (formatOid(pdu.varbinds.at(0).oid) == Entry + ".3") ++starts;
    EXPECT_EQ(starts, 2u) << "the stopped walk and a fresh one, not the stopped one resumed";
}

TEST_F(RuleFrame, Refusals) {
    OpenAndRead();
    struct Case {
        const char* profile;
        const char* access;
        bool permit, vlanBased;
        const char* message;
    };
    // Each case spoils one thing in an otherwise valid rule, so its text names the check that
    // catches it.
    const Case cases[] = {
        {"", "7", true, true, "Mask ID must be set."},
        {"2", "", true, true, "Access ID must be set."},
        {"1", "2", true, true,
         "Has already a record with the same Profile ID and Access ID. Please change eithor of them."},
        // The IDs compare as the list shows them: a typed "002" is not the
        // listed 2, so the next check speaks.
        {"01", "002", false, true, "'Permit' option must be checked."},
        {"2", "7", false, true, "'Permit' option must be checked."},
        {"2", "7", true, false, "You must choose at least 1 port!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // ClearEditor runs before each case, so a permit or VLAN-based tick does not carry over.
        // The two unticked-permit cases depend on this.
        F->ClearEditor();
        Keys(c.profile, c.access);
        if (c.permit) Permit("permit");
        // A VLAN-based ID stands in for ports, so only the last case lacks both and reaches the
        // port check.
        if (c.vlanBased) {
            F->VLANBaseChkBox->SetChecked(true);
            F->VLANBasedVIDEdit->SetText("10");
        }
        BoxRecorder boxes;
        boxes.Expect(c.message);
        F->AddButtonClick(F->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    // No refusal sent anything to the agent.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(RuleFrame, ActionRules) {
    OpenAndRead();
    // Permit with the priority state enabled opens the priority edit.
    Permit("permit");
    F->cbxEnablePriority->SetChecked(true);
    ChooseIndex(F.get(), "EnablePriorityComboBox", 0);
    EXPECT_TRUE(F->Action.PriorityEdit->Enabled());
    // Replacing DSCP and the priority fields go with "deny".
    Permit("deny");
    EXPECT_FALSE(F->cbxEnablePriority->Enabled());
    EXPECT_FALSE(F->cbxEnablePriority->Checked());
    EXPECT_FALSE(F->Action.PriorityEdit->Enabled());
    EXPECT_FALSE(F->Action.cbxEnableDSCPValue->Enabled());
    // Back to permit, the priority box opens again.
    Permit("permit");
    EXPECT_TRUE(F->cbxEnablePriority->Enabled());
    // Replace DSCP state item 0 opens the DSCP value edit, and item 1 shuts it.
    ChooseIndex(F.get(), "EnableReplaceDSCPComboBox", 0);
    EXPECT_TRUE(F->Action.DSCPEdit->Enabled());
    ChooseIndex(F.get(), "EnableReplaceDSCPComboBox", 1);
    EXPECT_FALSE(F->Action.DSCPEdit->Enabled());
}

TEST_F(RuleFrame, AFailedWriteClearsItsMarksAndSaysWhy) {
    OpenAndRead();
    const auto access = Access();
    Keys("2", "7");
    Permit("permit");
    F->VLANBaseChkBox->SetChecked(true);
    F->VLANBasedVIDEdit->SetText("10");
    // The source address is the only bad field, and it cannot be written as an address.
    F->cbxSourceIp->SetChecked(true);
    F->SourceIpEdit->SetText("no address");
    F->AddButtonClick(F->AddButton);
    // The write fails before any SET goes out.
    EXPECT_EQ(SetCount(), 0u);
    // The Access marks the write set are put back.
    EXPECT_EQ(Access(), access);
    // The window is left idle in add mode with its data complete, ready for another try.
    EXPECT_EQ(F->Request->Mode, 1);
    EXPECT_TRUE(F->AddButton->Enabled());
    EXPECT_EQ(F->DataComplete, 1);
    // The reason is given in the status line.
    EXPECT_FALSE(F->StatusBar1->Panels()->Items(0)->Text().empty());
}

TEST_F(RuleFrame, ARefusedSetIsShownUnderTheProgramsName) {
    OpenAndRead();
    // The agent answers the SET with readOnly at varbind 1.
    Agent.faults().add(Fault::error(4 /* readOnly */, 1).on(PduType::Set));
    Keys("2", "7");
    Permit("deny");
    F->VLANBaseChkBox->SetChecked(true);
    F->VLANBasedVIDEdit->SetText("10");
    // argv[0] includes a directory. The box caption is expected to be its last part alone.
    const char* const argv[] = {"/opt/vqr/bin/VQRManager"};
    SetCommandLine(1, argv);
    BoxRecorder boxes;
    // Any text is accepted; only the caption is checked.
    boxes.ExpectContaining("");
    F->AddButtonClick(F->AddButton);
    Settle();
    // The command line is put back so later tests see none.
    SetCommandLine(0, nullptr);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Caption, "VQRManager");
}

// In the egress table, variable 2 (column 3) is the row status and variables 4 to 6 are the three
// places: VLAN-based ID, port and port group. Variable v is column v + 1.
const std::string EgressEntry = "1.3.6.1.4.1.99.22.1";
const KvSNMPVarDef EgressDefs[] = {
    {" ", "Profile", integer, notaccess},
    {" ", "Access", integer, notaccess},
    {"1.3.6.1.4.1.99.22.1.3", "Row Status", integer, readwrite, &RowStatusList},
    {"1.3.6.1.4.1.99.22.1.4", "Action", integer, readwrite, &PermitList},
    {"1.3.6.1.4.1.99.22.1.5", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.99.22.1.6", "Port", integer, readwrite},
    {"1.3.6.1.4.1.99.22.1.7", "Port Group", integer, readwrite},
    {nullptr, nullptr, 0, 0},
};

// An egress rule window of this test: one of three places.
class TTestEgressRuleForm : public TAclRuleForm {
public:
    // Only the action and two of the places are built here. VLANBaseChkBox and VLANBasedVIDEdit
    // come from the frame.
    explicit TTestEgressRuleForm(TComponent* owner) : TAclRuleForm(owner, EgressDefs, 600, 400) {
        auto box = [this](const char* name, int top) {
            auto* b = new TCheckBox(this);
            b->SetName(name);
            b->SetParent(pnlEditor);
            b->SetBounds(8, top, 150, 17);
            return b;
        };
        auto edit = [this](const char* name, int top) {
            auto* e = new TEdit(this);
            e->SetName(name);
            e->SetParent(pnlEditor);
            e->SetBounds(170, top, 80, 21);
            // Edits start shut, and ticking their place box opens them.
            e->SetEnabled(false);
            return e;
        };
        Action.cbxPermit = box("cbxPermit", 40);
        // The action combo has no name, so the tests set its index directly rather than choosing
        // by name.
        Action.PermitComboBox = new TComboBox(this);
        Action.PermitComboBox->SetParent(pnlEditor);
        Place.PortChkBox = box("PortChkBox", 66);
        Place.PortEdit = edit("PortEdit", 66);
        Place.cbxPortGroup = box("cbxPortGroup", 92);
        Place.PortGroupEdit = edit("PortGroupEdit", 92);
    }

protected:
    void BindFields() override {
        BindPlain(0, MaskIDEdit);
        BindPlain(1, AccessEdit);
        BindPlain(2, RowComboBox);
        RowStatusIndex = 2;
        BindComboField(Request, 3, Action.PermitComboBox, Action.cbxPermit);
        BindEditField(Request, 4, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
        BindEditField(Request, 5, "%i{n1x768l3}", Place.PortEdit, Place.PortChkBox);
        BindEditField(Request, 6, "%i{n1x64l2}", Place.PortGroupEdit, Place.cbxPortGroup);
        // These three indexes tell the frame which variables form the mutually exclusive places.
        VlanBasedIndex = 4;
        PortIndex = 5;
        PortGroupIndex = 6;
    }
    // No checks beyond the frame's own.
    bool ValidateFields() override { return true; }
};

class EgressRuleFrame : public AclAgentTest {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        // One row at profile 3, access 1: active, permit, no VID, port 12, no group.
        const std::string i = ".3.1";
        Agent.set(EgressEntry + ".3" + i, Value::Integer(1));
        Agent.set(EgressEntry + ".4" + i, Value::Integer(2));
        Agent.set(EgressEntry + ".5" + i, Value::Integer(0));
        Agent.set(EgressEntry + ".6" + i, Value::Integer(12));
        Agent.set(EgressEntry + ".7" + i, Value::Integer(0));
        Agent.declareRowStatus(EgressEntry, 3);
        StartAgent();
        F.reset(Create<TTestEgressRuleForm>(Application));
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
        Agent.clearLog();
    }
    std::unique_ptr<TTestEgressRuleForm> F;
};

TEST_F(EgressRuleFrame, OnePlaceAtATimeAndOnlyThatOneIsSent) {
    // Ticking Port opens its edit and shuts the two other place boxes.
    F->Place.PortChkBox->SetChecked(true);
    EXPECT_TRUE(F->Place.PortEdit->Enabled());
    EXPECT_FALSE(F->VLANBaseChkBox->Enabled());
    EXPECT_FALSE(F->Place.cbxPortGroup->Enabled());
    // Unticking it opens them again.
    F->Place.PortChkBox->SetChecked(false);
    EXPECT_TRUE(F->VLANBaseChkBox->Enabled());
    EXPECT_TRUE(F->Place.cbxPortGroup->Enabled());
    F->Place.cbxPortGroup->SetChecked(true);
    F->Place.PortGroupEdit->SetText("7");
    EXPECT_FALSE(F->Place.PortChkBox->Enabled());
    F->MaskIDEdit->SetText("3");
    F->AccessEdit->SetText("2");
    F->Action.cbxPermit->SetChecked(true);
    // Item 1 is permit, written as 2.
    F->Action.PermitComboBox->SetItemIndex(1);
    F->AddButtonClick(F->AddButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    // Status 4 leads because the row status is the lowest column. Only the group, the ticked
    // place, is sent; the port and VID columns are not.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(EgressEntry + ".3.3.2", Value::Integer(4)),
                             vb(EgressEntry + ".4.3.2", Value::Integer(2)),
                             vb(EgressEntry + ".7.3.2", Value::Integer(7)),
                         }));
}

TEST_F(EgressRuleFrame, SelectingARowChecksItsPlace) {
    // Selecting the row ticks Port from its 12 and fills the edit. The group box is shut because a
    // place is ticked.
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_TRUE(F->Place.PortChkBox->Checked());
    EXPECT_EQ(F->Place.PortEdit->Text(), "12");
    EXPECT_FALSE(F->VLANBaseChkBox->Checked()); // a VLAN-based ID of 0 is no place
    EXPECT_FALSE(F->Place.cbxPortGroup->Checked());
    EXPECT_FALSE(F->Place.cbxPortGroup->Enabled());
}

} // namespace
