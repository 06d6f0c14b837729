// The packet content access profile window against the test agent.
#include "forms/acl/PktContentProfileFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "tests/forms/acl/acl_fixture.h"

using namespace acltest;
using vcl::testing::BoxRecorder;

namespace {

// Columns go out as Pc + ".<column>.<profile ID>", so with profile 4 the name column 17 is Pc +
// ".17.4".
const std::string Pc = "1.3.6.1.4.1.171.12.9.2.8.1";

class PktContentProfile : public AclAgentTest {
protected:
    // The rows are put into the agent before it starts, so the form's first read on creation finds
    // the two rows; the log is then cleared so each test sees only its own PDUs.
    void SetUp() override {
        AclAgentTest::SetUp();
        FillProfiles(Agent, PktContentProfileVarDefs, 16, 13, "pc");
        StartAgent();
        F.reset(Create<TPktContentProfileForm>(Application));
        EXPECT_EQ(F->ListView1->Items()->Count(), 2);
        Agent.clearLog();
    }
    void Fill(const char* id, const char* name) {
        F->edtProfileID->SetText(id);
        F->edtProfileName->SetText(name);
    }
    // k counts from 1: k = 3 picks index 0 in cbbChunk3State and writes edtChunkValue[2] and
    // edtChunkOffset[2]; the mask argument is typed into the offset edit.
    void EnableChunk(int k, const std::string& value, const std::string& mask) {
        ChooseIndex(F.get(), ("cbbChunk" + std::to_string(k) + "State").c_str(), 0);
        F->edtChunkValue[k - 1]->SetText(value);
        F->edtChunkOffset[k - 1]->SetText(mask);
    }
    std::unique_ptr<TPktContentProfileForm> F;
};

TEST_F(PktContentProfile, AddSendsEnabledChunksWholeAndDisabledOnesByStateOnly) {
    EXPECT_EQ(F->Counter->Caption(), "2");
    Fill("4", "pc4");
    EnableChunk(1, "2", "F00");
    F->btnAddClick(F->AddButton);
    // Chunk k's state, value and mask are columns 3k-1, 3k and 3k+1: enabled chunk 1 sends all
    // three (2, 3, 4), the others send only their state (5, 8, 11), and the odd-length "F00" goes
    // out with a leading zero as 0F00.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{
                             vb(Pc + ".2.4", Value::Integer(1)),
                             vb(Pc + ".3.4", Value::Integer(2)),
                             vb(Pc + ".4.4", Value::Hex("0F00")),
                             vb(Pc + ".5.4", Value::Integer(2)),
                             vb(Pc + ".8.4", Value::Integer(2)),
                             vb(Pc + ".11.4", Value::Integer(2)),
                             vb(Pc + ".14.4", Value::Integer(4)),
                             vb(Pc + ".17.4", Value::OctetString("pc4")),
                         }));
    EXPECT_TRUE(ReadAgainAfterSet(Pc));
    EXPECT_EQ(F->ListView1->Items()->Count(), 3);
    EXPECT_EQ(F->Counter->Caption(), "3");
}

TEST_F(PktContentProfile, LowerCaseMaskGoesAsItsOctets) {
    Fill("5", "pc5");
    EnableChunk(3, "31", "ff00ff00");
    F->btnAddClick(F->AddButton);
    const auto set = OnlySet();
    ASSERT_EQ(set.size(), 8u);
    // Sorted by column the SET holds 2, 5, 8, 9, 10, 11, 14 and 17, so element 4 is chunk 3's mask
    // in column 10, sent in upper case.
    EXPECT_EQ(set[4], vb(Pc + ".10.5", Value::Hex("FF00FF00")));
}

TEST_F(PktContentProfile, RefusalsSendNothing) {
    struct Case {
        const char* id;
        const char* name;
        int chunk; // 0: none enabled
        const char* value;
        const char* mask;
        const char* message;
        const char* focus;
    };
    // The last case gives nine hex digits of mask, which are refused, while the eight of the
    // previous test are sent.
    const Case cases[] = {
        {"", "x", 1, "1", "F", "Profile ID must be set.", "edtProfileID"},
        {"4", "", 1, "1", "F", "Profile Name must be set.", "edtProfileName"},
        {"4", "x", 0, "", "", "Please specify at least one Chunk.", nullptr},
        {"4", "x", 2, "1", "", "Please specify Chunk 2 Offset.", "edtChunk2Offset"},
        {"4", "x", 3, "", "F", "Please specify Chunk 3 Value.", "edtChunk3Value"},
        {"4", "x", 4, "1", "FFFFFFFFF", "Chunk 4 Offset error.", "edtChunk4Offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh form per case keeps one case's entries, chunk states and focus from reaching the
        // next.
        F.reset(Create<TPktContentProfileForm>(Application));
        Agent.clearLog();
        Fill(c.id, c.name);
        if (c.chunk) EnableChunk(c.chunk, c.value, c.mask);
        BoxRecorder boxes;
        boxes.Expect(c.message);
        F->btnAddClick(F->AddButton);
        // Every case must raise exactly one box and put no SET on the wire.
        EXPECT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(SetCount(), 0u);
        if (c.focus) {
            EXPECT_EQ(F->ActiveControl(), F->FindComponent(c.focus));
        }
    }
}

TEST_F(PktContentProfile, DeleteSendsTheRowStatusAloneAndNothingWithoutAnId) {
    vcl::testing::ClickListItem(F->ListView1, 1);
    EXPECT_EQ(F->edtProfileID->Text(), "2");
    F->btnDeleteClick(F->DeleteButton);
    // Only profile 2's row status column goes out, with no other column of the row.
    EXPECT_EQ(OnlySet(), (std::vector<VarBind>{vb(Pc + ".14.2", Value::Integer(6))}));
    EXPECT_EQ(F->ListView1->Items()->Count(), 1);
    // The edits are emptied; the buttons stay until the next click.
    EXPECT_FALSE(F->AddButton->Enabled());
    EXPECT_TRUE(F->DeleteButton->Enabled());
    // The edits are empty after a Delete: a second one has no row to name.
    Agent.clearLog();
    EXPECT_EQ(F->edtProfileID->Text(), "");
    F->btnDeleteClick(F->DeleteButton);
    // With the ID edit empty the second Delete sends nothing at all, not even a read.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(PktContentProfile, SelectingARowShutsTheDisabledChunks) {
    // The filled rows have every chunk at "disabled" (2).
    vcl::testing::ClickListItem(F->ListView1, 0);
    // The four chunks, indexes 0 to 3: each value edit is shut and each offset edit is empty after
    // the selection.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(F->edtChunkValue[k]->Enabled());
        EXPECT_EQ(F->edtChunkOffset[k]->Text(), "");
    }
    EXPECT_FALSE(F->AddButton->Enabled());
    EXPECT_TRUE(F->edtEntries->ReadOnly());
}

} // namespace
