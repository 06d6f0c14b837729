// The Ethernet access profile windows against the test agent: the exact
// SETs of Add and Delete, the refusals, and the mends.
#include "forms/acl/EgressEthernetProfileFormUnit.h"
#include "forms/acl/EthernetProfileFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/forms/acl/acl_fixture.h"

using namespace acltest;
using vcl::testing::BoxRecorder;

namespace {

// Entry prefixes of the ingress and egress Ethernet profile tables. Each OID below is one of
// these, then a column, then the profile ID as the instance.
const std::string In = "1.3.6.1.4.1.171.12.9.2.1.1";
const std::string Eg = "1.3.6.1.4.1.171.12.89.2.1.1";

// Seeds profiles 1 and 2 in both tables before the agent starts, so every window opens onto a list
// of two rows. Instances are built as prefix + "." + column + "." + ID; for example, In + ".8" +
// ".2" is row 2's status.
class EthernetProfile : public AclAgentTest {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        for (int id : {1, 2}) {
            const std::string i = "." + std::to_string(id);
            Agent.set(In + ".2" + i, Value::Integer(1));
            // Row 1 stores mask state 2, which the Add test shows as "dst-mac-addr". Row 2 stores
            // 3, which the Delete test shows as "src-mac-addr".
            Agent.set(In + ".3" + i, Value::Integer(id == 1 ? 2 : 3));
            // Column 4 holds the source mask and column 5 the destination mask. This matches the
            // Delete test's row 2 (source FFFFFFFFFFFF, destination empty) and the Set test's row
            // 1.
            Agent.set(In + ".4" + i, Value::Hex(id == 1 ? "000000000000" : "FFFFFFFFFFFF"));
            Agent.set(In + ".5" + i, Value::Hex(id == 1 ? "FFFFFF000000" : "000000000000"));
            Agent.set(In + ".6" + i, Value::Integer(2));
            Agent.set(In + ".7" + i, Value::Integer(2));
            // Column 8 is the ingress row status, declared below. It is 1 on both rows, and the
            // Add and Delete tests write 4 and 6 into it.
            Agent.set(In + ".8" + i, Value::Integer(1));
            Agent.set(In + ".9" + i, Value::Integer(2));
            Agent.set(In + ".10" + i, Value::Integer(128));
            Agent.set(In + ".11" + i, Value::OctetString("eth" + std::to_string(id)));
            // The VLAN mask is stored as four hex digits. The Add test shows a typed "FFF" going
            // out as this same "0FFF".
            Agent.set(In + ".12" + i, Value::Hex("0FFF"));
            // Egress rows keep their status in column 2, which is why every egress SET below
            // begins with it.
            Agent.set(Eg + ".2" + i, Value::Integer(1));
            Agent.set(Eg + ".3" + i, Value::OctetString("egr" + std::to_string(id)));
            Agent.set(Eg + ".4" + i, Value::Integer(2));
            Agent.set(Eg + ".5" + i, Value::Hex(""));
            Agent.set(Eg + ".6" + i, Value::Integer(2));
            Agent.set(Eg + ".7" + i, Value::Integer(1));
            Agent.set(Eg + ".8" + i, Value::Integer(1));
            Agent.set(Eg + ".9" + i, Value::Hex("000000000000"));
            Agent.set(Eg + ".10" + i, Value::Hex("000000000000"));
            Agent.set(Eg + ".11" + i, Value::Integer(64));
        }
        // Declared before StartAgent: the ingress status sits in column 8 and the egress status in
        // column 2.
        Agent.declareRowStatus(In, 8);
        Agent.declareRowStatus(Eg, 2);
        StartAgent();
    }
    // Creating the window reads its table at once, so both seeded rows must already be listed. The
    // log is cleared afterwards so that later checks see only what the test's own clicks send.
    template <class F> std::unique_ptr<F> Open() {
        std::unique_ptr<F> f(Create<F>(Application));
        EXPECT_EQ(f->ListView1->Items()->Count(), 2);
        Agent.clearLog();
        return f;
    }
    // Collects the Access field of every variable in the form's request list, in order. Tests
    // compare the result before and after a write to show the write leaves these bits as they
    // were.
    std::vector<uint32_t> Access(TAclProfileForm* f) {
        std::vector<uint32_t> bits;
        for (int i = 0; i < f->Request->Request.VarList.GetCount(); ++i)
            bits.push_back(f->Request->Request.VarList.GetVar(i)->Access);
        return bits;
    }
};

