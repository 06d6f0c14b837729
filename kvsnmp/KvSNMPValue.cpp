#include "kvsnmp/KvSNMPValue.h"

#include "kvsnmp/KvDateTime.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvSyntaxRules.h"
#include "platform/NumberText.h"
#include "platform/SysUtils.h"

#include <arpa/inet.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Exact decimal parse of an optional sign and digits, blanks around them;
// false on anything else or when the value leaves [lo, hi].
bool ParseInteger(const std::string& text, long double lo, long double hi, int64_t& out) {
    return TryTextToInt(Trim(text), static_cast<int64_t>(lo), static_cast<int64_t>(hi), out);
}

bool ParseUnsigned64(const std::string& text, uint64_t& out) {
    const std::string trimmed = Trim(text);
    std::string_view t = trimmed;
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    return TryTextToUInt(t, UINT64_MAX, out);
}

uint32_t ParseU32(const std::string& text) {
    int64_t v = 0;
    if (!ParseInteger(text, 0, 4294967295.0L, v)) RaiseKvError(kvBadSyntax);
    return static_cast<uint32_t>(v);
}

// The C parsers below stop at a NUL; what follows one must not pass unseen.
bool HasNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

bool ParseIPv4(const std::string& text, std::string& octets) {
    in_addr a{};
    const std::string t = Trim(text);
    if (HasNul(t) || inet_pton(AF_INET, t.c_str(), &a) != 1) return false;
    octets.assign(reinterpret_cast<const char*>(&a), 4);
    return true;
}

std::string DottedIPv4(const std::string& o) {
    return std::to_string(static_cast<unsigned char>(o[0])) + "." +
           std::to_string(static_cast<unsigned char>(o[1])) + "." +
           std::to_string(static_cast<unsigned char>(o[2])) + "." +
           std::to_string(static_cast<unsigned char>(o[3]));
}

bool ParseOidText(const std::string& text, std::vector<uint32_t>& out) {
    // Trimmed as Trim does, without a copy.
    std::string_view t(text);
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ')
        t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ')
        t.remove_suffix(1);
    return TryTextToOid(t, out);
}

std::string JoinIds(const std::vector<uint32_t>& ids, size_t from = 0, size_t to = SIZE_MAX) {
    std::string s;
    for (size_t k = from; k < ids.size() && k < to; ++k) {
        if (!s.empty()) s += '.';
        s += std::to_string(ids[k]);
    }
    return s;
}

uint64_t DoubleBits(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return bits;
}

