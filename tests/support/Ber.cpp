/*
 * Converts SNMP v1 and v2c messages to and from their BER bytes, and builds and prints the values
 * they carry. Text OIDs go through parseOid and formatOid. The Value factories build typed values
 * whose ValueType doubles as the BER tag read by putValue and readValue. encodeMessage nests TLVs
 * from the inside out: each varbind, the varbind list, the PDU with its request id and error
 * fields, then version and community in an outer sequence. decodeMessage walks the same layout
 * with a bounds-checked Reader and returns nullopt, rather than throwing, on any malformed,
 * truncated or trailing data.
 */
#include "tests/support/Ber.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace vqrtest {

// A leading dot is skipped, as in snmpwalk output. Each arc must be a non-empty run of decimal
// digits that fits uint32_t, and from_chars rejects signs, spaces and overflow. For example,
// ".1.3.6" gives {1,3,6}, while "1..3", "1.3." and "." all throw.
Oid parseOid(const std::string& text) {
    Oid out;
    size_t pos = (!text.empty() && text[0] == '.') ? 1 : 0;
    if (pos >= text.size()) throw std::invalid_argument("empty OID");
    // Using <= rather than < turns a trailing dot into one more, empty arc, which then throws
    // instead of being dropped silently.
    while (pos <= text.size()) {
        size_t dot = text.find('.', pos);
        if (dot == std::string::npos) dot = text.size();
        uint32_t arc = 0;
        const char* first = text.data() + pos;
        const char* last = text.data() + dot;
        auto [ptr, ec] = std::from_chars(first, last, arc);
        if (first == last || ec != std::errc() || ptr != last)
            throw std::invalid_argument("bad OID: " + text);
        out.push_back(arc);
        // After the last arc, dot equals the size, so pos becomes size+1 and the loop ends.
        pos = dot + 1;
    }
    return out;
}

// Arcs are joined with dots and no leading dot; an empty OID gives an empty string.
std::string formatOid(const Oid& oid) {
    std::string s;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i) s += '.';
        s += std::to_string(oid[i]);
    }
    return s;
}

// BER packs the first two arcs into one sub-identifier, 40*a0+a1, so the first arc must be 0 to 2
// and the second must be below 40 unless the first is 2. For example, {1,40} would pack to 80 and
// decode as {2,0}.
void checkEncodable(const Oid& oid) {
    if (oid.size() < 2 || oid[0] > 2 || (oid[0] < 2 && oid[1] >= 40))
        throw std::invalid_argument("OID has no encoding: " + formatOid(oid));
}

