// The egress ACL port group window over the test agent: the exact SETs of
// Add, Set and Delete, the port check that reads only the unit rows present,
// and the close refusal that holds only while a walk runs.
#include "forms/acl/EgressACLPortGroupFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_egressacl.h"
#include "tests/forms/acl/acl_rows.h"

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column OIDs are Entry.<column>.<group ID>. Column 2 is the row status, declared so in SetUp,
// column 3 is the name and column 4 is the port bit list, as the SETs in the tests below spell
// out.
const std::string Entry = "1.3.6.1.4.1.171.12.88.1.1.1";

// Each test gets a unit table of its own. SetUp points the stacking globals at it and TearDown
// clears them again, so no later test is left reading a list view that has been freed.
class PortGroup : public AclAgentTest {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        // Host exists only to parent the unit list view. Its unique_ptr frees the view with it
        // once TearDown has run.
        Host.reset(Create<TForm>(Application));
        Units = new TListView(Host.get());
        Units->SetViewStyle(vsReport);
        // Unit 1 of 28 ports, unit 2 absent: fewer rows than the twelve slots.
        StackModeText = "disabled";
        // Both rows carry the same eight cells except the model, so the "NOT_EXIST" model is the
        // only thing that sets unit 2 apart. AddRefusals relies on the port check treating unit 2
        // as absent because of it.
        for (auto [unit, model] : {std::pair{"1", "VQR-7480-28TC"}, std::pair{"2", "NOT_EXIST"}}) {
            TListItem* item = Units->Items()->Add();
            item->SetCaption(unit);
            for (const char* cell : {"00-01-02-03-04-05", "1", "28", "", "master", "1.00", model, "exist"})
                item->SubItems()->Add(cell);
        }
        // The window takes its units from these globals, so they must be set before Open creates
        // the window.
        StackUnitListView = Units;
        StackUnitCount = 2;
        // One group on the agent: ID 1, status 1 (active), named "servers", on ports 0 and 1. The
        // Set and Delete test works on this row.
        Agent.set(Entry + ".2.1", Value::Integer(1));
        Agent.set(Entry + ".3.1", Value::OctetString("servers"));
        Agent.set(Entry + ".4.1", PortBits({0, 1}));
        Agent.declareRowStatus(Entry, 2);
    }
    void TearDown() override {
        // The window is destroyed first, while StackUnitListView still points at the live list
        // that Host owns.
        F.reset();
        StackUnitListView = nullptr;
        StackUnitCount = 0;
        StackModeText.clear();
        AclAgentTest::TearDown();
    }
    // The agent is started before the window because creating the window sends its first walk. The
    // log is cleared only after that walk settles, so each test sees its own PDUs alone.
    void Open() {
        StartAgent();
        F.reset(Create<TEgressACLPortGroupForm>(Application));
        Settle();
        Agent.clearLog();
    }
    // Settled means the first read has finished and no request is out. An ASSERT inside this
    // helper returns only from the helper, but gtest still marks the test as failed.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { return F->Frame.ReadFinished && !TFeatureFrame::IsBusy(F->Request); }));
    }
    // Boxes are ticked by their position in the selector's flat list. AddRefusals treats positions
    // 0 to 27 as unit 1's ports and 64 as the first box of unit 2.
    void Tick(std::initializer_list<int> ports) {
        for (int p : ports)
            F->PortSelector->PortBoxes()[size_t(p)]->SetChecked(true);
    }
    std::unique_ptr<TForm> Host;
    TListView* Units = nullptr;
    std::unique_ptr<TEgressACLPortGroupForm> F;
};

