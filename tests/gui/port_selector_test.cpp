// The stacked-unit port selector and the routine that fills it from the unit
// table: pages and boxes built hidden, which units show, box geometry, the
// box operations, teardown by hosts that free the lists first, and the 768
// boxes bound to a port list against the test agent.
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;

namespace {

// One unit-table row: caption, current-mode cell and module-name cell.
struct UnitRow {
    const char* Unit;
    const char* Mode;
    const char* Model;
};

// The main window's shared state for one test, put back afterwards.
class StackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Host.reset(Create<TForm>(Application));
        Host->SetCaption("Static VLAN Table");
        Host->SetClientWidth(560);
        Host->SetClientHeight(300);
        // The unit list is never given a parent, so it stays hidden like the main window's.
        Units = new TListView(Host.get()); // hidden, as the main window's is
        Units->SetViewStyle(vsReport);
    }
    // These globals are shared by every test in the process, so they are emptied again; otherwise
    // a later test would read this test's units.
    void TearDown() override {
        StackModeText.clear();
        StackUnitListView = nullptr;
        StackUnitCount = 0;
        Host->Hide();
    }
    // Rows with the unit table's nine cells: unit number, then sub-items 0
    // to 7 (MAC address, start port, port range, LED status, current mode,
    // version, module name, exist state).
    void SetUnits(const char* mode, std::initializer_list<UnitRow> rows) {
        // Fills the list and also publishes it through StackUnitListView and StackUnitCount, which
        // the selector reads when it is filled.
        StackModeText = mode;
        Units->Items()->Clear();
        for (const UnitRow& r : rows) {
            TListItem* item = Units->Items()->Add();
            item->SetCaption(r.Unit);
            // Cells in the order given above; a row whose model equals kAbsentUnitText gets the
            // no-exist state.
            for (const char* cell : {"00-01-02-03-04-05", "1", "28", "", r.Mode, "1.00", r.Model,
                                     std::string(r.Model) == kAbsentUnitText ? "no-exist" : "exist"})
                item->SubItems()->Add(cell);
        }
        StackUnitListView = Units;
        StackUnitCount = Units->Items()->Count();
    }
    TStackingPortUitForm* NewSelector() { return Create<TStackingPortUitForm>(Host.get()); }
    // The selector on a tab of the window's own page control, as the
    // feature windows put it there.
    TStackingPortUitForm* SelectorOnSheet() {
        Pages = new TPageControl(Host.get());
        Pages->SetParent(Host.get());
        Pages->SetAlign(alClient);
        auto* general = new TTabSheet(Host.get());
        general->SetPageControl(Pages);
        general->SetCaption("General");
        TStackingPortUitForm* selector = NewSelector();
        // Adds the named sheet to the page control and fills the selector from the published unit
        // table, as the tests' expectations show.
        AddStackingPortSheet("Egress Ports", selector, Pages);
        return selector;
    }
    static std::vector<std::string> ShownTabs(TStackingPortUitForm* s) {
        std::vector<std::string> tabs;
        for (int i = 0; i < s->UnitPageControl->PageCount(); ++i)
            if (s->UnitPageControl->Pages(i)->TabVisible())
                tabs.push_back(s->UnitPageControl->Pages(i)->Caption());
        return tabs;
    }
    // Runs of visible boxes as "first-last" flat indexes.
    static std::vector<std::string> ShownBoxes(TStackingPortUitForm* s) {
        // Example: visible boxes 0 to 25 and 128 to 177 give "0-25" and "128-177".
        std::vector<std::string> runs;
        std::vector<TCheckBox*> boxes = s->PortBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]->Visible()) continue;
            // j runs to the last visible box of the run, and i resumes after it.
            size_t j = i;
            while (j + 1 < boxes.size() && boxes[j + 1]->Visible())
                ++j;
            runs.push_back(std::to_string(i) + "-" + std::to_string(j));
            i = j;
        }
        return runs;
    }
    void SavePng(const std::string& name) {
        // Shown and pumped so the widgets are painted before the grab; files go to
        // VQR_TEST_OUTPUT, or the current directory if it is unset.
        Host->Show();
        Application->ProcessMessages();
        QImage image = Host->Widget()->grab().toImage();
        const char* dir = std::getenv("VQR_TEST_OUTPUT");
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name)));
    }

    kvtest::FormPtr Host;
    TListView* Units = nullptr;
    TPageControl* Pages = nullptr;
};

using PortSelector = StackFixture;

