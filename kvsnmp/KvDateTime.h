#pragma once
// One SNMP DateAndTime value, as text "2011-3-21,14:5:9.0,+8:0" and as the
// 11 octets of the wire.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#pragma pack(push, 1)
class KvDateTime {
public:
    static constexpr size_t WireSize = 11;

    KvDateTime(); // the current local time (through the wall-clock hook)
    explicit KvDateTime(const std::string& text);
    // Strict reading for values to send: "y-m-d", "y-m-d,h:m:s.d" or
    // "y-m-d,h:m:s.d,+h:m" (or "-h:m"), unsigned numbers that fit their
    // octets, nothing else; empty when the text is not of these forms.
    static std::optional<KvDateTime> Parse(const std::string& text);

    std::string ToText() const;
    void SwapYearBytes();

    // Wire order: year's most significant octet first, then the other fields.
    void ToWire(uint8_t out[WireSize]) const;
    static KvDateTime FromWire(const uint8_t in[WireSize]);

    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minutes = 0;
    uint8_t Seconds = 0;
    uint8_t DeciSeconds = 0;
    char Direction = '+';
    uint8_t HoursFromUTC = 0;
    uint8_t MinutesFromUTC = 0;

private:
    struct Empty {};
    explicit KvDateTime(Empty) {}
};
#pragma pack(pop)

static_assert(sizeof(KvDateTime) == KvDateTime::WireSize);
