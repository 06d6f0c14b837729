// The packet content rule window over the test agent: the exact SET of Add,
// the content check that alone stops chunk 3, the check-only DSCP/ToS
// exclusion, its own Check All, and Close with a walk still out.
#include "forms/acl/PktContentRuleFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "tests/forms/acl/acl_rows.h"

#include <functional>

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Instances are "<profile>.<access>": Entry + ".4.1.0" is column 4 of the rule with profile 1 and
// access 0.
const std::string Entry = "1.3.6.1.4.1.171.12.9.3.7.1";

class PktContentRule : public AclAgentTest {
protected:
    // Two rules go into the agent: 1.1 with 12 in column 2 and content in column 3, and 1.2 with
    // column 21 set; column 18 is declared the row status, the column every write below sets to 4.
    void SetUp() override {
        AclAgentTest::SetUp();
        StackModeText.clear();
        FillRuleRow(Agent, PktContentRuleVarDefs, "1.1",
                    {{2, Value::Integer(12)}, {3, Value::Hex("0800ABCD")}});
        FillRuleRow(Agent, PktContentRuleVarDefs, "1.2", {{21, Value::Integer(100)}});
        Agent.declareRowStatus(Entry, 18);
    }
    // The agent is started here rather than in SetUp so a test can add faults first; Settle waits
    // out the form's first read before the log is cleared.
    void Open() {
        StartAgent();
        F.reset(Create<TPktContentRuleForm>(Application));
        Settle();
        Agent.clearLog();
    }
    void Settle() {
        // PumpUntil runs messages until the read has finished (DataComplete is 1) and the request
        // is no longer busy; if it gives up, the assert ends the test.
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    }
    void Permit(const char* action) {
        F->Action.cbxPermit->SetChecked(true);
        // Picks the item whose text is action, reaching the combo through its component name.
        ChooseIndex(F.get(), "PermitComboBox", F->Action.PermitComboBox->Items()->IndexOf(action));
    }
    std::unique_ptr<TPktContentRuleForm> F;
};

TEST_F(PktContentRule, AddSendsTheContentAsFourOctets) {
    Open();
    SavePng(F.get(), "PktContentRuleForm");
    EXPECT_EQ(F->StaticText1->Caption(), "2");
    F->MaskIDEdit->SetText("1");
    F->AccessEdit->SetText("0");
    F->cbxChunkOffset[0]->SetChecked(true);
    // Typed in lower case, the content goes out in column 4 as the octets 0800ABCD.
    F->edtChunkOffset[0]->SetText("0800abcd");
    Permit("permit");
    F->PortSelector->PortBoxes()[0]->SetChecked(true);
    F->AddButtonClick(F->AddButton);
    // Add answers asynchronously in this window: the test waits for the PDU, then lets the re-read
    // settle before checking the log.
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".4.1.0", Value::Hex("0800ABCD")),
                             vb(Entry + ".16.1.0", Value::Integer(2)),
                             vb(Entry + ".17.1.0", PortBits({0})),
                             vb(Entry + ".18.1.0", Value::Integer(4)),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(Entry));
}

