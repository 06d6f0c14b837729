#pragma once
// Front-panel LEDs: one octet-string variable read every few seconds and
// painted, one byte per LED, into shapes through colour maps, with a short
// blink after each read.
#include "kvsnmp/KvSNMPLedColorMapList.h"
#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "vcl/ExtCtrls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<KvSNMPColor, TColor>, "the LED maps' colours are painted as they are");

struct KvSNMPLed {
    int32_t VarIndex = 0;
    int32_t Key = 0; // byte index of the LED in the variable's octets
    KvSNMPLedColorMapList* Map = nullptr;
    TComponentRef<TShape> Shape; // belongs to the owner form
    bool Blinking = false;
    TColor Color = 0;
};

class KvSNMPRequest2Leds : public KvSNMPRequest2Controls {
public:
    explicit KvSNMPRequest2Leds(TWinControl* owner);
    ~KvSNMPRequest2Leds() override;

    std::vector<std::unique_ptr<KvSNMPLed>> Leds;
    // Components of the owner form, freed with it.
    TComponentRef<TTimer> PollTimer;
    TComponentRef<TTimer> BlinkTimer;
    int32_t BlinkTicks = 6;
    int32_t BlinkCounter = 0;
    int32_t ByteLayout = 1; // 2: LEDs from TwoByteFrom on are a status byte and a colour byte
    int32_t TwoByteFrom = 4;

    void BindLed(int varIndex, int key, KvSNMPLedColorMapList* map, TShape* shape);
    // One new shape per key of the comma-separated list, side by side on the panel.
    void BindLedGroup(int varIndex, const std::string& keys, KvSNMPLedColorMapList* map, TPanel* panel,
                      int left, int gap, TShapeType shapeType, int width, int height);
    // interval in hundredths of a second; reads once at once.
    bool StartPolling(int interval);
    void StopPolling();
    bool PollOnce();
    void ResetLeds();
    void UpdateAllLeds();
    void PaintLeds();

    void OnGetRow() override;
    void ReportGetError(const KvSNMPError* error) override;
    virtual void UpdateLed(KvSNMPLed* led);

    void PollTimerTick(TObject* sender);
    void BlinkTimerTick(TObject* sender);

private:
    static void Paint(KvSNMPLed& led, TColor color);
};