TEST_F(PortSelector, TwelvePagesOf64BoxesAreBuiltHidden) {
    TStackingPortUitForm* s = NewSelector();
    EXPECT_EQ(s->ClientWidth(), 543);
    EXPECT_EQ(s->ClientHeight(), 252);
    EXPECT_EQ(s->BorderStyle(), bsNone);
    // Twelve pages of 64 make the 768 boxes.
    for (int u = 1; u <= 12; ++u)
        s->AddUnitPage("Unit" + std::to_string(u), 64, 12);
    ASSERT_EQ(s->PortBoxList->Count(), 768);
    ASSERT_EQ(s->TabSheetList->Count(), 12);
    EXPECT_TRUE(ShownTabs(s).empty());
    EXPECT_TRUE(ShownBoxes(s).empty());
    EXPECT_EQ(s->UnitPageControl->ActivePage(), nullptr);
    auto* sheet3 = static_cast<TTabSheet*>(s->TabSheetList->Items(2));
    EXPECT_EQ(sheet3->Caption(), "Unit3");
    // Box (u - 1) * 64 + p - 1 is port p of unit u, on unit u's page.
    auto* box = static_cast<TCheckBox*>(s->PortBoxList->Items(129));
    EXPECT_EQ(box->Caption(), "2");
    EXPECT_EQ(box->Parent()->Parent(), sheet3);
}

TEST_F(PortSelector, BoxGeometryFor12And14Columns) {
    struct Case {
        int Columns;
        int Box;
        int Left, Top, Width;
    };
    // f = 8 points: columns 40 apart from 20; (digits + 3) * 8 wide; rows
    // one check-box height (17) apart from 4.
    const Case cases[] = {
        {12, 0, 20, 4, 32},    {12, 8, 340, 4, 32},   {12, 9, 380, 4, 40},  {12, 11, 460, 4, 40},
        {12, 12, 20, 21, 40},  {12, 63, 140, 89, 40}, {14, 13, 540, 4, 40}, {14, 14, 20, 21, 40},
        {14, 63, 300, 72, 40}, {14, 56, 20, 72, 40},
    };
    // Worked: with 12 columns box 63 sits in row 5, column 3, so left 20 + 3 * 40 = 140 and top 4
    // + 5 * 17 = 89; with 14 columns it is row 4, column 7, at 300 and 72; box 8's caption "9"
    // gives (1 + 3) * 8 = 32, box 9's "10" gives 40.
    TStackingPortUitForm* s12 = NewSelector();
    s12->AddUnitPage("Unit1", 64, 12);
    TStackingPortUitForm* s14 = NewSelector();
    s14->AddUnitPage("Unit1", 64, 14);
    for (const Case& c : cases) {
        TStackingPortUitForm* s = c.Columns == 12 ? s12 : s14;
        auto* box = static_cast<TCheckBox*>(s->PortBoxList->Items(c.Box));
        SCOPED_TRACE(std::to_string(c.Columns) + " columns, box " + std::to_string(c.Box));
        EXPECT_EQ(box->Font()->Size(), 8);
        EXPECT_EQ(box->Left(), c.Left);
        EXPECT_EQ(box->Top(), c.Top);
        EXPECT_EQ(box->Width(), c.Width);
        EXPECT_EQ(box->Height(), 17);
    }
}

TEST_F(PortSelector, StackedUnitsShowTheirTabsAndUsablePorts) {
    // Stacking enabled and unit 2 absent, so only units 1 and 3 get a tab, captioned with unit
    // number and model.
    SetUnits(
        "enabled",
        {{"1", "master", "VQR-7480-28TC"}, {"2", "slave", "NOT_EXIST"}, {"3", "backup", "VQR-7480-52P"}});
    TStackingPortUitForm* s = SelectorOnSheet();
    EXPECT_EQ(ShownTabs(s), (std::vector<std::string>{"Unit1 VQR-7480-28TC", "Unit3 VQR-7480-52P"}));
    // Unit 1's 28-port model shows 26 boxes, 0 to 25; unit 3's page starts at 2 * 64 = 128 and
    // shows its model's 50, up to 177.
    EXPECT_EQ(ShownBoxes(s), (std::vector<std::string>{"0-25", "128-177"}));
    EXPECT_EQ(s->UnitPageControl->ActivePage(), s->TabSheetList->Items(0));
    // The window's own sheet carries the selector.
    ASSERT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Pages->Pages(1)->Caption(), "Egress Ports");
    EXPECT_TRUE(Pages->Pages(1)->TabVisible());
    EXPECT_EQ(s->Parent(), Pages->Pages(1));
    EXPECT_EQ(s->Align(), alClient);
    EXPECT_TRUE(s->Visible());

    Pages->SetActivePage(Pages->Pages(1));
    SavePng("gui_port_selector_stacked.png");
    s->UnitPageControl->SetActivePage(static_cast<TTabSheet*>(s->TabSheetList->Items(2)));
    SavePng("gui_port_selector_stacked_unit3.png");
}