// Each case starts from ClearEditor and a rule that would pass (profile 1, access 7, permit, the
// third port), then breaks one thing; an empty log after the loop shows that no case sent
// anything.
TEST_F(PktContentRule, RefusalsSayWhyAndSendNothing) {
    struct Case {
        const char* message;
        std::function<void(TPktContentRuleForm*)> fill;
    };
    const auto content = [](int chunk, const char* text) {
        return [chunk, text](TPktContentRuleForm* f) {
            f->cbxChunkOffset[chunk]->SetChecked(true);
            f->edtChunkOffset[chunk]->SetText(text);
        };
    };
    // The two Invalid Offset cases are a non-hex Z in chunk 3 and seven digits in chunk 1, and
    // access 2 clashes with rule 1.2 from SetUp.
    const Case cases[] = {
        {"IP Rule ID must be set.", [](TPktContentRuleForm* f) { f->MaskIDEdit->SetText(""); }},
        {"IP Rule Access ID must be set.", [](TPktContentRuleForm* f) { f->AccessEdit->SetText(""); }},
        // Chunk 3 takes any character as typed: only the check stops it.
        {"Invalid Offset", content(2, "0800ABCZ")},
        {"Invalid Offset", content(0, "0800ABC")},
        {"Some checked field is empty", content(1, "")},
        {"Some checked field is empty.",
         [](TPktContentRuleForm* f) {
             f->Action.cbxEnableDSCPValue->SetChecked(true), f->Action.DSCPEdit->SetText("");
         }},
        // Both opened by their own combos: only the check keeps them apart.
        {"Only Can Set Replace DSCP or Replace Tos Each Time.",
         [](TPktContentRuleForm* f) {
             // Index 0 in each combo opens its own box; having both boxes checked at once is what
             // the check refuses.
             ChooseIndex(f, "RepTosStateComboBox", 0);
             ChooseIndex(f, "EnableReplaceDSCPComboBox", 0);
             f->Action.cbxEnableReplaceDSCP->SetChecked(true);
             f->Action.cbxRepTosState->SetChecked(true);
         }},
        {"Some check field is empty!",
         [](TPktContentRuleForm* f) {
             // Index 2 of the permit combo with the mirror group box checked but its field left
             // empty.
             ChooseIndex(f, "PermitComboBox", 2);
             f->Action.cbxMirrorGroup->SetChecked(true);
         }},
        {"You must choose at least 1 port!",
         [](TPktContentRuleForm* f) { f->PortSelector->UncheckAllPorts(); }},
        {"Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         [](TPktContentRuleForm* f) { f->AccessEdit->SetText("2"); }},
        {"Permit option must be checked.",
         [](TPktContentRuleForm* f) { f->Action.cbxPermit->SetChecked(false); }},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        F->ClearEditor();
        F->MaskIDEdit->SetText("1");
        F->AccessEdit->SetText("7");
        Permit("permit");
        F->PortSelector->PortBoxes()[2]->SetChecked(true);
        c.fill(F.get());
        BoxRecorder boxes;
        boxes.Expect(c.message);
        F->AddButtonClick(F->AddButton);
        // Exactly one box per case, carrying that case's expected message.
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    EXPECT_TRUE(Agent.log().empty());
}

// Add and Edit both end in add mode with the editor cleared: the rewriting
// fields back to "disabled" and shut by their rules; the VLAN-based box,
// which the clear leaves alone, keeps the rule's VLAN.
TEST_F(PktContentRule, WritesEndInAddModeWithTheRewritingFieldsShut) {
    // The cases run in order on one form: Add writes rule 1.9 as VLAN-based with VID 20, then Edit
    // rewrites row 0; the log is cleared between them so each SetCount counts one write.
    struct Case {
        const char* name;
        std::function<void(TPktContentRuleForm*)> write;
        bool vlanBased;
    };
    const Case cases[] = {
        {"Add",
         [this](TPktContentRuleForm* f) {
             f->MaskIDEdit->SetText("1");
             f->AccessEdit->SetText("9");
             Permit("permit");
             f->VLANBaseChkBox->SetChecked(true);
             f->VLANBasedVIDEdit->SetText("20");
             ChooseIndex(f, "EnablePriorityComboBox", 0);
             ChooseIndex(f, "EnableReplaceDSCPComboBox", 0);
             f->AddButtonClick(f->AddButton);
         },
         true},
        {"Edit",
         [](TPktContentRuleForm* f) {
             vcl::testing::ClickListItem(f->ListView1, 0);
             ChooseIndex(f, "EnablePriorityComboBox", 0);
             ChooseIndex(f, "EnableReplaceDSCPComboBox", 0);
             f->PortSelector->PortBoxes()[0]->SetChecked(true);
             f->EditButtonClick(f->EditButton);
         },
         false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(F.get());
        // Wait for the write's PDU, then for the re-read, before looking at the form.
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        EXPECT_EQ(SetCount(), 1u);
        EXPECT_TRUE(F->AddButton->Enabled());
        EXPECT_FALSE(F->EditButton->Enabled());
        EXPECT_FALSE(F->DeleteButton->Enabled());
        EXPECT_TRUE(F->edtProfile->Enabled());
        EXPECT_EQ(F->edtProfile->Text(), "");
        EXPECT_EQ(F->Action.EnablePriorityComboBox->Text(), "disabled");
        // These stay shut although both cases opened priority and DSCP rewriting by choosing index
        // 0 before writing.
        for (TControl* shut : std::initializer_list<TControl*>{
                 F->Action.cbxPriority, F->Action.PriorityEdit, F->Action.cbxReplacePriority,
                 F->Action.DSCPEdit, F->Action.cbxEnableDSCPValue})
            EXPECT_FALSE(shut->Enabled()) << shut->Name();
        EXPECT_EQ(F->VLANBaseChkBox->Checked(), c.vlanBased);
        Agent.clearLog();
    }
}

TEST_F(PktContentRule, CheckAllLeavesTheVlanAndMirrorBoxes) {
    Open();
    Permit("deny");
    // Check All after choosing deny: every chunk box and the priority-enable box are checked, but
    // not the action's priority box, the VLAN box or the mirror group box.
    F->AddCheckButton->Click();
    for (TCheckBox* box : F->cbxChunkOffset)
        EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(F->cbxEnablePriority->Checked());
    EXPECT_FALSE(F->Action.cbxPriority->Checked());
    EXPECT_FALSE(F->VLANBaseChkBox->Checked());
    EXPECT_FALSE(F->Action.cbxMirrorGroup->Checked());
    F->CleanCheButton->Click();
    EXPECT_FALSE(F->cbxEnablePriority->Checked());

    // A row shows its profile's chunk value read-only and its content; a
    // port rule leaves its VLAN cell in the edit the selection opened.
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_TRUE(F->VLANBasedVIDEdit->Enabled());
    EXPECT_EQ(F->edtChunkValue[0]->Text(), "12");
    EXPECT_TRUE(F->edtChunkValue[0]->ReadOnly());
    EXPECT_EQ(F->edtChunkOffset[0]->Text(), "0800ABCD");
    EXPECT_TRUE(F->OwnerComboBox->Enabled()); // the selection opens every bound control
    // Row 1 is rule 1.2, filled with column 21 set to 100; selecting it checks the VLAN box.
    vcl::testing::ClickListItem(F->ListView1, 1);
    EXPECT_TRUE(F->VLANBaseChkBox->Checked());
}

TEST_F(PktContentRule, KeysSitInTheRuleGroupWithTheirRanges) {
    Open();
    EXPECT_EQ(F->edtProfile->Parent(), F->grpRule);
    EXPECT_EQ(F->edtAccess->Parent(), F->grpRule);
    EXPECT_EQ(F->lblMaskID->Caption(), "Profile ID (1-6)");
    EXPECT_EQ(F->lblAccessID->Caption(), "Access ID (0-256)");
    EXPECT_EQ(F->lblAutoAssign->Parent(), F->grpRule);
    for (TControl* hidden : std::initializer_list<TControl*>{F->chkMaskID, F->chkAccessID, F->btnChkProfile,
                                                             F->cbxRow, F->chkOwner})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    for (TControl* other : std::initializer_list<TControl*>{F->OwnerComboBox, F->VLANBaseChkBox,
                                                            F->VLANBasedVIDEdit, F->cbxRow})
        EXPECT_EQ(other->Parent(), F->grpOther) << other->Name();
    // The component names CheckButton and UncheckButton find the Check All and clear buttons.
    EXPECT_EQ(F->FindComponent("CheckButton"), F->AddCheckButton);
    EXPECT_EQ(F->FindComponent("UncheckButton"), F->CleanCheButton);
}

// The keys are the instance of every column a write sends: a key outside the
// switch's range, or no number, is refused before anything is sent.
TEST_F(PktContentRule, KeysTakeOnlyTheirRanges) {
    // refused is a member pointer, so each case names the edit that must hold focus after its
    // refusal; the accepted 6.256 and 1.0 show that both ranges include their ends.
    const struct {
        const char* profile; // as typed
        const char* access;
        const char* refusal; // null: the rule is written
        TEdit* TPktContentRuleForm::*refused;
    } cases[] = {
        {"7", "5", " Please enter a number between 1 and 6!", &TPktContentRuleForm::edtProfile},
        {"0", "5", " Please enter a number between 1 and 6!", &TPktContentRuleForm::edtProfile},
        {"1", "257", " Please enter a number between 0 and 256!", &TPktContentRuleForm::edtAccess},
        // A letter is not taken.
        {"x", "5", "IP Rule ID must be set.", &TPktContentRuleForm::edtProfile},
        {"1", "x", "IP Rule Access ID must be set.", &TPktContentRuleForm::edtAccess},
        {"6", "256", nullptr, nullptr},
        {"1", "0", nullptr, nullptr},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + "." + c.access);
        F->ClearEditor();
        Agent.clearLog();
        // TypeText enters the keys as typing does; a letter is not taken, which leaves the edit
        // empty and brings the "must be set" message.
        vcl::testing::TypeText(F->edtProfile, c.profile);
        vcl::testing::TypeText(F->edtAccess, c.access);
        Permit("deny");
        // With VLAN 20 set and no port checked the deny rule is otherwise accepted, so only the
        // keys decide.
        F->VLANBaseChkBox->SetChecked(true);
        F->VLANBasedVIDEdit->SetText("20");
        {
            BoxRecorder boxes;
            if (c.refusal) boxes.Expect(c.refusal);
            F->AddButtonClick(F->AddButton);
        }
        if (c.refusal) {
            EXPECT_TRUE(Agent.log().empty());
            EXPECT_EQ(F->ActiveControl(), F.get()->*c.refused);
            continue;
        }
        ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
        Settle();
        // Profile 6 and access 256 give ".6.256": column 16 carries 1 for deny where permit sent
        // 2, column 18 carries 4, and the VLAN ID 20 goes in column 23.
        const std::string at = std::string(".") + c.profile + "." + c.access;
        EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Entry + ".16" + at, Value::Integer(1)),
                                                   vb(Entry + ".18" + at, Value::Integer(4)),
                                                   vb(Entry + ".23" + at, Value::Integer(20))}));
        EXPECT_TRUE(ReadAgainAfterSet(Entry));
    }
}

TEST_F(PktContentRule, CloseWithAWalkOutLetsNoAnswerIn) {
    // The agent is started without Open, whose Settle would wait the walk out before Close could
    // be clicked.
    StartAgent();
    // One GetNext is held back 150 ms, so the form's walk is still out when Close is clicked; the
    // busy assert shows it.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(1));
    auto* f = Create<TPktContentRuleForm>(Application);
    ASSERT_TRUE(TFeatureFrame::IsBusy(f->Request));
    f->CloseButtonClick(f->CloseButton);
    // The stopped walk was let end, then the request deleted with the window still there.
    EXPECT_EQ(f->Request, nullptr);
    // Both checks run while the window still exists, before the test deletes it itself.
    EXPECT_TRUE(TFeatureFrame::Of(f)->Idle());
    delete f;
}

} // namespace
