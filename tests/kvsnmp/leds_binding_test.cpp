// Front-panel LEDs: colours and blink flags from LED bytes, the blink passes
// after a read, and polling against the test agent.
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "kvsnmp/KvSNMPSession.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/TestHooks.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace vqrtest;
using bindtest::PumpUntil;
using namespace std::chrono_literals;

namespace {

// Colour values used by the maps. A row whose colour is End closes a colour table.
constexpr TColor Orange = 0x004080FF;
constexpr TColor DarkGrey = 0x004B4B4B;
constexpr TColor End = -1;

// Each row pairs a value with the colour it shows. A value with no row shows black, as in the
// cases below.
const KvSNMPLedColorDef PowerRows[] = {{0, clBlack}, {1, clLime},  {2, clBlack},
                                       {3, clBlack}, {4, clBlack}, {0, End}};
const KvSNMPLedColorDef MgmtRows[] = {{0, clBlack}, {1, clLime}, {2, clLime}, {3, clLime},
                                      {4, clLime},  {5, clRed},  {0, End}};
const KvSNMPLedColorDef CopperRows[] = {{0, DarkGrey}, {1, Orange},  {2, Orange}, {3, clLime},
                                        {4, clBlack},  {5, clBlack}, {0, End}};
const KvSNMPLedColorDef UplinkRows[] = {{0, clBlack}, {1, Orange}, {2, Orange}, {3, clLime},
                                        {4, clLime},  {5, clRed},  {0, End}};

// In these tests the second argument masks the value bits, so F9 reads as 1 for Power. The third
// argument gives the blink bits: Mgmt blinks for any nonzero low value, SpareUplink only when 0x80
// is set, and Power never. Strict differs from Power only in its last argument, which makes a
// missing byte an error.
KvSNMPLedColorMapList Power(PowerRows, 7, 0, 0, 0);
KvSNMPLedColorMapList Mgmt(MgmtRows, 7, 7, 0, 0);
KvSNMPLedColorMapList Copper(CopperRows, 7, 7, 0, 0);
KvSNMPLedColorMapList SpareUplink(UplinkRows, 7, 0x80, 0, 0);
KvSNMPLedColorMapList Strict(PowerRows, 7, 0, 0, -1);

// The scalar LED string is requested at this OID with ".0" appended.
const std::string LedOid = "1.3.6.1.4.1.99.9.1";
const KvSNMPVarDef LedDefs[] = {
    {"1.3.6.1.4.1.99.9.1", "Leds", octetstr, readonly},
    {nullptr, nullptr, 0, 0},
};

// Releases the form through its Free method instead of delete.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class Leds : public testing::Test {
protected:
    // With timers manual, blink and poll ticks happen only when vcl::FireTimer is called. The
    // title, leading space included, follows "Request:" in status messages.
    void SetUp() override {
        // Timers tick only when a test fires them.
        vcl::SetTimersManual(true);
        Req->Request.VarList = KvSNMPVarList(LedDefs, SVT_SV, 0);
        Req->Request.VarList.Title = " Led Status";
    }
    // The shape is owned by the form and parented to it. Each bind adds one entry to Req->Leds, in
    // call order.
    TShape* Bind(int key, KvSNMPLedColorMapList* map) {
        auto* shape = new TShape(Form.get());
        shape->SetParent(Form.get());
        Req->BindLed(0, key, map, shape);
        return shape;
    }
    // Puts the hex text into the LED variable and runs OnGetRow, which repaints the bound LEDs.
    void Read(const std::string& hex) {
        Req->Request.VarList.GetVar(0)->Value = hex;
        Req->OnGetRow();
    }

    // Form is declared first so it already exists when the request is built on it. Members are
    // destroyed in reverse order, so Req goes before the form.
    std::unique_ptr<TForm, FormDeleter> Form{Create<TForm>(Application)};
    std::unique_ptr<KvSNMPRequest2Leds> Req = std::make_unique<KvSNMPRequest2Leds>(Form.get());
};

