/*
 * Drives front-panel LEDs from one SNMP read. Each row read updates every bound LED from its byte
 * of the variable's octets. A 60 ms blink timer repaints the LEDs, toggling the blinking ones for
 * a few ticks after each read. A poll timer repeats the read at the interval StartPolling sets,
 * skipping ticks while a read is still busy. Errors and StopPolling paint every LED in its map's
 * off colour. Shapes and timers belong to the owner form, so the destructor detaches the timer
 * events before the form frees them.
 */
#include "kvsnmp/KvSNMPRequest2Leds.h"

#include "kvsnmp/KvNumList.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPVarList.h"

KvSNMPRequest2Leds::KvSNMPRequest2Leds(TWinControl* owner) : KvSNMPRequest2Controls(owner) {
    // The poll timer stays off until StartPolling gives it an interval; the blink timer ticks
    // every 60 ms from the start.
    auto* poll = new TTimer(owner);
    poll->SetEnabled(false);
    poll->OnTimer = [this](TObject* sender) { PollTimerTick(sender); };
    PollTimer = poll;
    auto* blink = new TTimer(owner);
    blink->SetInterval(60);
    blink->OnTimer = [this](TObject* sender) { BlinkTimerTick(sender); };
    blink->SetEnabled(true);
    BlinkTimer = blink;
}

KvSNMPRequest2Leds::~KvSNMPRequest2Leds() {
    // Stopping first halts both timers and paints every LED off.
    StopPolling();
    // The timers stay with the form; their ticks must not reach this object.
    for (TTimer* timer : {PollTimer.Get(), BlinkTimer.Get()})
        if (timer) timer->OnTimer = nullptr;
}

// Sets brush and pen to the same colour, so the whole shape shows that one colour, and shows a
// hidden shape; an LED whose shape is gone is skipped.
void KvSNMPRequest2Leds::Paint(KvSNMPLed& led, TColor color) {
    TShape* shape = led.Shape.Get();
    if (!shape) return;
    // Blink passes paint every LED of the view; one that keeps its colour
    // would only be repainted the same.
    if (shape->Visible() && shape->Brush()->Color() == color && shape->Pen()->Color() == color) return;
    shape->Brush()->SetColor(color);
    shape->Pen()->SetColor(color);
    shape->Show();
}

// Each LED starts in its map's off colour and is painted at once, before any read.
void KvSNMPRequest2Leds::BindLed(int varIndex, int key, KvSNMPLedColorMapList* map, TShape* shape) {
    auto led = std::make_unique<KvSNMPLed>();
    led->VarIndex = varIndex;
    led->Key = key;
    led->Map = map;
    led->Shape = shape;
    led->Color = map->OffColor;
    Paint(*led, led->Color);
    Leds.push_back(std::move(led));
}

void KvSNMPRequest2Leds::BindLedGroup(int varIndex, const std::string& keys, KvSNMPLedColorMapList* map,
                                      TPanel* panel, int left, int gap, TShapeType shapeType, int width,
                                      int height) {
    // Keys are comma-separated integers; each becomes the byte index of one new shape.
    KvNumList<int> numbers;
    numbers.Delimiter = ',';
    numbers.Parse(keys);
    for (int i = 0; i < numbers.Count; ++i) {
        auto* shape = new TShape(Owner.Get());
        shape->SetParent(panel);
        shape->SetShape(shapeType);
        // Shapes sit side by side from left, one width plus gap apart, all at the panel's top:
        // left 10, gap 4 and width 12 put them at 10, 26 and 42.
        shape->SetBounds(left + i * (gap + width), 0, width, height);
        shape->SetVisible(true);
        BindLed(varIndex, numbers.Values[i], map, shape);
    }
    panel->SetBevelInner(bvNone);
    panel->SetBevelOuter(bvNone);
}

bool KvSNMPRequest2Leds::StartPolling(int interval) {
    if (TTimer* timer = PollTimer.Get()) {
        // interval is in hundredths of a second and the timer's in milliseconds: 300 gives 3000
        // ms.
        timer->SetInterval(unsigned(interval) * 10);
        timer->SetEnabled(true);
    }
    // The first read happens at once, not after one interval, and its result is returned.
    return PollOnce();
}

void KvSNMPRequest2Leds::StopPolling() {
    for (TTimer* timer : {PollTimer.Get(), BlinkTimer.Get()})
        if (timer) timer->SetEnabled(false);
    ResetLeds();
}

// On failure every LED goes dark before the exception goes on to the caller with the same message
// and help context.
bool KvSNMPRequest2Leds::PollOnce() {
    try {
        return Get();
    } catch (const Exception& e) {
        ResetLeds();
        throw Exception(e.Message, e.HelpContext);
    }
}

