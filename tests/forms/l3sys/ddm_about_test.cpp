// The DDM windows against the test agent (the threshold request's trimmed
// texts, the writes of the Edit dialog and of the information settings, the
// window heights) and the About window's texts and key combinations.
#include "forms/l3sys/DdmWindowsUnit.h"
#include "forms/l3sys/about.h"
#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "mibdefs/Oid_ddm.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using formtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

// The DDM subtree prefix; every OID the agent is given or expected to receive in these tests is
// built by appending to it.
const std::string Ddm = "1.3.6.1.4.1.171.12.72";
// Threshold table columns sit under this prefix; a cell's OID is Threshold + "." + column + the
// row index ".25.1", as both the seeding and the expected SET below build it.
const std::string Threshold = Ddm + ".3.1.1.1";

// Searches depth-first through the components each owner holds, testing a child itself before the
// components that child holds, and returns the first one of type T; the owner itself is never
// tested, and nullptr comes back when nothing matches.
template <class T> T* FindIn(TComponent* owner) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(owner->Components(i))) return found;
        if (T* found = FindIn<T>(owner->Components(i))) return found;
    }
    return nullptr;
}

// Reads the text of an editor control; any other kind of control yields "?", so a row with an
// unexpected control shows up as a mismatch in the compared vector instead of as a crash.
std::string ValueText(TControl* control) {
    if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
    if (auto* combo = dynamic_cast<TComboBox*>(control)) return combo->Text();
    return "?";
}

// Starts the test agent before each test and points the forms at its port, so each window's reads
// and writes reach this agent and can be checked in its log.
class DdmWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Agent.start();
        formtest::UseAgent(Agent.port());
    }
    // Opens a window with its routine; script runs once its first read has ended.
    void Run(void (*open)(const std::string&, float), float scale,
             const std::function<void(TConfigForm*)>& script) {
        // The driver's callback runs while the window is modal; setting mrOk at its end closes the
        // window, so open() returns and Shown() can be counted.
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            auto* window = dynamic_cast<TConfigForm*>(f);
            ASSERT_NE(window, nullptr);
            auto* panel = FindIn<TSNMPEditorPanel>(window);
            ASSERT_NE(panel, nullptr);
            // The wait needs both conditions: a panel that is not busy may be one whose read has
            // not started yet, so a logged PDU is required as well. This is why callers clear the
            // log between windows.
            ASSERT_TRUE(PumpUntil([&] { return !panel->Request->Busy && !Agent.log().empty(); }));
            script(window);
            f->SetModalResult(mrOk);
        });
        // The local agent started in SetUp listens on this address, which also appears in each
        // window caption checked below.
        open("127.0.0.1", scale);
        EXPECT_EQ(modal.Shown(), 1);
    }
    // Only the SET PDUs from the agent's log, so checks on writes ignore the reads around them.
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }

    formtest::StackState Stack;
    TestAgent Agent;
};

TEST(TrimThresholdTexts, CutsThousandthsAndMarksNone) {
    // Each value is written into every variable of the request before the trim runs. Whole
    // thousandths show reduced ("75000" as "75", "-40000" as "-40"). "-1", non-numbers, the empty
    // text and "(NULL)" show "-". Other values under 1000 in size show empty.
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"75000", "75"}, {"-40000", "-40"}, {"-1", "-"}, {"1000", "1"}, {"abc", "-"}, {"", "-"},
        {"(NULL)", "-"}, {"999", ""},       {"75", ""},  {"0", ""},     {"-10", ""},
    };
    TComponentRef<TForm> form = Create<TForm>(Application);
    NewRequest2EditsForDDMThreshold request(form.Get());
    request.Request.VarList = KvSNMPVarList(DdmThresholdManagementVarDefs, MVT_UMV, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        for (int i = 0; i < request.Request.VarList.GetCount(); ++i)
            request.Request.VarList.GetVar(i)->Value = c.value;
        TrimThresholdTexts(&request);
        // The keys stay as they are.
        EXPECT_EQ(request.Request.VarList.GetVar(0)->Value, c.value);
        EXPECT_EQ(request.Request.VarList.GetVar(1)->Value, c.value);
        // Only the variables from index 2 on carry the trimmed texts.
        for (int i = 2; i < request.Request.VarList.GetCount(); ++i)
            EXPECT_EQ(request.Request.VarList.GetVar(i)->Value, c.shown);
    }
    // The form was created with Application as owner and is freed here once the request that used
    // it is done.
    form->Free();
}

