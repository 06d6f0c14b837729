// The recipes against the test agent: what a command sends, what each
// adjustment word does to its window, the version switch, and that a command
// whose window cannot be built leaves nothing behind.
#include "menu_fixture.h"

#include "gui/MainUnitState.h"
#include "menu/FeatureRecipe.h"
#include "menu/MenuBinding.h"
#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"
#include "platform/Process.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

using namespace menutest;
using namespace vqrtest;

namespace {

const std::string Base = "1.3.6.1.4.1.99.40.";

KvOptionList ModeOptions(Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger, 0);

const KvSNMPVarDef TestScalars[] = {
    {"1.3.6.1.4.1.99.40.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.40.2", "System Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.40.3", "Mode", integer, readwrite, &ModeOptions},
    {},
};
const KvSNMPVarDef OtherScalars[] = {
    {"1.3.6.1.4.1.99.41.1", "Hop Count", integer, readwrite},
    {},
};

TCommandRow SettingsRow(const char* adjustments) {
    return TCommandRow{"TestSettings1Click", TCommandFamily::Settings, "Test Settings: ", TestScalars,
                       SVT_SV, 0, -1, nullptr, -1, nullptr, adjustments};
}

class MenuRecipes : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Agent.set(Base + "1.0", Value::Integer(370));
        Agent.set(Base + "2.0", Value::OctetString("core-1"));
        Agent.set(Base + "3.0", Value::Integer(1));
        Agent.set("1.3.6.1.4.1.99.41.1.0", Value::Integer(4));
    }
    // Runs row; script sees the window once its first read has ended.
    void Run(const TCommandRow& row, const std::function<void(TConfigForm*)>& script) {
        DriveWindow([&] { RunCommandRow(Form.get(), row); }, script, 1);
    }
    // As the menu runs a command: through the toolkit's exception boundary.
    void RunGuarded(const TCommandRow& row) {
        TMenuItem item(nullptr);
        item.OnClick = [&](TObject*) { RunCommandRow(Form.get(), row); };
        Choose(&item);
    }
    TEditsPanel* Editor(TConfigForm* w) {
        for (int i = 0; i < w->ComponentCount(); ++i)
            if (auto* e = dynamic_cast<TEditsPanel*>(w->Components(i))) return e;
        return Find<TEditsPanel>(w);
    }
};

TEST_F(MenuRecipes, SettingsCommandReadsItsScalarsOnceAndLeavesNothing) {
    Agent.loadSnmprec("");
    for (int i : {4, 5, 14, 15, 16, 17, 26, 27})
        Agent.set("1.3.6.1.4.1.171.12.1.2." + std::to_string(i) + ".0", Value::Integer(1));
    const int before = Application->ComponentCount();
    DriveWindow([&] { Choose(Item("BasicConfigure1")); },
                [](TConfigForm* w) { EXPECT_EQ(w->Caption(), "Basic Information Settings: 127.0.0.1"); });
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].community, "public");
    std::vector<std::string> expected;
    for (int i : {4, 5, 14, 15, 16, 17, 26, 27})
        expected.push_back("1.3.6.1.4.1.171.12.1.2." + std::to_string(i) + ".0");
    EXPECT_EQ(OidsOf(gets[0]), OidsOf(expected));
    EXPECT_EQ(Application->ComponentCount(), before);
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

TEST_F(MenuRecipes, CaptionJoinsTitleAndAddress) {
    const struct {
        const char* title;
        const char* adjustments;
        const char* caption;
    } cases[] = {
        {"Port Control Table:", "", "Port Control Table:127.0.0.1"},
        {"Trap State: ", "", "Trap State: 127.0.0.1"},
        {"Port Jumbo Frame Control Table", "caption: title, \": \" and the agent address",
         "Port Jumbo Frame Control Table: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        TCommandRow row = SettingsRow(c.adjustments);
        row.Title = c.title;
        EXPECT_EQ(CommandCaption(row, "127.0.0.1"), c.caption);
    }
}

TEST_F(MenuRecipes, AdjustmentWordsShowTheirEffect) {
    TCommandRow plain = SettingsRow("");
    int fittedWidth = 0, fittedHeight = 0;
    Run(plain, [&](TConfigForm* w) {
        fittedWidth = w->Width();
        fittedHeight = w->Height();
    });
    const struct {
        float scale;
        const char* words;
        std::function<void(TConfigForm*, TEditsPanel*)> check;
    } cases[] = {
        {1.0f, "height 450 x scale", [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), 450); }},
        {1.25f, "height 450 x scale", [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), 562); }},
        {1.0f, "width + 100 x scale",
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Width(), fittedWidth + 100); }},
        {1.25f, "width + 100 x scale",
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Width(), fittedWidth + 125); }},
        {1.0f, "height + 10 x scale",
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), fittedHeight + 10); }},
        {1.0f, "edit width 142 x scale",
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[0].ValueCtrl->Width(), 142); }},
        {1.25f, "edit width 142 x scale",
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[0].ValueCtrl->Width(), 177); }},
        {1.0f, "fixed width 600; fixed height 300",
         [](TConfigForm* w, TEditsPanel*) {
             EXPECT_EQ(w->Width(), 600);
             EXPECT_EQ(w->Height(), 300);
         }},
        {1.0f, "Tag 99 on row 1 \"System Name\"",
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[1].ValueCtrl->Tag, 99); }},
        {1.0f, "time-out 500",
         [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->CurrentRequest->Request.Timeout, 500); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Form->ScaleFactor = c.scale;
        Run(SettingsRow(c.words), [&](TConfigForm* w) { c.check(w, Editor(w)); });
    }
    Form->ScaleFactor = 1.0f;
}