double DoubleOfBits(uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

double DoubleFromLE(const std::string& octets) {
    unsigned char b[8] = {};
    std::memcpy(b, octets.data(), std::min<size_t>(8, octets.size()));
    uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = (bits << 8) | b[k];
    return DoubleOfBits(bits);
}

std::string DoubleToLE(double d) {
    const uint64_t bits = DoubleBits(d);
    std::string out(8, '\0');
    for (int k = 0; k < 8; ++k)
        out[k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    return out;
}

bool IsHexPairs(const std::string& text) {
    std::string octets;
    return TryHexToOctets(text, octets);
}

bool ParseDouble(const std::string& text, double& out) {
    return TryTextToReal(Trim(text), out);
}

} // namespace

bool KvParseDateTimeText(const std::string& text, double& out) {
    return TryStrToDateTime(text, out);
}

namespace {

// A date value without a text (not a number, or outside the years 1 to
// 9999) reads as no value.
std::string DateValueText(double value) {
    try {
        return FormatDateTime("yyyy/mm/dd hh:nn:ss", value);
    } catch (const EConvertError&) {
        return "(NULL)";
    }
}

std::string DateAndTimeText(const std::string& octets) {
    uint8_t b[KvDateTime::WireSize] = {};
    std::memcpy(b, octets.data(), std::min(KvDateTime::WireSize, octets.size()));
    return KvDateTime::FromWire(b).ToText();
}

std::string DateAndTimeOctets(const std::string& text) {
    const std::optional<KvDateTime> d = KvDateTime::Parse(text);
    if (!d) RaiseKvError(kvBadSyntax);
    uint8_t b[KvDateTime::WireSize];
    d->ToWire(b);
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

bool IsNumericType(uint8_t t) {
    return t == vbInteger || t == vbCounter32 || t == vbGauge32 || t == vbTimeTicks || t == vbCounter64;
}

} // namespace

std::string KvOctetsToHex(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(octets.size() * 2);
    for (unsigned char c : octets) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string KvHexToOctets(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    // Any other character counts as the digit 0.
    auto val = [](char c) { return std::max(HexDigitValue(c), 0); };
    std::string out;
    size_t i = 0;
    if (digits.size() % 2) out += static_cast<char>(val(digits[i++]));
    for (; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(val(digits[i]) * 16 + val(digits[i + 1]));
    return out;
}

std::string KvTicksToText(uint32_t ticks) {
    unsigned long days = ticks / 8640000, rest = ticks % 8640000;
    unsigned long h = rest / 360000, m = rest / 6000 % 60, s = rest / 100 % 60, hs = rest % 100;
    char buf[64];
    if (days == 0)
        std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", h, m, s, hs);
    else if (days == 1)
        std::snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, hs);
    else
        std::snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", days, h, m, s, hs);
    return buf;
}

uint32_t KvTextToTicks(const std::string& text) {
    auto number = [](const std::string& s) -> uint64_t {
        const size_t blanks = std::min(s.find_first_not_of(' '), s.size());
        uint64_t v = 0;
        ScanUInt(std::string_view(s).substr(blanks), v);
        if (v > 0xFFFFFFFFull) RaiseKvError(kvBadSyntax);
        return v;
    };
    std::string rest = text;
    uint64_t total = 0;
    size_t p = rest.find("days");
    size_t wordLen = 4;
    if (p == std::string::npos) {
        p = rest.find("day");
        wordLen = 3;
    }
    if (p != std::string::npos) {
        total += number(rest.substr(0, p)) * 8640000ull;
        rest = rest.substr(p + wordLen);
    }
    if ((p = rest.find(',')) != std::string::npos) rest = rest.substr(p + 1);
    if ((p = rest.find(':')) != std::string::npos) {
        total += number(rest.substr(0, p)) * 360000ull;
        rest = rest.substr(p + 1);
        if ((p = rest.find(':')) != std::string::npos) {
            total += number(rest.substr(0, p)) * 6000ull;
            rest = rest.substr(p + 1);
        }
    }
    if ((p = rest.find('.')) != std::string::npos) {
        total += number(rest.substr(0, p)) * 100ull;
        total += number(rest.substr(p + 1));
    }
    if (total > 0xFFFFFFFFull) RaiseKvError(kvBadSyntax);
    return static_cast<uint32_t>(total);
}

namespace {

// The sub-identifiers of one key: what the key encodes to, or what is left
// of an instance suffix while a key is read from its front.
struct KeyIds {
    std::vector<uint32_t> ids;
    void Octets(const std::string& o, bool counted) {
        if (counted) ids.push_back(static_cast<uint32_t>(o.size()));
        for (unsigned char c : o)
            ids.push_back(c);
    }
};

struct KeyReader {
    const std::vector<uint32_t>& s;
    size_t L;
    bool last;
    bool implied;
    int index;
    int keyCount;
    size_t used = 0;

    void Need(size_t n) const {
        if (n > L) RaiseKvError(kvBadKeyCount);
    }
    std::string OctetsOf(size_t from, size_t to) const {
        std::string o;
        for (size_t k = from; k < to; ++k)
            o += static_cast<char>(s[k] & 0xFF);
        return o;
    }
    // A length-prefixed part: the prefix may not claim more than is left.
    size_t Counted() {
        Need(1);
        const size_t n = s[0];
        if (n > L - 1) RaiseKvError(kvBadKeyCount);
        used = n + 1;
        return n;
    }
    // One sub-identifier.
    uint32_t One() {
        Need(1);
        used = 1;
        return s[0];
    }
};

// Everything one syntax does, side by side: the value text of a received
// binding, the binding sent for a value text, and the key in an instance
// suffix in both directions. The "(NULL)" and no-value cases come first,
// from the syntax's rule (KvSyntaxRules).
struct SyntaxCodec {
    // Into text, which keeps its room (a walk replaces each row's texts).
    void (*ToText)(uint32_t syntax, const KvVb& vb, std::string& text);
    void (*ToBinding)(uint32_t syntax, const std::string& text, KvVb& out);
    void (*ToIndex)(uint32_t syntax, const std::string& value, bool noCount, KeyIds& key);
    std::string (*FromIndex)(uint32_t syntax, KeyReader& key);
};

bool Numeric(const KvVb& vb) {
    return IsNumericType(vb.Type);
}

// boolean: "true" or "false"; any non-zero number reads as true.
const SyntaxCodec Truth = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        text = Numeric(vb) && vb.Number != 0 ? "true" : "false";
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbInteger;
        out.Number = text == "true" ? 1 : 0;
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) { key.ids.push_back(value == "true" ? 1 : 0); },
    [](uint32_t, KeyReader& key) -> std::string { return key.One() ? "true" : "false"; },
};

// integer: signed 32 bits (a Counter64 answer shows whole).
const SyntaxCodec Int32 = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        if (!Numeric(vb))
            text = "(NULL)";
        else if (vb.Type == vbCounter64)
            text = std::to_string(vb.Number);
        else
            text = std::to_string(static_cast<int32_t>(vb.Number & 0xFFFFFFFFu));
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        int64_t v = 0;
        if (!ParseInteger(text, -2147483648.0L, 2147483647.0L, v)) RaiseKvError(kvBadSyntax);
        out.Type = vbInteger;
        out.Number = static_cast<uint64_t>(v);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) {
        // Sub-identifiers of 2^31 and more read back negative; both forms
        // name the same sub-identifier.
        int64_t v = 0;
        if (!ParseInteger(value, -2147483648.0L, 4294967295.0L, v)) RaiseKvError(kvBadSyntax);
        key.ids.push_back(static_cast<uint32_t>(v));
    },
    [](uint32_t, KeyReader& key) { return std::to_string(static_cast<int32_t>(key.One())); },
};

