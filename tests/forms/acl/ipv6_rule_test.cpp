// The ingress and egress IPv6 rule windows over the test agent: the exact
// SETs of Add, Edit and Delete, the refusals with their texts, the place
// rules and the Edit that follows the row's own status.
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_egressacl.h"
#include "tests/forms/acl/acl_rows.h"

#include <QAbstractScrollArea>

#include <algorithm>

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// The RuleWindowTest template gives both form types one harness: it starts the agent, builds the
// form, waits for its first read and empties the agent log. Each fixture seeds agent rows in SetUp
// and declares which column holds the row status. A test then fills the editor through the form's
// own controls and clicks a button. It checks the SET the agent logged, a message box caught by
// BoxRecorder, or control state. Settle must follow every write, since the form reads the table
// again and the next step needs that read finished.
const std::string Entry = "1.3.6.1.4.1.171.12.9.3.4.1";
const std::string EgressEntry = "1.3.6.1.4.1.171.12.89.3.3.1";

// W is a form type exposing the same control and handler names, so both the ingress and the egress
// form run through these helpers. F owns the form for the whole test.
template <class W> class RuleWindowTest : public AclAgentTest {
protected:
    // Order matters: the agent must serve before the form is created, because creation starts the
    // first read. The log is emptied only after that read, so OnlySet and Agent.log() see nothing
    // but what the test itself causes.
    void Open() {
        StartAgent();
        F.reset(Create<W>(Application));
        Settle();
        Agent.clearLog();
    }
    // Waits until the form reports its data complete and its request is no longer busy. A test
    // that checks the list or editor right after a write would otherwise see the state before the
    // re-read.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    }
    // Fills the two key edits directly with SetText. Unlike typed text, this bypasses the edit's
    // own input filter, so the keys reach the form's checks unchanged.
    void Keys(const char* profile, const char* access) {
        F->MaskIDEdit->SetText(profile);
        F->AccessEdit->SetText(access);
    }
    // Ticks the permit box before choosing the action, which the form requires ("Permit option
    // must be checked." otherwise). The index is looked up by caption, so the tests name actions
    // by text.
    void Permit(const char* action) {
        F->Action.cbxPermit->SetChecked(true);
        ChooseIndex(F.get(), "PermitComboBox", F->Action.PermitComboBox->Items()->IndexOf(action));
    }
    // Ticking the box first matters: the form sends only ticked fields, so text in an unticked
    // edit never reaches a SET.
    void Tick(TCheckBox* box, TEdit* edit, const std::string& text) {
        box->SetChecked(true);
        edit->SetText(text);
    }
    std::unique_ptr<W> F;
};

// Seeds two ingress rows, 1.1 with defaults and 1.2 VLAN-based, so the list starts with two items.
// Profile 1 access 2 already exists, which the duplicate refusals rely on.
class Ipv6Rule : public RuleWindowTest<TIpv6RuleForm> {
protected:
    void SetUp() override {
        RuleWindowTest::SetUp();
        StackModeText.clear();
        // Row 1.1 keeps every default from Ipv6RuleVarDefs; the tests use it as the port-based
        // rule at list index 0.
        FillRuleRow(Agent, Ipv6RuleVarDefs, "1.1");
        // A VLAN-based rule: every port, VLAN 100.
        FillRuleRow(Agent, Ipv6RuleVarDefs, "1.2",
                    {{10, Value::Hex(std::string(192, 'F'))}, {17, Value::Integer(100)}});
        // Column 12 carries the row status, matching the status varbind every ingress SET below
        // expects.
        Agent.declareRowStatus(Entry, 12);
    }
};