TEST_F(PortGroup, AddSendsStatusNameAndPorts) {
    Open();
    // A picture of the settled window is saved before any input is typed.
    SavePng(F.get(), "EgressACLPortGroupForm");
    // The label shows how many groups were read; here that is the single group 1.
    EXPECT_EQ(F->StaticText1->Caption(), "1");
    F->ED_PortGroupID->SetText("5");
    F->NameEdit->SetText("uplinks");
    // Ports 24 and 25 both lie within unit 1's 28, so the port check passes.
    Tick({24, 25});
    // The read goes out behind the SET and the window is back in add mode
    // before the answer comes: nothing waits for it inside the click.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::Set));
    // The value stays "not run" if the posted call never runs, and the check below then fails
    // instead of passing on a default.
    std::string idWhileAnswerPending = "not run";
    // The call is posted before the click and runs at the first pump of the queue. If the click
    // pumped messages while it waited for its delayed answer, the call would see "5". Seeing ""
    // means the call ran only after the click had returned and had emptied the editor.
    PostCall(nullptr, [&] { idWhileAnswerPending = F->ED_PortGroupID->Text(); });
    F->btnAddClick(F->btnAdd);
    // This wait sees the SET itself in the log. Settle then waits out the 150 ms delay and the
    // walk that follows it.
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(idWhileAnswerPending, "");
    // Status 4 (createAndGo) goes with the name and the ticked ports, in column order, all under
    // index 5.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".2.5", Value::Integer(4)),
                             vb(Entry + ".3.5", Value::OctetString("uplinks")),
                             vb(Entry + ".4.5", PortBits({24, 25})),
                         }));
    // The same value as hex: 96 octets (192 digits). Ports 24 and 25 fall in octet 24/8 = 3 and
    // take its two top bits, 0x80 and 0x40, so that octet is C0 and every other octet is 00.
    EXPECT_EQ(OnlySet()[2].value, Value::Hex("000000C0" + std::string(184, '0')));
    EXPECT_TRUE(ReadAgainAfterSet(Entry));
    // After the walk that followed the SET, the list holds group 1 and the new group 5.
    EXPECT_EQ(F->ListView1->Items()->Count(), 2);
    // The ID field is still empty after the answer, so the window stays in add mode.
    EXPECT_EQ(F->ED_PortGroupID->Text(), "");
}

// Add while the first read runs and has passed the new group's place: the
// group is written and the table read again from the start, so it is listed.
TEST_F(PortGroup, AddWhileAReadRunsListsTheNewGroup) {
    // Group 7 lies past the new group 5. A walk that has already listed 7 has therefore passed the
    // place where 5 would appear.
    Agent.set(Entry + ".2.7", Value::Integer(1));
    Agent.set(Entry + ".3.7", Value::OctetString("seven"));
    Agent.set(Entry + ".4.7", PortBits({2}));
    StartAgent();
    // Six slow GetNext answers keep the first walk out long enough for Add to be clicked during
    // it.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(6));
    F.reset(Create<TEgressACLPortGroupForm>(Application));
    // Groups 1 and 7 are listed, so the walk is past index 5 but not yet done.
    ASSERT_TRUE(PumpUntil([&] { return F->ListView1->Items()->Count() == 2; }));
    // The walk is still out when Add is clicked.
    ASSERT_TRUE(TFeatureFrame::IsBusy(F->Request));
    F->ED_PortGroupID->SetText("5");
    F->NameEdit->SetText("five");
    Tick({3});
    {
        // No box may show, because Add is not refused while this read runs.
        BoxRecorder none;
        F->btnAddClick(F->btnAdd);
    }
    Settle();
    // The add is written once. A refusal because of the running read would leave the count at 0.
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    ASSERT_EQ(F->ListView1->Items()->Count(), 3);
    EXPECT_EQ(F->ListView1->Items()->Item(1)->Caption(), "5");
}