// The map, hex value, key and byte layout to use, and the colour and blink flag expected after
// UpdateAllLeds.
struct LedCase {
    KvSNMPLedColorMapList* map;
    const char* value;
    int key;
    int layout;
    TColor color;
    bool blinking;
};

class LedColor : public Leds, public testing::WithParamInterface<LedCase> {};

TEST_P(LedColor, ByteGivesColourAndBlinkFlag) {
    const LedCase& c = GetParam();
    Req->ByteLayout = c.layout;
    Bind(c.key, c.map);
    Req->Request.VarList.GetVar(0)->Value = c.value;
    Req->UpdateAllLeds();
    EXPECT_EQ(Req->Leds[0]->Color, c.color);
    EXPECT_EQ(Req->Leds[0]->Blinking, c.blinking);
}

// Values without a row, like 5 for Power or 6 for Mgmt, show black. Mgmt's 06 still blinks because
// its blink bits are set. In layout 1, key k reads byte k, so key 1 of "0003" is 03.
INSTANTIATE_TEST_SUITE_P(
    Maps, LedColor,
    testing::Values(LedCase{&Power, "01", 0, 1, clLime, false}, LedCase{&Power, "05", 0, 1, clBlack, false},
                    // Bits above the value mask never change the colour.
                    LedCase{&Power, "F9", 0, 1, clLime, false}, LedCase{&Mgmt, "01", 0, 1, clLime, true},
                    LedCase{&Mgmt, "05", 0, 1, clRed, true}, LedCase{&Mgmt, "00", 0, 1, clBlack, false},
                    LedCase{&Mgmt, "06", 0, 1, clBlack, true}, LedCase{&Copper, "00", 0, 1, DarkGrey, false},
                    LedCase{&Copper, "0003", 1, 1, clLime, true},
                    LedCase{&SpareUplink, "83", 0, 1, clLime, true},
                    LedCase{&SpareUplink, "03", 0, 1, clLime, false},
                    // A byte the string does not hold is absent.
                    LedCase{&Copper, "0303", 2, 1, clBlack, false},
                    LedCase{&Copper, "(NULL)", 0, 1, clBlack, false},
                    // Byte pairs: status 1 means absent, else the next byte is the colour.
                    LedCase{&Copper, "0000000001030000", 4, 2, clBlack, false},
                    LedCase{&Copper, "0000000002030000", 4, 2, clLime, true},
                    LedCase{&Copper, "0000000002", 4, 2, clBlack, false},
                    LedCase{&Copper, "000003", 2, 2, clLime, true}));

// Key 3 needs a fourth byte, which "0101" lacks. With the Strict map that raises EKvSNMPError with
// kvPartIndexOutOfRange instead of showing a dark LED.
TEST_F(Leds, MissingByteOfAStrictMapIsAnError) {
    Bind(3, &Strict);
    Req->Request.VarList.GetVar(0)->Value = "0101";
    try {
        Req->UpdateAllLeds();
        FAIL() << "no error";
    } catch (const EKvSNMPError& e) {
        EXPECT_EQ(e.Code(), kvPartIndexOutOfRange);
    }
}

// A status byte of 1 says the LED is absent, which a strict map takes as an
// answer; a status or colour byte missing from the string is still an error.
struct StrictPairCase {
    const char* value;
    bool raises;
};

// Lets gtest name a failing parameter by its hex text.
void PrintTo(const StrictPairCase& c, std::ostream* os) {
    *os << c.value;
}

class StrictPairs : public Leds, public testing::WithParamInterface<StrictPairCase> {};

TEST_P(StrictPairs, AbsentStatusIsAColourAndAMissingByteAnError) {
    const StrictPairCase& c = GetParam();
    Req->ByteLayout = 2;
    Bind(4, &Strict);
    // Blinking is set beforehand so the test shows that an absent answer also clears it.
    Req->Leds[0]->Blinking = true;
    if (!c.raises) {
        Read(c.value);
        EXPECT_EQ(Req->Leds[0]->Color, Strict.AbsentColor);
        EXPECT_FALSE(Req->Leds[0]->Blinking);
        return;
    }
    try {
        Read(c.value);
        FAIL() << "no error for " << c.value;
    } catch (const EKvSNMPError& e) {
        EXPECT_EQ(e.Code(), kvPartIndexOutOfRange);
    }
}