TEST_F(EthernetProfile, IngressAddSendsTheChosenMasksAndReadsAgain) {
    auto f = Open<TEthernetProfileForm>();
    EXPECT_EQ(f->Caption(), "ACL Ethernet Profile : 127.0.0.1");
    EXPECT_EQ(f->Counter->Caption(), "2");
    const auto access = Access(f.get());
    f->edtProfileID->SetText("3");
    f->edtProfileName->SetText("p3");
    // Typed as three digits; the SET below carries it as "0FFF".
    f->edtVLANMask->SetText("FFF");
    // With "dst-mac-addr" only the destination mask edit stays open. The SET then has no column 4
    // at all.
    Choose(f.get(), "cbbMacMaskState", "dst-mac-addr");
    EXPECT_FALSE(f->edtSrcMacMask->Enabled());
    f->edtDstMacMask->SetText("FFFFFF000000");
    f->AddBtnClick(f->AddButton);

    // Ingress columns go out in column order, with status 4 at column 8 in the middle. Columns 4,
    // 9 and 10 are absent, and column 3 carries 2 for "dst-mac-addr".
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(In + ".2.3", Value::Integer(1)),
                             vb(In + ".3.3", Value::Integer(2)),
                             vb(In + ".5.3", Value::Hex("FFFFFF000000")),
                             vb(In + ".6.3", Value::Integer(2)),
                             vb(In + ".7.3", Value::Integer(2)),
                             vb(In + ".8.3", Value::Integer(4)),
                             vb(In + ".11.3", Value::OctetString("p3")),
                             vb(In + ".12.3", Value::Hex("0FFF")),
                         }));
    // After the SET the table must be read again; the list then holds three rows and the counter
    // says "3".
    EXPECT_TRUE(ReadAgainAfterSet(In));
    EXPECT_EQ(f->ListView1->Items()->Count(), 3);
    // Whatever the write does to the request list, its access bits end as they began.
    EXPECT_EQ(Access(f.get()), access);
    // Back in add mode with the editor cleared.
    EXPECT_TRUE(f->AddButton->Enabled());
    EXPECT_FALSE(f->DeleteButton->Enabled());
    EXPECT_EQ(f->edtProfileID->Text(), "");
    EXPECT_EQ(f->Counter->Caption(), "3");
}

TEST_F(EthernetProfile, DeleteSendsTheRowStatusAloneForTheSelectedRow) {
    auto f = Open<TEthernetProfileForm>();
    // Item 1 is the profile with ID 2. Selecting it puts the window in edit mode, so the ID edit
    // and Add are shut.
    vcl::testing::ClickListItem(f->ListView1, 1);
    EXPECT_EQ(f->edtProfileID->Text(), "2");
    EXPECT_FALSE(f->edtProfileID->Enabled());
    EXPECT_FALSE(f->AddButton->Enabled());
    // The row's state is "src-mac-addr": its destination mask stays empty and shut.
    EXPECT_FALSE(f->edtDstMacMask->Enabled());
    EXPECT_EQ(f->edtDstMacMask->Text(), "");
    EXPECT_EQ(f->edtSrcMacMask->Text(), "FFFFFFFFFFFF");
    f->BT_DeleteClick(f->DeleteButton);
    // Only column 8 of instance 2 is written, with 6; no other column of the row goes out.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(In + ".8.2", Value::Integer(6))}));
    // The row leaves the list, so 2 rows become 1, and the window is back in add mode.
    EXPECT_EQ(f->ListView1->Items()->Count(), 1);
    EXPECT_TRUE(f->AddButton->Enabled());
}

