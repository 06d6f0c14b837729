// The MSTP instance window against the test agent: the eight VLAN blocks as
// lists, Edit of the ticked blocks as bitmaps, the block checks that refuse
// before anything is sent, Add with the key and createAndGo alone, Delete
// through the confirmation.
#include "forms/l2/MSTPPortinstanceUnit.h"
#include "tests/forms/l2/port_windows_fixture.h"

#include <chrono>
#include <functional>

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column prefix of the instance table, trailing dot included, so Msti + "24.1" is column 24 of
// instance 1.
const std::string Msti = "1.3.6.1.4.1.171.12.15.2.3.1.";

// Pads the given hex digits with zeros to 128, the width of one VLAN block; Block("E0") is "E0"
// followed by 126 zeros.
std::string Block(const std::string& firstOctets) {
    return firstOctets + std::string(128 - firstOctets.size(), '0');
}

class MstpInstances : public PortWindowTest {
protected:
    // Seeds instances 0 and 1. Columns 2 to 9 are the eight VLAN blocks: instance 0 has "E0" in
    // blocks 0, 1 and 7, and all others are empty. Column 10 holds the instance number, 12 the
    // priority 32768 and 24 the row status 1.
    void SetUp() override {
        PortWindowTest::SetUp();
        for (int instance : {0, 1}) {
            const std::string i = "." + std::to_string(instance);
            for (int k = 2; k <= 9; ++k) {
                const bool shown = instance == 0 && (k == 2 || k == 3 || k == 9);
                Agent.set(Msti + std::to_string(k) + i, Value::Hex(Block(shown ? "E0" : "")));
            }
            Agent.set(Msti + "10" + i, Value::Integer(instance));
            Agent.set(Msti + "11" + i, Value::Integer(1));
            Agent.set(Msti + "12" + i, Value::Integer(32768));
            Agent.set(Msti + "24" + i, Value::Integer(1));
        }
        // Instance 1 gets a value in column 4, its third block.
        Agent.set(Msti + "4.1", Value::Hex(Block("00200800"))); // VLANs 1035 and 1045
    }
    // Opens a fresh window and selects the given row, or none for -1. The agent is started on the
    // first call only, so a test may reopen the window several times.
    TMSTPVLANUnitForm* OpenAndSelect(int row) {
        if (!Started) StartAgent();
        Started = true;
        Window.reset();
        auto* w = Open<TMSTPVLANUnitForm>();
        // The form's global pointer is set to the opened window, and TearDown clears it again.
        MSTPVLANUnitForm = w;
        EXPECT_TRUE(Idle(w->Request()));
        EXPECT_EQ(w->ListView1->Items()->Count(), 2);
        if (row >= 0) {
            // After selecting, the click handler is called, which puts the editor into the row's
            // edit layout.
            w->ListView1->SetSelected(w->ListView1->Items()->Item(row));
            w->ListView1Click(w->ListView1);
        }
        // The opening read is cleared from the log, so later checks see only the test's own PDUs.
        Agent.clearLog();
        return w;
    }
    void TearDown() override {
        MSTPVLANUnitForm = nullptr;
        PortWindowTest::TearDown();
    }
    bool Started = false;
};

TEST_F(MstpInstances, BlocksAreShownAsVlanLists) {
    auto* w = OpenAndSelect(-1);
    EXPECT_EQ(w->Caption(), "STP Instance Control Table: 127.0.0.1");
    // Each block reads as a VLAN list: "E0" in block 0 shows 1-3 and in block 1 shows 513-515, so
    // a block spans 512 VLANs. An empty block shows "0".
    const char* row0[8] = {"1-3", "513-515", "0", "0", "0", "0", "0", "3585-3587"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Cell(w->ListView1, 0, k + 1), row0[k]) << k;
    // Block 2 of instance 1 sits in list column 3.
    EXPECT_EQ(Cell(w->ListView1, 1, 3), "1035,1045");
    // Instance 0 is labelled cist and instance 1 msti.
    EXPECT_EQ(Cell(w->ListView1, 0, 9), "cist");
    EXPECT_EQ(Cell(w->ListView1, 1, 9), "msti");
    EXPECT_EQ(w->StaticText1->Caption(), "2");
    // With no row selected the Add layout shows: the VID edit is open, while the block edits and
    // Edit are shut.
    EXPECT_TRUE(w->VIDEdit->Enabled()) << "the Add layout";
    EXPECT_FALSE(w->VLANRangeEdit[0]->Enabled());
    EXPECT_FALSE(w->EditButton->Enabled());
    SavePng(w, "mstp_instance_table");
}

