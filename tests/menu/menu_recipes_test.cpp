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
using namespace adjust;

namespace {

// Prefix of the test scalars; the set-up gives the agent values at its instances 1.0, 2.0 and 3.0,
// and a scalar's instance is its OID plus ".0".
const std::string Base = "1.3.6.1.4.1.99.40.";

// Giving the Mode scalar an option list makes its row a combo box, so a row that puts a format on
// it fails to build.
KvOptionList ModeOptions(Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger, 0);

// The definitions end at the empty entry. Adjustments refer to rows by their place here: 0 is
// Power Limit, 1 is System Name and 2 is Mode.
const KvSNMPVarDef TestScalars[] = {
    {"1.3.6.1.4.1.99.40.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.40.2", "System Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.40.3", "Mode", integer, readwrite, &ModeOptions},
    {},
};
// The second page of the paged row uses these definitions; the paged test checks that they are not
// in the first read.
const KvSNMPVarDef OtherScalars[] = {
    {"1.3.6.1.4.1.99.41.1", "Hop Count", integer, readwrite},
    {},
};

// The adjustments' backing array must outlive the row: a braced list lives
// to the end of the statement that holds it.
TCommandRow SettingsRow(std::initializer_list<TAdjustment> adjustments) {
    // Each call builds a Settings row over TestScalars; only the adjustments change between tests,
    // and some tests overwrite Title afterwards.
    return {.Handler = "TestSettings1Click",
            .Family = TCommandFamily::Settings,
            .Title = "Test Settings: ",
            .Defs = TestScalars,
            .Adjustments = adjustments};
}

// Adds values to the agent for every scalar the test rows name, so each window's first read gets
// answers.
class MenuRecipes : public MenuFixture {
protected:
    void SetUp() override {
        // The base set-up runs first: it builds the main form, starts the agent and points the
        // session at the agent's port.
        MenuFixture::SetUp();
        Agent.set(Base + "1.0", Value::Integer(370));
        Agent.set(Base + "2.0", Value::OctetString("core-1"));
        Agent.set(Base + "3.0", Value::Integer(1));
        Agent.set("1.3.6.1.4.1.99.41.1.0", Value::Integer(4));
    }
    // Runs row; script sees the window once its first read has ended.
    void Run(const TCommandRow& row, const std::function<void(TConfigForm*)>& script) {
        // The count is a fixed 1, not one more than before. A second Run in the same test
        // therefore waits only for its own window's read to end.
        DriveWindow([&] { RunCommandRow(Form.get(), row); }, script, 1);
    }
    // As the menu runs a command: through the toolkit's exception boundary.
    void RunGuarded(const TCommandRow& row) {
        // A temporary item with no owner and no place in the menu tree. Triggering its native
        // action runs the row the way a clicked item would.
        TMenuItem item(nullptr);
        item.OnClick = [&](TObject*) { RunCommandRow(Form.get(), row); };
        Choose(&item);
    }
    TEditsPanel* Editor(TConfigForm* w) {
        // Checks the window's direct components first and falls back to Find when no edits panel
        // is found there.
        for (int i = 0; i < w->ComponentCount(); ++i)
            if (auto* e = dynamic_cast<TEditsPanel*>(w->Components(i))) return e;
        return Find<TEditsPanel>(w);
    }
};

TEST_F(MenuRecipes, SettingsCommandReadsItsScalarsOnceAndLeavesNothing) {
    Agent.loadSnmprec("");
    // Sets the eight scalars the Basic Information window reads, so the single Get gets an answer
    // for every object.
    for (int i : {4, 5, 14, 15, 16, 17, 26, 27})
        Agent.set("1.3.6.1.4.1.171.12.1.2." + std::to_string(i) + ".0", Value::Integer(1));
    // Used at the end to show that the window and everything it created were freed once it closed.
    const int before = Application->ComponentCount();
    DriveWindow([&] { Choose(Item("BasicConfigure1")); },
                [](TConfigForm* w) { EXPECT_EQ(w->Caption(), "Basic Information Settings: 127.0.0.1"); });
    const auto gets = Agent.log(PduType::Get);
    // One Get covers all eight objects, sent with the read community "public" and in the order the
    // row defines them.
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
        std::initializer_list<TAdjustment> adjustments;
        const char* caption;
    } cases[] = {
        {"Port Control Table:", {}, "Port Control Table:127.0.0.1"},
        {"Trap State: ", {}, "Trap State: 127.0.0.1"},
        {"Port Jumbo Frame Control Table",
         {CaptionJoinedBy(": ")},
         "Port Jumbo Frame Control Table: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        // Only the title changes between cases. Without CaptionJoinedBy the address is appended
        // directly, so a title with no trailing space runs into the address.
        TCommandRow row = SettingsRow(c.adjustments);
        row.Title = c.title;
        EXPECT_EQ(CommandCaption(row, "127.0.0.1"), c.caption);
    }
}

TEST_F(MenuRecipes, AdjustmentsShowTheirEffect) {
    TCommandRow plain = SettingsRow({});
    int fittedWidth = 0, fittedHeight = 0;
    // A run with no adjustments records the window's fitted size. The relative cases compare
    // against it, which is why their lambdas capture by reference.
    Run(plain, [&](TConfigForm* w) {
        fittedWidth = w->Width();
        fittedHeight = w->Height();
    });
    // Scaled values drop their fraction: 450×1.25 = 562.5 gives 562, 100×1.25 gives 125, −50×1.25
    // = −62.5 gives −62, and 142×1.25 = 177.5 gives 177. EditWidth is not scaled.
    const struct {
        float scale;
        std::initializer_list<TAdjustment> adjustments;
        std::function<void(TConfigForm*, TEditsPanel*)> check;
    } cases[] = {
        {1.0f, {HeightScaled(450)}, [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), 450); }},
        {1.25f, {HeightScaled(450)}, [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), 562); }},
        {1.0f,
         {WidthPlusScaled(100)},
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Width(), fittedWidth + 100); }},
        {1.25f,
         {WidthPlusScaled(100)},
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Width(), fittedWidth + 125); }},
        {1.0f,
         {HeightPlusScaled(10)},
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), fittedHeight + 10); }},
        {1.25f,
         {HeightPlusScaled(-50)},
         [&](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->Height(), fittedHeight - 62); }},
        {1.0f,
         {EditWidthScaled(142)},
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[0].ValueCtrl->Width(), 142); }},
        {1.25f,
         {EditWidthScaled(142)},
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[0].ValueCtrl->Width(), 177); }},
        {1.0f,
         {EditWidth(200)},
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[0].ValueCtrl->Width(), 200); }},
        {1.0f,
         {FixedWidth(600), FixedHeight(300)},
         [](TConfigForm* w, TEditsPanel*) {
             EXPECT_EQ(w->Width(), 600);
             EXPECT_EQ(w->Height(), 300);
         }},
        {1.0f,
         {Tag(99, 1, "System Name")},
         [](TConfigForm*, TEditsPanel* e) { EXPECT_EQ(e->Rows[1].ValueCtrl->Tag, 99); }},
        {1.0f,
         {TimeOut(500)},
         [](TConfigForm* w, TEditsPanel*) { EXPECT_EQ(w->CurrentRequest->Request.Timeout, 500); }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Form->ScaleFactor = cases[i].scale;
        Run(SettingsRow(cases[i].adjustments), [&](TConfigForm* w) { cases[i].check(w, Editor(w)); });
    }
    Form->ScaleFactor = 1.0f;
}

