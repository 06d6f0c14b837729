#include "kvsnmp/KvSNMPAnswer.h"

#include "platform/NumberText.h"

namespace {

// What Net-SNMP keeps of an OID: 128 sub-identifiers of at most 32 bits.
constexpr size_t MaxArcs = 128;
constexpr size_t MaxCommunity = 255;

// The bytes of one encoding still to read; nothing is ever read at or past End.
struct Span {
    const uint8_t* At;
    const uint8_t* End;
    size_t Left() const { return static_cast<size_t>(End - At); }
};

// A tag and a definite length that lies inside what is left; `content` is
// then the value and `s` moves past it.
bool Take(Span& s, uint8_t tag, Span& content) {
    if (s.Left() < 2 || s.At[0] != tag) return false;
    size_t len = s.At[1];
    s.At += 2;
    if (len & 0x80) {
        // Long form, one to four length octets; the indefinite form is not BER for SNMP.
        const size_t n = len & 0x7F;
        if (n == 0 || n > 4 || s.Left() < n) return false;
        len = 0;
        for (size_t i = 0; i < n; ++i)
            len = (len << 8) | s.At[i];
        s.At += n;
    }
    if (len > s.Left()) return false;
    content = {s.At, s.At + len};
    s.At += len;
    return true;
}

// A signed INTEGER of one to four octets, the width both readers agree on.
bool Int32Of(const Span& v, int32_t& out) {
    if (v.Left() < 1 || v.Left() > 4) return false;
    uint32_t u = v.At[0] & 0x80 ? 0xFFFFFFFFu : 0;
    for (const uint8_t* p = v.At; p < v.End; ++p)
        u = (u << 8) | *p;
    out = static_cast<int32_t>(u);
    return true;
}

bool TakeInt32(Span& s, int32_t& out) {
    Span v;
    return Take(s, 0x02, v) && Int32Of(v, out);
}

// An unsigned value of at most `bytes` octets, with one leading zero octet
// allowed in front. A set top bit would be a negative number here, which
// Net-SNMP reads its own way.
bool Unsigned(const Span& v, size_t bytes, uint64_t& out) {
    const uint8_t* p = v.At;
    size_t n = v.Left();
    if (n == bytes + 1 && *p == 0) {
        ++p;
        --n;
    } else if (n == 0 || n > bytes || (*p & 0x80)) {
        return false;
    }
    uint64_t u = 0;
    for (; p < v.End; ++p)
        u = (u << 8) | *p;
    out = u;
    return true;
}

// An OID's content as dotted text, the way Net-SNMP splits the first
// sub-identifier. A sub-identifier over 32 bits, a cut one, more arcs than
// Net-SNMP keeps, and the empty OID (which it reads as 0.0) are left to it.
// The text is written over what `text` held, in the room it already has.
bool OidText(const Span& v, std::string& text) {
    if (v.Left() == 0) return false;
    uint32_t arcs[MaxArcs];
    size_t n = 0;
    const uint8_t* p = v.At;
    while (p < v.End) {
        if (n >= MaxArcs) return false;
        uint64_t sub = *p & 0x7F;
        while (*p++ & 0x80) {
            if (p == v.End) return false;
            sub = (sub << 7) | (*p & 0x7F);
            if (sub > 0xFFFFFFFFu) return false;
        }
        if (n == 0) {
            const uint32_t first = sub < 40 ? 0 : sub < 80 ? 1 : 2;
            arcs[0] = first;
            arcs[1] = static_cast<uint32_t>(sub - 40u * first);
            n = 2;
        } else {
            arcs[n++] = static_cast<uint32_t>(sub);
        }
    }
    text.clear();
    AppendOidText(text, arcs, n);
    return true;
}

bool TakeBinding(Span& list, bool v2, KvVb& vb) {
    Span b, name;
    if (!Take(list, 0x30, b) || !Take(b, 0x06, name) || !OidText(name, vb.Oid)) return false;
    if (b.Left() < 2) return false;
    const uint8_t type = b.At[0];
    Span v;
    if (!Take(b, type, v) || b.Left() != 0) return false;
    // The binding may be one of an earlier answer, kept for its room.
    vb.Type = type;
    vb.Number = 0;
    vb.Octets.clear();
    vb.ObjectId.clear();
    switch (type) {
    case vbInteger: {
        int32_t i = 0;
        if (!Int32Of(v, i)) return false;
        vb.Number = static_cast<uint64_t>(static_cast<int64_t>(i));
        return true;
    }
    case vbOctetString:
        vb.Octets.assign(reinterpret_cast<const char*>(v.At), v.Left());
        return true;
    case vbIpAddress:
        if (v.Left() != 4) return false;
        vb.Octets.assign(reinterpret_cast<const char*>(v.At), 4);
        return true;
    case vbObjectId:
        return OidText(v, vb.ObjectId);
    case vbCounter32:
    case vbGauge32:
    case vbTimeTicks:
        return Unsigned(v, 4, vb.Number);
    case vbCounter64:
        return v2 && Unsigned(v, 8, vb.Number);
    case vbNull:
        return v.Left() == 0;
    case vbNoSuchObject:
    case vbNoSuchInstance:
    case vbEndOfMibView:
        return v2 && v.Left() == 0;
    default: // Opaque (which may wrap special types) and anything unknown
        return false;
    }
}

} // namespace

bool KvReadAnswer(std::string_view datagram, int32_t version, KvAnswer& out) {
    Span all{reinterpret_cast<const uint8_t*>(datagram.data()),
             reinterpret_cast<const uint8_t*>(datagram.data()) + datagram.size()};
    Span msg, community, pdu, list;
    if (!Take(all, 0x30, msg) || all.Left() != 0) return false;
    if (!TakeInt32(msg, out.Version) || out.Version != version || (version != 0 && version != 1))
        return false;
    if (!Take(msg, 0x04, community) || community.Left() > MaxCommunity) return false;
    if (!Take(msg, 0xA2, pdu) || msg.Left() != 0) return false;
    if (!TakeInt32(pdu, out.RequestId) || !TakeInt32(pdu, out.ErrorStatus) || !TakeInt32(pdu, out.ErrorIndex))
        return false;
    if (!Take(pdu, 0x30, list) || pdu.Left() != 0) return false;
    size_t count = 0;
    for (Span rest = list, vb; rest.Left() != 0; ++count)
        if (!Take(rest, 0x30, vb)) return false;
    // Bindings already there are written over: their strings keep their room.
    out.Vbs.resize(count);
    for (KvVb& vb : out.Vbs)
        if (!TakeBinding(list, version == 1, vb)) return false;
    return true;
}