void KvSNMPRequest2Leds::ResetLeds() {
    for (auto& led : Leds) {
        led->Blinking = false;
        led->Color = led->Map->OffColor;
        Paint(*led, led->Color);
    }
}

void KvSNMPRequest2Leds::UpdateAllLeds() {
    for (auto& led : Leds)
        UpdateLed(led.get());
}

// The counter advances only on calls where some LED blinks, so it stops once nothing blinks.
void KvSNMPRequest2Leds::PaintLeds() {
    bool anyBlinking = false;
    for (auto& led : Leds) {
        TColor color = led->Color;
        if (led->Blinking) {
            anyBlinking = true;
            TShape* shape = led->Shape.Get();
            const bool dark = shape && shape->Brush()->Color() == led->Map->OffColor;
            // A blinking LED toggles on each call while BlinkCounter is at most BlinkTicks: lit
            // ones are painted off, dark ones in their colour. With BlinkTicks 6 and a read that
            // resets the counter to 0, a lit LED goes off at 0, on at 1, off at 2 and so on until
            // off at 6. It comes on at 7 and stays lit until the next read, about half a second at
            // 60 ms per tick.
            if (!dark && BlinkCounter <= BlinkTicks) color = led->Map->OffColor;
        }
        Paint(*led, color);
    }
    if (anyBlinking) ++BlinkCounter;
}

// Each row read restarts the blink count, so blinking shows again after every read, and the new
// states are painted at once rather than at the next blink tick.
void KvSNMPRequest2Leds::OnGetRow() {
    BlinkCounter = 0;
    UpdateAllLeds();
    PaintLeds();
}

// A failed read leaves no old states showing: every LED goes to its off colour before the error
// text is shown.
void KvSNMPRequest2Leds::ReportGetError(const KvSNMPError* error) {
    ResetLeds();
    MessageIndex = 0;
    ShowStatus(error->Message);
}

// The variable's value text is turned back from an option name into its value, then into octets by
// the variable's syntax; Key picks the byte.
void KvSNMPRequest2Leds::UpdateLed(KvSNMPLed* led) {
    const KvSNMPVar* var = Request.VarList.GetVar(led->VarIndex);
    std::string text = var->Value;
    if (var->Options) text = var->Options->NameToValue(text);
    const KvOctets octets = ValueTextToOctets(text, var->Syntax);
    const KvSNMPLedColorMapList& map = *led->Map;
    auto absent = [&] {
        led->Blinking = false;
        led->Color = map.AbsentColor;
    };
    // A map without an absent colour takes a byte missing from the answer
    // as an error.
    auto missing = [&] {
        if (map.AbsentColor == -1) RaiseKvError(kvPartIndexOutOfRange);
        absent();
    };
    const size_t key = size_t(led->Key);
    // A negative key, or one at or past the end, counts as missing: with five octets, key 5 is
    // missing.
    if (led->Key < 0 || octets.size() <= key) return missing();
    // With ByteLayout 2 and TwoByteFrom 4, keys 0 to 3 read one byte each. Key 4 reads a status
    // byte at 4 and a colour byte at 5: the status byte gives the blink bit and the next byte the
    // colour.
    if (ByteLayout == 2 && led->Key >= TwoByteFrom) {
        const uint8_t status = octets[key];
        // The device's own word that the LED is absent is an answer, not a
        // gap in it.
        if (status == 1) return absent();
        // The colour byte follows the status byte.
        if (octets.size() <= key + 1) return missing();
        led->Blinking = (status & map.BlinkMask) != 0;
        led->Color = map.ColorOf(uint8_t(octets[key + 1] & map.ValueMask));
        return;
    }
    // One byte carries both: ValueMask picks the colour value and BlinkMask the blink flag.
    const uint8_t b = octets[key];
    led->Color = map.ColorOf(uint8_t(b & map.ValueMask));
    led->Blinking = (b & map.BlinkMask) != 0;
}

void KvSNMPRequest2Leds::PollTimerTick(TObject*) {
    // A poll still out (answers slower than the interval) is not joined by
    // another one, so reads never pile up.
    if (Busy) return;
    try {
        // A timer tick has no caller to take an exception, so its error is shown as status after
        // the LEDs go dark.
        Get();
    } catch (const Exception& e) {
        ResetLeds();
        MessageIndex = 0;
        ShowStatus(e.Message);
    }
}

void KvSNMPRequest2Leds::BlinkTimerTick(TObject*) {
    PaintLeds();
}