// A block edit case: Text is typed into block Block, and Sent is the full 128-digit bitmap
// expected for that block.
struct EditCase {
    const char* Name;
    int Block; // 0 to 7
    const char* Text;
    std::string Sent; // hex digits of the block; empty: refused
};

class MstpEdit : public MstpInstances, public ::testing::WithParamInterface<EditCase> {};

TEST_P(MstpEdit, TickedBlockIsSentAsItsBitmapOrRefused) {
    const EditCase& c = GetParam();
    // Row 1 is instance 1, whose block edits open on selection.
    auto* w = OpenAndSelect(1);
    EXPECT_TRUE(w->VLANRangeEdit[size_t(c.Block)]->Enabled());
    EXPECT_FALSE(w->Edits[0]->Enabled());
    // An unticked block is not written even when its text changed.
    w->VLANRangeEdit[size_t((c.Block + 1) % 8)]->SetText("7");
    w->cbxVlanRange[size_t(c.Block)]->SetChecked(true);
    w->VLANRangeEdit[size_t(c.Block)]->SetText(c.Text);
    // A refused text shows that block's own message and sends nothing.
    if (c.Sent.empty()) {
        BoxRecorder boxes;
        boxes.Expect(VlanBlockRefusal(c.Block));
        w->EditButton->Click();
        EXPECT_TRUE(Agent.log().empty()) << "nothing sent";
        return;
    }
    w->EditButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    // Whole PDUs are compared as text, with version, community and request ID copied from the
    // received PDU, so only the type and varbinds count. The block goes to column Block + 2,
    // together with the row status .24.1 = 1.
    EXPECT_EQ(toString(Sets()[0]),
              toString(ReceivedPdu{
                  Sets()[0].version, Sets()[0].community, PduType::Set, Sets()[0].requestId,
                  (std::vector<VarBind>{vb(Msti + std::to_string(c.Block + 2) + ".1", Value::Hex(c.Sent)),
                                        vb(Msti + "24.1", Value::Integer(1))})}));
    // The Set is followed by a new read of the table.
    EXPECT_EQ(Agent.log().back().type, PduType::GetNext) << "the table is read again";
    // None of the request's first 24 variables keeps the invalid flag.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(w->Request()->Request.VarList.GetVar(i)->Access & invalid, 0u) << i;
    EXPECT_TRUE(w->AddButton->Enabled());
}

// "513-520" and "1-8" both fill the first byte of block 1, since a VLAN may be given by its ID or
// by its place in the block. "1,510-512" sets the first bit and the last three, hence "80", zeros
// and "07". "0" alone is empty, and 0 in a list adds nothing. A number outside the block, a
// descending range, a non-number, empty text, a range across two blocks and 4095 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MstpEdit,
    ::testing::Values(EditCase{"SecondBlockByNumber", 1, "513-520", Block("FF")},
                      EditCase{"SecondBlockByPlace", 1, "1-8", Block("FF")},
                      EditCase{"RunToTheLastBit", 0, "1,510-512", Block("80").substr(0, 126) + "07"},
                      EditCase{"ZeroIsEmpty", 2, "0", Block("")},
                      EditCase{"ZeroInAList", 0, "0,2", Block("40")},
                      EditCase{"LastBlock", 7, "3585-3587,4094", Block("E0").substr(0, 126) + "04"},
                      EditCase{"OutsideItsBlock", 0, "4100", ""},
                      EditCase{"OutsideTheSecondBlock", 1, "1025", ""}, EditCase{"Descending", 0, "10-5", ""},
                      EditCase{"NoNumber", 0, "1,x", ""}, EditCase{"Empty", 0, "", ""},
                      EditCase{"MixedSides", 1, "500-520", ""}, EditCase{"AboveTheLastVlan", 7, "4095", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MstpInstances, PriorityIsWrittenWhenTickedOrRefusedKeepingItsText) {
    const struct {
        const char* typed;
        const char* refusal; // nullptr: written
    } cases[] = {{"4096", nullptr}, {"70000", " Please enter a number between 0 and 61440!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case opens a fresh window on instance 0.
        auto* w = OpenAndSelect(0);
        w->CheckBoxPriority->SetChecked(true);
        w->PriorityEdit->SetText(c.typed);
        BoxRecorder boxes;
        if (c.refusal) boxes.Expect(c.refusal);
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
        // Each expected box was shown.
        EXPECT_TRUE(boxes.AllShown());
        if (c.refusal) {
            EXPECT_TRUE(Sets().empty());
            EXPECT_EQ(w->PriorityEdit->Text(), c.typed);
            EXPECT_TRUE(w->EditButton->Enabled());
            continue;
        }
        ASSERT_EQ(Sets().size(), 1u);
        // The priority goes to column 12 of instance 0, together with the row status .24.0 = 1.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Msti + "12.0", Value::Integer(4096)),
                                                            vb(Msti + "24.0", Value::Integer(1))}));
    }
}