TEST_F(MenuRecipes, TagNinetyNineLetsAnEmptyValueBeWritten) {
    // Row 1 is System Name. Clearing its text and checking its box makes it the only row in the
    // write.
    Run(SettingsRow({Tag(99, 1, "System Name")}), [&](TConfigForm* w) {
        TEditsPanel* e = Editor(w);
        e->SetRowText(1, "");
        e->Rows[1].CheckBox->SetChecked(true);
        // Clicks the Set-checked button of every editor panel the window holds, wherever that
        // panel is nested.
        for (TComponent* c : AllComponents(w))
            if (auto* p = dynamic_cast<TSNMPEditorPanel*>(c)) p->BtnPanel->SetCheckedBtn->Click();
        // The write happens asynchronously, so the test pumps until the agent logs a Set before it
        // reads the varbinds.
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty(); }));
        EXPECT_EQ(Agent.log(PduType::Set)[0].varbinds,
                  (std::vector<VarBind>{vb(Base + "2.0", Value::OctetString(""))}));
    });
}

TEST_F(MenuRecipes, FormatRebindsTheRowsEdit) {
    // The row's edit takes the row's format in place of its default: at most
    // four characters may be typed.
    Run(SettingsRow({Format(0, "Power Limit", "%i{n1x4094l4}")}), [&](TConfigForm* w) {
        auto* edit = static_cast<TEdit*>(Editor(w)->Rows[0].ValueCtrl);
        EXPECT_EQ(edit->MaxLength(), 4);
    });
    // The same row without the format shows that the four-character limit comes from the format
    // and not from the default edit.
    Run(SettingsRow({}), [&](TConfigForm* w) {
        EXPECT_NE(static_cast<TEdit*>(Editor(w)->Rows[0].ValueCtrl)->MaxLength(), 4);
    });
}