// counter, gauge, unsigned: unsigned 32 bits, sent as a Gauge32.
const SyntaxCodec UInt32 = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        if (!Numeric(vb))
            text = "(NULL)";
        else
            text = std::to_string(vb.Type == vbCounter64 ? vb.Number : vb.Number & 0xFFFFFFFFu);
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbGauge32;
        out.Number = ParseU32(text);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) { key.ids.push_back(ParseU32(value)); },
    [](uint32_t, KeyReader& key) { return std::to_string(key.One()); },
};

// timeticks: hundredths of a second as "n days, h:mm:ss.hh".
const SyntaxCodec Ticks = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        text = Numeric(vb) ? KvTicksToText(static_cast<uint32_t>(vb.Number & 0xFFFFFFFFu)) : "(NULL)";
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbTimeTicks;
        out.Number = KvTextToTicks(text);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) { key.ids.push_back(KvTextToTicks(value)); },
    [](uint32_t, KeyReader& key) { return KvTicksToText(key.One()); },
};

// counter64: unsigned 64 bits; a key is two sub-identifiers, high half first.
const SyntaxCodec UInt64 = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        if (!Numeric(vb)) {
            text = "(NULL)";
            return;
        }
        const uint64_t n = vb.Number;
        text = std::to_string(vb.Type == vbCounter64 ? n : (vb.Type == vbInteger ? n : n & 0xFFFFFFFFu));
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbCounter64;
        if (!ParseUnsigned64(text, out.Number)) RaiseKvError(kvBadSyntax);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) {
        uint64_t v = 0;
        if (!ParseUnsigned64(value, v)) RaiseKvError(kvBadSyntax);
        key.ids.push_back(static_cast<uint32_t>(v >> 32));
        key.ids.push_back(static_cast<uint32_t>(v & 0xFFFFFFFFu));
    },
    [](uint32_t, KeyReader& key) -> std::string {
        key.Need(2);
        key.used = 2;
        return std::to_string((static_cast<uint64_t>(key.s[0]) << 32) | key.s[1]);
    },
};