TEST_F(MenuRecipes, TagNinetyNineLetsAnEmptyValueBeWritten) {
    Run(SettingsRow("Tag 99 on row 1 \"System Name\""), [&](TConfigForm* w) {
        TEditsPanel* e = Editor(w);
        e->SetRowText(1, "");
        e->Rows[1].CheckBox->SetChecked(true);
        for (TComponent* c : AllComponents(w))
            if (auto* p = dynamic_cast<TSNMPEditorPanel*>(c)) p->BtnPanel->SetCheckedBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty(); }));
        EXPECT_EQ(Agent.log(PduType::Set)[0].varbinds,
                  (std::vector<VarBind>{vb(Base + "2.0", Value::OctetString(""))}));
    });
}

TEST_F(MenuRecipes, FormatWordRebindsTheRowsEdit) {
    // The row's edit takes the row's format in place of its default: at most
    // four characters may be typed.
    Run(SettingsRow("format row 0 \"Power Limit\": \"%i{n1x4094l4}\""), [&](TConfigForm* w) {
        auto* edit = static_cast<TEdit*>(Editor(w)->Rows[0].ValueCtrl);
        EXPECT_EQ(edit->MaxLength(), 4);
    });
    Run(SettingsRow(""), [&](TConfigForm* w) {
        EXPECT_NE(static_cast<TEdit*>(Editor(w)->Rows[0].ValueCtrl)->MaxLength(), 4);
    });
}

const KvSNMPVarDef TestTable[] = {
    {"1.3.6.1.4.1.99.42.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.99.42.1.2", "Name", displaystr, readwrite},
    {},
};

TEST_F(MenuRecipes, TableWordsShowTheirEffect) {
    Agent.set("1.3.6.1.4.1.99.42.1.2.1", Value::OctetString("uplink"));
    const struct {
        const char* words;
        bool stop, edit, dblClick;
    } cases[] = {
        {"", false, true, true},
        {"Stop button shown", true, true, true},
        {"Edit hidden", false, false, true},
        {"Edit hidden; double-click inert", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const TCommandRow row{"TestTable1Click", TCommandFamily::Table, "Test Table: ", TestTable, MVT_FMV,
                              1, -1, nullptr, -1, nullptr, c.words};
        Run(row, [&](TConfigForm* w) {
            TSNMPListViewPanel* panel = nullptr;
            for (TComponent* x : AllComponents(w))
                if (auto* p = dynamic_cast<TSNMPListViewPanel*>(x)) panel = p;
            ASSERT_NE(panel, nullptr);
            TCtrlBtnPanel* b = panel->BtnPanel;
            EXPECT_EQ(b->StopBtn->Visible(), c.stop);
            if (c.stop) {
                EXPECT_LT(b->StopBtn->Top(), b->CloseBtn->Top()) << "Stop above Close";
            }
            EXPECT_EQ(b->EditBtn->Visible(), c.edit);
            EXPECT_EQ(bool(panel->TableView->ListView->OnDblClick), c.dblClick);
        });
    }
}

TEST_F(MenuRecipes, V2cWhileOpenAppliesToThatWindowOnly) {
    Run(SettingsRow("SNMPv2c while open"), [](TConfigForm*) {});
    Run(SettingsRow(""), [](TConfigForm*) {});
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0].version, Version::V2c);
    EXPECT_EQ(gets[1].version, Version::V1);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0);

    // An SNMPv3 session is left as it is.
    DefaultSNMPSettings.Security.Version = 3;
    int seen = -1;
    SetConfigFormShowHook(nullptr);
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        seen = static_cast<TConfigForm*>(f)->CurrentRequest->Request.Security.Version;
        f->SetModalResult(mrOk);
    });
    RunCommandRow(Form.get(), SettingsRow("SNMPv2c while open"));
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 3);
}

