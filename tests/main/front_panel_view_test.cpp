// Front-panel views against the test agent: what one read of the LED status
// string shows, the combo connector choice, a short string, the badge, and
// PNGs of the views as the main window stacks them.
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "main/FrontPanelArt.h"
#include "main/MainUnit.h"
#include "main/PanelVQR748052PFormUnit.h"
#include "main/PanelVQR748052TFormUnit.h"
#include "main/PanelVQR7480PCFormUnit.h"
#include "main/PanelVQR7480SCDCFormUnit.h"
#include "main/PanelVQR7480SCFormUnit.h"
#include "main/PanelVQR7480TCDCFormUnit.h"
#include "main/PanelVQR7480TCFormUnit.h"
#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_stacking.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/VclTesting.h"

#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <memory>

using namespace vqrtest;

namespace {

// Each unit's LED status string is read at this OID with the unit number appended as the last
// component.
const std::string LedOid = "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2";

// Builds a status string of length bytes, 84 by default, in which every byte not listed is zero.
// Indices must be below length and values 0 to 255; a later pair for the same index overwrites the
// earlier one.
std::string Hex(std::initializer_list<std::pair<int, int>> bytes, int length = 84) {
    std::string hex(size_t(length) * 2, '0');
    for (auto [i, v] : bytes) {
        static const char* d = "0123456789ABCDEF";
        hex[2 * size_t(i)] = d[v >> 4];
        hex[2 * size_t(i) + 1] = d[v & 15];
    }
    return hex;
}

// Each test gets a running test agent plus a host form standing in for the main window, which the
// views search for their status bar and badge images.
class ViewTest : public ::testing::Test {
protected:
    // The option lists are set up first and the agent started, then the default SNMP settings are
    // pointed at the agent's port with version 1 and community "public". The short timeout keeps
    // unanswered reads brief, and Saved keeps the old settings for TearDown.
    void SetUp() override {
        InitStackingOptionLists();
        InitPoeOptionLists();
        Agent.start();
        Saved = DefaultSNMPSettings;
        DefaultSNMPSettings.Device = {"127.0.0.1", Agent.port()};
        DefaultSNMPSettings.Security.Version = 1;
        DefaultSNMPSettings.Security.ReadCommunity = "public";
        DefaultSNMPSettings.Security.SecurityLevel = 1;
        DefaultSNMPSettings.Timeout = 50;
        // The main window's status line and unit badges, as the views find them.
        Application->CreateForm(Host);
        // Views reach the main window through Application->MainForm, so Host has to be that form.
        ASSERT_EQ(Application->MainForm(), Host);
        // The names "StatusBar" and "ImageList2" are what the views look up. Image k is badge k,
        // so the badge for unit n is image n, and unit 12 uses image 0.
        auto* bar = new TStatusBar(Host);
        bar->SetName("StatusBar");
        bar->SetParent(Host);
        bar->Panels()->Add();
        Images = new TImageList(Host);
        Images->SetName("ImageList2");
        for (int k = 0; k < 12; ++k) Images->Add(DrawUnitBadge(k));
    }
    // The views are destroyed before Host while it still exists. The settings and StackModeText
    // are restored, then the option lists are freed in the reverse order of SetUp.
    void TearDown() override {
        Views.clear();
        delete Host;
        DefaultSNMPSettings = Saved;
        StackModeText.clear();
        FreePoeOptionLists();
        FreeStackingOptionLists();
    }
    // UnitId must be set before SetupPanel, because set-up reads that unit's status string. Views
    // keeps the view until TearDown.
    template <class V> V* Build(int unit) {
        auto* v = Create<V>(Host);
        v->UnitId = unit;
        v->SetupPanel();
        Views.emplace_back(v);
        return v;
    }
    // A name that finds no control records a failure and counts as hidden, so a renamed component
    // cannot pass silently.
    bool Shown(TForm* v, const std::string& name) {
        auto* c = dynamic_cast<TControl*>(v->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c && c->Visible();
    }

    TestAgent Agent;
    KvSNMPSettings Saved;
    TForm* Host = nullptr;
    TImageList* Images = nullptr;
    // Own the built views so TearDown can destroy them before Host.
    std::vector<std::unique_ptr<TForm>> Views;
};

// Status bytes used here: 3 is the console, 9 management, 32 to 34 are ports 1 to 3 (values 3, 1,
// 0 give green, orange, dark), and 52 to 55 are combo ports 21 to 24. Bytes 56 and 57 are ports 25
// and 26, and byte 7 is shared by stacking ports 27 and 28 because stacking is enabled.
TEST_F(ViewTest, OneReadSetsPicturesAndBindsTheComboLed) {
    StackModeText = "enabled";
    Agent.set(LedOid + ".2", Value::Hex(Hex({{3, 2}, {6, 0}, {7, 0x02}, {9, 9}, {32, 3}, {33, 1}, {34, 0},
                                             {52, 0x23}, {53, 0x03}, {54, 0x13}, {55, 0x01}, {56, 3}, {57, 4}})));
    auto* v = Build<TPanelVQR7480TCForm>(2);
    // The synchronous read of the unit's instance came first.
    const auto gets = Agent.log(PduType::Get);
    // SetupPanel has already read the unit's instance ".2" once with a Get before any polling, and
    // that must be the first Get the agent saw.
    ASSERT_FALSE(gets.empty());
    EXPECT_EQ(gets[0].varbinds[0].oid, parseOid(LedOid + ".2"));

    struct Pic {
        const char* name;
        bool shown;
    };
    // Names keep the views' own mixed capitalisation; Shown looks them up exactly. Port 24 (byte
    // 0x01) shows neither of its green pictures.
    const Pic pics[] = {
        {"ConsoleImage", true},   {"SdCardPicture", false}, {"MgmtLink", true},      {"Port1green", true},
        {"Port1Orange", false},   {"Port2Orange", true},    {"Port3green", false},   {"Port21green", true},
        {"port21Tgreen", false},  {"port22Tgreen", true},   {"Port22green", false},  {"port23Torange", true},
        {"Port24green", false},   {"port24Tgreen", false},  {"port25orange", true},  {"port26green", true},
        {"port27green", true},    {"port28green", false},
    };
    for (const Pic& p : pics) EXPECT_EQ(Shown(v, p.name), p.shown) << p.name;
    // Combo LEDs: copper link on 21 lights the copper position, fibre on 22 the second one.
    EXPECT_TRUE(Shown(v, "Port21LedPanel"));
    EXPECT_FALSE(Shown(v, "Port21TLedPanel"));
    EXPECT_FALSE(Shown(v, "Port22LedPanel"));
    EXPECT_TRUE(Shown(v, "Port22TLedPanel"));
    EXPECT_FALSE(Shown(v, "Port24LedPanel"));
    EXPECT_FALSE(Shown(v, "Port24TLedPanel"));
    ASSERT_NE(v->LedRequest, nullptr);
    // Three combo LEDs first, then power, console, SD, RPS, management,
    // 20 ports and the four uplink and stacking LEDs.
    EXPECT_EQ(v->LedRequest->Leds.size(), 3u + 5u + 20u + 4u);
    // Timer1 is off after this completed set-up too.
    EXPECT_FALSE(v->Timer1->Enabled());
    QImage badge;
    // Unit 2 must show image 2 of the host's image list as its badge.
    Images->GetBitmap(2, badge);
    EXPECT_EQ(v->Image2->Picture(), badge);
}

// The SC layout puts fibre first, so the copper link on port 21 (0x23) goes to the second
// connector's picture and LED. With stacking disabled, ports 27 and 28 read their own bytes 58 and
// 59: 4 gives green and 3 orange.
TEST_F(ViewTest, FibreUnitUsesTheSecondConnectorForCopper) {
    StackModeText = "disabled";
    Agent.set(LedOid + ".5", Value::Hex(Hex({{52, 0x23}, {58, 4}, {59, 3}})));
    auto* v = Build<TPanelVQR7480SCForm>(5);
    EXPECT_TRUE(Shown(v, "port21Tgreen"));
    EXPECT_FALSE(Shown(v, "Port21green"));
    EXPECT_TRUE(Shown(v, "Port21TLedPanel"));
    EXPECT_FALSE(Shown(v, "Port21LedPanel"));
    EXPECT_TRUE(Shown(v, "port27green"));
    EXPECT_TRUE(Shown(v, "port28orange"));
    QImage badge;
    Images->GetBitmap(5, badge);
    EXPECT_EQ(v->Image2->Picture(), badge);
}

// A 50-byte string is shorter than 84, so every port picture is hidden even where ports 1 and 2
// hold 3. The console still shows from byte 3. No combo LED is bound, leaving 5 system, 20 port
// and 4 uplink LEDs.
TEST_F(ViewTest, ShortStringHidesEveryPortPictureAndBindsNoComboLed) {
    StackModeText = "disabled";
    std::string hex = Hex({{3, 2}, {32, 3}, {33, 3}}, 50);
    Agent.set(LedOid + ".12", Value::Hex(hex));
    auto* v = Build<TPanelVQR7480TCForm>(12);
    EXPECT_TRUE(Shown(v, "ConsoleImage"));
    EXPECT_FALSE(Shown(v, "Port1green"));
    EXPECT_FALSE(Shown(v, "Port2green"));
    ASSERT_NE(v->LedRequest, nullptr);
    EXPECT_EQ(v->LedRequest->Leds.size(), 5u + 20u + 4u);
    QImage badge;
    Images->GetBitmap(0, badge); // image 0 shows 12
    EXPECT_EQ(v->Image2->Picture(), badge);
}

// Each unit's LED mode is read at this OID with the unit number appended.
const std::string LedModeOid = "1.3.6.1.4.1.171.12.24.1.11.1.5";

// The PoE views bind their port LEDs by the unit's LED mode: link mode as
// the copper views, PoE mode only for powered ports, uplinks dark. A mode
// the list does not know draws the PoE mode.
TEST_F(ViewTest, PoeViewsDrawTheirLedMode) {
    StackModeText = "disabled";
    // Byte 8 is 2, ports 1 to 4 hold 3, 2, 1, 0, port 21 has a copper link (0x23), and bytes 56
    // and 80 are 4, covering the first uplink of both port counts.
    const std::string hex = Hex({{8, 2}, {32, 3}, {33, 2}, {34, 1}, {35, 0}, {52, 0x23}, {56, 4}, {80, 4}});
    for (int u : {1, 2, 3}) Agent.set(LedOid + "." + std::to_string(u), Value::Hex(hex));
    struct Case {
        int mode;       // LED mode value of the unit
        int index;      // cmbxPOE item index it shows
        size_t pcLeds;  // LEDs bound on the 28PC and the 52P
        size_t p52Leds;
        bool port1Green, port2Green, port2Orange, port3Orange, uplinkPanel;
    };
    // Link mode binds every port: 20 on the 28PC plus port 21's combo LED, and 48 on the 52P. PoE
    // mode binds only the two ports holding 1 or 2 (ports 3 and 2). Mode 7 leaves the combo box
    // unselected (-1) and binds like PoE mode.
    const Case cases[] = {
        {1, 0, 7 + 4 + 20 + 1, 7 + 4 + 48, true, false, true, true, true},
        {2, 1, 7 + 4 + 2, 7 + 4 + 2, false, true, false, true, false},
        {7, -1, 7 + 4 + 2, 7 + 4 + 2, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode gets its own unit (1, 2, 3) so its LED-mode value does not overwrite another
        // case's.
        const int unit = c.mode == 1 ? 1 : c.mode == 2 ? 2 : 3;
        Agent.set(LedModeOid + "." + std::to_string(unit), Value::Integer(c.mode));
        auto* pc = Build<TPanelVQR7480PCForm>(unit);
        auto* p52 = Build<TPanelVQR748052PForm>(unit);
        // Both PoE views must agree on every expectation; only the uplink panel name differs by
        // port count.
        for (TFrontPanelForm* v : {static_cast<TFrontPanelForm*>(pc), static_cast<TFrontPanelForm*>(p52)}) {
            SCOPED_TRACE(v->Layout().Model);
            EXPECT_EQ(v->cmbxPOE->ItemIndex(), c.index);
            ASSERT_NE(v->LedRequest, nullptr);
            EXPECT_EQ(v->LedRequest->Leds.size(), v == pc ? c.pcLeds : c.p52Leds);
            EXPECT_EQ(Shown(v, "Port1green"), c.port1Green);
            EXPECT_EQ(Shown(v, "Port2green"), c.port2Green);
            EXPECT_EQ(Shown(v, "Port2Orange"), c.port2Orange);
            EXPECT_EQ(Shown(v, "Port3Orange"), c.port3Orange);
            // Port 4 holds 0, yet its LED panel shows in link mode and is hidden in PoE mode.
            EXPECT_EQ(Shown(v, "Port4LedPanel"), c.mode == 1);
            EXPECT_EQ(Shown(v, v == pc ? "Port25LedPanel" : "Port49LedPanel"), c.uplinkPanel);
        }
        // The 28PC never shows port 21's second LED. Its copper picture shows only in link mode.
        EXPECT_EQ(Shown(pc, "Port21TLedPanel"), false);
        EXPECT_EQ(Shown(pc, "Port21green"), c.mode == 1);
        // The PoE panel is named "PoEPanel" on the 52P and "PoePanel" on the 28PC.
        EXPECT_NE(p52->FindComponent("PoEPanel"), nullptr);
        EXPECT_NE(pc->FindComponent("PoePanel"), nullptr);
    }
}

// A set-up that stops early (here: a port LED panel gone) leaves the view
// without its once-a-second refresh.
TEST_F(ViewTest, ViewWhoseSetUpFailedNeverRefreshes) {
    StackModeText = "enabled";
    Agent.set(LedOid + ".1", Value::Hex(Hex({{32, 3}})));
    // Built by hand rather than with Build so a component can be removed before SetupPanel runs.
    auto* v = Create<TPanelVQR7480TCForm>(Host);
    Views.emplace_back(v);
    // Deleting the component takes it out of the view, so set-up cannot find port 5's LED panel
    // and stops there.
    delete v->FindComponent("Port5LedPanel");
    v->UnitId = 1;
    v->SetupPanel();
    EXPECT_FALSE(v->Timer1->Enabled());
    // FireTimer gives false for a disabled timer, so no refresh runs. The LED request exists but
    // its poll timer is off as well.
    EXPECT_FALSE(vcl::FireTimer(v->Timer1));
    ASSERT_NE(v->LedRequest, nullptr);
    EXPECT_FALSE(v->LedRequest->PollTimer->Enabled());
    // From here on, any PDU the agent logs would come from the bare view below.
    Agent.clearLog();
    // A view with no requests at all refreshes nothing either.
    auto* bare = Create<TPanelVQR748052PForm>(Host);
    Views.emplace_back(bare);
    bare->RefreshPanel();
    bare->PoEButtonImageClick(bare);
    EXPECT_EQ(Agent.pduCount(), 0u);
}

// Every model as the main window shows it, the PoE views in both modes.
TEST_F(ViewTest, PicturesOfEveryModelAndMode) {
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    // These pictures are only for looking at, so without an output directory the test is skipped.
    if (!dir) GTEST_SKIP() << "no picture directory";
    StackModeText = "enabled";
    auto busy = [](bool poe) {
        return Hex({{1, 1}, {2, 4}, {3, 2}, {6, 2}, {7, 3}, {8, poe ? 3 : 2}, {9, 9}, {32, 3}, {33, poe ? 2 : 3},
                    {34, 1}, {36, 3}, {37, 3}, {40, 2}, {41, 3}, {44, 3}, {45, 3}, {48, 1}, {49, 3},
                    {52, 0x23}, {53, 0x03}, {54, 0x62}, {55, 0x13}, {56, 4}, {57, 3}, {60, 3}, {61, 3},
                    {64, 1}, {70, 3}, {71, 3}, {78, 2}, {79, 1}, {80, 4}, {81, 3}});
    };
    struct Shot {
        const char* file;
        int unit;
        int mode;
    };
    const Shot shots[] = {{"28TC", 1, 1},        {"28TC-DC", 2, 1}, {"28SC", 3, 1},     {"28SC-DC", 4, 1},
                          {"28PC-normal", 5, 1}, {"28PC-poe", 6, 2}, {"52T", 7, 1},     {"52P-normal", 8, 1},
                          {"52P-poe", 9, 2}};
    // Each shot's unit gets the busy string and its LED mode. Mode 2 marks the PoE shots, whose
    // strings hold 3 in byte 8 and 2 for port 2.
    for (const Shot& s : shots) {
        Agent.set(LedOid + "." + std::to_string(s.unit), Value::Hex(busy(s.mode == 2)));
        Agent.set(LedModeOid + "." + std::to_string(s.unit), Value::Integer(s.mode));
    }
    // Built in the same order as shots, so built[i] is unit i + 1 and is saved under
    // shots[i].file.
    std::vector<TFrontPanelForm*> built = {
        Build<TPanelVQR7480TCForm>(1),   Build<TPanelVQR7480TCDCForm>(2), Build<TPanelVQR7480SCForm>(3),
        Build<TPanelVQR7480SCDCForm>(4), Build<TPanelVQR7480PCForm>(5),   Build<TPanelVQR7480PCForm>(6),
        Build<TPanelVQR748052TForm>(7),  Build<TPanelVQR748052PForm>(8),  Build<TPanelVQR748052PForm>(9)};
    for (size_t i = 0; i < built.size(); ++i) {
        // Waits until the first poll answer has coloured the LEDs before grabbing. PumpUntil
        // returning false fails the test.
        ASSERT_TRUE(bindtest::PumpUntil([&] { return !built[i]->LedRequest->Busy; }));
        built[i]->Show();
        const QImage img = built[i]->Widget()->grab().toImage();
        img.save(QString(dir) + "/view-" + shots[i].file + ".png");
        // Saves the view at its own size and a double-size copy with "-200" added to the name.
        img.scaled(img.width() * 2, img.height() * 2).save(QString(dir) + "/view-" + shots[i].file + "-200.png");
    }
}

TEST_F(ViewTest, StackedViewsPicture) {
    StackModeText = "enabled";
    const std::string busy =
        Hex({{1, 1}, {2, 4}, {3, 2}, {6, 2}, {7, 3}, {9, 9}, {32, 3}, {33, 3}, {34, 1}, {36, 3}, {37, 3},
             {40, 2}, {41, 3}, {44, 3}, {45, 3}, {48, 1}, {49, 3}, {52, 0x23}, {53, 0x03}, {56, 4}, {57, 3},
             {60, 3}, {61, 3}, {64, 1}, {70, 3}, {71, 3}, {80, 4}});
    // Stacking is enabled, so byte 7 (3) drives the stacking LEDs of the 28-port views and the 52T
    // alike.
    for (int u : {1, 2, 3}) Agent.set(LedOid + "." + std::to_string(u), Value::Hex(busy));
    TForm* views[] = {Build<TPanelVQR7480TCForm>(1), Build<TPanelVQR7480SCForm>(2), Build<TPanelVQR748052TForm>(3)};
    // The first poll answer colours the LEDs.
    for (TForm* v : views) {
        auto* led = static_cast<TFrontPanelForm*>(v)->LedRequest;
        ASSERT_TRUE(bindtest::PumpUntil([&] { return !led->Busy; }));
    }
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    // The polling above runs even without an output directory; only the saved picture needs one.
    if (!dir) return;
    // Three views at 84 pixels each, stacked top to bottom on white, the way the main window shows
    // them.
    QImage all(FrontPanelWidth, 3 * 84, QImage::Format_RGB32);
    all.fill(Qt::white);
    QPainter p(&all);
    for (int i = 0; i < 3; ++i) {
        views[i]->Show();
        p.drawImage(0, 84 * i, views[i]->Widget()->grab().toImage());
    }
    p.end();
    all.save(QString(dir) + "/front-panel-views.png");
}

// What each layout binds, in binding order: the byte of the status string,
// its colour map, the panel its shape sits in and the shape's left. One view
// per layout: copper combo ports, fibre combo ports, 52 ports stacked.
TEST_F(ViewTest, EachLayoutBindsItsBytesToItsPanels) {
    struct Led {
        int key;
        const KvSNMPLedColorMapList* map;
        std::string panel;
        int left;
        // The defaulted == compares every field. The colour map is compared by address, so it must
        // be the very same list object.
        bool operator==(const Led&) const = default;
    };
    // Records each bound LED's byte, map, the name of its shape's parent panel and the shape's
    // left, in binding order.
    const auto bound = [](TFrontPanelForm* v) {
        std::vector<Led> leds;
        for (const auto& l : v->LedRequest->Leds)
            leds.push_back({l->Key, l->Map, l->Shape->Parent()->Name(), l->Shape->Left()});
        return leds;
    };
    // Expected order: combo LEDs, then power, console, SD card, RPS and management, then port n on
    // byte 31 + n, then the uplinks. Only the management panel's name changes between layouts.
    const auto expect = [](std::vector<Led> combo, const char* mgmt, int portCount,
                           std::vector<Led> uplinks) {
        std::vector<Led> leds = std::move(combo);
        const std::vector<Led> system{{1, &PowerLedColors, "PowerLedPanel", 0},
                                      {3, &ConsoleLedColors, "ConsoleLedPanel", 0},
                                      {6, &SdCardLedColors, "CDCardPanel", 0},
                                      {2, &RpsLedColors, "RPSPanel", 0},
                                      {9, &MgmtLedColors, mgmt, 0}};
        leds.insert(leds.end(), system.begin(), system.end());
        for (int n = 1; n <= portCount; ++n)
            leds.push_back({31 + n, &CopperPortLedColors, "Port" + std::to_string(n) + "LedPanel", 0});
        leds.insert(leds.end(), uplinks.begin(), uplinks.end());
        return leds;
    };
    // Combo port 21 has a copper link, 22 a fibre one.
    const std::string hex = Hex({{52, 0x23}, {53, 0x03}});
    for (int u : {1, 2, 3})
        Agent.set(LedOid + "." + std::to_string(u), Value::Hex(hex));

    StackModeText = "disabled";
    // The 28-port views bind ports 27 and 28 (bytes 58, 59) before 25 and 26 (bytes 56, 57), each
    // shape shifted one to the right.
    const std::vector<Led> uplinks28{{58, &UplinkPortLedColors, "Port27LedPanel", 1},
                                     {59, &UplinkPortLedColors, "Port28LedPanel", 1},
                                     {56, &UplinkPortLedColors, "Port25LedPanel", 1},
                                     {57, &UplinkPortLedColors, "Port26LedPanel", 1}};
    // On the TC the copper link on 21 takes the port's own panel and the fibre link on 22 the
    // second one; the SC below does the reverse.
    EXPECT_EQ(bound(Build<TPanelVQR7480TCForm>(1)), expect({{52, &CopperPortLedColors, "Port21LedPanel", 1},
                                                            {53, &CopperPortLedColors, "Port22TLedPanel", 1}},
                                                           "MgmtPanel", 20, uplinks28));
    EXPECT_EQ(bound(Build<TPanelVQR7480SCForm>(2)), expect({{52, &CopperPortLedColors, "Port21TLedPanel", 1},
                                                            {53, &CopperPortLedColors, "Port22LedPanel", 1}},
                                                           "Mgmtpanel", 20, uplinks28));
    StackModeText = "enabled";
    // Stacked 52T: no combo LEDs. Ports 51 and 52 both read byte 7 through different maps, then
    // uplinks 49 and 50 read bytes 80 and 81.
    EXPECT_EQ(bound(Build<TPanelVQR748052TForm>(3)),
              expect({}, "Mgmtpanel", 48,
                     {{7, &FirstStackPortLedColors, "Port51LedPanel", 1},
                      {7, &SecondStackPortLedColors, "Port52LedPanel", 1},
                      {80, &UplinkPortLedColors, "Port49LedPanel", 1},
                      {81, &UplinkPortLedColors, "Port50LedPanel", 1}}));
}

// Where the 28TC and 28SC views put their LEDs, link pictures and badge, as
// designed; every LED of the fibre view is 5 wide, its second connectors' too.
TEST_F(ViewTest, ViewGeometry) {
    StackModeText = "disabled";
    // Both views below are built for unit 1, whose string is set here.
    Agent.set(LedOid + ".1", Value::Hex(Hex({})));
    struct Part {
        const char* name;
        int left, top, width, height;
    };
    const struct {
        const char* view;
        TFrontPanelForm* form;
        std::vector<Part> parts;
    } cases[] = {
        {"28TC",
         Build<TPanelVQR7480TCForm>(1),
         {
             {"PowerLedPanel", 79, 30, 4, 4},
             {"MgmtPanel", 104, 67, 4, 4},
             {"Port1LedPanel", 292, 15, 5, 4},
             {"Port9LedPanel", 411, 15, 5, 4},
             {"Port17LedPanel", 530, 15, 6, 4},
             {"Port23LedPanel", 602, 15, 5, 4},
             {"Port24LedPanel", 614, 15, 6, 4},
             {"Port28LedPanel", 734, 15, 6, 4},
             {"Port21TLedPanel", 635, 15, 6, 4},
             {"Port1green", 289, 30, 22, 10},
             {"Port1Orange", 289, 30, 22, 10},
             {"Port2green", 289, 47, 22, 10},
             {"Port24Orange", 599, 47, 22, 10},
             {"port21Tgreen", 633, 31, 21, 10},
             {"port27green", 720, 30, 22, 11},
             {"port27orange", 720, 31, 21, 10},
             {"ConsoleImage", 247, 29, 22, 10},
             {"Image2", 748, 50, 15, 15},
         }},
        {"28SC",
         Build<TPanelVQR7480SCForm>(1),
         {
             {"Port17LedPanel", 494, 15, 5, 4},
             {"Port21TLedPanel", 607, 15, 5, 4},
             {"Port24TLedPanel", 645, 15, 5, 4},
         }},
    };
    // Each part is traced by view and name, so a failure names the control it concerns.
    for (const auto& c : cases)
        for (const Part& p : c.parts) {
            SCOPED_TRACE(std::string(c.view) + " " + p.name);
            auto* control = dynamic_cast<TControl*>(c.form->FindComponent(p.name));
            ASSERT_NE(control, nullptr);
            // The four values are compared as one vector, so a mismatch shows the whole rectangle
            // at once.
            EXPECT_EQ(
                std::vector<int>({control->Left(), control->Top(), control->Width(), control->Height()}),
                std::vector<int>({p.left, p.top, p.width, p.height}));
        }
}

} // namespace