// bitstr, octetstr, opaque, bitlist: hex text; a key is counted unless it is
// the last and implied (or, read back, the last at all).
const SyntaxCodec HexOctets = {
    [](uint32_t, const KvVb& vb, std::string& text) { text = KvOctetsToHex(vb.Octets); },
    [](uint32_t syntax, const std::string& text, KvVb& out) {
        out.Type = syntax == opaque ? vbOpaque : vbOctetString;
        out.Octets = KvHexToOctets(text);
    },
    [](uint32_t, const std::string& value, bool noCount, KeyIds& key) {
        key.Octets(KvHexToOctets(value), !noCount);
    },
    [](uint32_t syntax, KeyReader& key) -> std::string {
        // The PTP foreign-master table (Port, Port Identity, Port Number)
        // writes its 8-octet clock identity without a length, followed by the
        // port number: a second key with nine sub-identifiers left is that.
        if (syntax == octetstr && key.index == 1 && !key.last && !key.implied && key.L == 9) {
            key.used = 8;
            return KvOctetsToHex(key.OctetsOf(0, 8));
        }
        if (key.last || key.implied) {
            key.Need(1);
            key.used = key.L;
            return KvOctetsToHex(key.OctetsOf(1, key.L));
        }
        const size_t n = key.Counted();
        return KvOctetsToHex(key.OctetsOf(1, n + 1));
    },
};

// null: no value and no sub-identifier.
const SyntaxCodec Null = {
    [](uint32_t, const KvVb&, std::string& text) { text = "(NULL)"; },
    [](uint32_t, const std::string&, KvVb& out) { out.Type = vbNull; },
    [](uint32_t, const std::string&, bool, KeyIds&) {},
    [](uint32_t, KeyReader&) -> std::string { return "(NULL)"; },
};

// objectid: dotted sub-identifiers, at least two to send.
const SyntaxCodec Oid = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        if (vb.Type == vbObjectId)
            text = vb.ObjectId;
        else
            text = "(NULL)";
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        std::vector<uint32_t> ids;
        if (!ParseOidText(text, ids) || ids.size() < 2) RaiseKvError(kvBadSyntax);
        out.Type = vbObjectId;
        out.ObjectId = JoinIds(ids);
    },
    [](uint32_t, const std::string& value, bool noCount, KeyIds& key) {
        std::vector<uint32_t> sub;
        if (!ParseOidText(value, sub)) RaiseKvError(kvBadSyntax);
        if (!noCount) key.ids.push_back(static_cast<uint32_t>(sub.size()));
        key.ids.insert(key.ids.end(), sub.begin(), sub.end());
    },
    [](uint32_t, KeyReader& key) -> std::string {
        if (key.last && key.implied) {
            key.used = key.L;
            return JoinIds(key.s);
        }
        const size_t n = key.Counted();
        return JoinIds(key.s, 1, n + 1);
    },
};

// ipaddress, nsapaddr: dotted four octets.
const SyntaxCodec IPv4 = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        text = vb.Octets.size() >= 4 ? DottedIPv4(vb.Octets) : "(NULL)";
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbIpAddress;
        if (!ParseIPv4(text, out.Octets)) RaiseKvError(kvBadSyntax);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) {
        std::string o;
        if (!ParseIPv4(value, o)) RaiseKvError(kvBadSyntax);
        key.Octets(o, false);
    },
    [](uint32_t, KeyReader& key) {
        key.Need(4);
        key.used = 4;
        return DottedIPv4(key.OctetsOf(0, 4));
    },
};