// A prefix equal to the whole OID matches, and an empty prefix matches every OID.
bool oidStartsWith(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

// These labels head the text made by Value::toString; an enum value outside the list gives "?".
const char* valueTypeName(ValueType type) {
    switch (type) {
    case ValueType::Integer:
        return "INTEGER";
    case ValueType::OctetString:
        return "STRING";
    case ValueType::Null:
        return "NULL";
    case ValueType::ObjectId:
        return "OID";
    case ValueType::IpAddress:
        return "IpAddress";
    case ValueType::Counter32:
        return "Counter32";
    case ValueType::Gauge32:
        return "Gauge32";
    case ValueType::TimeTicks:
        return "Timeticks";
    case ValueType::Opaque:
        return "Opaque";
    case ValueType::Counter64:
        return "Counter64";
    case ValueType::NoSuchObject:
        return "noSuchObject";
    case ValueType::NoSuchInstance:
        return "noSuchInstance";
    case ValueType::EndOfMibView:
        return "endOfMibView";
    }
    return "?";
}

const char* pduTypeName(PduType type) {
    switch (type) {
    case PduType::Get:
        return "GET";
    case PduType::GetNext:
        return "GETNEXT";
    case PduType::Response:
        return "RESPONSE";
    case PduType::Set:
        return "SET";
    case PduType::TrapV1:
        return "TRAP";
    case PduType::GetBulk:
        return "GETBULK";
    case PduType::Inform:
        return "INFORM";
    case PduType::TrapV2:
        return "TRAP2";
    case PduType::Report:
        return "REPORT";
    }
    return "?";
}

namespace {

// Fields that are not passed stay zero or empty.
Value make(ValueType t, int64_t n = 0, std::string bytes = {}) {
    Value v;
    v.type = t;
    v.number = n;
    v.bytes = std::move(bytes);
    return v;
}

// Returns -1 for a character that is not a hex digit, so the caller can reject the input.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Value Value::Integer(int64_t v) {
    return make(ValueType::Integer, v);
}
Value Value::OctetString(std::string raw) {
    return make(ValueType::OctetString, 0, std::move(raw));
}
// Spaces and colons are skipped, so "00:AA" and "00 AA" both work. high holds a pending first
// nibble and is -1 when none is pending. For example, "86DD" gives the two octets 0x86 and 0xDD.
Value Value::Hex(const std::string& hex) {
    std::string raw;
    int high = -1;
    for (char c : hex) {
        if (c == ' ' || c == ':') continue;
        int d = hexDigit(c);
        if (d < 0) throw std::invalid_argument("bad hex digit in: " + hex);
        if (high < 0) {
            high = d;
        } else {
            raw += static_cast<char>(high * 16 + d);
            high = -1;
        }
    }
    // A nibble left over means an odd digit count, as in "ABC".
    if (high >= 0) throw std::invalid_argument("odd number of hex digits: " + hex);
    return OctetString(std::move(raw));
}
Value Value::ObjectId(const std::string& text) {
    Value v = make(ValueType::ObjectId);
    v.oid = parseOid(text);
    return v;
}
Value Value::IpAddress(const std::string& dotted) {
    Oid parts = parseOid(dotted);
    if (parts.size() != 4) throw std::invalid_argument("bad IP address: " + dotted);
    std::string raw;
    for (uint32_t p : parts) {
        if (p > 255) throw std::invalid_argument("bad IP address: " + dotted);
        raw += static_cast<char>(p);
    }
    return make(ValueType::IpAddress, 0, raw);
}
Value Value::Counter32(uint32_t v) {
    return make(ValueType::Counter32, v);
}
Value Value::Gauge32(uint32_t v) {
    return make(ValueType::Gauge32, v);
}
Value Value::TimeTicks(uint32_t v) {
    return make(ValueType::TimeTicks, v);
}
// The 64 bits are kept in the signed field, so values above INT64_MAX are held as negative int64_t
// numbers.
Value Value::Counter64(uint64_t v) {
    return make(ValueType::Counter64, static_cast<int64_t>(v));
}
Value Value::Opaque(std::string raw) {
    return make(ValueType::Opaque, 0, std::move(raw));
}
Value Value::Null() {
    return make(ValueType::Null);
}
Value Value::NoSuchObject() {
    return make(ValueType::NoSuchObject);
}
Value Value::NoSuchInstance() {
    return make(ValueType::NoSuchInstance);
}
Value Value::EndOfMibView() {
    return make(ValueType::EndOfMibView);
}

// These three SNMPv2 types take the place of a value in a response.
bool Value::isException() const {
    return type == ValueType::NoSuchObject || type == ValueType::NoSuchInstance ||
           type == ValueType::EndOfMibView;
}

// Octet strings and Opaque values are printed as 0x followed by hex, for example "STRING: 0x86DD".
// Null and the exception types give only their name.
std::string Value::toString() const {
    std::string s = valueTypeName(type);
    switch (type) {
    case ValueType::Integer:
        return s + ": " + std::to_string(number);
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks:
    case ValueType::Counter64:
        return s + ": " + std::to_string(unsignedNumber());
    case ValueType::ObjectId:
        return s + ": " + formatOid(oid);
    case ValueType::IpAddress: {
        s += ": ";
        for (size_t i = 0; i < bytes.size(); ++i)
            s += (i ? "." : "") + std::to_string(static_cast<unsigned char>(bytes[i]));
        return s;
    }
    case ValueType::OctetString:
    case ValueType::Opaque: {
        s += ": 0x";
        char buf[4];
        for (unsigned char c : bytes) {
            std::snprintf(buf, sizeof buf, "%02X", c);
            s += buf;
        }
        return s;
    }
    default:
        return s;
    }
}

VarBind vb(const std::string& oid, Value value) {
    return VarBind{parseOid(oid), std::move(value)};
}

std::string toString(const VarBind& v) {
    return formatOid(v.oid) + " = " + v.value.toString();
}

// ---------------------------------------------------------------- encoding

namespace {

// Lengths below 128 take one octet. Longer ones use 0x80 plus the count of length octets, followed
// by big-endian octets, so 300 becomes 0x82 0x01 0x2C.
void putLength(std::string& out, size_t len) {
    if (len < 0x80) {
        out += static_cast<char>(len);
        return;
    }
    std::string digits;
    while (len) {
        digits.insert(digits.begin(), static_cast<char>(len & 0xFF));
        len >>= 8;
    }
    out += static_cast<char>(0x80 | digits.size());
    out += digits;
}

void putTlv(std::string& out, uint8_t tag, const std::string& content) {
    out += static_cast<char>(tag);
    putLength(out, content.size());
    out += content;
}

// All eight big-endian octets are written first, then leading octets that only repeat the sign are
// trimmed. For example, 127 becomes 7F, 128 becomes 00 80 and -1 becomes FF. At least one octet
// always remains.
std::string signedContent(int64_t v) {
    std::string c;
    for (int i = 7; i >= 0; --i)
        c += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    // Drop leading octets that only repeat the sign.
    size_t start = 0;
    while (start + 1 < c.size()) {
        unsigned char a = c[start], b = c[start + 1];
        if ((a == 0x00 && !(b & 0x80)) || (a == 0xFF && (b & 0x80)))
            ++start;
        else
            break;
    }
    return c.substr(start);
}

// The do-while makes 0 give a single 00 octet. A 00 octet is prepended when the top bit is set, so
// 0xFFFFFFFF becomes 00 FF FF FF FF and is not read back as negative.
std::string unsignedContent(uint64_t v) {
    std::string c;
    do {
        c.insert(c.begin(), static_cast<char>(v & 0xFF));
        v >>= 8;
    } while (v);
    if (static_cast<unsigned char>(c[0]) & 0x80) c.insert(c.begin(), '\0');
    return c;
}

// Writes base-128 digits, most significant first, with 0x80 set on every digit but the last. For
// example, 840 becomes 0x86 0x48.
void putSubId(std::string& out, uint64_t v) {
    std::string digits;
    digits += static_cast<char>(v & 0x7F);
    v >>= 7;
    while (v) {
        digits.insert(digits.begin(), static_cast<char>(0x80 | (v & 0x7F)));
        v >>= 7;
    }
    out += digits;
}

std::string oidContent(const Oid& oid) {
    checkEncodable(oid);
    std::string c;
    // The first two arcs are combined, so 1.3 becomes the single octet 43 (0x2B).
    putSubId(c, static_cast<uint64_t>(oid[0]) * 40 + oid[1]);
    for (size_t i = 2; i < oid.size(); ++i)
        putSubId(c, oid[i]);
    return c;
}

void putValue(std::string& out, const Value& v) {
    // The ValueType enumerators are the BER tags themselves, so the tag comes straight from a
    // cast.
    uint8_t tag = static_cast<uint8_t>(v.type);
    switch (v.type) {
    case ValueType::Integer:
        putTlv(out, tag, signedContent(v.number));
        break;
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks:
        // The value is masked so that only its low 32 bits are sent.
        putTlv(out, tag, unsignedContent(v.unsignedNumber() & 0xFFFFFFFFu));
        break;
    case ValueType::Counter64:
        putTlv(out, tag, unsignedContent(v.unsignedNumber()));
        break;
    case ValueType::ObjectId:
        putTlv(out, tag, oidContent(v.oid));
        break;
    case ValueType::OctetString:
    case ValueType::Opaque:
    case ValueType::IpAddress:
        putTlv(out, tag, v.bytes);
        break;
    // Null and the exception types go out with empty content.
    default:
        putTlv(out, tag, "");
        break;
    }
}

} // namespace

// The message is built from the inside out, because each TLV needs its content's length before its
// own tag is written. oidContent throws invalid_argument for an OID that cannot be encoded. The
// PDU tag is the numeric value of m.type.
std::string encodeMessage(const Message& m) {
    std::string list;
    for (const VarBind& b : m.varbinds) {
        std::string one;
        putTlv(one, 0x06, oidContent(b.oid));
        putValue(one, b.value);
        putTlv(list, 0x30, one);
    }
    std::string pdu;
    putTlv(pdu, 0x02, signedContent(m.requestId));
    putTlv(pdu, 0x02, signedContent(m.errorStatus));
    putTlv(pdu, 0x02, signedContent(m.errorIndex));
    putTlv(pdu, 0x30, list);
    std::string body;
    putTlv(body, 0x02, signedContent(m.version));
    putTlv(body, 0x04, m.community);
    putTlv(body, static_cast<uint8_t>(m.type), pdu);
    std::string out;
    putTlv(out, 0x30, body);
    return out;
}

// ---------------------------------------------------------------- decoding

namespace {

// The Reader is a view over [p, end) inside the packet buffer, and content readers point into that
// same buffer, so the packet must outlive them.
struct Reader {
    const unsigned char* p;
    const unsigned char* end;

    // Reads one TLV; the content is returned as a sub-reader.
    bool next(uint8_t& tag, Reader& content) {
        if (p >= end) return false;
        tag = *p++;
        if ((tag & 0x1F) == 0x1F) return false; // multi-byte tags are not SNMP
        if (p >= end) return false;
        size_t len = *p++;
        if (len & 0x80) {
            size_t n = len & 0x7F;
            // A length-of-length of 0 (the indefinite form) or of more than 4 octets is refused.
            if (n == 0 || n > 4) return false;
            len = 0;
            for (size_t i = 0; i < n; ++i) {
                if (p >= end) return false;
                len = (len << 8) | *p++;
            }
        }
        // The declared length must fit in what remains, so a truncated packet fails instead of
        // reading past end.
        if (static_cast<size_t>(end - p) < len) return false;
        content = Reader{p, p + len};
        p += len;
        return true;
    }
    bool expect(uint8_t want, Reader& content) {
        uint8_t tag;
        return next(tag, content) && tag == want;
    }
    size_t size() const { return static_cast<size_t>(end - p); }
    std::string bytes() const { return std::string(reinterpret_cast<const char*>(p), size()); }
};

// The value is sign-extended from the top bit of the first octet, so FF gives -1 and 00 80 gives
// 128. Non-minimal encodings are accepted.
bool readSigned(const Reader& r, int64_t& out) {
    size_t n = r.size();
    if (n == 0 || n > 8) return false;
    uint64_t v = (r.p[0] & 0x80) ? ~uint64_t{0} : 0;
    for (size_t i = 0; i < n; ++i)
        v = (v << 8) | r.p[i];
    out = static_cast<int64_t>(v);
    return true;
}

// One extra leading octet is allowed only when it is 00, which matches unsignedContent's padding.
// For 32 bits, five octets must start with 00, and any value with bits above the limit is refused.
bool readUnsigned(const Reader& r, uint64_t& out, unsigned bits) {
    size_t n = r.size();
    if (n == 0 || n > bits / 8 + 1) return false;
    if (n == bits / 8 + 1 && r.p[0] != 0) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v = (v << 8) | r.p[i];
    if (bits < 64 && v >> bits) return false;
    out = v;
    return true;
}

// Used for the version, request id, error status and error index, each of which must be an INTEGER
// that fits int32.
bool readInt32(Reader& parent, int32_t& out) {
    Reader c{};
    int64_t v;
    if (!parent.expect(0x02, c) || !readSigned(c, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// 7-bit groups are accumulated until an octet with its top bit clear ends a sub-identifier. The
// first sub-identifier is split as 0.x below 40, 1.x below 80, and 2.(acc-80) otherwise, so 0x2B
// gives 1.3. The check digits == 0 at the end rejects a final octet that still has its
// continuation bit set.
bool readOid(const Reader& r, Oid& out) {
    out.clear();
    uint64_t acc = 0;
    bool first = true;
    size_t digits = 0;
    for (const unsigned char* q = r.p; q < r.end; ++q) {
        // A 32-bit arc needs at most 5 digits (the first, holding two arcs, too); a leading
        // zero digit is not allowed.
        if (++digits > 5 || (digits == 1 && *q == 0x80)) return false;
        acc = (acc << 7) | (*q & 0x7F);
        if (*q & 0x80) continue;
        if (first) {
            uint64_t a0 = acc < 40 ? 0 : acc < 80 ? 1 : 2;
            // Under arc 2, five digits can hold up to 35 bits, so the remainder can still exceed
            // uint32.
            if (acc - a0 * 40 > UINT32_MAX) return false;
            out.push_back(static_cast<uint32_t>(a0));
            out.push_back(static_cast<uint32_t>(acc - a0 * 40));
            first = false;
        } else {
            if (acc > UINT32_MAX) return false;
            out.push_back(static_cast<uint32_t>(acc));
        }
        acc = 0;
        digits = 0;
    }
    return digits == 0 && !out.empty();
}

// Tags outside the listed types fall out of the switch and fail. An IpAddress must be exactly 4
// octets, and Null and the exception types must have empty content.
bool readValue(uint8_t tag, const Reader& c, Value& v) {
    v = Value{};
    v.type = static_cast<ValueType>(tag);
    uint64_t u = 0;
    switch (v.type) {
    case ValueType::Integer:
        return readSigned(c, v.number);
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks:
        if (!readUnsigned(c, u, 32)) return false;
        v.number = static_cast<int64_t>(u);
        return true;
    case ValueType::Counter64:
        if (!readUnsigned(c, u, 64)) return false;
        v.number = static_cast<int64_t>(u);
        return true;
    case ValueType::ObjectId:
        return readOid(c, v.oid);
    case ValueType::IpAddress:
        v.bytes = c.bytes();
        return v.bytes.size() == 4;
    case ValueType::OctetString:
    case ValueType::Opaque:
        v.bytes = c.bytes();
        return true;
    case ValueType::Null:
    case ValueType::NoSuchObject:
    case ValueType::NoSuchInstance:
    case ValueType::EndOfMibView:
        return c.size() == 0;
    }
    return false;
}

// Accepts the context tags A0 to A8 except A4. A4 is the SNMPv1 trap, whose fields differ from the
// request-id and error layout read below.
bool isPduTag(uint8_t tag) {
    return tag >= 0xA0 && tag <= 0xA8 && tag != 0xA4;
}

} // namespace

std::optional<Message> decodeMessage(const std::string& packet) {
    Reader top{reinterpret_cast<const unsigned char*>(packet.data()),
               reinterpret_cast<const unsigned char*>(packet.data()) + packet.size()};
    Reader body{}, c{}, pdu{}, list{};
    Message m;
    // Any bytes after the outer sequence make the packet invalid.
    if (!top.expect(0x30, body) || top.size() != 0) return std::nullopt;
    // Only 0 (SNMPv1) and 1 (v2c) are accepted.
    if (!readInt32(body, m.version) || (m.version != 0 && m.version != 1)) return std::nullopt;
    if (!body.expect(0x04, c)) return std::nullopt;
    m.community = c.bytes();
    uint8_t tag;
    // The PDU must be the last element of the body.
    if (!body.next(tag, pdu) || !isPduTag(tag) || body.size() != 0) return std::nullopt;
    m.type = static_cast<PduType>(tag);
    if (!readInt32(pdu, m.requestId) || !readInt32(pdu, m.errorStatus) || !readInt32(pdu, m.errorIndex))
        return std::nullopt;
    if (!pdu.expect(0x30, list) || pdu.size() != 0) return std::nullopt;
    while (list.size() > 0) {
        Reader one{}, oidc{}, valc{};
        VarBind b;
        if (!list.expect(0x30, one) || !one.expect(0x06, oidc) || !readOid(oidc, b.oid)) return std::nullopt;
        uint8_t vtag;
        // Each varbind must hold exactly an OID and a value, with nothing after them.
        if (!one.next(vtag, valc) || one.size() != 0 || !readValue(vtag, valc, b.value)) return std::nullopt;
        m.varbinds.push_back(std::move(b));
    }
    return m;
}

} // namespace vqrtest