TEST_F(EthernetProfile, EgressAddSendsRowStatusFirst) {
    auto f = Open<TEgressEthetnetProfileForm>();
    EXPECT_EQ(f->Caption(), "Egress Ethetnet Profile Form");
    // The egress window has no owner combo, so cbbOwner stays null.
    EXPECT_EQ(f->cbbOwner, nullptr);
    f->edtProfileID->SetText("4");
    f->edtProfileName->SetText("e4");
    // A single digit "1" goes out as Hex("01") in column 5, padded with a leading zero just as
    // "FFF" became "0FFF" on ingress.
    f->edtVLANMask->SetText("1");
    Choose(f.get(), "cbbMacMaskState", "dst-src-mac-addr");
    f->edtDstMacMask->SetText("FFFFFFFFFFFF");
    f->edtSrcMacMask->SetText("FFFF00000000");
    Choose(f.get(), "cbbOption8021p", "enabled");
    f->AddBtnClick(f->AddButton);
    // The egress SET starts with status 4 in column 2. It puts the source mask in column 9 and the
    // destination mask in column 10, the reverse of the order they were typed in.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Eg + ".2.4", Value::Integer(4)),
                             vb(Eg + ".3.4", Value::OctetString("e4")),
                             vb(Eg + ".4.4", Value::Integer(1)),
                             vb(Eg + ".5.4", Value::Hex("01")),
                             vb(Eg + ".6.4", Value::Integer(1)),
                             vb(Eg + ".7.4", Value::Integer(2)),
                             vb(Eg + ".8.4", Value::Integer(4)),
                             vb(Eg + ".9.4", Value::Hex("FFFF00000000")),
                             vb(Eg + ".10.4", Value::Hex("FFFFFFFFFFFF")),
                         }));
    EXPECT_EQ(f->ListView1->Items()->Count(), 3);
}