TEST_F(PortSelector, WithoutStackingOnlyTheMasterShowsWithoutATab) {
    // Without stacking only the master, unit 2, is filled, with all 28 ports: boxes 64 to 91 on
    // the second page.
    SetUnits("disabled", {{"1", "slave", "VQR-7480-52P"}, {"2", "master", "VQR-7480-28TC"}});
    TStackingPortUitForm* s = SelectorOnSheet();
    EXPECT_TRUE(ShownTabs(s).empty());
    EXPECT_EQ(ShownBoxes(s), (std::vector<std::string>{"64-91"}));
    auto* sheet2 = static_cast<TTabSheet*>(s->TabSheetList->Items(1));
    // That sheet is visible though its tab is not, while the other sheets stay hidden.
    EXPECT_TRUE(sheet2->Visible());
    EXPECT_EQ(sheet2->Caption(), "Unit2");
    for (int u : {0, 2, 3, 11})
        EXPECT_FALSE(static_cast<TTabSheet*>(s->TabSheetList->Items(u))->Visible()) << u;
    Pages->SetActivePage(Pages->Pages(1));
    SavePng("gui_port_selector_master.png");
}

TEST_F(PortSelector, UnitTableEdgeCases) {
    struct Case {
        const char* Name;
        const char* Mode;
        std::vector<UnitRow> Rows;
        int Count; // StackUnitCount as the main window counted
        std::vector<std::string> Tabs;
        std::vector<std::string> Boxes;
    };
    // Rows past StackUnitCount are skipped, a count past the rows does no harm, an unknown model
    // gets a tab but no box, and unit numbers 13, x and 0 are passed over while unit 12's page
    // starts at 11 * 64 = 704.
    const Case cases[] = {
        {"no read yet", "", {}, 0, {}, {}},
        {"unknown model: a tab and no box",
         "enabled",
         {{"2", "master", "VQR-9999"}},
         1,
         {"Unit2 VQR-9999"},
         {}},
        {"rows beyond the counted ones",
         "enabled",
         {{"1", "master", "VQR-7480-52T"}, {"2", "slave", "VQR-7480-52T"}},
         1,
         {"Unit1 VQR-7480-52T"},
         {"0-49"}},
        {"count beyond the rows",
         "enabled",
         {{"4", "master", "VQR-7480-28SC-DC"}},
         5,
         {"Unit4 VQR-7480-28SC-DC"},
         {"192-217"}},
        {"no master without stacking", "disabled", {{"1", "slave", "VQR-7480-52P"}}, 1, {}, {}},
        {"unit numbers it cannot use",
         "enabled",
         {{"13", "master", "VQR-7480-52P"},
          {"x", "slave", "VQR-7480-52P"},
          {"0", "slave", "VQR-7480-52P"},
          {"12", "slave", "VQR-7480-28PC"}},
         4,
         {"Unit12 VQR-7480-28PC"},
         {"704-729"}},
    };
    // Each case builds and frees its own selector and sheet, so only the cleared list carries
    // over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StackModeText = c.Mode;
        Units->Items()->Clear();
        // Republishes the emptied list; the case's rows are added after it, and StackUnitCount is
        // then overridden with the case's own count.
        SetUnits(c.Mode, {});
        for (const UnitRow& r : c.Rows) {
            TListItem* item = Units->Items()->Add();
            item->SetCaption(r.Unit);
            for (const char* cell : {"", "", "", "", r.Mode, "", r.Model, "exist"})
                item->SubItems()->Add(cell);
        }
        StackUnitCount = c.Count;
        auto* sheet = new TTabSheet(Host.get());
        TStackingPortUitForm* s = NewSelector();
        AddStackUnitPorts(s, sheet);
        // All 768 boxes are built whatever the table holds; only their visibility follows it.
        EXPECT_EQ(s->PortBoxList->Count(), 768);
        EXPECT_EQ(ShownTabs(s), c.Tabs);
        EXPECT_EQ(ShownBoxes(s), c.Boxes);
        s->Free();
        sheet->Free();
    }
}