// Each case ticks one match field and checks where its varbind lands among the fixed status, port
// and action varbinds. The lower-case mask shows the form upper-cases hex before sending.
TEST_F(Ipv6Rule, AddSendsTheTickedFieldsWithTheirOctets) {
    struct Case {
        const char* name;
        int column;
        const char* text;
        std::string octets;
        std::string access;
    };
    const Case cases[] = {
        {"source address", 5, "20010DB8000000000000000000000001", "20010DB8000000000000000000000001", "0"},
        {"flow label", 4, "000ABCDE", "000ABCDE", "20"},
        {"lower-case mask", 23, "ffff0000ffff0000ffff0000ffff0000", "FFFF0000FFFF0000FFFF0000FFFF0000", "21"},
    };
    // The caption checked next counts the two seeded rows.
    Open();
    SavePng(F.get(), "Ipv6RuleForm");
    EXPECT_EQ(F->StaticText1->Caption(), "2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared editor with an emptied log, so one case's fields and
        // PDUs cannot leak into the next.
        F->ClearEditor();
        Agent.clearLog();
        Keys("1", c.access.c_str());
        if (c.column == 5) Tick(F->cbxRuleSrcIpv6addr, F->edtRuleSrcIpv6addr, c.text);
        if (c.column == 4) Tick(F->cbxRuleFlowlabel, F->edtRuleFlowlabel, c.text);
        if (c.column == 23) Tick(F->cbxRuleSrcIpv6addrMask, F->edtRuleSrcIpv6addrMask, c.text);
        Permit("permit");
        // Port box 0 gives PortBits({0}) in the expected port-list varbind.
        F->PortSelector->PortBoxes()[0]->SetChecked(true);
        F->AddButtonClick(F->AddButton);
        // The SET goes out asynchronously, so the test waits for the PDU before reading the log.
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        // In variable order: the masks come after the row status.
        std::vector<VarBind> expected{vb(Entry + ".10.1." + c.access, Value::Integer(2)),
                                      vb(Entry + ".11.1." + c.access, PortBits({0})),
                                      vb(Entry + ".12.1." + c.access, Value::Integer(4))};
        const VarBind field =
            vb(Entry + "." + std::to_string(c.column) + ".1." + c.access, Value::Hex(c.octets));
        // Columns below 10 go before the status trio and the rest after, following numeric varbind
        // order. For example, column 4 yields 4, 10, 11, 12, while column 23 yields 10, 11, 12,
        // 23.
        expected.insert(c.column < 10 ? expected.begin() : expected.end(), field);
        EXPECT_EQ(OnlySet(), expected);
        // After a successful SET the form must read the table again. ReadAgainAfterSet checks that
        // this read happened under Entry.
        EXPECT_TRUE(ReadAgainAfterSet(Entry));
        // The editor is back to "deny" with the action fields shut.
        EXPECT_EQ(F->Action.PermitComboBox->Text(), "deny");
        EXPECT_FALSE(F->cbxEnablePriority->Enabled());
        EXPECT_FALSE(F->Action.cbxRepTosValue->Enabled());
    }
}