TEST_F(EthernetProfile, RefusalsSendNothing) {
    // One refused Add: the window kind, what is typed, the expected box text, and the control that
    // must hold focus afterwards. It also carries a destination mask text, which stays empty
    // unless a case sets it.
    struct Case {
        bool egress;
        const char* id;
        const char* name;
        const char* vlanMask;
        const char* maskState;
        const char* message;
        const char* focus;
        const char* dstMask = "";
    };
    // Duplicates are checked against the seeded rows: ID 1, name "eth2" on ingress and "egr1" on
    // egress. The range messages show that ingress IDs run from 1 to 6 and egress IDs from 1 to 4.
    const Case cases[] = {
        {false, "1", "new", "FFF", "other",
         "There is already a record with the same Profile ID. Please modified it.", "edtProfileID"},
        {false, "3", "eth2", "FFF", "other",
         "There is already a record with the same Name. Please modified it.", "edtProfileName"},
        {false, "", "new", "FFF", "other", "Profile ID must be set", "edtProfileID"},
        {false, "3", "", "FFF", "other", "Profile Name must be set", "edtProfileName"},
        {false, "3", "new", "FFF", "dst-mac-addr", "Please enter a valid MAC address", "edtDstMacMask"},
        {false, "3", "new", "FFF", "src-mac-addr", "Please enter a valid MAC address", "edtSrcMacMask"},
        {false, "3", "new", "FFF", "dst-src-mac-addr", "Please enter a valid MAC address", "edtDstMacMask"},
        {true, "3", "egr1", "FFF", "other",
         "There is already a record with the same Name. Please modified it.", "edtProfileName"},
        {true, "3", "new", "", "other", "Please enter VLAN Mask.", "edtVLANMask"},
        // Values their edits' formats refuse: said, kept in the edit, nothing sent or read.
        {false, "3", "new", "FFFFFFFFFFF", "other", " Please enter a hex string whose length is less than 4!",
         "edtVLANMask"},
        {true, "3", "new", "FFFFFFFFFFF", "other", " Please enter a hex string whose length is less than 4!",
         "edtVLANMask"},
        {false, "3", "new", "FFF", "dst-mac-addr", "Please enter a valid MAC address!", "edtDstMacMask",
         "not a mac"},
        {false, "7", "new", "FFF", "other", " Please enter a number between 1 and 6!", "edtProfileID"},
        {true, "5", "new", "FFF", "other", " Please enter a number between 1 and 4!", "edtProfileID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both window kinds are held through TEthernetProfileForm, which the egress form converts
        // to, so one loop body drives either.
        std::unique_ptr<TEthernetProfileForm> f(c.egress ? Open<TEgressEthetnetProfileForm>().release()
                                                         : Open<TEthernetProfileForm>().release());
        f->edtProfileID->SetText(c.id);
        f->edtProfileName->SetText(c.name);
        f->edtVLANMask->SetText(c.vlanMask);
        Choose(f.get(), "cbbMacMaskState", c.maskState);
        // Only the "not a mac" case types a destination mask; every other case leaves it at its
        // empty default.
        if (*c.dstMask) f->edtDstMacMask->SetText(c.dstMask);
        BoxRecorder boxes;
        boxes.Expect(c.message);
        f->AddBtnClick(f->AddButton);
        // Each refusal must give exactly one box and leave nothing in the agent log, not even a
        // read. Focus must be on the named edit, and both mask edits must still hold what was
        // typed.
        EXPECT_EQ(boxes.Seen.size(), 1u);
        EXPECT_TRUE(Agent.log().empty());
        EXPECT_EQ(f->ActiveControl(), f->FindComponent(c.focus));
        EXPECT_EQ(f->edtVLANMask->Text(), c.vlanMask);
        EXPECT_EQ(f->edtDstMacMask->Text(), c.dstMask);
    }
}

TEST_F(EthernetProfile, IngressLeavesAnEmptyVlanMaskOut) {
    auto f = Open<TEthernetProfileForm>();
    f->edtProfileID->SetText("5");
    f->edtProfileName->SetText("p5");
    // The VLAN option is enabled, but nothing is typed into edtVLANMask.
    Choose(f.get(), "cbbOptionVLAN", "enabled");
    f->AddBtnClick(f->AddButton);
    const auto set = OnlySet();
    // Six bindings and none under column 12: an empty mask is left out rather than sent.
    ASSERT_EQ(set.size(), 6u);
    for (const VarBind& b : set)
        EXPECT_EQ(toString(b).find(In + ".12."), std::string::npos) << toString(b);
    // "disabled" never writes the mask, and shuts its edit.
    Choose(f.get(), "cbbOptionVLAN", "disabled");
    EXPECT_FALSE(f->edtVLANMask->Enabled());
}

TEST_F(EthernetProfile, NothingStartsWhileAWalkFillsTheList) {
    auto f = Open<TEthernetProfileForm>();
    f->edtProfileID->SetText("3");
    f->edtProfileName->SetText("p3");
    // Marks the request as still walking the table, so every action below must hold back.
    f->Request->Busy = true;
    BoxRecorder boxes;
    boxes.Expect("Get data not complet");
    f->AddBtnClick(f->AddButton);
    f->BT_GetClick(f->RefreshButton);
    vcl::testing::ClickListItem(f->ListView1, 0);
    f->BT_DeleteClick(f->DeleteButton);
    // Across Add, Refresh, a row click and Delete, only one box appears and nothing reaches the
    // agent.
    EXPECT_EQ(boxes.Seen.size(), 1u);
    EXPECT_TRUE(Agent.log().empty());
    // Put back before the form is destroyed at the end of the test.
    f->Request->Busy = false;
}

TEST_F(EthernetProfile, AWriteThatRaisesSaysSoAndReadsNothing) {
    auto f = Open<TEthernetProfileForm>();
    const auto access = Access(f.get());
    f->edtProfileID->SetText("3");
    f->edtProfileName->SetText("p3");
    // A status list without "createAndGo": the write raises before it sends.
    BreakStatusList(f.get());
    f->AddBtnClick(f->AddButton);
    EXPECT_TRUE(Agent.log().empty());
    // The status bar names the status 4 that the write needed and could not find.
    EXPECT_EQ(f->StatusBar1->Panels()->Items(0)->Text(), "No row status 4 for Row Status");
    // The failed Add still leaves the access bits as before. It also returns the window to add
    // mode with the editor cleared.
    EXPECT_EQ(Access(f.get()), access);
    EXPECT_TRUE(f->AddButton->Enabled());
    EXPECT_EQ(f->edtProfileID->Text(), "");
}

// A text its edit's format refuses stays there when the edit is left, said once.
TEST_F(EthernetProfile, ARefusedMaskStaysInItsEdit) {
    auto f = Open<TEthernetProfileForm>();
    f->edtVLANMask->SetText("FFFFFFFFFFF");
    {
        BoxRecorder boxes;
        boxes.Expect(" Please enter a hex string whose length is less than 4!");
        // CheckExit returns false for eleven hex digits and shows the length box once.
        EXPECT_FALSE(f->Request->Constraint->CheckExit(f->edtVLANMask));
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    EXPECT_EQ(f->edtVLANMask->Text(), "FFFFFFFFFFF");
    // A second exit check, under a recorder that expects no box, still leaves the text untouched.
    BoxRecorder none;
    f->Request->Constraint->CheckExit(f->edtVLANMask);
    EXPECT_EQ(f->edtVLANMask->Text(), "FFFFFFFFFFF");
}

// The hidden Set writes the selected row as the editor holds it, with the status it shows.
TEST_F(EthernetProfile, SetWritesTheSelectedRowWithItsStatus) {
    auto f = Open<TEthernetProfileForm>();
    vcl::testing::ClickListItem(f->ListView1, 0);
    // Selecting row 1 is what enables Set.
    EXPECT_TRUE(f->SetButton->Enabled());
    Choose(f.get(), "cbbOption8021p", "enabled");
    f->SetBtnClick(f->SetButton);
    // The row's stored values go back out, except column 6, which is now 1 for the enabled 802.1p
    // choice instead of the seeded 2. Column 8 carries the status 1 the row already had, not a
    // create.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(In + ".2.1", Value::Integer(1)),
                             vb(In + ".3.1", Value::Integer(2)),
                             vb(In + ".5.1", Value::Hex("FFFFFF000000")),
                             vb(In + ".6.1", Value::Integer(1)),
                             vb(In + ".7.1", Value::Integer(2)),
                             vb(In + ".8.1", Value::Integer(1)),
                             vb(In + ".11.1", Value::OctetString("eth1")),
                             vb(In + ".12.1", Value::Hex("0FFF")),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(In));
    // After the write the window returns to add mode.
    EXPECT_TRUE(f->AddButton->Enabled());
}

TEST_F(EthernetProfile, OpensAtOnePointFiveSixTimesOffNinetySixDpi) {
    // 120 dpi against the 96 dpi design gives a factor of 1.25.
    Screen->SetPixelsPerInch(120);
    std::unique_ptr<TEthernetProfileForm> in(Create<TEthernetProfileForm>(Application));
    // The expected size scales twice, truncating after each step. Width: 735 * 1.25 = 918.75 gives
    // 918, then 918 * 1.25 = 1147.5 gives 1147. Height: 461 gives 576, then 720.
    EXPECT_EQ(in->Width(), int(int(735 * 1.25) * 1.25));
    EXPECT_EQ(in->Height(), int(int(461 * 1.25) * 1.25));
    std::unique_ptr<TEgressEthetnetProfileForm> eg(Create<TEgressEthetnetProfileForm>(Application));
    // Egress width: 740 gives 925, then 1156.25 gives 1156.
    EXPECT_EQ(eg->Width(), int(int(740 * 1.25) * 1.25));
}

} // namespace
