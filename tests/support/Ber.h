// A small BER codec for SNMPv1/v2c messages, written for the test agents so
// that they never call into Net-SNMP (which is not thread-safe here).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vqrtest {

// Object identifier as arcs; compares in SNMP lexicographic order.
using Oid = std::vector<uint32_t>;

// Parses "1.3.6.1" (a leading dot is allowed); throws std::invalid_argument on bad text.
Oid parseOid(const std::string& text);
std::string formatOid(const Oid& oid);
// Throws std::invalid_argument for an OID that has no BER encoding: fewer than two arcs, a first
// arc above 2, or a second arc of 40 or more under 0 and 1.
void checkEncodable(const Oid& oid);
// True when `oid` lies at or under `prefix`, arc by arc.
bool oidStartsWith(const Oid& oid, const Oid& prefix);

enum class ValueType : uint8_t {
    Integer = 0x02,
    OctetString = 0x04,
    Null = 0x05,
    ObjectId = 0x06,
    IpAddress = 0x40,
    Counter32 = 0x41,
    Gauge32 = 0x42,
    TimeTicks = 0x43,
    Opaque = 0x44,
    Counter64 = 0x46,
    NoSuchObject = 0x80,
    NoSuchInstance = 0x81,
    EndOfMibView = 0x82,
};

const char* valueTypeName(ValueType type);

// One typed SNMP value. Integer uses `number` as signed; the unsigned types use
// it as unsigned; OctetString, Opaque and IpAddress keep raw bytes; ObjectId keeps arcs.
struct Value {
    ValueType type = ValueType::Null;
    int64_t number = 0;
    std::string bytes;
    Oid oid;

    static Value Integer(int64_t v);
    static Value OctetString(std::string raw);
    // Octet string from hex digits ("0A1b", blanks and colons ignored); throws on bad digits.
    static Value Hex(const std::string& hex);
    static Value ObjectId(const std::string& text);
    // Dotted quad; throws std::invalid_argument on bad text.
    static Value IpAddress(const std::string& dotted);
    static Value Counter32(uint32_t v);
    static Value Gauge32(uint32_t v);
    static Value TimeTicks(uint32_t v);
    static Value Counter64(uint64_t v);
    static Value Opaque(std::string raw);
    static Value Null();
    static Value NoSuchObject();
    static Value NoSuchInstance();
    static Value EndOfMibView();

    uint64_t unsignedNumber() const { return static_cast<uint64_t>(number); }
    bool isException() const;
    // Readable form for test messages: "INTEGER: 5", "STRING: 0x41 42".
    std::string toString() const;
    bool operator==(const Value&) const = default;
};

struct VarBind {
    Oid oid;
    Value value;
    bool operator==(const VarBind&) const = default;
};

VarBind vb(const std::string& oid, Value value);
std::string toString(const VarBind& v);

enum class PduType : uint8_t {
    Get = 0xA0,
    GetNext = 0xA1,
    Response = 0xA2,
    Set = 0xA3,
    TrapV1 = 0xA4,
    GetBulk = 0xA5,
    Inform = 0xA6,
    TrapV2 = 0xA7,
    Report = 0xA8,
};

const char* pduTypeName(PduType type);

enum class Version : int32_t { V1 = 0, V2c = 1 };

// Error-status codes of the answers the agents build.
namespace err {
inline constexpr int noError = 0, tooBig = 1, noSuchName = 2, badValue = 3, readOnly = 4, genErr = 5,
                     noAccess = 6, wrongType = 7, wrongLength = 8, wrongEncoding = 9, wrongValue = 10,
                     noCreation = 11, inconsistentValue = 12, resourceUnavailable = 13, commitFailed = 14,
                     undoFailed = 15, authorizationError = 16, notWritable = 17, inconsistentName = 18;
}

struct Message {
    int32_t version = 1; // 0 = v1, 1 = v2c
    std::string community;
    PduType type = PduType::Get;
    int32_t requestId = 0;
    int32_t errorStatus = 0; // non-repeaters for GetBulk
    int32_t errorIndex = 0;  // max-repetitions for GetBulk
    std::vector<VarBind> varbinds;
    bool operator==(const Message&) const = default;
};

// Throws std::invalid_argument when a name or value OID has no encoding.
std::string encodeMessage(const Message& m);
// Returns nothing for a packet that is not a well-formed v1/v2c message.
std::optional<Message> decodeMessage(const std::string& packet);

} // namespace vqrtest