// The rule windows fill their selector in a panel, with their own column
// count, from at most the first twelve rows.
TEST_F(PortSelector, FillingInAPanelWithARowLimit) {
    SetUnits("enabled", {});
    for (int unit = 1; unit <= 13; ++unit) {
        TListItem* item = Units->Items()->Add();
        // Row 13 names unit 5 again; it lies beyond the limit.
        item->SetCaption(std::to_string(unit == 13 ? 5 : unit));
        for (const char* cell :
             {"", "", "", "", "slave", "", unit == 5 || unit == 13 ? "VQR-7480-52T" : "NOT_EXIST", "exist"})
            item->SubItems()->Add(cell);
    }
    // The count covers row 13, so only the limit of 12 given to FillPortSelector keeps that second
    // unit 5 out.
    StackUnitCount = 13;
    auto* panel = new TPanel(Host.get());
    panel->SetParent(Host.get());
    panel->SetBounds(0, 100, 560, 200);
    TStackingPortUitForm* s = NewSelector();
    // 14 columns and 12 rows at most; unit 5's 52-port model shows 50 boxes from 4 * 64 = 256 to
    // 305.
    FillPortSelector(s, panel, 14, 12);
    EXPECT_EQ(s->Parent(), panel);
    EXPECT_EQ(s->Width(), 558); // inside the panel's bevel
    EXPECT_EQ(ShownTabs(s), (std::vector<std::string>{"Unit5 VQR-7480-52T"}));
    EXPECT_EQ(ShownBoxes(s), (std::vector<std::string>{"256-305"}));
    // Box 14 of the page starts the second row of 14, one check-box height lower: 4 + 17 = 21.
    EXPECT_EQ(static_cast<TCheckBox*>(s->PortBoxList->Items(256 + 14))->Top(), 21);
}

TEST_F(PortSelector, ShowUnitPortsIgnoresUnitsItCannotUse) {
    StackModeText = "enabled";
    TStackingPortUitForm* s = NewSelector();
    for (int u = 1; u <= 12; ++u)
        s->AddUnitPage("Unit" + std::to_string(u), 64, 12);
    // Unit numbers outside 1 to 12, non-numeric, empty or too large for an int show nothing.
    for (const char* unit : {"13", "x", "0", "", "-1", "-2147483648", "2147483647", "99999999999"})
        s->ShowUnitPorts(unit, "VQR-7480-52P", 50);
    EXPECT_TRUE(ShownTabs(s).empty());
    EXPECT_TRUE(ShownBoxes(s).empty());
    // More ports than the page holds: the page's 64 show, nothing beyond.
    s->ShowUnitPorts("12", "VQR-7480-52P", 80);
    EXPECT_EQ(ShownBoxes(s), (std::vector<std::string>{"704-767"}));
}

TEST_F(PortSelector, CheckUncheckEnableDisableAndCount) {
    TStackingPortUitForm* s = NewSelector();
    for (int u = 1; u <= 12; ++u)
        s->AddUnitPage("Unit" + std::to_string(u), 64, 14);
    std::vector<TCheckBox*> boxes = s->PortBoxes();
    ASSERT_EQ(boxes.size(), 768u);
    EXPECT_EQ(s->CountCheckedPorts(), 0);
    boxes[0]->SetChecked(true);
    EXPECT_EQ(s->CountCheckedPorts(), 1);
    s->CheckAllPorts();
    EXPECT_EQ(s->CountCheckedPorts(), 768);
    s->UncheckAllPorts();
    EXPECT_EQ(s->CountCheckedPorts(), 0);
    s->DisableAllPorts();
    int enabled = 0;
    for (TCheckBox* b : boxes)
        enabled += b->Enabled();
    EXPECT_EQ(enabled, 0);
    // enabled is still 0 from the count above, so adding again gives the number of enabled boxes.
    s->EnableAllPorts();
    for (TCheckBox* b : boxes)
        enabled += b->Enabled();
    EXPECT_EQ(enabled, 768);
}