TEST_F(MenuRecipes, RaisingRowLeavesNothingBehind) {
    const int before = Application->ComponentCount();
    // A format on a combo-box row cannot be built.
    BoxRecorder boxes;
    boxes.Expect("Can not set Var format to a ComboBox!");
    RunGuarded(SettingsRow("SNMPv2c while open; format row 2 \"Mode\": \"%i{n1x2l1}\""));
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_EQ(Application->ComponentCount(), before);
    EXPECT_EQ(ConfigFormsAlive(), 0);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0) << "the version is put back";
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(MenuRecipes, PagedWindowReadsItsFrontPageOnly) {
    const TMenuPage pages[] = {
        {"First", false, TestScalars, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
        {"Second", false, OtherScalars, SVT_SV, 0, -1, nullptr, -1, nullptr, ""},
    };
    const TCommandRow row{"TestPaged1Click", TCommandFamily::Paged, "Test Paged: ", nullptr, SVT_SV, 0, -1,
                          nullptr, -1, nullptr, "fixed width 500; fixed height 300", pages};
    Run(row, [&](TConfigForm* w) {
        EXPECT_EQ(w->Width(), 500);
        EXPECT_EQ(w->Height(), 300);
    });
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    ASSERT_EQ(gets[0].varbinds.size(), 3u);
    EXPECT_EQ(gets[0].varbinds[0].oid, parseOid(Base + "1.0"));
}

TEST_F(MenuRecipes, SiblingRowReachesTheLauncher) {
    const TCommandRow* row = nullptr;
    for (const TCommandRow& r : CommandRows)
        if (!row && r.Family == TCommandFamily::Sibling) row = &r;
    ASSERT_NE(row, nullptr);
    ProgramStartRecorder starts;
    RunCommandRow(Form.get(), *row);
    ASSERT_EQ(starts.Starts.size(), 1u);
    const std::string page = row->Target;
    EXPECT_EQ(starts.Starts[0].Program, page.substr(2, page.find('_') - 2));
    EXPECT_EQ(starts.Starts[0].Args.back(), page);
    EXPECT_EQ(starts.Starts[0].Args.front(), "/I127.0.0.1");
}

// The feature recipe over a window class of the test's own.
class TTestFeatureForm : public TForm {
public:
    explicit TTestFeatureForm(TComponent* owner) : TForm(owner) { SetCaption("Designed"); }
    // Windows finish their set-up here (the profile windows scale again).
    void AfterConstruction() override {
        TForm::AfterConstruction();
        Constructed = true;
    }
    bool Constructed = false;
};
TTestFeatureForm* TestFeatureForm = nullptr;

TEST_F(MenuRecipes, FeatureRecipeSetsAndClearsItsPointer) {
    const struct {
        const char* words;
        bool mainOwner;
        const char* caption;
        int proxyGroupType; // as the window finds it when built
    } cases[] = {
        {"", false, "Test Feature: 127.0.0.1", 0},
        {"owner: main window", true, "Test Feature: 127.0.0.1", 0},
        {"no caption set", false, "Designed", 0},
        {"`McastProxyGroupType` := 2 first", false, "Test Feature: 127.0.0.1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        McastProxyGroupType = 0;
        TCommandRow row{"TestFeature1Click", TCommandFamily::Feature, "Test Feature: ", nullptr, SVT_SV, 0,
                        -1, nullptr, -1, nullptr, c.words, {}, "TTestFeatureForm"};
        row.Open = OpenFeatureWindow<TTestFeatureForm, &TestFeatureForm>;
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(TestFeatureForm, f);
            EXPECT_TRUE(static_cast<TTestFeatureForm*>(f)->Constructed);
            EXPECT_EQ(f->Owner(), c.mainOwner ? static_cast<TComponent*>(Form.get())
                                              : static_cast<TComponent*>(Application));
            EXPECT_EQ(f->Caption(), c.caption);
            EXPECT_EQ(McastProxyGroupType, c.proxyGroupType);
            f->SetModalResult(mrOk);
        });
        RunCommandRow(Form.get(), row);
        EXPECT_EQ(TestFeatureForm, nullptr);
    }
    McastProxyGroupType = 0;
}