// Each case starts from an Add that would pass, breaks one thing, and expects exactly one box with
// that case's text. The single log check after the loop proves that no case reached the agent.
TEST_F(Ipv6Rule, RefusalsSayWhyAndSendNothing) {
    struct Case {
        const char* message;
        std::function<void(TIpv6RuleForm*)> fill;
    };
    // 32 hex digits with no separators is the accepted address form. The failing cases add a
    // colon, or use 31 or 33 digits.
    const std::string good = "20010DB8000000000000000000000001";
    const Case cases[] = {
        {"Profile ID must be set.", [](TIpv6RuleForm* f) { f->MaskIDEdit->SetText(""); }},
        {"Access ID must be set.", [](TIpv6RuleForm* f) { f->AccessEdit->SetText(""); }},
        {"Invalid Ipv6 Address value.",
         [](TIpv6RuleForm* f) {
             f->cbxRuleSrcIpv6addr->SetChecked(true),
                 f->edtRuleSrcIpv6addr->SetText("2001:DB8" + std::string(24, '0'));
         }},
        {"Invalid Ipv6 Address value",
         [](TIpv6RuleForm* f) {
             f->cbxRuleDstIpv6addr->SetChecked(true), f->edtRuleDstIpv6addr->SetText(std::string(31, 'F'));
         }},
        {"Invalid Ipv6 Address value",
         [](TIpv6RuleForm* f) {
             f->cbxRuleDstIpv6addrMask->SetChecked(true),
                 f->edtRuleDstIpv6addrMask->SetText(std::string(33, 'F'));
         }},
        {"Some checked field is empty.",
         [](TIpv6RuleForm* f) { f->cbxRuleSrcIpv6addrMask->SetChecked(true); }},
        {"Invalid data.",
         [](TIpv6RuleForm* f) {
             f->cbxRuleFlowlabel->SetChecked(true), f->edtRuleFlowlabel->SetText("000ABCD");
         }},
        {"Some checked field is empty.", [](TIpv6RuleForm* f) { f->cbxRuleClass->SetChecked(true); }},
        {"Only Can Set Replace DSCP or Replace Tos Each Time.",
         [](TIpv6RuleForm* f) {
             // The two replace boxes start disabled here, so they are enabled by hand to reach the
             // rule that forbids both at once.
             f->Action.cbxEnableReplaceDSCP->SetEnabled(true);
             f->Action.cbxEnableReplaceDSCP->SetChecked(true);
             f->Action.cbxRepTosState->SetEnabled(true);
             f->Action.cbxRepTosState->SetChecked(true);
         }},
        {"You must choose at least 1 port!", [](TIpv6RuleForm* f) { f->PortSelector->UncheckAllPorts(); }},
        {"Some check field is empty.",
         [](TIpv6RuleForm* f) { f->VLANBaseChkBox->SetChecked(true), f->VLANBasedVIDEdit->SetText(""); }},
        {"Some checked field is empty", [](TIpv6RuleForm* f) { f->SrcPortChx->SetChecked(true); }},
        {"Some check field is empty!",
         [](TIpv6RuleForm* f) {
             // Picks the action at index 2 and ticks the mirror group with no group given, which
             // the form refuses as an empty checked field.
             ChooseIndex(f, "PermitComboBox", 2);
             f->Action.cbxMirrorGroup->SetChecked(true);
         }},
        {"Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         [](TIpv6RuleForm* f) { f->AccessEdit->SetText("2"); }},
        {"Permit option must be checked.", [](TIpv6RuleForm* f) { f->Action.cbxPermit->SetChecked(false); }},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The base state: keys 1.7 (free), permit, a valid source address and port 3. Only the
        // case's fill makes Add fail.
        F->ClearEditor();
        Keys("1", "7");
        Permit("permit");
        Tick(F->cbxRuleSrcIpv6addr, F->edtRuleSrcIpv6addr, good);
        F->PortSelector->PortBoxes()[3]->SetChecked(true);
        c.fill(F.get());
        BoxRecorder boxes;
        boxes.Expect(c.message);
        // BoxRecorder expects the case's message text. Seen counts every box, so a second refusal
        // or an extra warning would fail the size check.
        F->AddButtonClick(F->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    // An empty log means no refusal sent even a partial SET.
    EXPECT_TRUE(Agent.log().empty());
}

// Edit looks at the row status shown in RowComboBox. createAndGo re-runs the Add path with its
// duplicate check, destroy sends only the status, and an active row writes its ticked fields.
TEST_F(Ipv6Rule, EditFollowsTheRowsOwnStatus) {
    // A row that reads createAndGo is added again (and so meets the duplicate
    // check); one that reads destroy is deleted, its status alone.
    FillRuleRow(Agent, Ipv6RuleVarDefs, "2.3", {{11, Value::Integer(4)}, {17, Value::Integer(5)}});
    FillRuleRow(Agent, Ipv6RuleVarDefs, "2.4", {{11, Value::Integer(6)}, {17, Value::Integer(5)}});
    Open();
    // Two seeded rows plus the two added here make four list items.
    ASSERT_EQ(F->ListView1->Items()->Count(), 4);
    {
        // List item 2 is row 2.3. Its key already exists by definition, so the Add path refuses it
        // as a duplicate.
        vcl::testing::ClickListItem(F->ListView1, 2);
        EXPECT_EQ(F->RowComboBox->Text(), "createAndGo");
        F->Action.cbxPermit->SetChecked(true);
        BoxRecorder boxes;
        boxes.Expect(
            "Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
        F->EditButtonClick(F->EditButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
        // Zero SETs proves the duplicate refusal stops the write entirely.
        EXPECT_EQ(SetCount(), 0u);
    }
    vcl::testing::ClickListItem(F->ListView1, 3);
    EXPECT_EQ(F->RowComboBox->Text(), "destroy");
    // Row 2.4 reads destroy. Edit sends status 6 for its own index 2.4 and nothing else.
    F->EditButtonClick(F->EditButton);
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Entry + ".12.2.4", Value::Integer(6))}));
    Settle();
    // The re-read after the destroy leaves three rows.
    EXPECT_EQ(F->ListView1->Items()->Count(), 3);

    // An active row is written with its own status and only the ticked fields.
    Agent.clearLog();
    // Row 1.1 reads active. The expected SET keeps status 1 and carries only the ticked class
    // field and the port list built from the port boxes.
    vcl::testing::ClickListItem(F->ListView1, 0);
    F->cbxRuleClass->SetChecked(true);
    F->edtRuleClass->SetText("7");
    // Port box 65 gives PortBits({65}) in the expected SET.
    F->PortSelector->PortBoxes()[65]->SetChecked(true);
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".3.1.1", Value::Integer(7)),
                             vb(Entry + ".11.1.1", PortBits({65})),
                             vb(Entry + ".12.1.1", Value::Integer(1)),
                         }));
}

// Stop cancels any read in progress; an Add right after it must still write and then re-read. The
// result is a VLAN-based deny rule on VLAN 20 at key 1.9.
TEST_F(Ipv6Rule, AddAfterStopWritesAndReads) {
    Open();
    F->StopButtonClick(F->StopButton);
    Keys("1", "9");
    Permit("deny");
    F->VLANBaseChkBox->SetChecked(true);
    F->VLANBasedVIDEdit->SetText("20");
    F->AddButtonClick(F->AddButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Expected varbinds are ordered by column, so the VLAN id in column 19 comes after the status
    // in column 12.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".10.1.9", Value::Integer(1)),
                             vb(Entry + ".12.1.9", Value::Integer(4)),
                             vb(Entry + ".19.1.9", Value::Integer(20)),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(Entry));
    // Two seeded rows plus 1.9 give three items after the re-read.
    EXPECT_EQ(F->ListView1->Items()->Count(), 3);
    // A successful Add clears the key edits, readying the editor for the next rule.
    EXPECT_EQ(F->MaskIDEdit->Text(), "");
}