// Key 4 reads its status from byte 4. "0000000001" has status 1 and no colour byte, and still
// counts as absent. "00000000" lacks the status byte, and "0000000002" lacks the colour byte after
// status 2.
INSTANTIATE_TEST_SUITE_P(Layout2, StrictPairs,
                         testing::Values(StrictPairCase{"0000000001", false},
                                         StrictPairCase{"0000000001030000", false},
                                         StrictPairCase{"00000000", true},
                                         StrictPairCase{"0000000002", true}));

// Painting the first shape white does not affect the next one bound: it starts black in both brush
// and pen, and visible.
TEST_F(Leds, BoundLedShowsTheOffColourUntilTheFirstRead) {
    TShape* shape = Bind(0, &Copper);
    shape->Brush()->SetColor(clWhite);
    TShape* fresh = Bind(1, &Copper);
    EXPECT_EQ(fresh->Brush()->Color(), clBlack);
    EXPECT_EQ(fresh->Pen()->Color(), clBlack);
    EXPECT_TRUE(fresh->Visible());
}

// The first read lights the blinking LED. Timer ticks then alternate dark and lit six times, after
// which the LED holds lit while the steady one stays lime throughout. A read on a lit blinking LED
// starts with the dark phase and sets BlinkCounter to 1.
TEST_F(Leds, BlinkAlternatesForItsPassesAndThenHolds) {
    TShape* blinking = Bind(0, &Mgmt);
    TShape* steady = Bind(1, &Power);
    Read("0101");
    std::vector<TColor> seen{blinking->Brush()->Color()};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(vcl::FireTimer(Req->BlinkTimer.Get()));
        seen.push_back(blinking->Brush()->Color());
        EXPECT_EQ(steady->Brush()->Color(), clLime);
    }
    const std::vector<TColor> expected = {clLime, clBlack, clLime, clBlack, clLime, clBlack,
                                          clLime, clLime,  clLime, clLime,  clLime};
    EXPECT_EQ(seen, expected);
    // The next read flickers again, starting from the lit LED.
    Read("0101");
    EXPECT_EQ(blinking->Brush()->Color(), clBlack);
    EXPECT_EQ(Req->BlinkCounter, 1);
}

// Passes skip an LED that already shows its colour; whatever else happened
// to the shape in between, a read must still leave it showing the right one.
TEST_F(Leds, SkippedRepaintsNeverLeaveAStaleColour) {
    // What happens to the shape before a read: nothing, hiding it, or a red brush or pen.
    enum class Before { Nothing, Hide, Brush, Pen };
    struct Step {
        Before before;
        const char* hex;
        TColor expected;
    };
    TShape* led = Bind(0, &SpareUplink);
    const Step steps[] = {
        {Before::Nothing, "03", clLime},  {Before::Nothing, "01", Orange},  {Before::Nothing, "03", clLime},
        {Before::Nothing, "03", clLime},  {Before::Hide, "03", clLime},     {Before::Brush, "03", clLime},
        {Before::Pen, "03", clLime},      {Before::Nothing, "00", clBlack}, {Before::Nothing, "03", clLime},
    };
    // Each read must restore brush, pen and visibility, even when the colour it computes equals
    // the one shown before.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hex);
        if (s.before == Before::Hide) led->Hide();
        if (s.before == Before::Brush) led->Brush()->SetColor(clRed);
        if (s.before == Before::Pen) led->Pen()->SetColor(clRed);
        Read(s.hex);
        EXPECT_EQ(led->Brush()->Color(), s.expected);
        EXPECT_EQ(led->Pen()->Color(), s.expected);
        EXPECT_TRUE(led->Visible());
    }
    // A blinking LED that goes steady on the colour it blinked with ends lit,
    // whichever phase the blink was in.
    TShape* mgmt = Bind(1, &SpareUplink);
    // "0383" makes key 1 blink lime. Phase 0 reads the steady "0303" straight away, and phase 1
    // after one tick, when the blink is in the dark phase.
    for (int phase = 0; phase < 2; ++phase) {
        Read("0383");
        for (int i = 0; i < phase; ++i) ASSERT_TRUE(vcl::FireTimer(Req->BlinkTimer.Get()));
        Read("0303");
        EXPECT_EQ(mgmt->Brush()->Color(), clLime) << phase;
        ASSERT_TRUE(vcl::FireTimer(Req->BlinkTimer.Get()));
        EXPECT_EQ(mgmt->Brush()->Color(), clLime) << phase;
    }
}

