// The ACL menu against the test agent: the counter windows' version switch,
// the checks of the CPU ACL profile tables' Add dialogs, and the delete-all
// commands, with the exact PDUs the agent received.
#include "menu_fixture.h"

#include "forms/FeatureFrame.h"
#include "forms/acl/ACLCounterUnit.h"
#include "forms/acl/AclCounterForm.h"
#include "forms/acl/EgressACLCounterUnit.h"
#include "gui/GUIGenerator.h"
#include "menu/MenuBinding.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace menutest;
using namespace vqrtest;

namespace {

const std::string Acl = "1.3.6.1.4.1.171.12.9.";
const std::string EgressAcl = "1.3.6.1.4.1.171.12.89.";

class AclMenu : public MenuFixture {
protected:
    // Opens item; script runs once the window's first read has ended, and
    // the window is closed after it.
    void Open(const char* item, const std::function<void(TConfigForm*)>& script) {
        EXPECT_EQ(DriveWindow([&] { Choose(Item(item)); }, script), 1) << item;
    }
};

// Both counter windows read their counter64 columns with SNMPv2c while the
// session speaks SNMPv1; the session is left at SNMPv1 for later windows.
TEST_F(AclMenu, CounterTablesSpeakV2cOnlyWhileOpen) {
    const struct {
        const char* item;
        std::string entry;
        TForm** pointer;
    } cases[] = {
        {"ACLCounterTable1", Acl + "3.8.1", reinterpret_cast<TForm**>(&ACLCounterForm)},
        {"CounterTable1", EgressAcl + "3.4.1", reinterpret_cast<TForm**>(&EgressACLCounterForm)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Agent.clearLog();
        Agent.set(c.entry + ".3.1.1", Value::Integer(1));
        Agent.set(c.entry + ".4.1.1", Value::Counter64(0x100000007ull));
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(*c.pointer, f);
            auto* w = static_cast<TAclCounterForm*>(f);
            ASSERT_TRUE(
                PumpUntil([&] { return w->DataComplete == 1 && !TFeatureFrame::IsBusy(w->Request); }));
            EXPECT_EQ(w->ListView1->Items()->Count(), 1);
            f->SetModalResult(mrOk);
        });
        Choose(Item(c.item));
        EXPECT_EQ(*c.pointer, nullptr);
        EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0);
        const auto walk = Agent.log(PduType::GetNext);
        ASSERT_FALSE(walk.empty());
        ExpectEach(walk, Version::V2c, "public");

        // "Global Settings" opened afterwards reads with SNMPv1.
        Agent.clearLog();
        Open("ACLInformation1", [](TConfigForm*) {});
        const auto gets = Agent.log(PduType::Get);
        ASSERT_EQ(gets.size(), 1u);
        EXPECT_EQ(gets[0].version, Version::V1);
    }
}