// A table with one not-accessible index column and one writable Name column. The table rows below
// use Keys = 1, which matches the single index.
const KvSNMPVarDef TestTable[] = {
    {"1.3.6.1.4.1.99.42.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.99.42.1.2", "Name", displaystr, readwrite},
    {},
};

TEST_F(MenuRecipes, TableAdjustmentsShowTheirEffect) {
    // Puts one row, index 1, into the table, so the list view has something to show once the read
    // ends.
    Agent.set("1.3.6.1.4.1.99.42.1.2.1", Value::OctetString("uplink"));
    const struct {
        std::initializer_list<TAdjustment> adjustments;
        // The expected visibility of the Stop and Edit buttons, and whether a double-click handler
        // is bound on the list view.
        bool stop, edit, dblClick;
    } cases[] = {
        {{}, false, true, true},
        {{StopShown}, true, true, true},
        {{EditHidden}, false, false, true},
        {{EditHidden, DoubleClickInert}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adjustments.size());
        const TCommandRow row{.Handler = "TestTable1Click",
                              .Family = TCommandFamily::Table,
                              .Title = "Test Table: ",
                              .Defs = TestTable,
                              .ItemType = MVT_FMV,
                              .Keys = 1,
                              .Adjustments = c.adjustments};
        Run(row, [&](TConfigForm* w) {
            TSNMPListViewPanel* panel = nullptr;
            for (TComponent* x : AllComponents(w))
                if (auto* p = dynamic_cast<TSNMPListViewPanel*>(x)) panel = p;
            ASSERT_NE(panel, nullptr);
            TCtrlBtnPanel* b = panel->BtnPanel;
            EXPECT_EQ(b->StopBtn->Visible(), c.stop);
            if (c.stop) {
                // Showing Stop must not cover Close: Stop sits above it in the button column.
                EXPECT_LT(b->StopBtn->Top(), b->CloseBtn->Top()) << "Stop above Close";
            }
            EXPECT_EQ(b->EditBtn->Visible(), c.edit);
            // DoubleClickInert leaves the list view's double-click handler unset. EditHidden alone
            // keeps the handler.
            EXPECT_EQ(bool(panel->TableView->ListView->OnDblClick), c.dblClick);
        });
    }
}

TEST_F(MenuRecipes, V2cWhileOpenAppliesToThatWindowOnly) {
    // The first window reads with v2c and the second with v1. The shared default version stays 0
    // throughout, so the switch lasts only while that window is open.
    Run(SettingsRow({V2cWhileOpen}), [](TConfigForm*) {});
    Run(SettingsRow({}), [](TConfigForm*) {});
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(gets[0].version, Version::V2c);
    EXPECT_EQ(gets[1].version, Version::V1);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0);

    // An SNMPv3 session is left as it is.
    DefaultSNMPSettings.Security.Version = 3;
    int seen = -1;
    // With the show hook removed, the modal driver reads the version straight from the open
    // window's request.
    SetConfigFormShowHook(nullptr);
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        seen = static_cast<TConfigForm*>(f)->CurrentRequest->Request.Security.Version;
        f->SetModalResult(mrOk);
    });
    RunCommandRow(Form.get(), SettingsRow({V2cWhileOpen}));
    // V2cWhileOpen leaves a version-3 session as it is, both in the window's request and in the
    // shared defaults.
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 3);
}

