#include "kvsnmp/KvSNMPAnswer.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cstring>

namespace {

// What Net-SNMP keeps of an OID: 128 sub-identifiers of at most 32 bits.
constexpr size_t MaxArcs = 128;
constexpr size_t MaxCommunity = 255;
// Names kept for the next answer, and how many of them a look-up tries.
constexpr size_t MaxKeptNames = 64;
constexpr size_t MaxLookAround = 8;

// The bytes of one encoding still to read; nothing is ever read at or past End.
struct Span {
    const uint8_t* At;
    const uint8_t* End;
    size_t Left() const { return static_cast<size_t>(End - At); }
};

// A tag and a definite length that lies inside what is left; `content` is
// then the value and `s` moves past it. Inlined: an answer of six bindings
// takes some twenty of these.
[[gnu::always_inline]] inline bool Take(Span& s, uint8_t tag, Span& content) {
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

// One sub-identifier from p on, p left after it; false for one that is cut
// at `end` or over 32 bits, which Net-SNMP reads its own way.
inline bool TakeSubId(const uint8_t*& p, const uint8_t* end, uint64_t& sub) {
    sub = *p & 0x7F;
    while (*p++ & 0x80) {
        if (p == end) return false;
        sub = (sub << 7) | (*p & 0x7F);
        if (sub > 0xFFFFFFFFu) return false;
    }
    return true;
}

// An OID's content as arcs, the way Net-SNMP splits the first
// sub-identifier. A sub-identifier over 32 bits, a cut one, more arcs than
// Net-SNMP keeps, and the empty OID (which it reads as 0.0) are left to it.
bool OidArcs(const Span& v, uint32_t (&arcs)[MaxArcs], size_t& n) {
    if (v.Left() == 0) return false;
    n = 0;
    const uint8_t* p = v.At;
    while (p < v.End) {
        if (n >= MaxArcs) return false;
        uint64_t sub = 0;
        if (!TakeSubId(p, v.End, sub)) return false;
        if (n == 0) {
            const uint32_t first = sub < 40 ? 0 : sub < 80 ? 1 : 2;
            arcs[0] = first;
            arcs[1] = static_cast<uint32_t>(sub - 40u * first);
            n = 2;
        } else {
            arcs[n++] = static_cast<uint32_t>(sub);
        }
    }
    return true;
}

// The OID as dotted text, written over what `text` held, in the room it
// already has.
bool OidText(const Span& v, std::string& text) {
    uint32_t arcs[MaxArcs];
    size_t n = 0;
    if (!OidArcs(v, arcs, n)) return false;
    text.clear();
    AppendOidText(text, arcs, n);
    return true;
}

// A binding's name as text through the name kept for its place: a walk's
// names share all octets but the last few with the name before them in the
// same place, and only the sub-identifiers after the first that differs are
// read and written anew. What it takes and refuses is OidText's.
bool NameText(const Span& v, KvAnswerName& kept, std::string& text) {
    const size_t len = v.Left();
    if (len == 0) return false;
    const size_t old = kept.Whole ? kept.Ber.size() : 0;
    const uint8_t* before = kept.Ber.data();
    const size_t both = std::min(len, old);
    size_t from = 0;
    for (uint64_t a = 0, b = 0; from + 8 <= both; from += 8) {
        std::memcpy(&a, v.At + from, 8);
        std::memcpy(&b, before + from, 8);
        if (a != b) break;
    }
    while (from < both && v.At[from] == before[from])
        ++from;
    if (from == len && len == old) {
        text.assign(kept.Text);
        return true;
    }
    // Back to the start of the sub-identifier that differs; the first one,
    // which holds two arcs, is never kept apart from the rest.
    while (from > 0 && (v.At[from - 1] & 0x80))
        --from;
    size_t arcs = from ? kept.ArcsUpTo[from - 1] : 0;
    const size_t kept0 = from ? kept.TextUpTo[from - 1] : 0;

    kept.Whole = false;
    kept.Arcs.resize(arcs);
    kept.ArcsUpTo.resize(len);
    kept.TextUpTo.resize(len);
    char tail[MaxArcs * 11 + 1];
    size_t used = 0;
    const uint8_t* p = v.At + from;
    while (p < v.End) {
        if (arcs >= MaxArcs) return false;
        uint64_t sub = 0;
        if (!TakeSubId(p, v.End, sub)) return false;
        if (arcs == 0) {
            const uint32_t first = sub < 40 ? 0 : sub < 80 ? 1 : 2;
            const uint32_t second = static_cast<uint32_t>(sub - 40u * first);
            kept.Arcs.push_back(first);
            kept.Arcs.push_back(second);
            used += PutDecimal(tail + used, first);
            tail[used++] = '.';
            used += PutDecimal(tail + used, second);
            arcs = 2;
        } else {
            kept.Arcs.push_back(static_cast<uint32_t>(sub));
            tail[used++] = '.';
            used += PutDecimal(tail + used, static_cast<uint32_t>(sub));
            ++arcs;
        }
        const size_t at = static_cast<size_t>(p - v.At) - 1;
        kept.ArcsUpTo[at] = static_cast<uint8_t>(arcs);
        kept.TextUpTo[at] = static_cast<uint16_t>(kept0 + used);
    }
    kept.Text.replace(kept0, std::string::npos, tail, used);
    kept.Ber.resize(len);
    std::memcpy(kept.Ber.data() + from, v.At + from, len - from);
    kept.Whole = true;
    text.assign(kept.Text);
    return true;
}

bool TakeBinding(Span& list, bool v2, KvVb& vb, KvAnswerName* kept) {
    Span b, name;
    if (!Take(list, 0x30, b) || !Take(b, 0x06, name)) return false;
    if (!(kept ? NameText(name, *kept, vb.Oid) : OidText(name, vb.Oid))) return false;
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
    // Bindings already there are written over: their strings keep their room.
    size_t count = 0;
    for (; list.Left() != 0; ++count) {
        if (count == out.Vbs.size()) out.Vbs.emplace_back();
        if (count == out.Names.size() && count < MaxKeptNames) out.Names.emplace_back();
        if (!TakeBinding(list, version == 1, out.Vbs[count],
                         count < MaxKeptNames ? &out.Names[count] : nullptr))
            return false;
    }
    out.Vbs.resize(count);
    return true;
}

const std::vector<uint64_t>* KvKnownOidArcs(const KvAnswer& answer, std::string_view text, size_t place) {
    // The place first, then a few around it: a walk asks for the names of
    // the answer before, less the columns that ended or wait.
    const size_t n = answer.Names.size();
    for (size_t k = 0; k < std::min(n, MaxLookAround); ++k) {
        const KvAnswerName& name = answer.Names[(place + k) % n];
        if (name.Whole && name.Text.size() == text.size() &&
            std::memcmp(name.Text.data(), text.data(), text.size()) == 0)
            return &name.Arcs;
    }
    return nullptr;
}
