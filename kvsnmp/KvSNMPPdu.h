#pragma once
// What travels in one SNMP exchange, independent of the library underneath:
// variable bindings and the PDU that carries them. Who receives it and how
// (address, version, credentials) is the target's business (KvSNMPSession.h).
#include <cstdint>
#include <string>
#include <vector>

// BER tags of the binding value types, plus the v2c exceptions.
enum KvVbType : uint8_t {
    vbInteger = 0x02,
    vbOctetString = 0x04,
    vbNull = 0x05,
    vbObjectId = 0x06,
    vbIpAddress = 0x40,
    vbCounter32 = 0x41,
    vbGauge32 = 0x42,
    vbTimeTicks = 0x43,
    vbOpaque = 0x44,
    vbCounter64 = 0x46,
    vbNoSuchObject = 0x80,
    vbNoSuchInstance = 0x81,
    vbEndOfMibView = 0x82,
};

struct KvVb {
    std::string Oid; // dotted decimal, no leading dot
    uint8_t Type = vbNull;
    // INTEGER (signed), Counter32, Gauge32, TimeTicks (unsigned 32) and
    // Counter64 (full 64 bits) share this field.
    uint64_t Number = 0;
    std::string Octets;   // OCTET STRING, Opaque, IpAddress (4 octets)
    std::string ObjectId; // OBJECT IDENTIFIER value, dotted decimal

    // True for a binding that carries no value: NULL and the v2c exceptions.
    bool HasNoValue() const { return Type == vbNull || Type >= vbNoSuchObject; }
    int64_t Signed() const { return static_cast<int64_t>(Number); }
};

enum class KvPduKind : uint8_t { Get, GetNext, Set };

struct KvPdu {
    int32_t ErrorStatus = 0; // after an exchange: the status in the library's numbering
    int32_t ErrorIndex = 0;
    int32_t SecurityLevel = 1;
    std::string ContextName;
    std::string ContextEngineId;
    std::vector<KvVb> Vbs;
};