TEST_F(MenuRecipes, RaisingRowLeavesNothingBehind) {
    const int before = Application->ComponentCount();
    // A format on a combo-box row cannot be built.
    BoxRecorder boxes;
    boxes.Expect("Can not set Var format to a ComboBox!");
    // V2cWhileOpen is applied before the Format on the Mode combo box fails. The failure must
    // still restore the version, send no request and leave no window.
    RunGuarded(SettingsRow({V2cWhileOpen, Format(2, "Mode", "%i{n1x2l1}")}));
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_EQ(Application->ComponentCount(), before);
    EXPECT_EQ(ConfigFormsAlive(), 0);
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0) << "the version is put back";
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(MenuRecipes, PagedWindowReadsItsFrontPageOnly) {
    const TCommandRow row{
        .Handler = "TestPaged1Click",
        .Family = TCommandFamily::Paged,
        .Title = "Test Paged: ",
        .Adjustments = {FixedWidth(500), FixedHeight(300)},
        .Pages = {{"First", false, TestScalars, SVT_SV, 0}, {"Second", false, OtherScalars, SVT_SV, 0}}};
    // On a paged window the fixed size applies to the whole window.
    Run(row, [&](TConfigForm* w) {
        EXPECT_EQ(w->Width(), 500);
        EXPECT_EQ(w->Height(), 300);
    });
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    // The first read holds exactly the three TestScalars objects, so the second page's Hop Count
    // is not read until its page is shown.
    ASSERT_EQ(gets[0].varbinds.size(), 3u);
    EXPECT_EQ(gets[0].varbinds[0].oid, parseOid(Base + "1.0"));
}

TEST_F(MenuRecipes, SiblingRowReachesTheLauncher) {
    const TCommandRow* row = nullptr;
    // Takes the first Sibling row in table order.
    for (const TCommandRow& r : CommandRows)
        if (!row && r.Family == TCommandFamily::Sibling) row = &r;
    ASSERT_NE(row, nullptr);
    ProgramStartRecorder starts;
    RunCommandRow(Form.get(), *row);
    ASSERT_EQ(starts.Starts.size(), 1u);
    const std::string page = row->PageSwitch;
    // The program name is the page switch from its third character up to its first underscore; for
    // a switch of the form "/XAbc_Def" that is "Abc".
    EXPECT_EQ(starts.Starts[0].Program, page.substr(2, page.find('_') - 2));
    EXPECT_EQ(starts.Starts[0].Args.back(), page);
    // The last argument is the whole page switch. The first is the address argument the main form
    // was started with in the set-up.
    EXPECT_EQ(starts.Starts[0].Args.front(), "/I127.0.0.1");
}

// The feature recipe over a window class of the test's own.
class TTestFeatureForm : public TForm {
public:
    // A row with no title keeps this caption, which is the "Designed" case below.
    explicit TTestFeatureForm(TComponent* owner) : TForm(owner) { SetCaption("Designed"); }
    // Windows finish their set-up here (the profile windows scale again).
    void AfterConstruction() override {
        TForm::AfterConstruction();
        // The test checks this flag to show that the recipe ran the window's full construction
        // before showing it.
        Constructed = true;
    }
    bool Constructed = false;
};
// The recipe sets this pointer while its window is open and sets it back to null afterwards.
TTestFeatureForm* TestFeatureForm = nullptr;