// Check All ticks VLAN-based among everything else, and that shuts the port selector. Selecting a
// row then sets the VLAN-based box from that row.
TEST_F(Ipv6Rule, CheckAllTurnsTheRuleVlanBasedAndSelectionFollowsTheRow) {
    Open();
    // Every port box ends up ticked too, even though the selector is disabled.
    F->AddCheckButton->Click();
    EXPECT_TRUE(F->VLANBaseChkBox->Checked());
    EXPECT_FALSE(F->PortSelector->Enabled());
    for (TCheckBox* b : F->PortSelector->PortBoxes())
        ASSERT_TRUE(b->Checked());
    EXPECT_TRUE(F->cbxRuleFlowlabel->Checked());
    // The protocol choice opens and shuts nothing here.
    ChooseIndex(F.get(), "RuleProtoCombox", 0);
    EXPECT_TRUE(F->SrcPortChx->Enabled());
    EXPECT_TRUE(F->SrcPortChx->Checked());

    // Checks are cleared before selecting, so the boxes seen afterwards come from the rows alone.
    F->CleanCheButton->Click();
    vcl::testing::ClickListItem(F->ListView1, 1);
    EXPECT_TRUE(F->VLANBaseChkBox->Checked());
    EXPECT_EQ(F->VLANBasedVIDEdit->Text(), "100");
    EXPECT_TRUE(F->RuleOwnerComboBox->Enabled()); // the selection opens every bound control
    // Going from the VLAN-based row to a port row unticks the box. Here the VID edit ends shut and
    // empty, unlike a first selection of the port row in the next test.
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_FALSE(F->VLANBaseChkBox->Checked());
    EXPECT_FALSE(F->VLANBasedVIDEdit->Enabled());
    EXPECT_EQ(F->VLANBasedVIDEdit->Text(), "");
}

// A click on the list's empty space below the rows leaves the selected rule:
// the editor is cleared and waits for a new one.
TEST_F(Ipv6Rule, ClickBesideTheRowsReturnsToAdd) {
    // Selecting a row disables Add. Clicking the empty viewport below the rows must enable it
    // again and reset the keys.
    Open();
    vcl::testing::ClickListItem(F->ListView1, 0);
    ASSERT_FALSE(F->AddButton->Enabled());
    // A port rule leaves "VLAN-based VID" as it was: its cell stays in the
    // edit the selection opened.
    EXPECT_FALSE(F->VLANBaseChkBox->Checked());
    EXPECT_TRUE(F->VLANBasedVIDEdit->Enabled());
    EXPECT_EQ(F->VLANBasedVIDEdit->Text(), "0");
    EXPECT_EQ(F->RuleOwnerComboBox->Text(), "acl");
    QWidget* viewport = static_cast<QAbstractScrollArea*>(F->ListView1->Widget())->viewport();
    // The point is 5 pixels above the viewport's bottom edge. With two rows listed, that lands
    // below the last item, so the click hits no row.
    vcl::testing::ClickAt(viewport, QPoint(5, viewport->height() - 5));
    EXPECT_EQ(F->ListView1->Selected(), nullptr);
    EXPECT_TRUE(F->AddButton->Enabled());
    EXPECT_FALSE(F->EditButton->Enabled());
    EXPECT_FALSE(F->DeleteButton->Enabled());
    EXPECT_TRUE(F->edtRuleID->Enabled());
    EXPECT_EQ(F->edtRuleID->Text(), "");
    EXPECT_EQ(F->edtRuleAccessID->Text(), "");
    // The reset leaves the owner as the row showed it.
    EXPECT_EQ(F->RuleOwnerComboBox->Text(), "acl");
}

// A place cell without a number ends the selection with the conversion
// error, after the buttons and the rules, before the place boxes.
TEST_F(Ipv6Rule, APlaceCellWithoutANumberStopsTheSelection) {
    // Row 3.1 has no value in column 17, the cell used for the VLAN number, and lists third (index
    // 2).
    FillRuleRow(Agent, Ipv6RuleVarDefs, "3.1", {{17, Value::Null()}});
    Open();
    ASSERT_EQ(F->ListView1->Items()->Count(), 3);
    // Row 1 goes first, so the VLAN-based box is ticked before the failing selection. This shows
    // the selection stops before it resets the place boxes.
    vcl::testing::ClickListItem(F->ListView1, 1); // VLAN-based, VLAN 100
    ASSERT_TRUE(F->VLANBaseChkBox->Checked());
    BoxRecorder boxes;
    boxes.Expect("'(NULL)' is not a valid integer value.");
    vcl::testing::ClickListItem(F->ListView1, 2);
    EXPECT_TRUE(boxes.AllShown());
    // Buttons are updated before the conversion fails, so Edit is already enabled.
    EXPECT_TRUE(F->EditButton->Enabled());
    EXPECT_TRUE(F->VLANBaseChkBox->Checked());
}