// When no LED blinks, blink ticks leave the counter at 0.
TEST_F(Leds, WithoutBlinkingLedsTheCounterStays) {
    Bind(0, &Power);
    Read("01");
    vcl::FireTimer(Req->BlinkTimer.Get());
    EXPECT_EQ(Req->BlinkCounter, 0);
}

// One shape is made per key in "3,7". Each is owned by the form and parented to the panel, the
// second gets key 7, and the panel's bevels are turned off.
TEST_F(Leds, GroupPlacesOneShapePerKeyOnThePanel) {
    auto* panel = new TPanel(Form.get());
    panel->SetParent(Form.get());
    Req->BindLedGroup(0, "3,7", &Copper, panel, 10, 2, stRectangle, 4, 4);
    ASSERT_EQ(Req->Leds.size(), 2u);
    EXPECT_EQ(Req->Leds[1]->Key, 7);
    TShape* second = Req->Leds[1]->Shape.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Owner(), Form.get());
    EXPECT_EQ(second->Parent(), panel);
    EXPECT_EQ(second->Left(), 16);
    EXPECT_EQ(second->Width(), 4);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BevelInner(), bvNone);
}

// StopPolling turns off both timers and paints the bound LEDs black.
TEST_F(Leds, StopPollingTurnsTimersOffAndLedsDark) {
    TShape* shape = Bind(0, &Power);
    Read("01");
    EXPECT_TRUE(Req->BlinkTimer->Enabled());
    Req->StopPolling();
    EXPECT_FALSE(Req->BlinkTimer->Enabled());
    EXPECT_FALSE(Req->PollTimer->Enabled());
    EXPECT_EQ(shape->Brush()->Color(), clBlack);
}

// FireTimer must report false once the request that set up the timer is gone, even with the timer
// enabled again.
TEST_F(Leds, TimersOutlivingTheRequestDoNothing) {
    TTimer* blink = Req->BlinkTimer.Get();
    Req.reset();
    blink->SetEnabled(true);
    EXPECT_FALSE(vcl::FireTimer(blink));
}

class Polling : public Leds {
protected:
    // The agent answers the LED OID with bytes 01 and 03. With Retries 0, a dropped request costs
    // one Get and then fails.
    void SetUp() override {
        Leds::SetUp();
        Agent.set(LedOid + ".0", Value::Hex("0103"));
        Agent.start();
        Req->Request.Device = {"127.0.0.1", Agent.port()};
        Req->Request.Security.Version = 1;
        Req->Request.Security.ReadCommunity = "public";
        Req->Request.Security.SecurityLevel = 1;
        Req->Request.Timeout = 20;
        Req->Request.Retries = 0;
        Status = new TStatusBar(Form.get());
        Status->SetParent(Form.get());
        Req->SetStatusPanel(Status->Panels()->Add());
    }
    std::string StatusText() { return Status->Panels()->Items(0)->Text(); }

    TestAgent Agent;
    TStatusBar* Status = nullptr;
};