TEST_F(MenuRecipes, FeatureRecipeSetsAndClearsItsPointer) {
    const struct {
        const char* title; // null: no caption set
        std::initializer_list<TAdjustment> adjustments;
        bool mainOwner;
        const char* caption;
        int proxyGroupType; // as the window finds it when built
    } cases[] = {
        {"Test Feature: ", {}, false, "Test Feature: 127.0.0.1", 0},
        {"Test Feature: ", {MainWindowOwner}, true, "Test Feature: 127.0.0.1", 0},
        {nullptr, {}, false, "Designed", 0},
        {"Test Feature", {CaptionJoinedBy(": ")}, false, "Test Feature: 127.0.0.1", 0},
        {"Test Feature: ", {McastProxyGroupFirst(2)}, false, "Test Feature: 127.0.0.1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        McastProxyGroupType = 0;
        const TCommandRow row{.Handler = "TestFeature1Click",
                              .Family = TCommandFamily::Feature,
                              .Title = c.title,
                              .Adjustments = c.adjustments,
                              .Open = OpenFeatureWindow<TTestFeatureForm, &TestFeatureForm>};
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(TestFeatureForm, f);
            EXPECT_TRUE(static_cast<TTestFeatureForm*>(f)->Constructed);
            // MainWindowOwner makes the main form the window's owner; otherwise the application
            // owns it.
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
        // With the log cleared, DriveWindow's default count becomes 1, and reads[0] is this row's
        // first read of the given type.
        Agent.clearLog();
        EXPECT_EQ(DriveWindow([&] { RunCommandRow(Form.get(), *row); }, [](TConfigForm*) {}), 1);
        const auto reads = Agent.log(c.type);
        ASSERT_FALSE(reads.empty());
        // The objects must match in order: the Mac row reads column 5 before column 3, and the
        // global settings row reads 1, 3, 2.
        EXPECT_EQ(OidsOf(reads[0]), OidsOf(c.objects));
    }
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

TEST_F(MenuRecipes, RefreshAnsweredWithCancelDoesNothing) {
    BoxRecorder boxes;
    boxes.Expect("Refresh panel may take a long time. Are you sure?", mrCancel);
    // If the refresh went ahead it would clear this flag, resize the window or send requests.
    // Cancel must leave all three unchanged.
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
    QMenuBar* bar = Form->MainMenu1->BarRow(security);
    ASSERT_NE(bar, nullptr);
    // Making the item the bar's active action opens its drop-down the same way a click does, and
    // that runs the Security handler once.
    bar->setActiveAction(security->Action());
    Application->ProcessMessages();
    ASSERT_NE(security->SubMenu(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return security->SubMenu()->isVisible(); }));
    EXPECT_EQ(Agent.log(PduType::Get).size(), 1u);
    // The agent answers 2 for the scalar the handler reads, and with that answer the Auth item is
    // disabled.
    EXPECT_FALSE(auth->Enabled()) << "802.1X disabled";
    {
        // On a canvas that holds the whole drop-down, which reaches below
        // the window.
        const QImage window = Form->Widget()->grab().toImage();
        const QPixmap menu = security->SubMenu()->grab();
        const QPoint at = Form->Widget()->mapFromGlobal(security->SubMenu()->pos());
        // The drop-down reaches below the window, so the canvas is the union of the window's
        // rectangle and the menu's rectangle at its place relative to the window. Drawing both at
        // an offset of minus the union's top-left keeps them on the canvas.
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
    // Clearing the active action closes the bar's open state, so the next opening counts as a new
    // one.
    bar->setActiveAction(nullptr);
    Application->ProcessMessages();

    Agent.set("1.0.8802.1.1.1.1.1.1.0", Value::Integer(1));
    // Opening the same drop-down by popup runs the handler again; it sends a second Get and now
    // reads 1, which enables Auth.
    security->SubMenu()->popup(QPoint(0, 0));
    Application->ProcessMessages();
    EXPECT_EQ(Agent.log(PduType::Get).size(), 2u);
    EXPECT_TRUE(auth->Enabled()) << "802.1X enabled";
    security->SubMenu()->hide();
    const auto gets = Agent.log(PduType::Get);
    EXPECT_EQ(gets[0].varbinds[0].oid, parseOid("1.0.8802.1.1.1.1.1.1.0"));
}

} // namespace