TEST_F(DdmWindows, ThresholdRowEditsTrimmedAndWritesTheTickedValueAtPortAndType) {
    // Seeds one row at index .25.1: column 2 a whole-thousandths value, 3 a negative one, 4 the
    // "-1" marker and 5 a value under 1000, one for each trim case above.
    for (const auto& [column, text] :
         std::vector<std::pair<int, const char*>>{{2, "75000"}, {3, "-40000"}, {4, "-1"}, {5, "75"}})
        Agent.set(Threshold + "." + std::to_string(column) + ".25.1", Value::OctetString(text));
    Run(&ShowDdmThresholdTable, 1.0f, [&](TConfigForm* window) {
        EXPECT_EQ(window->Caption(), "DDM Threshold Management Table: 127.0.0.1");
        // At scale 1.0 the table window is 450 high, the base that the scaled cases below
        // multiply.
        EXPECT_EQ(window->Height(), 450);
        auto* panel = FindIn<TSNMPListViewPanel>(window);
        ASSERT_NE(panel, nullptr);
        // The threshold table offers no Add or Delete; its rows can only be edited.
        EXPECT_FALSE(panel->BtnPanel->AddBtn->Visible());
        EXPECT_FALSE(panel->BtnPanel->DeleteBtn->Visible());
        TListView* view = panel->TableView->ListView;
        ASSERT_EQ(view->Items()->Count(), 1);
        // Records each row's enabled state before the click, to compare after a row is selected.
        std::vector<bool> enabled;
        for (const UISnmpVar& row : panel->Editor->Rows)
            if (row.ValueCtrl) enabled.push_back(row.ValueCtrl->Enabled());
        vcl::testing::ClickListItem(view, 0);
        std::vector<std::string> shown;
        for (int i = 2; i < 6; ++i)
            shown.push_back(ValueText(panel->Editor->Rows[size_t(i)].ValueCtrl));
        // Selecting the row fills the editor with trimmed texts: "75000" to "75", "-40000" to
        // "-40", "-1" to "-", and "75" to empty.
        EXPECT_EQ(shown, (std::vector<std::string>{"75", "-40", "-", ""}));
        // The list keeps the texts as read, and selecting enables nothing.
        EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(1), "75000");
        std::vector<bool> after;
        for (const UISnmpVar& row : panel->Editor->Rows)
            if (row.ValueCtrl) after.push_back(row.ValueCtrl->Enabled());
        EXPECT_EQ(after, enabled);
        // Clears the log so the SET count below covers only the Edit dialog's write.
        Agent.clearLog();
        ModalDriver dialog;
        dialog.Then([&](TForm* d) {
            formtest::SavePng(d, "forms_l3sys_ddm_threshold_edit");
            // The tick goes on row 2 of the list panel's editor, while the button comes from the
            // panel found inside the dialog; the write then sends only the ticked row.
            panel->Editor->Rows[2].CheckBox->SetChecked(true);
            auto* own = FindIn<TSNMPPanel>(d);
            ASSERT_NE(own, nullptr);
            own->BtnPanel->SetCheckedBtn->Click();
        });
        panel->BtnPanel->EditBtn->Click();
        EXPECT_EQ(dialog.Shown(), 1);
        // Exactly one SET, holding column 2 with the trimmed "75" rather than the "75000" that was
        // read.
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds,
                  (std::vector<VarBind>{vb(Threshold + ".2.25.1", Value::OctetString("75"))}));
    });
}

TEST_F(DdmWindows, InformationSettingsAreWrittenAtTheInstanceTheReadFound) {
    // Column 1 holds 1 and column 2 holds 2, both at instance .0; the combo shows "enabled" for
    // the 1.
    Agent.set(Ddm + ".1.1.0", Value::Integer(1));
    Agent.set(Ddm + ".1.2.0", Value::Integer(2));
    Run(&ShowDdmInformationSettings, 1.0f, [&](TConfigForm* window) {
        EXPECT_EQ(window->Caption(), "DDM Information Settings: 127.0.0.1");
        auto* panel = FindIn<TSNMPEditorPanel>(window);
        ASSERT_NE(panel, nullptr);
        auto* trap = dynamic_cast<TComboBox*>(panel->Editor->Rows[0].ValueCtrl);
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->Text(), "enabled");
        formtest::SavePng(window, "forms_l3sys_ddm_information");
        Agent.clearLog();
        // Choosing "disabled" and ticking only row 0 makes the write carry just that variable,
        // with value 2, at the .0 instance the read used.
        trap->SetItemIndex(trap->Items()->IndexOf("disabled"));
        panel->Editor->Rows[0].CheckBox->SetChecked(true);
        panel->BtnPanel->SetCheckedBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Ddm + ".1.1.0", Value::Integer(2))}));
        // The agent now holds 2 as well, so the write was applied and not only sent.
        EXPECT_EQ(Agent.get(Ddm + ".1.1.0")->number, 2);
    });
}