// double and bcdatetime: an IEEE double in eight little-endian octets (a
// number, or a day number shown as a date); a key is its bits, low half first.
const SyntaxCodec Real = {
    [](uint32_t syntax, const KvVb& vb, std::string& text) {
        if (vb.Octets.empty()) {
            text = "(NULL)";
            return;
        }
        const double d = DoubleFromLE(vb.Octets);
        text = syntax == double_ ? FloatToStr(d) : DateValueText(d);
    },
    [](uint32_t syntax, const std::string& text, KvVb& out) {
        double d = 0;
        if (!(syntax == double_ ? ParseDouble(text, d) : KvParseDateTimeText(text, d)))
            RaiseKvError(kvBadSyntax);
        out.Type = vbOctetString;
        out.Octets = DoubleToLE(d);
    },
    [](uint32_t syntax, const std::string& value, bool, KeyIds& key) {
        double d = 0;
        if (!(syntax == double_ ? ParseDouble(value, d) : KvParseDateTimeText(value, d)))
            RaiseKvError(kvBadSyntax);
        const uint64_t bits = DoubleBits(d);
        key.ids.push_back(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
        key.ids.push_back(static_cast<uint32_t>(bits >> 32));
    },
    [](uint32_t syntax, KeyReader& key) {
        key.Need(2);
        key.used = 2;
        const double d = DoubleOfBits((static_cast<uint64_t>(key.s[1]) << 32) | key.s[0]);
        return syntax == double_ ? FloatToStr(d) : DateValueText(d);
    },
};

// macaddress and ipv6address: hex text of a fixed number of octets (6, 16)
// in a key; an IPv6 key that is last and implied takes the rest.
template <size_t Octets>
const SyntaxCodec FixedHex = {
    [](uint32_t, const KvVb& vb, std::string& text) { text = KvOctetsToHex(vb.Octets); },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbOctetString;
        out.Octets = KvHexToOctets(text);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) {
        const std::string o = KvHexToOctets(value);
        if (o.size() >= Octets) key.Octets(o.substr(0, Octets), false);
    },
    [](uint32_t syntax, KeyReader& key) {
        if (syntax == ipv6address && key.last && key.implied) {
            key.used = key.L;
            return KvOctetsToHex(key.OctetsOf(0, key.L));
        }
        key.Need(Octets);
        key.used = Octets;
        return KvOctetsToHex(key.OctetsOf(0, Octets));
    },
};

// datetime: the eleven octets of a DateAndTime.
const SyntaxCodec DateAndTime = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        text = vb.Octets.empty() ? "(NULL)" : DateAndTimeText(vb.Octets);
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbOctetString;
        out.Octets = DateAndTimeOctets(text);
    },
    [](uint32_t, const std::string& value, bool, KeyIds& key) {
        key.Octets(DateAndTimeOctets(value), false);
    },
    [](uint32_t, KeyReader& key) {
        key.Need(11);
        key.used = 11;
        return DateAndTimeText(key.OctetsOf(0, 11));
    },
};

// displaystr: the text itself, up to a NUL.
const SyntaxCodec Display = {
    [](uint32_t, const KvVb& vb, std::string& text) { text.assign(vb.Octets, 0, vb.Octets.find('\0')); },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbOctetString;
        out.Octets = text;
    },
    [](uint32_t, const std::string& value, bool noCount, KeyIds& key) { key.Octets(value, !noCount); },
    [](uint32_t, KeyReader& key) {
        if (key.last && key.implied) {
            key.used = key.L;
            return key.OctetsOf(0, key.L);
        }
        const size_t n = key.Counted();
        return key.OctetsOf(1, n + 1);
    },
};

// inetaddress: "" for no address, dotted for four octets, hex for any other
// length.
const SyntaxCodec Inet = {
    [](uint32_t, const KvVb& vb, std::string& text) {
        if (vb.Octets.size() > 15)
            text = KvOctetsToHex(vb.Octets);
        else if (vb.Octets.size() == 4)
            text = DottedIPv4(vb.Octets);
        else
            text = KvOctetsToHex(vb.Octets);
    },
    [](uint32_t, const std::string& text, KvVb& out) {
        out.Type = vbOctetString;
        const std::string t = Trim(text);
        if (t.empty()) return;
        if (ParseIPv4(t, out.Octets)) return;
        if (!IsHexPairs(t)) RaiseKvError(kvBadSyntax);
        out.Octets = KvHexToOctets(t);
    },
    [](uint32_t, const std::string& value, bool noCount, KeyIds& key) {
        if (value.size() <= 15) {
            std::string o;
            if (!ParseIPv4(value, o)) RaiseKvError(kvBadSyntax);
            key.Octets(o, true);
        } else {
            // Zone-index forms are read as plain hex, like every other long text.
            key.Octets(KvHexToOctets(value), !noCount);
        }
    },
    [](uint32_t, KeyReader& key) {
        const size_t L = key.L;
        if (key.last || key.implied) {
            key.used = L;
            if (L <= 5) {
                key.Need(4);
                return DottedIPv4(key.OctetsOf(L - 4, L));
            }
            // 6..17 sub-identifiers: a length and the octets; longer
            // (zone-index) forms are read the same way.
            return KvOctetsToHex(key.OctetsOf(1, L));
        }
        if (L >= 17) {
            key.used = 17;
            return KvOctetsToHex(key.OctetsOf(1, 17));
        }
        if ((L >= 5 && L <= 15) || (key.keyCount == 6 && L == 16)) {
            // A length and four octets. Sixteen sub-identifiers would be a
            // bare IPv6 address, but in the six-key tables (TCP connections,
            // CIDR routes, PIM group mappings) an IPv4 key followed by the
            // other keys can add up to sixteen as well; there it is IPv4.
            key.used = 5;
            return DottedIPv4(key.OctetsOf(1, 5));
        }
        key.Need(4);
        key.used = 4;
        return DottedIPv4(key.OctetsOf(0, 4));
    },
};