TEST_F(PortGroup, AddRefusals) {
    // Each case holds the typed ID and name, the boxes to tick and the single box text that Add
    // must raise.
    struct Case {
        const char* id;
        const char* name;
        std::vector<int> ports;
        const char* message;
    };
    const Case cases[] = {
        {"5", "", {3}, "Please input Port Group ID and Group Name."},
        {"", "uplinks", {3}, "Please input Port Group ID and Group Name."},
        {"5", "uplinks", {}, "Please select ports."},
        // Unit 2 is absent; unit 1 has 28 ports.
        {"5", "uplinks", {64}, "Please select ports."},
        {"5", "uplinks", {28, 63}, "Please select ports."},
        // Units beyond the table's two rows are not looked at.
        {"5", "uplinks", {200}, "Please select ports."},
        // An ID outside 1 to 64 typed and not yet left is refused, not sent.
        {"99", "uplinks", {3}, " Please enter a number between 1 and 64!"},
        {"0", "uplinks", {3}, " Please enter a number between 1 and 64!"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts in add mode with nothing ticked. Without this reset, the tick on port 3
        // from the second case would carry over and the empty-ports case would not be refused.
        F->ResetToAddMode();
        F->ED_PortGroupID->SetText(c.id);
        F->NameEdit->SetText(c.name);
        for (int p : c.ports)
            F->PortSelector->PortBoxes()[size_t(p)]->SetChecked(true);
        // A fresh recorder per case, so the count below holds only this Add's boxes.
        BoxRecorder boxes;
        boxes.Expect(c.message);
        F->btnAddClick(F->btnAdd);
        // Exactly one box is shown: the handler stops at the refusal it raises and shows no second
        // message.
        EXPECT_EQ(boxes.Seen.size(), 1u);
        // A refused Add leaves the typed ID in place for the user to correct.
        EXPECT_EQ(F->ED_PortGroupID->Text(), c.id);
    }
    // None of the cases sent anything to the agent, not even a read.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(PortGroup, SetWritesTheRowAsShownAndDeleteSendsTheStatusAlone) {
    Open();
    // Selecting group 1 loads it into the editor and switches the window to edit mode.
    vcl::testing::ClickListItem(F->ListView1, 0);
    // In edit mode the key of a listed group cannot be changed.
    EXPECT_FALSE(F->ED_PortGroupID->Enabled());
    // Box 1 comes ticked from the stored port bits {0, 1}.
    EXPECT_TRUE(F->PortSelector->PortBoxes()[1]->Checked());
    F->PortSelector->PortBoxes()[1]->SetChecked(false);
    F->btnSetClick(F->btnSet);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Set rewrites the whole row as shown: the row's status 1 is kept, the unchanged name is sent
    // again and the ports are now {0}.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Entry + ".2.1", Value::Integer(1)),
                             vb(Entry + ".3.1", Value::OctetString("servers")),
                             vb(Entry + ".4.1", PortBits({0})),
                         }));

    Agent.clearLog();
    // The walk after the Set rebuilt the list, so the row is selected again before Delete.
    vcl::testing::ClickListItem(F->ListView1, 0);
    F->btnDeleteClick(F->btnDelete);
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(5)));
    Settle();
    // Delete writes 6 (destroy) to the status column and nothing else.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Entry + ".2.1", Value::Integer(6))}));
    // The destroyed group is gone from the list that was read again.
    EXPECT_EQ(F->ListView1->Items()->Count(), 0);
    // Delete wrote the status alone, yet variables 2 and 3, the name and the ports, read readwrite
    // afterwards. Narrowing the request to the status does not outlast the delete.
    EXPECT_EQ(F->Request->Request.VarList.GetVar(2)->Access, uint32_t(readwrite));
    EXPECT_EQ(F->Request->Request.VarList.GetVar(3)->Access, uint32_t(readwrite));
}

TEST_F(PortGroup, CloseIsRefusedOnlyWhileAWalkRuns) {
    StartAgent();
    // Every GetNext answer comes 150 ms late, so the first walk is still out when the close query
    // comes.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext));
    F.reset(Create<TEgressACLPortGroupForm>(Application));
    bool canClose = true;
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        // Asked while the first walk runs, the handler shows a box and sets canClose to false.
        F->FormCloseQuery(F.get(), canClose);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    EXPECT_FALSE(canClose);
    Settle();
    // canClose is still false from the refused query. Reading true afterwards shows the handler
    // sets it, rather than only leaving it alone.
    F->FormCloseQuery(F.get(), canClose);
    EXPECT_TRUE(canClose);
    // The walk that follows a write does not hold the window.
    F->ED_PortGroupID->SetText("5");
    F->NameEdit->SetText("uplinks");
    Tick({3});
    F->btnAddClick(F->btnAdd);
    // The walk that follows the write is out now.
    ASSERT_TRUE(TFeatureFrame::IsBusy(F->Request));
    {
        BoxRecorder none;
        // No box may show for this query.
        F->FormCloseQuery(F.get(), canClose);
    }
    EXPECT_TRUE(canClose);
    // Settle before TearDown, so the window is not destroyed while the walk is still out.
    Settle();
}

TEST_F(PortGroup, AFailedReadIsSaidInTheStatusLine) {
    Open();
    // One GetNext is answered with genErr, and the Refresh's walk meets it.
    Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext));
    F->RefreshBtnClick(F->RefreshBtn);
    Settle();
    const std::string line = F->StatusBar1->Panels()->Items(0)->Text();
    // The status line must report the failure rather than the success text "Ok!".
    EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
    EXPECT_FALSE(line.empty());
}

} // namespace