TEST_F(DdmWindows, TableWindowsAre450HighTimesTheScale) {
    // Seeds one row under each of two tables, both at index 25, so each window checked below lists
    // exactly one item.
    Agent.set(Ddm + ".2.1.1.1.2.25", Value::OctetString("35.2"));
    Agent.set(Ddm + ".3.2.2.1.1.25", Value::Integer(1));
    // Heights scale from 450 and drop the fraction: 450 × 1.25 = 562.5 is expected as 562.
    const struct {
        void (*open)(const std::string&, float);
        float scale;
        int height;
        const char* caption;
    } cases[] = {
        {&ShowDdmStatusTable, 1.0f, 450, "DDM Status Table: 127.0.0.1"},
        {&ShowDdmStatusTable, 1.25f, 562, "DDM Status Table: 127.0.0.1"},
        {&ShowDdmPortManagementTable, 1.25f, 562, "DDM Port Management Table: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Needed because Run waits for a non-empty log; a log left over from the previous window
        // would let that wait end before this window's read.
        Agent.clearLog();
        Run(c.open, c.scale, [&](TConfigForm* window) {
            EXPECT_EQ(window->Height(), c.height);
            EXPECT_EQ(window->Caption(), c.caption);
            auto* panel = FindIn<TSNMPListViewPanel>(window);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->TableView->ListView->Items()->Count(), 1);
        });
    }
}

// ---- About
class About : public ::testing::Test {
protected:
    // The comma operator saves the current model name before replacing it, and TearDown puts it
    // back, so other tests never see this name.
    void SetUp() override { Saved = OwnModelName, OwnModelName = "VQR-7480-52P"; }
    void TearDown() override { OwnModelName = Saved; }
    std::string Saved;
};

TEST_F(About, ShowsTitleAndReleaseAndTheBuildOnlyForShiftAlt) {
    // Only Shift+Alt+F3 turns the version line into the build text, and an extra Ctrl still
    // counts; Alt or Shift alone, or F4 with both, leave the release text.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        const char* version;
    } cases[] = {
        {"Shift+Alt+F3", Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier, BuildVersionText},
        {"Shift+Ctrl+Alt+F3", Qt::Key_F3, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
         BuildVersionText},
        {"Alt+F3", Qt::Key_F3, Qt::AltModifier, ReleaseVersionText},
        {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, ReleaseVersionText},
        {"Shift+Alt+F4", Qt::Key_F4, Qt::ShiftModifier | Qt::AltModifier, ReleaseVersionText},
    };
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* about = dynamic_cast<TAboutForm*>(f);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->Caption(), "About VQR-7480-52P Module");
        EXPECT_EQ(about->AboutLabel->Caption(), "Kelvoro VQR-7480-52P Management Module");
        // The version line opens with the release text, trailing space included, and the second
        // label is empty.
        EXPECT_EQ(about->VersionLabel->Caption(), "Release Version 1.00 ");
        EXPECT_EQ(about->Label2->Caption(), "");
        EXPECT_TRUE(about->ImageLogo->Visible());
        formtest::SavePng(about, "forms_l3sys_about");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The label is reset before every key, so each case is judged on its own and not on
            // what the previous key left.
            about->VersionLabel->SetCaption(ReleaseVersionText);
            vcl::testing::SendKey(about->BT_Ok->Widget(), c.key, QString(), c.mods);
            EXPECT_EQ(about->VersionLabel->Caption(), c.version);
        }
        // Every line fits the window, the long build line too.
        about->VersionLabel->SetCaption(BuildVersionText);
        // Each label must end at least 8 pixels short of the client width; the build text is set
        // first so the long line is the one measured.
        for (TLabel* line : {about->AboutLabel, about->VersionLabel})
            EXPECT_LE(line->Left() + line->Width(), about->ClientWidth() - 8) << line->Caption();
        formtest::SavePng(about, "forms_l3sys_about_build");
        // Clicking OK ends the modal loop, so ShowModal below returns.
        about->BT_Ok->Click();
    });
    {
        std::unique_ptr<TAboutForm> about(Create<TAboutForm>(Application));
        // The global AboutForm points at the form only while it is shown and is cleared before the
        // unique_ptr deletes it.
        AboutForm = about.get();
        // Before showing, the caption lacks the "-52P" part; inside the handler it carries the
        // full model name set in SetUp, so it changes between creation and showing.
        EXPECT_EQ(about->Caption(), "About VQR-7480 Module");
        about->ShowModal();
        AboutForm = nullptr;
    }
    // The handler ran exactly once, so all its checks above were reached.
    EXPECT_EQ(modal.Shown(), 1);
}

} // namespace
