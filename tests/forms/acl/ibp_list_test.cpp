// The four IP-MAC-port-binding ACL lists over the test agent: read at once,
// an empty table counted "0", a selected rule shown with its ports and the
// combo box kept disabled, and nothing but GETNEXTs ever sent.
#include "forms/acl/IBPEtherMaskFormUnit.h"
#include "forms/acl/IBPEtherRuleFormUnit.h"
#include "forms/acl/IBPIPMaskFormUnit.h"
#include "forms/acl/IBPIPRuleFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "tests/forms/acl/acl_rows.h"

using namespace acltest;
using bindtest::PumpUntil;

namespace {

// One parameter row. name labels the test and its saved image, and defs and index say what
// FillRuleRow puts in the agent. make builds the window, and portVar is the column given a port
// list, or -1 for lists without ports.
struct List {
    const char* name;
    const KvSNMPVarDef* defs;
    const char* index;
    std::function<TIBPListForm*()> make;
    int portVar;            // -1: no ports
    const char* firstField; // the first edit's text once the row is selected
};

// Lets gtest print a List by its name in test names and failure messages.
void PrintTo(const List& l, std::ostream* os) {
    *os << l.name;
}

class IbpList : public AclAgentTest, public ::testing::WithParamInterface<List> {
protected:
    // The form is destroyed before the base fixture tears down.
    void TearDown() override {
        F.reset();
        AclAgentTest::TearDown();
    }
    // The agent starts first because the window reads its table as soon as it is made. The log is
    // then cleared so only later traffic is checked.
    void Open() {
        StartAgent();
        F.reset(GetParam().make());
        Agent.clearLog();
    }
    std::unique_ptr<TIBPListForm> F;
};

TEST_P(IbpList, AnEmptyTableCountsZero) {
    Open();
    EXPECT_EQ(F->ListView1->Items()->Count(), 0);
    EXPECT_EQ(F->StaticText1->Caption(), "0");
    for (TEdit* e : F->Edits)
        EXPECT_EQ(e->Text(), "");
    if (F->Combo) {
        EXPECT_EQ(F->Combo->ItemIndex(), -1);
    }
}

TEST_P(IbpList, ASelectedRowIsShownReadOnly) {
    const List& l = GetParam();
    std::map<int, Value> values;
    // Ports 2 and 70 are set in the port column, and the checks below expect exactly boxes 2 and
    // 70 to be checked.
    if (l.portVar >= 0) values[l.portVar] = PortBits({2, 70});
    FillRuleRow(Agent, l.defs, l.index, values);
    Open();
    SavePng(F.get(), l.name);
    ASSERT_EQ(F->ListView1->Items()->Count(), 1);
    EXPECT_EQ(F->StaticText1->Caption(), "1");
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_EQ(F->Edits[0]->Text(), l.firstField);
    for (TEdit* e : F->Edits)
        EXPECT_TRUE(e->ReadOnly());
    if (F->Combo) {
        EXPECT_FALSE(F->Combo->Enabled());
        EXPECT_GE(F->Combo->ItemIndex(), 0);
    }
    if (l.portVar >= 0) {
        const auto boxes = F->PortSelector->PortBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->Checked(), i == 2 || i == 70) << i;
    }
    // Refresh reads the table again and resets the fields; nothing is ever written.
    F->RefreshButton->Click();
    EXPECT_EQ(F->Edits[0]->Text(), "");
    if (l.portVar >= 0) {
        EXPECT_FALSE(F->PortSelector->PortBoxes()[2]->Checked());
    }
    EXPECT_EQ(F->ListView1->Items()->Count(), 1);
    ASSERT_FALSE(Agent.log().empty());
    // The log was cleared after opening, so these are the Refresh's PDUs, and each must be a
    // GETNEXT.
    for (const auto& pdu : Agent.log())
        EXPECT_EQ(pdu.type, PduType::GetNext);
}

// firstField shows that the first edit holds the first part of the index: "1.5" shows "1" and
// "2.6" shows "2".
INSTANTIATE_TEST_SUITE_P(
    Lists, IbpList,
    ::testing::Values(List{"IBPACLEtherMaskForm", IBPACLEtherMaskVarDefs, "3",
                           [] { return Create<TIBPACLEtherMaskForm>(Application); }, -1, "3"},
                      List{"IBPIPMaskForm", IBPIPMaskVarDefs, "4",
                           [] { return Create<TIBPIPMaskForm>(Application); }, -1, "4"},
                      List{"IBPEtherRuleForm", IBPEtherRuleVarDefs, "1.5",
                           [] { return Create<TIBPEtherRuleForm>(Application); }, 4, "1"},
                      List{"IBPIPRuleForm", IBPIPRuleVarDefs, "2.6",
                           [] { return Create<TIBPIPRuleForm>(Application); }, 5, "2"}),
    [](const ::testing::TestParamInfo<List>& info) { return std::string(info.param.name); });

} // namespace