// Both windows as designed: the keys in "Rule" with their ranges beside the
// invisible key boxes, the place in "Other", Stop above the check buttons,
// the status line along the whole foot of the window.
template <class W> void ExpectDesignedLayout(W* f, const char* profile, const char* access) {
    // Shared by both fixtures. Only the range captions differ, so they are passed in.
    EXPECT_EQ(f->edtRuleID->Parent(), f->grpRule);
    EXPECT_EQ(f->edtRuleAccessID->Parent(), f->grpRule);
    EXPECT_EQ(f->lblMaskID->Caption(), profile);
    EXPECT_EQ(f->lblAccessID->Caption(), access);
    EXPECT_EQ(f->lblAutoAssign->Parent(), f->grpRule);
    // The key check boxes exist but stay hidden and disabled, so the key edits are always read.
    for (TCheckBox* key : {f->chkRuleID, f->chkAccessID}) {
        EXPECT_FALSE(key->Visible());
        EXPECT_FALSE(key->Enabled());
    }
    EXPECT_FALSE(f->btnChkProfile->Visible());
    EXPECT_FALSE(f->cbxRow->Visible());
    EXPECT_EQ(f->cbxRow->Parent(), f->grpOther);
    EXPECT_EQ(f->VLANBaseChkBox->Parent(), f->grpOther);
    EXPECT_EQ(f->VLANBasedVIDEdit->Parent(), f->grpOther);
    std::vector<TButton*> column{f->CloseButton,  f->UncheckButton, f->CheckButton, f->StopButton,
                                 f->DeleteButton, f->AddButton,     f->EditButton,  f->GetButton};
    // The buttons sit in one column. Sorting by Top turns their vertical order into a caption list
    // compared in one step, and GetButton shows as "Refresh".
    std::sort(column.begin(), column.end(), [](TButton* a, TButton* b) { return a->Top() < b->Top(); });
    std::vector<std::string> captions;
    for (TButton* b : column)
        captions.push_back(b->Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Refresh", "Edit", "Add", "Delete", "Stop", "Check All",
                                                  "Clear Checks", "Close"}));
    // Parent and width show the status bar spans the whole client area.
    EXPECT_EQ(f->StatusBar1->Parent(), f);
    EXPECT_EQ(f->StatusBar1->Width(), f->ClientWidth());
}

TEST_F(Ipv6Rule, DesignedLayout) {
    Open();
    ExpectDesignedLayout(F.get(), "Profile ID (1-6)", "Access ID (0-256)");
    EXPECT_EQ(F->RuleOwnerComboBox->Parent(), F->grpOther);
}

// The keys are the instance of every column a write sends: their edits take
// only what the switch's ranges allow, and a refused key sends nothing.
TEST_F(Ipv6Rule, KeysTakeOnlyTheirRanges) {
    // Keys are typed with TypeText so the edit's input filter applies. A letter is dropped,
    // leaving the key empty and giving the "must be set" refusal instead of a range message.
    // Profile runs 1–6 and access 0–256; both ends pass.
    const struct {
        const char* profile; // as typed
        const char* access;
        const char* refusal; // null: the rule is written
        char refused;        // the key that takes the focus: 'p'rofile or 'a'ccess
    } cases[] = {
        {"9", "5", " Please enter a number between 1 and 6!", 'p'},
        {"0", "5", " Please enter a number between 1 and 6!", 'p'},
        {"1", "300", " Please enter a number between 0 and 256!", 'a'},
        {"x", "5", "Profile ID must be set.", 'p'}, // a letter is not taken
        {"6", "256", nullptr, 0},
        {"1", "0", nullptr, 0},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + "." + c.access);
        F->ClearEditor();
        Agent.clearLog();
        vcl::testing::TypeText(F->edtRuleID, c.profile);
        vcl::testing::TypeText(F->edtRuleAccessID, c.access);
        Permit("deny");
        F->VLANBaseChkBox->SetChecked(true);
        F->VLANBasedVIDEdit->SetText("20");
        {
            // The scope ends BoxRecorder before the checks below. On the passing cases it expects
            // no box, so any box fails the test.
            BoxRecorder boxes;
            if (c.refusal) boxes.Expect(c.refusal);
            F->AddButtonClick(F->AddButton);
        }
        if (c.refusal) {
            EXPECT_TRUE(Agent.log().empty());
            // A refused key takes the focus: for example, "300" puts it on edtRuleAccessID.
            EXPECT_EQ(F->ActiveControl(), c.refused == 'p' ? F->edtRuleID : F->edtRuleAccessID);
            continue;
        }
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        // The typed keys form the index suffix. For example, "6" and "256" give ".6.256" on every
        // column.
        const std::string at = std::string(".") + c.profile + "." + c.access;
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Entry + ".10" + at, Value::Integer(1)),
                                                   vb(Entry + ".12" + at, Value::Integer(4)),
                                                   vb(Entry + ".19" + at, Value::Integer(20))}));
    }
}