TEST_F(MstpInstances, AddWritesTheKeyAndCreateAndGoOnly) {
    auto* w = OpenAndSelect(-1);
    {
        // Out of its range: refused with the edit's message, the text kept.
        BoxRecorder boxes;
        // The VID edit takes 1 to 4096.
        boxes.Expect(" Please enter a number between 1 and 4096!");
        w->VIDEdit->SetText("5000");
        w->AddButton->Click();
        EXPECT_TRUE(boxes.AllShown());
    }
    EXPECT_EQ(w->VIDEdit->Text(), "5000");
    EXPECT_TRUE(Agent.log().empty());
    w->VIDEdit->SetText("5");
    {
        // The test agent creates no rows: the refusal is shown, not dropped.
        BoxRecorder boxes;
        // The agent answers the createAndGo with an error, and the window shows it in a box.
        boxes.Expect("(SNMP) Cannot create variable, Creation Not Allowed!");
        w->AddButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
    }
    ASSERT_EQ(Sets().size(), 1u);
    // Add sent only instance 5's row status, 4 (createAndGo).
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Msti + "24.5", Value::Integer(4))}));
    // Even after the refused creation, the table is read again.
    EXPECT_EQ(Agent.log().back().type, PduType::GetNext);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(w->Request()->Request.VarList.GetVar(i)->Access & invalid, 0u) << i;
}

// The window keeps no read gate: what is asked for while a read runs goes
// out at once, and Edit after a Refresh writes the instance the editor still
// shows.
TEST_F(MstpInstances, NothingIsRefusedWhileAReadRuns) {
    // Each case starts a slowed refresh and acts while it runs; sent is the single Set expected.
    const struct {
        const char* name;
        std::function<void(TMSTPVLANUnitForm*)> act;
        std::vector<VarBind> sent;
    } cases[] = {
        {"Add",
         [](TMSTPVLANUnitForm* w) {
             // Clearing the selection brings back the Add layout.
             w->ListView1->SetSelected(nullptr);
             w->ListView1Click(w->ListView1);
             w->VIDEdit->SetText("7");
             w->AddButton->Click();
         },
         {vb(Msti + "24.7", Value::Integer(4))}},
        {"Edit",
         [](TMSTPVLANUnitForm* w) {
             w->CheckBoxPriority->SetChecked(true);
             w->PriorityEdit->SetText("8192");
             w->EditButton->Click();
         },
         {vb(Msti + "12.1", Value::Integer(8192)), vb(Msti + "24.1", Value::Integer(1))}},
        {"Edit once the read has replaced the rows",
         [this](TMSTPVLANUnitForm* w) {
             // Once the refresh has replaced the rows none is selected, yet Edit still writes
             // instance 1.
             ASSERT_TRUE(Idle(w->Request()));
             ASSERT_EQ(w->ListView1->Selected(), nullptr);
             w->CheckBoxPriority->SetChecked(true);
             w->PriorityEdit->SetText("8192");
             w->EditButton->Click();
         },
         {vb(Msti + "12.1", Value::Integer(8192)), vb(Msti + "24.1", Value::Integer(1))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = OpenAndSelect(1);
        // Each GETNEXT is delayed 200 ms, so the refresh started by Get is still busy when the
        // case acts.
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext));
        w->GetButton->Click();
        ASSERT_TRUE(w->Request()->Busy);
        BoxRecorder boxes;
        boxes.AllowUnscripted(); // the test agent creates no rows
        c.act(w);
        ASSERT_TRUE(Idle(w->Request()));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, c.sent);
    }
}

TEST_F(MstpInstances, DeleteAsksAndWritesDestroy) {
    auto* w = OpenAndSelect(1);
    {
        BoxRecorder boxes;
        // Cancel sends nothing but still clears the editor.
        boxes.Expect("Are you sure to delete it?", mrCancel);
        w->DeleteButton->Click();
    }
    EXPECT_TRUE(Sets().empty());
    EXPECT_FALSE(w->DeleteButton->Enabled()) << "the editor is cleared all the same";
    // Instance 1 is selected again.
    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    w->ListView1Click(w->ListView1);
    {
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        w->DeleteButton->Click();
    }
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    // Once confirmed, Delete writes 6 (destroy) to instance 1's row status.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Msti + "24.1", Value::Integer(6))}));
}

} // namespace
