// A secret edit goes back to the switch only when the user retyped it: a
// value a read filled in is left out of the write, against the test agent.
#include "gui/AccessMarkGuard.h"
#include "gui/GUIGenerator.h"
#include "gui/SecretEdit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vqrtest;

namespace {

const std::string Server = "1.3.6.1.4.1.99.21";
const KvSNMPVarDef ServerDefs[] = {
    {"1.3.6.1.4.1.99.21.1", "Server Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.21.2", "Password", displaystr, readwrite},
    {nullptr, nullptr, 0, 0},
};

class SecretWrite : public testing::Test {
protected:
    // Name and Secret are bound to the two rows and read once, so Secret holds the value that the
    // read filled in.
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        Agent.set(Server + ".1.0", Value::OctetString("mail"));
        Agent.set(Server + ".2.0", Value::OctetString("stored"));
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();
        Form.reset(Create<TForm>(Application));
        Name = new TEdit(Form.get());
        Name->SetParent(Form.get());
        Secret = new TEdit(Form.get());
        Secret->SetParent(Form.get());
        // The edit is masked before the read fills it.
        MaskSecretEdit(Secret);
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
        Req->Request.VarList = KvSNMPVarList(ServerDefs, SVT_SV, 0);
        Req->BindEdits(0, "%s", Name);
        Req->BindEdits(1, "%s", Secret);
        Req->Mode = 0;
        ASSERT_TRUE(Req->Get());
        ASSERT_EQ(Secret->Text(), "stored");
        // Clearing here keeps out the setup's own traffic, so only SETs made by the tests are
        // logged.
        Agent.clearLog();
    }
    // Runs one Set with the guard in force and returns the varbinds of the last SET sent, or an
    // empty list when none went out.
    std::vector<VarBind> Write() {
        {
            // The guard's scope closes before the log is read, so row 1's access mark is put back
            // after every write.
            TAccessMarkGuard marks(*Req);
            LeaveOutUnlessRetyped(marks, 1, Secret);
            Req->Set(false, true, "", nullptr);
        }
        const auto sets = Agent.log(PduType::Set);
        Agent.clearLog();
        return sets.empty() ? std::vector<VarBind>{} : sets.back().varbinds;
    }

    TestAgent Agent;
    kvtest::FormPtr Form;
    TEdit* Name = nullptr;
    TEdit* Secret = nullptr;
    std::unique_ptr<KvSNMPRequest2Edits> Req;
};

TEST_F(SecretWrite, ReadValueStaysOutRetypedValueGoesOnce) {
    // The password filled in by the read stays out, so Server Name goes alone.
    EXPECT_EQ(Write(), (std::vector<VarBind>{vb(Server + ".1.0", Value::OctetString("mail"))}));
    EXPECT_EQ(Req->Request.VarList.GetVar(1)->Access, uint32_t(readwrite)) << "mark put back";

    // Selecting all before typing replaces the read value, which marks the edit as retyped.
    Secret->SelectAll();
    vcl::testing::TypeText(Secret, "new");
    EXPECT_TRUE(SecretRetyped(Secret));
    EXPECT_EQ(Write(), (std::vector<VarBind>{vb(Server + ".1.0", Value::OctetString("mail")),
                                             vb(Server + ".2.0", Value::OctetString("new"))}));

    // After the retype is forgotten, the next write leaves the password out again.
    ForgetSecretRetype(Secret);
    EXPECT_EQ(Write().size(), 1u) << "a second write needs a second retype";

    // A read fills the edit again: what the user typed before is forgotten.
    vcl::testing::TypeText(Secret, "x");
    ASSERT_TRUE(Req->Get());
    EXPECT_FALSE(SecretRetyped(Secret));
    EXPECT_EQ(Write().size(), 1u);
}