// Seeds three egress rows, one per place: a port (with TCP ports), a port group and a VLAN. Rows
// 1.1 and 2.1 and group row 1.3 list in that order.
class EgressIpv6Rule : public RuleWindowTest<TEgressIPv6RuleForm> {
protected:
    void SetUp() override {
        RuleWindowTest::SetUp();
        // Port 12 with TCP ports, port group 3, VLAN 200.
        FillRuleRow(Agent, EgressIPv6RuleVarDefs, "1.1",
                    {{8, Value::Integer(2)}, {11, Value::Integer(80)}, {16, Value::Integer(12)}});
        FillRuleRow(Agent, EgressIPv6RuleVarDefs, "1.3", {{17, Value::Integer(3)}});
        FillRuleRow(Agent, EgressIPv6RuleVarDefs, "2.1", {{15, Value::Integer(200)}});
        // The egress table keeps its row status in column 3, and every egress SET below starts
        // with it.
        Agent.declareRowStatus(EgressEntry, 3);
    }
};

// Writes a permit rule at key 1.2 on port 7. The port is sent in column 17 between the status and
// the action.
TEST_F(EgressIpv6Rule, AddOnOnePortSendsStatusPortAndAction) {
    Open();
    SavePng(F.get(), "EgressIPv6RuleForm");
    Keys("1", "2");
    Permit("permit");
    // Ticking the port box shuts the other two place boxes, so only one place can be sent.
    F->Place.PortChkBox->SetChecked(true);
    EXPECT_FALSE(F->VLANBaseChkBox->Enabled());
    EXPECT_FALSE(F->Place.cbxPortGroup->Enabled());
    F->Place.PortEdit->SetText("7");
    F->AddButtonClick(F->AddButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Action 2 is what "permit" sends here; the deny cases below send 1.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(EgressEntry + ".3.1.2", Value::Integer(4)),
                             vb(EgressEntry + ".17.1.2", Value::Integer(7)),
                             vb(EgressEntry + ".19.1.2", Value::Integer(2)),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(EgressEntry));
}