// Rows whose tables sit in the definition modules under other names read them:
// the 802.3ad aggregator rows under the registered LAG arc (as the aggregation
// port window), the others in the modules' column order.
TEST_F(MenuRecipes, RowsReadTheirDefinitionTables) {
    const std::string Lag = "1.2.840.10006.300.43.1.1";
    const std::string Ospf = "1.3.6.1.4.1.171.11.118.5.3.8.1.";
    const std::string Aac = "1.3.6.1.4.1.171.12.5.7.";
    const std::string Mac = "1.3.6.1.4.1.171.12.35.4.1.1.";
    const std::string Erps = "1.3.6.1.4.1.171.12.78.1.";
    std::vector<std::string> ospf;
    for (int column : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23})
        ospf.push_back(Ospf + std::to_string(column));
    const struct {
        const char* handler;
        PduType type;                     // of the first read
        std::vector<std::string> objects; // the first read's OIDs
    } cases[] = {
        {"AggregatorTable1Click", PduType::GetNext,
         {Lag + ".1.1.2", Lag + ".1.1.3", Lag + ".1.1.4", Lag + ".1.1.5", Lag + ".1.1.6", Lag + ".1.1.7",
          Lag + ".1.1.8", Lag + ".1.1.9", Lag + ".1.1.10", Lag + ".1.1.11"}},
        {"AggregatorPortList1Click", PduType::GetNext, {Lag + ".2.1.1"}},
        {"InterfaceTable1Click", PduType::GetNext, ospf},
        {"DatabaseTable1Click", PduType::GetNext, {Mac + "5", Mac + "3"}},
        {"GlobalSettings8Click", PduType::Get, {Erps + "1.0", Erps + "3.0", Erps + "2.0"}},
        {"LoginInformation1Click", PduType::Get,
         {Aac + "1.1.0", Aac + "2.1.0", Aac + "1.2.0", Aac + "2.2.0", Aac + "1.3.0", Aac + "2.3.0", Aac + "1.4.0",
          Aac + "2.4.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const TCommandRow* row = FindCommandRow(c.handler);
        ASSERT_NE(row, nullptr);
        Agent.clearLog();
        EXPECT_EQ(DriveWindow([&] { RunCommandRow(Form.get(), *row); }, [](TConfigForm*) {}), 1);
        const auto reads = Agent.log(c.type);
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(OidsOf(reads[0]), OidsOf(c.objects));
    }
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

TEST_F(MenuRecipes, RefreshAnsweredWithCancelDoesNothing) {
    BoxRecorder boxes;
    boxes.Expect("Refresh panel may take a long time. Are you sure?", mrCancel);
    Form->InitialPanelBuild = true;
    const int width = Form->Width();
    Choose(Item("RefreshPanel2"));
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_TRUE(Form->InitialPanelBuild);
    EXPECT_EQ(Form->Width(), width);
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(MenuRecipes, SecurityMenuRunsItsHandlerEachTimeItOpens) {
    Agent.set("1.0.8802.1.1.1.1.1.1.0", Value::Integer(2));
    ShowMainWindow();
    TMenuItem* security = Item("SecurityManagement1");
    TMenuItem* auth = Item("Auth1");
    ASSERT_TRUE(auth->Enabled());
    // By the real path: the menu bar opens the drop-down.
    QMenuBar* bar = Form->MainMenu1->MenuBar();
    bar->setActiveAction(security->Action());
    Application->ProcessMessages();
    ASSERT_NE(security->SubMenu(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return security->SubMenu()->isVisible(); }));
    EXPECT_EQ(Agent.log(PduType::Get).size(), 1u);
    EXPECT_FALSE(auth->Enabled()) << "802.1X disabled";
    {
        // On a canvas that holds the whole drop-down, which reaches below
        // the window.
        const QImage window = Form->Widget()->grab().toImage();
        const QPixmap menu = security->SubMenu()->grab();
        const QPoint at = Form->Widget()->mapFromGlobal(security->SubMenu()->pos());
        const QRect all = window.rect().united(QRect(at, menu.size()));
        QImage image(all.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(-all.topLeft(), window);
        painter.drawPixmap(at - all.topLeft(), menu);
        painter.end();
        SavePng(image, "menu_security_open");
    }
    security->SubMenu()->hide();
    bar->setActiveAction(nullptr);
    Application->ProcessMessages();

    Agent.set("1.0.8802.1.1.1.1.1.1.0", Value::Integer(1));
    security->SubMenu()->popup(QPoint(0, 0));
    Application->ProcessMessages();
    EXPECT_EQ(Agent.log(PduType::Get).size(), 2u);
    EXPECT_TRUE(auth->Enabled()) << "802.1X enabled";
    security->SubMenu()->hide();
    const auto gets = Agent.log(PduType::Get);
    EXPECT_EQ(gets[0].varbinds[0].oid, parseOid("1.0.8802.1.1.1.1.1.1.0"));
}

} // namespace