// Hosts may empty, free and null both lists before freeing the selector;
// the selector still takes its boxes and pages with it (the sanitizer run
// sees any use after free or leak).
TEST_F(PortSelector, HostsThatFreeTheListsFirst) {
    // Hosts may clear a list, free it and null the member pointer, do both, or neither.
    struct Case {
        const char* Name;
        bool Clear, Free;
    };
    const Case cases[] = {{"untouched", false, false},
                          {"cleared", true, false},
                          {"cleared and freed", true, true},
                          {"freed", false, true}};
    SetUnits("enabled", {{"1", "master", "VQR-7480-28TC"}, {"2", "slave", "VQR-7480-52P"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        kvtest::FormPtr window(Create<TForm>(Application));
        auto* pages = new TPageControl(window.get());
        pages->SetParent(window.get());
        auto* s = Create<TStackingPortUitForm>(window.get());
        AddStackingPortSheet("Member Ports", s, pages);
        // Held as TComponentRef so that, as asserted after Free, they read false once the selector
        // has taken them away.
        TComponentRef<TCheckBox> box = static_cast<TCheckBox*>(s->PortBoxList->Items(100));
        TComponentRef<TTabSheet> sheet = static_cast<TTabSheet*>(s->TabSheetList->Items(11));
        for (TList** list : {&s->PortBoxList, &s->TabSheetList}) {
            if (c.Clear) (*list)->Clear();
            if (c.Free) {
                delete *list;
                *list = nullptr;
            }
        }
        s->Free();
        EXPECT_FALSE(box);
        EXPECT_FALSE(sheet);
        EXPECT_EQ(pages->PageCount(), 1);
    }
}

// The selector's 768 boxes bound to a port list, against the test agent.
class PortListBinding : public StackFixture {
protected:
    void SetUp() override {
        StackFixture::SetUp();
        // 192 hex digits are 96 octets, one bit for each of the 768 boxes.
        Agent.set(Oid, Value::Hex(std::string(192, '0')));
        Agent.start();
        kvtest::UseV1Defaults(200);
        DefaultSNMPSettings.Device.Port = Agent.port();
        SetUnits("enabled", {{"1", "master", "VQR-7480-28TC"},
                             {"2", "slave", "VQR-7480-28TC"},
                             {"3", "slave", "VQR-7480-52P"}});
        Selector = SelectorOnSheet();
        Req = std::make_unique<KvSNMPRequest2Edits>(Host.get());
        Req->Request.VarList = KvSNMPVarList(Defs, SVT_SV, 0);
        Req->Mode = 0;
        // Binds all 768 boxes, in AllPortIndexList order, to the single bitlist variable.
        Req->BindCheckBoxes(0, AllPortIndexList(), Selector->PortBoxes());
    }
    static std::string Octets(const Value& v) { return v.bytes; }

    const std::string Oid = "1.3.6.1.4.1.99.21.0";
    const KvSNMPVarDef Defs[2] = {{"1.3.6.1.4.1.99.21", "Egress Ports", bitlist, readwrite},
                                  {nullptr, nullptr, 0, 0}};
    TestAgent Agent;
    TStackingPortUitForm* Selector = nullptr;
    std::unique_ptr<KvSNMPRequest2Edits> Req;
};

TEST_F(PortListBinding, TickingPort2OfUnit3SetsOctet16To0x40) {
    // Get loads the agent's all-zero value into the boxes, and clearLog leaves only the coming Set
    // in the log.
    ASSERT_TRUE(Req->Get());
    EXPECT_EQ(Selector->CountCheckedPorts(), 0);
    Agent.clearLog();
    auto* port2unit3 = static_cast<TCheckBox*>(Selector->PortBoxList->Items(129));
    ASSERT_EQ(port2unit3->Caption(), "2");
    port2unit3->SetChecked(true);
    ASSERT_TRUE(Req->Set(false, true, ""));
    auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(formatOid(sets[0].varbinds[0].oid), Oid);
    // Worked: box 129 lies in octet 129 / 8 = 16 at remainder 1, the second bit from the top,
    // 0x40; every other octet stays zero.
    std::string sent = Octets(sets[0].varbinds[0].value);
    ASSERT_EQ(sent.size(), 96u);
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(sent[i]), i == 16 ? 0x40 : 0x00) << "octet " << i;
}

TEST_F(PortListBinding, ReadingSuchAValueTicksThatBoxOnly) {
    std::string hex(192, '0');
    // Hex digit 32 is the high half of octet 16, so '4' sets 0x40, the bit of box 129.
    hex[32] = '4';
    Agent.set(Oid, Value::Hex(hex));
    // Every box ticked beforehand, so a count of 1 shows Get also unticks each box whose bit is
    // clear.
    Selector->CheckAllPorts();
    ASSERT_TRUE(Req->Get());
    EXPECT_EQ(Selector->CountCheckedPorts(), 1);
    EXPECT_TRUE(static_cast<TCheckBox*>(Selector->PortBoxList->Items(129))->Checked());
}

} // namespace