// The Add dialogs of the CPU ACL profile tables refuse what their formats
// refuse before anything is sent; an accepted value goes out with the row's
// createAndGo.
TEST_F(AclMenu, CpuAclProfileAddDialogsCheckTheirRows) {
    const std::string v4 = Acl + "4.2.1";
    const std::string v6 = Acl + "4.4.1";
    Agent.declareRowStatus(v4, 19);
    Agent.declareRowStatus(v6, 7);
    const std::string hex31(31, 'f');
    const std::string hex32 = "ffffffffffffffff0000000000000000";
    const struct {
        const char* name;
        const char* item;
        int row;             // the row typed into besides the profile ID
        std::string profile; // typed into row 0
        std::string text;
        std::vector<VarBind> sent; // empty: refused
        const char* box = nullptr; // what a refusal says
    } cases[] = {
        {"profile 6",
         "IPMaskCPUFilter1",
         -1,
         "6",
         "",
         {},
         "Profile ID: Please enter a number between 1 and 5!"},
        {"profile 5", "IPMaskCPUFilter1", -1, "5", "", {vb(v4 + ".19.5", Value::Integer(4))}},
        {"no profile", "IPMaskCPUFilter1", -1, "", "", {}, "Some items are empty!"},
        {"31 digits",
         "IPv2MaskInformationCPUFilter1",
         4,
         "2",
         hex31,
         {},
         "Source IPv6 Mask: Please enter a valid IPV6 address!"},
        {"32 digits",
         "IPv2MaskInformationCPUFilter1",
         4,
         "2",
         hex32,
         {vb(v6 + ".5.2",
             Value::OctetString(std::string("\xff\xff\xff\xff\xff\xff\xff\xff", 8) + std::string(8, '\0'))),
          vb(v6 + ".7.2", Value::Integer(4))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.item, [&](TConfigForm* w) {
            auto* panel = Find<TSNMPListViewPanel>(w);
            ASSERT_NE(panel, nullptr);
            Agent.clearLog();
            BoxRecorder boxes;
            boxes.AllowUnscripted();
            ModalDriver dialog;
            dialog.Then([&](TForm* d) {
                // Typed and left as a user does: the checks run as the focus moves on.
                TEditsPanel* editor = panel->Editor;
                const auto type = [&](int row, const std::string& text) {
                    auto* edit = static_cast<TEdit*>(editor->Rows[size_t(row)].ValueCtrl);
                    edit->SetFocus();
                    ASSERT_TRUE(vcl::WaitUntil([edit] { return edit->Focused(); }));
                    vcl::testing::TypeText(edit, text);
                };
                if (c.row >= 0) editor->Rows[size_t(c.row)].CheckBox->SetChecked(true);
                type(0, c.profile);
                if (c.row >= 0) type(c.row, c.text);
                vcl::testing::ClickControl(Find<TSNMPPanel>(d)->BtnPanel->SetCheckedBtn);
                for (int i = 0; i < 5; ++i)
                    Application->ProcessMessages();
                if (c.sent.empty()) {
                    // Still open, the refused text there to be corrected.
                    const std::string typed = c.row >= 0 ? c.text : c.profile;
                    EXPECT_EQ(editor->GetRowText(c.row >= 0 ? c.row : 0), typed);
                    d->SetModalResult(mrCancel);
                }
            });
            panel->BtnPanel->AddBtn->Click();
            const auto sets = Agent.log(PduType::Set);
            if (c.sent.empty()) {
                EXPECT_TRUE(sets.empty());
                if (c.box) {
                    ASSERT_FALSE(boxes.Seen.empty());
                    EXPECT_EQ(boxes.Seen[0].Text, c.box);
                }
            } else {
                ASSERT_EQ(sets.size(), 1u);
                EXPECT_EQ(sets[0].varbinds, c.sent);
                EXPECT_EQ(sets[0].community, "private");
            }
            ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
        });
    }
}

// The delete-all commands are plain settings windows: "start" goes out, as
// the single value 2 with the write community, only once its row is ticked
// and Set Checked pressed, without a question.
TEST_F(AclMenu, DeleteAllSendsStartOnSetChecked) {
    const struct {
        const char* item;
        std::string object;
    } cases[] = {
        {"ACLMaskDeleteALL1", Acl + "2.5.0"},
        {"CPUACLMaskDeleteAll1", Acl + "4.5.0"},
        {"DeleteAllMasks1", EgressAcl + "2.4.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Agent.set(c.object, Value::Integer(1));
        Open(c.item, [&](TConfigForm* w) {
            auto* panel = Find<TSNMPEditorPanel>(w);
            ASSERT_NE(panel, nullptr);
            TEditsPanel* editor = panel->Editor;
            ASSERT_EQ(editor->RowCount(), 1);
            EXPECT_EQ(editor->GetRowText(0), "none");
            Agent.clearLog();
            BoxRecorder boxes; // no box at all
            editor->SetRowText(0, "start");
            EXPECT_TRUE(Agent.log().empty());
            editor->Rows[0].CheckBox->SetChecked(true);
            panel->BtnPanel->SetCheckedBtn->Click();
            ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
            ExpectOneSet(Agent, {vb(c.object, Value::Integer(2))}, Version::V1);
            EXPECT_TRUE(boxes.Seen.empty());
        });
    }
}

// The CPU ACL profile tables check a value when its edit is left: a
// profile past 5 and an IPv6 mask short of 32 hexadecimal digits are refused
// with a message naming the row; the edit keeps the text for the user to
// correct and nothing goes out.
TEST_F(AclMenu, CpuProfileAddRefusesBadValuesWithNothingSent) {
    const struct {
        const char* item;
        int row;
        const char* typed;
        size_t boxes;
    } cases[] = {
        {"IPMaskCPUFilter1", 0, "6", 1},
        {"IPv2MaskInformationCPUFilter1", 4, "ffffffffffffffffffffffffffffff0", 1},
        {"IPv2MaskInformationCPUFilter1", 5, "ffffffffffffffffffffffffffffff0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " row " + std::to_string(c.row));
        Open(c.item, [&](TConfigForm* w) {
            auto* panel = Find<TSNMPListViewPanel>(w);
            ASSERT_NE(panel, nullptr);
            Agent.clearLog();
            ModalDriver dialog;
            dialog.Then([&](TForm* d) {
                TEditsPanel* e = panel->Editor;
                auto* edit = dynamic_cast<TEdit*>(e->Rows[size_t(c.row)].ValueCtrl);
                ASSERT_NE(edit, nullptr);
                if (c.row > 0) e->SetRowText(0, "1");
                if (TCheckBox* box = e->Rows[size_t(c.row)].CheckBox) box->SetChecked(true);
                Application->ProcessMessages();
                edit->SetFocus();
                Application->ProcessMessages();
                ASSERT_TRUE(edit->Focused());
                edit->SetText("");
                vcl::testing::TypeText(edit, c.typed);
                BoxRecorder boxes;
                boxes.AllowUnscripted();
                TSNMPPanel* buttons = Find<TSNMPPanel>(d);
                ASSERT_NE(buttons, nullptr);
                // Leaving the edit for the button runs its check.
                buttons->BtnPanel->SetCheckedBtn->SetFocus();
                for (int i = 0; i < 5; ++i)
                    Application->ProcessMessages();
                EXPECT_EQ(boxes.Seen.size(), c.boxes);
                EXPECT_EQ(edit->Text(), c.typed) << "the text stays to be corrected";
                d->SetModalResult(mrCancel);
            });
            panel->BtnPanel->AddBtn->Click();
            ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
            EXPECT_TRUE(Agent.log(PduType::Set).empty());
        });
    }
}

// The three titles that do not end in ": " keep their ending.
TEST_F(AclMenu, UnusualTitlesJoinTheAddressAsWritten) {
    const struct {
        const char* handler;
        const char* caption;
    } cases[] = {
        {"IPv6Rule1Click", "ACL IPv6 Rule Table127.0.0.1"},
        {"IPv6Profile1Click", "Egress ACL IPv6 Profile Table 127.0.0.1"},
        {"IPMaskCPUFilter1Click", "CPU ACL IPv4 Profile Table:127.0.0.1"},
    };
    for (const auto& c : cases) {
        const TCommandRow* row = FindCommandRow(c.handler);
        ASSERT_NE(row, nullptr) << c.handler;
        EXPECT_EQ(CommandCaption(*row, "127.0.0.1"), c.caption);
    }
}

} // namespace