// The codec of a syntax with a binding of its own; null for the rest (the
// parts of an OCTET STRING and unknown codes).
const SyntaxCodec* CodecOf(uint32_t syntax) {
    switch (syntax) {
    case boolean:
        return &Truth;
    case integer:
        return &Int32;
    case counter:
    case guage:
    case uinteger:
        return &UInt32;
    case timeticks:
        return &Ticks;
    case counter64:
        return &UInt64;
    case bitstr:
    case octetstr:
    case opaque:
    case bitlist:
        return &HexOctets;
    case null:
        return &Null;
    case objectid:
        return &Oid;
    case ipaddress:
    case nsapaddr:
        return &IPv4;
    case double_:
    case bcdatetime:
        return &Real;
    case macaddress:
        return &FixedHex<6>;
    case ipv6address:
        return &FixedHex<16>;
    case datetime:
        return &DateAndTime;
    case displaystr:
        return &Display;
    case inetaddress:
        return &Inet;
    default:
        return nullptr;
    }
}

const SyntaxCodec& KnownCodec(uint32_t syntax) {
    const SyntaxCodec* codec = CodecOf(syntax);
    if (!codec) RaiseKvError(kvBadSyntax);
    return *codec;
}

} // namespace

std::string KvBindingToText(uint32_t syntax, const KvVb& vb) {
    std::string text;
    KvBindingToText(syntax, vb, text);
    return text;
}

void KvBindingToText(uint32_t syntax, const KvVb& vb, std::string& text) {
    const KvSyntaxRule* rule = KvFindSyntaxRule(syntax);
    if (!rule || !rule->BindingRule) RaiseKvError(kvBadSyntax);
    if (vb.HasNoValue()) {
        switch (rule->NoValue) {
        case KvNoValueRule::Null:
            text = "(NULL)";
            return;
        case KvNoValueRule::Empty:
            text.clear();
            return;
        case KvNoValueRule::Refuse:
            RaiseKvError(kvBadSyntax);
        case KvNoValueRule::Decode:
            break;
        }
    }
    KnownCodec(syntax).ToText(syntax, vb, text);
}

void KvTextToBinding(uint32_t syntax, const std::string& text, KvVb& vb) {
    KvVb out;
    out.Oid = vb.Oid;
    const SyntaxCodec& codec = KnownCodec(syntax);
    if (text == "(NULL)")
        out.Type = vbNull;
    else
        codec.ToBinding(syntax, text, out);
    vb = std::move(out);
}

std::string KvKeyToIndex(uint32_t syntax, const std::string& value, bool last, bool implied) {
    KeyIds key;
    KnownCodec(syntax).ToIndex(syntax, value, last && implied, key);
    return JoinIds(key.ids);
}

std::string KvKeyFromIndex(uint32_t syntax, const std::string& suffix, bool last, bool implied, int index,
                           int keyCount, std::string& value) {
    std::vector<uint32_t> s;
    if (!suffix.empty() && !ParseOidText(suffix, s)) RaiseKvError(kvBadKeyCount);
    const SyntaxCodec& codec = KnownCodec(syntax);
    KeyReader key{s, s.size(), last, implied, index, keyCount};
    value = codec.FromIndex(syntax, key);
    return JoinIds(s, key.used);
}