// The generic settings editor: its masked rows follow the same rule.
TEST_F(SecretWrite, GenericEditorWritesAMaskedRowOnlyWhenRetyped) {
    // A second request drives the generic editor, kept apart from the fixture's Req.
    auto editorRequest = std::make_unique<KvSNMPRequest2Edits>(Form.get());
    editorRequest->Request.VarList = KvSNMPVarList(ServerDefs, SVT_SV, 0);
    auto* panel = new TSNMPEditorPanel(Form.get(), editorRequest.get());
    panel->FitHostForm(Form.get());
    // The rows are masked after the panel builds them and before the read fills them.
    MaskSecretRows(panel->Editor);
    editorRequest->Mode = 0;
    ASSERT_TRUE(editorRequest->Get());
    auto* password = dynamic_cast<TEdit*>(panel->Editor->Rows[1].ValueCtrl);
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(password->PasswordChar());
    for (int row = 0; row < 2; ++row)
        panel->Editor->Rows[size_t(row)].CheckBox->SetChecked(true);
    Agent.clearLog();
    // Both rows are ticked, yet the password that was not retyped is left out.
    panel->SetCheckedClick(nullptr);
    auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Server + ".1.0", Value::OctetString("mail"))}));

    // Only the masked row ticked and not retyped: nothing is left to write,
    // the user is told so and no empty SET goes out.
    panel->Editor->Rows[0].CheckBox->SetChecked(false);
    Agent.clearLog();
    {
        vcl::testing::BoxRecorder boxes;
        boxes.Expect("Some items are empty!");
        panel->SetCheckedClick(nullptr);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
    // Name is ticked again so that the final write carries both rows.
    panel->Editor->Rows[0].CheckBox->SetChecked(true);

    password->SelectAll();
    vcl::testing::TypeText(password, "fresh");
    Agent.clearLog();
    panel->SetCheckedClick(nullptr);
    sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Server + ".1.0", Value::OctetString("mail")),
                                                      vb(Server + ".2.0", Value::OctetString("fresh"))}));
}

// Only strings are masked: a counter that merely mentions a community shows
// its number, in the settings editor and in a list column alike.
TEST(SecretVariables, StringsUnderSecretLabelsOnly) {
    const KvSNMPVarDef defs[] = {
        {"1.3.6.1.4.1.99.22.1", "SNMP In Bad Community Names", counter, readonly},
        {"1.3.6.1.4.1.99.22.2", "Auth Password Type", integer, readwrite},
        {"1.3.6.1.4.1.99.22.3", "Password", displaystr, readwrite},
        {"1.3.6.1.4.1.99.22.4", "Community", octetstr, readwrite},
        {"1.3.6.1.4.1.99.22.5", "Server Name", displaystr, readwrite},
        {nullptr, nullptr, 0, 0},
    };
    // Expected masking for each row, in the order of defs.
    const bool masked[] = {false, false, true, true, false};
    kvtest::FormPtr form(Create<TForm>(Application));
    KvSNMPRequest2Edits request(form.get());
    request.Request.VarList = KvSNMPVarList(defs, SVT_SV, 0);
    auto* panel = new TSNMPEditorPanel(form.get(), &request);
    MaskSecretRows(panel->Editor);
    // Installs the cell text hook that list columns use, which the assertion below requires.
    MaskSecretColumns(&request);
    ASSERT_TRUE(request.ListCellText);
    for (int i = 0; i < 5; ++i) {
        const std::string label = defs[i].Label;
        EXPECT_EQ(IsSecretVar(*request.Request.VarList.GetVar(i)), masked[i]) << label;
        auto* edit = dynamic_cast<TEdit*>(panel->Editor->Rows[size_t(i)].ValueCtrl);
        ASSERT_NE(edit, nullptr) << label;
        EXPECT_EQ(edit->PasswordChar() != 0, masked[i]) << label;
        // A masked cell shows eight asterisks whatever its value; every other cell shows the value
        // as given.
        EXPECT_EQ(request.ListCellText(i, "17"), masked[i] ? "********" : "17") << label;
    }
}

} // namespace