// Same pattern as the ingress refusals, with this form's own texts, including "Profles" as the
// form spells it. The base rule is keys 1.7 on port 5.
TEST_F(EgressIpv6Rule, RefusalsSayWhyAndSendNothing) {
    struct Case {
        const char* message;
        std::function<void(TEgressIPv6RuleForm*)> fill;
    };
    // An empty port edit counts as an empty checked field, because the base ticks the port box.
    const Case cases[] = {
        {"Profles ID must be set.", [](TEgressIPv6RuleForm* f) { f->MaskIDEdit->SetText(""); }},
        {"Access ID must be set.", [](TEgressIPv6RuleForm* f) { f->AccessEdit->SetText(""); }},
        // Both failures of an address say the same here.
        {"Invalid Ipv6 Address value",
         [](TEgressIPv6RuleForm* f) {
             f->cbxRuleSrcIpv6addr->SetChecked(true),
                 f->edtRuleSrcIpv6addr->SetText("G" + std::string(31, '0'));
         }},
        {"Invalid Ipv6 Address value",
         [](TEgressIPv6RuleForm* f) {
             f->cbxRuleSrcIpv6addr->SetChecked(true), f->edtRuleSrcIpv6addr->SetText(std::string(31, '0'));
         }},
        {"Some checked field is empty",
         [](TEgressIPv6RuleForm* f) { f->cbxRuleDstIpv6addrMask->SetChecked(true); }},
        {"Some check field is empty", [](TEgressIPv6RuleForm* f) { f->Place.PortEdit->SetText(""); }},
        {"Some check field is empty",
         [](TEgressIPv6RuleForm* f) {
             f->Place.cbxTimeRange->SetChecked(true);
             f->Place.TimeRangeEdit->SetText("");
         }},
        {"Permit option must be checked.",
         [](TEgressIPv6RuleForm* f) { f->Action.cbxPermit->SetChecked(false); }},
    };
    Open();
    // Cleared each time so only the base and one broken field meet each Add.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        F->ClearEditor();
        Keys("1", "7");
        Permit("permit");
        F->Place.PortChkBox->SetChecked(true);
        F->Place.PortEdit->SetText("5");
        c.fill(F.get());
        BoxRecorder boxes;
        boxes.Expect(c.message);
        F->AddButtonClick(F->AddButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    EXPECT_TRUE(Agent.log().empty());
}

// For each row exactly one place box is ticked, and its edit shows the seeded number. The TCP port
// fields stay empty and unticked even for row 0, whose source-port cell holds 80.
TEST_F(EgressIpv6Rule, SelectionSetsThePlaceAndEmptiesTheTcpPorts) {
    struct Case {
        int row;
        bool vlan, port, group;
        const char* edit;
    };
    const Case cases[] = {
        {0, false, true, false, "12"}, {1, false, false, true, "3"}, {2, true, false, false, "200"}};
    Open();
    ASSERT_EQ(F->ListView1->Items()->Count(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        vcl::testing::ClickListItem(F->ListView1, c.row);
        EXPECT_EQ(F->VLANBaseChkBox->Checked(), c.vlan);
        EXPECT_EQ(F->Place.PortChkBox->Checked(), c.port);
        EXPECT_EQ(F->Place.cbxPortGroup->Checked(), c.group);
        // The edit checked follows the place: VLAN, else port, else port group.
        TEdit* edit = c.vlan ? F->VLANBasedVIDEdit : c.port ? F->Place.PortEdit : F->Place.PortGroupEdit;
        EXPECT_EQ(edit->Text(), c.edit);
        EXPECT_EQ(F->SrcPortEdit->Text(), "");
        EXPECT_FALSE(F->SrcPortChx->Checked());
    }
    // The TCP protocol row opens the port fields; "none" shuts them.
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_TRUE(F->SrcPortChx->Enabled());
    ChooseIndex(F.get(), "RuleProtoCombox", 0);
    EXPECT_FALSE(F->SrcPortChx->Enabled());
    EXPECT_FALSE(F->SrcPortEdit->Enabled());
}

// The protocol rule runs on opening over the combo as bound, which shows no
// protocol yet, and on a selection; the reset and Refresh leave the TCP/UDP
// port fields as that left them.
TEST_F(EgressIpv6Rule, RefreshLeavesTheTcpPortFieldsAsTheyWere) {
    // On opening the combo shows "none", yet the port fields are open: the rule runs over the
    // combo before it shows a protocol.
    Open();
    EXPECT_EQ(F->RuleProtoCombox->Text(), "none");
    EXPECT_TRUE(F->SrcPortChx->Enabled());
    EXPECT_TRUE(F->DesPortEdit->Enabled());
    ChooseIndex(F.get(), "RuleProtoCombox", 0);
    ASSERT_FALSE(F->SrcPortChx->Enabled());
    vcl::testing::ClickListItem(F->ListView1, 0); // a TCP rule
    ASSERT_TRUE(F->SrcPortChx->Enabled());
    // Refresh sets the combo back to "none" without running the protocol rule again. The fields
    // stay open as the TCP selection left them.
    F->GetButtonClick(F->GetButton);
    EXPECT_EQ(F->RuleProtoCombox->Text(), "none");
    EXPECT_TRUE(F->SrcPortChx->Enabled());
    EXPECT_TRUE(F->SrcPortEdit->Enabled());
    // Waits for Refresh's read so the test does not end with a request in flight.
    Settle();
}

// Row 3.1 has no value in column 16 and lists last, at index 3. Selecting it shows the conversion
// error before any place box is set.
TEST_F(EgressIpv6Rule, APlaceCellWithoutANumberStopsTheSelection) {
    FillRuleRow(Agent, EgressIPv6RuleVarDefs, "3.1", {{16, Value::Null()}});
    Open();
    ASSERT_EQ(F->ListView1->Items()->Count(), 4);
    BoxRecorder boxes;
    boxes.Expect("'(NULL)' is not a valid integer value.");
    vcl::testing::ClickListItem(F->ListView1, 3);
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_TRUE(F->EditButton->Enabled());
    // The group box stays unticked because the selection stopped before reaching the place boxes.
    EXPECT_FALSE(F->Place.cbxPortGroup->Checked());
}

// Check All ticks VLAN-based here too, and the port and port group boxes stay off because only one
// place may be ticked.
TEST_F(EgressIpv6Rule, CheckAllLeavesPortAndGroupOff) {
    Open();
    F->AddCheckButton->Click();
    EXPECT_TRUE(F->VLANBaseChkBox->Checked());
    EXPECT_FALSE(F->Place.PortChkBox->Checked());
    EXPECT_FALSE(F->Place.cbxPortGroup->Checked());
}

// Egress ranges are profile 1–4 and access 0–128. The port-group, port and time-range controls
// also sit in "Other".
TEST_F(EgressIpv6Rule, DesignedLayout) {
    Open();
    ExpectDesignedLayout(F.get(), "Profile ID (1-4)", "Access ID (0-128)");
    for (TControl* c :
         {static_cast<TControl*>(F->Place.cbxPortGroup), static_cast<TControl*>(F->Place.PortEdit),
          static_cast<TControl*>(F->Place.cbxTimeRange)})
        EXPECT_EQ(c->Parent(), F->grpOther) << c->Name();
}

// Same pattern as the ingress range test with egress limits and a port place. The passing case
// writes 4.128 as a deny rule on port 7, with action 1.
TEST_F(EgressIpv6Rule, KeysTakeOnlyTheirRanges) {
    const struct {
        const char* profile; // as typed
        const char* access;
        const char* refusal; // null: the rule is written
        char refused;        // the key that takes the focus: 'p'rofile or 'a'ccess
    } cases[] = {
        {"5", "5", " Please enter a number between 1 and 4!", 'p'},
        {"1", "129", " Please enter a number between 0 and 128!", 'a'},
        {"1", "x", "Access ID must be set.", 'a'}, // a letter is not taken
        {"4", "128", nullptr, 0},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + "." + c.access);
        F->ClearEditor();
        Agent.clearLog();
        vcl::testing::TypeText(F->edtRuleID, c.profile);
        vcl::testing::TypeText(F->edtRuleAccessID, c.access);
        Permit("deny");
        F->Place.PortChkBox->SetChecked(true);
        F->Place.PortEdit->SetText("7");
        {
            BoxRecorder boxes;
            if (c.refusal) boxes.Expect(c.refusal);
            F->AddButtonClick(F->AddButton);
        }
        if (c.refusal) {
            EXPECT_TRUE(Agent.log().empty());
            EXPECT_EQ(F->ActiveControl(), c.refused == 'p' ? F->edtRuleID : F->edtRuleAccessID);
            continue;
        }
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        const std::string at = std::string(".") + c.profile + "." + c.access;
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(EgressEntry + ".3" + at, Value::Integer(4)),
                                                   vb(EgressEntry + ".17" + at, Value::Integer(7)),
                                                   vb(EgressEntry + ".19" + at, Value::Integer(1))}));
    }
}