// StartPolling takes hundredths of a second and the timer interval is in milliseconds, so 300
// gives 3000.
TEST_F(Polling, IntervalIsInHundredthsOfASecond) {
    Bind(0, &Power);
    ASSERT_TRUE(Req->StartPolling(300));
    EXPECT_EQ(Req->PollTimer->Interval(), 3000u);
    EXPECT_TRUE(Req->PollTimer->Enabled());
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    ASSERT_TRUE(Req->StartPolling(500));
    EXPECT_EQ(Req->PollTimer->Interval(), 5000u);
}

// Byte 01 lights Power lime, and byte 03 lights Copper lime and sets it blinking. One Get asks for
// the OID with ".0" and a null value.
TEST_F(Polling, ReadPaintsTheLeds) {
    TShape* power = Bind(0, &Power);
    TShape* copper = Bind(1, &Copper);
    ASSERT_TRUE(Req->StartPolling(300));
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    EXPECT_EQ(power->Brush()->Color(), clLime);
    EXPECT_TRUE(Req->Leds[1]->Blinking);
    EXPECT_EQ(Req->Leds[1]->Color, clLime);
    EXPECT_EQ(copper->Brush()->Color(), clLime); // lit by the read pass: it was dark
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].varbinds, (std::vector<VarBind>{vb(LedOid + ".0", Value::Null())}));
}

// After one good read, every later Get is dropped. The single failed try adds a second Get to the
// log. The status line shows the pinned clock time, and the LEDs go dark with blinking cleared.
TEST_F(Polling, SilentAgentTurnsLedsDarkAndReportsInTheStatusLine) {
    TShape* power = Bind(0, &Power);
    TShape* mgmt = Bind(1, &Mgmt);
    ASSERT_TRUE(Req->StartPolling(300));
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    ASSERT_EQ(power->Brush()->Color(), clLime);
    ASSERT_TRUE(Req->Leds[1]->Blinking);

    ScopedWallClock clock(EncodeDateTime(2024, 5, 6, 7, 8, 9, 0));
    Agent.faults().add(Fault::drop().always());
    ASSERT_TRUE(vcl::FireTimer(Req->PollTimer.Get()));
    ASSERT_TRUE(Req->Busy);
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    EXPECT_EQ(Agent.log(PduType::Get).size(), 2u);
    EXPECT_EQ(StatusText(),
              "Get: (SNMPClass) SNMP request timed out! Request: Led Status. Receive at 07:08:09.");
    for (TShape* shape : {power, mgmt})
        EXPECT_EQ(shape->Brush()->Color(), clBlack);
    // Nothing blinks until the next answer.
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(vcl::FireTimer(Req->BlinkTimer.Get()));
        EXPECT_EQ(mgmt->Brush()->Color(), clBlack);
    }
    EXPECT_FALSE(Req->Leds[1]->Blinking);
}

// The first answer comes 300 ms late, while the poll interval is 10 and Timeout 500 keeps the
// request waiting. Ticks during Busy must send no new Get, so the log holds only one until the
// answer arrives.
TEST_F(Polling, AnswersSlowerThanThePollIntervalDoNotPileUpReads) {
    TShape* power = Bind(0, &Power);
    Req->Request.Timeout = 500;
    Agent.faults().add(Fault::delayBy(300ms).times(1));
    ASSERT_TRUE(Req->StartPolling(10));
    ASSERT_TRUE(Req->Busy);
    int ticks = 0;
    // The poll timer ticks with every pump step until the late answer is in.
    ASSERT_TRUE(PumpUntil([&] { return power->Brush()->Color() == clLime; },
                          [&] { ticks += vcl::FireTimer(Req->PollTimer.Get()); }));
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(Agent.log(PduType::Get).size(), 1u);
    EXPECT_EQ(StatusText().rfind("Get: Ok!", 0), 0u) << StatusText();
    // Once the answer is in, the next tick reads again.
    ASSERT_FALSE(Req->Busy);
    ASSERT_TRUE(vcl::FireTimer(Req->PollTimer.Get()));
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    EXPECT_EQ(Agent.log(PduType::Get).size(), 2u);
}

} // namespace