// A rule on a VLAN or a port group: the status, that place alone and the
// action. After the write the editor is back to "deny" with the action
// fields shut.
TEST_F(EgressIpv6Rule, AddOnAVlanOrAPortGroup) {
    // Each case writes a permit rule at profile 2. The place goes in column 16 for a VLAN and 18
    // for a port group.
    const struct {
        const char* name;
        const char* access;
        int column; // of the place written
        const char* value;
    } cases[] = {{"VLAN", "5", 16, "300"}, {"port group", "6", 18, "3"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F->ClearEditor();
        Agent.clearLog();
        Keys("2", c.access);
        Permit("permit");
        // Column 16 selects the VLAN controls and anything else the port-group controls.
        TCheckBox* box = c.column == 16 ? F->VLANBaseChkBox : F->Place.cbxPortGroup;
        TEdit* edit = c.column == 16 ? F->VLANBasedVIDEdit : F->Place.PortGroupEdit;
        box->SetChecked(true);
        edit->SetText(c.value);
        F->AddButtonClick(F->AddButton);
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        // For example, the VLAN case gives ".2.5", so it expects 3.2.5 = 4, 16.2.5 = 300 and
        // 19.2.5 = 2.
        const std::string at = std::string(".2.") + c.access;
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                                 vb(EgressEntry + ".3" + at, Value::Integer(4)),
                                 vb(EgressEntry + "." + std::to_string(c.column) + at,
                                    Value::Integer(std::stoi(c.value))),
                                 vb(EgressEntry + ".19" + at, Value::Integer(2)),
                             }));
        EXPECT_EQ(F->Action.PermitComboBox->Text(), "deny");
        EXPECT_FALSE(F->cbxEnablePriority->Enabled());
        EXPECT_FALSE(F->Action.cbxEnableReplaceDSCP->Enabled());
        EXPECT_FALSE(F->Place.TimeRangeEdit->Enabled());
        // "deny" shuts the time range edit alone: its box can still be ticked.
        EXPECT_TRUE(F->Place.cbxTimeRange->Enabled());
    }
}

// Edit writes the selected row: its own status, the ticked fields and its
// place; Delete sends the row status alone.
TEST_F(EgressIpv6Rule, EditAndDeleteAddressTheSelectedRow) {
    // Row 1.1 is active on port 12. Edit keeps status 1, adds the ticked class in column 4 and
    // sends the row's port 12 in column 17.
    Open();
    vcl::testing::ClickListItem(F->ListView1, 0); // 1.1, on port 12
    F->cbxRuleClass->SetChecked(true);
    F->edtRuleClass->SetText("7");
    F->EditButtonClick(F->EditButton);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(EgressEntry + ".3.1.1", Value::Integer(1)),
                                               vb(EgressEntry + ".4.1.1", Value::Integer(7)),
                                               vb(EgressEntry + ".17.1.1", Value::Integer(12))}));

    Agent.clearLog();
    vcl::testing::ClickListItem(F->ListView1, 1); // 1.3
    // Delete needs no fields: it sends status 6 for the selected row 1.3.
    F->DeleteButtonClick(F->DeleteButton);
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(EgressEntry + ".3.1.3", Value::Integer(6))}));
    Settle();
    // Three seeded rows less the deleted one leaves two after the re-read.
    EXPECT_EQ(F->ListView1->Items()->Count(), 2);
}

} // namespace
