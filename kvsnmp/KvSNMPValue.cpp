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
    return TryTextToOid(Trim(text), out);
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

std::string KvBindingToText(uint32_t syntax, const KvVb& vb) {
    const KvSyntaxRule* rule = KvFindSyntaxRule(syntax);
    if (!rule || !rule->BindingRule) RaiseKvError(kvBadSyntax);
    if (vb.HasNoValue()) {
        switch (rule->NoValue) {
        case KvNoValueRule::Null:
            return "(NULL)";
        case KvNoValueRule::Empty:
            return "";
        case KvNoValueRule::Refuse:
            RaiseKvError(kvBadSyntax);
        case KvNoValueRule::Decode:
            break;
        }
    }
    const uint64_t n = vb.Number;
    const bool numeric = IsNumericType(vb.Type);
    switch (syntax) {
    case boolean:
        return numeric && n != 0 ? "true" : "false";
    case integer:
        if (!numeric) return "(NULL)";
        return vb.Type == vbCounter64 ? std::to_string(n)
                                      : std::to_string(static_cast<int32_t>(n & 0xFFFFFFFFu));
    case counter:
    case guage:
    case uinteger:
        if (!numeric) return "(NULL)";
        return vb.Type == vbCounter64 ? std::to_string(n) : std::to_string(n & 0xFFFFFFFFu);
    case counter64:
        if (!numeric) return "(NULL)";
        return std::to_string(vb.Type == vbCounter64 ? n : (vb.Type == vbInteger ? n : n & 0xFFFFFFFFu));
    case timeticks:
        if (!numeric) return "(NULL)";
        return KvTicksToText(static_cast<uint32_t>(n & 0xFFFFFFFFu));
    case bitstr:
    case octetstr:
    case opaque:
    case bitlist:
    case macaddress:
    case ipv6address:
        return KvOctetsToHex(vb.Octets);
    case null:
        return "(NULL)";
    case objectid:
        return vb.Type == vbObjectId ? vb.ObjectId : "(NULL)";
    case ipaddress:
    case nsapaddr:
        return vb.Octets.size() >= 4 ? DottedIPv4(vb.Octets) : "(NULL)";
    case double_:
        return vb.Octets.empty() ? "(NULL)" : FloatToStr(DoubleFromLE(vb.Octets));
    case datetime:
        return vb.Octets.empty() ? "(NULL)" : DateAndTimeText(vb.Octets);
    case bcdatetime:
        return vb.Octets.empty() ? "(NULL)" : DateValueText(DoubleFromLE(vb.Octets));
    case displaystr: {
        size_t z = vb.Octets.find('\0');
        return z == std::string::npos ? vb.Octets : vb.Octets.substr(0, z);
    }
    case inetaddress:
        if (vb.Octets.size() > 15) return KvOctetsToHex(vb.Octets);
        if (vb.Octets.size() == 4) return DottedIPv4(vb.Octets);
        return KvOctetsToHex(vb.Octets);
    default:
        RaiseKvError(kvBadSyntax);
    }
}

void KvTextToBinding(uint32_t syntax, const std::string& text, KvVb& vb) {
    KvVb out;
    out.Oid = vb.Oid;
    if (text == "(NULL)") {
        const KvSyntaxRule* rule = KvFindSyntaxRule(syntax);
        if (!rule || !rule->BindingRule) RaiseKvError(kvBadSyntax);
        out.Type = vbNull;
        vb = std::move(out);
        return;
    }
    switch (syntax) {
    case boolean:
        out.Type = vbInteger;
        out.Number = text == "true" ? 1 : 0;
        break;
    case integer: {
        int64_t v = 0;
        if (!ParseInteger(text, -2147483648.0L, 2147483647.0L, v)) RaiseKvError(kvBadSyntax);
        out.Type = vbInteger;
        out.Number = static_cast<uint64_t>(v);
        break;
    }
    case bitstr:
    case octetstr:
    case bitlist:
    case macaddress:
    case ipv6address:
        out.Type = vbOctetString;
        out.Octets = KvHexToOctets(text);
        break;
    case opaque:
        out.Type = vbOpaque;
        out.Octets = KvHexToOctets(text);
        break;
    case null:
        out.Type = vbNull;
        break;
    case objectid: {
        std::vector<uint32_t> ids;
        if (!ParseOidText(text, ids) || ids.size() < 2) RaiseKvError(kvBadSyntax);
        out.Type = vbObjectId;
        out.ObjectId = JoinIds(ids);
        break;
    }
    case ipaddress:
    case nsapaddr:
        out.Type = vbIpAddress;
        if (!ParseIPv4(text, out.Octets)) RaiseKvError(kvBadSyntax);
        break;
    case counter:
    case guage:
    case uinteger:
        out.Type = vbGauge32;
        out.Number = ParseU32(text);
        break;
    case timeticks:
        out.Type = vbTimeTicks;
        out.Number = KvTextToTicks(text);
        break;
    case counter64:
        out.Type = vbCounter64;
        if (!ParseUnsigned64(text, out.Number)) RaiseKvError(kvBadSyntax);
        break;
    case double_: {
        double d = 0;
        if (!ParseDouble(text, d)) RaiseKvError(kvBadSyntax);
        out.Type = vbOctetString;
        out.Octets = DoubleToLE(d);
        break;
    }
    case datetime:
        out.Type = vbOctetString;
        out.Octets = DateAndTimeOctets(text);
        break;
    case bcdatetime: {
        double d = 0;
        if (!KvParseDateTimeText(text, d)) RaiseKvError(kvBadSyntax);
        out.Type = vbOctetString;
        out.Octets = DoubleToLE(d);
        break;
    }
    case displaystr:
        out.Type = vbOctetString;
        out.Octets = text;
        break;
    case inetaddress: {
        // The forms reading gives: "" for no address, dotted for four
        // octets, hex digits for any other length.
        out.Type = vbOctetString;
        const std::string t = Trim(text);
        if (t.empty()) break;
        if (ParseIPv4(t, out.Octets)) break;
        if (!IsHexPairs(t)) RaiseKvError(kvBadSyntax);
        out.Octets = KvHexToOctets(t);
        break;
    }
    default:
        RaiseKvError(kvBadSyntax);
    }
    vb = std::move(out);
}

std::string KvKeyToIndex(uint32_t syntax, const std::string& value, bool last, bool implied) {
    const bool noCount = last && implied;
    std::vector<uint32_t> ids;
    auto octets = [&](const std::string& o, bool counted) {
        if (counted) ids.push_back(static_cast<uint32_t>(o.size()));
        for (unsigned char c : o)
            ids.push_back(c);
    };
    switch (syntax) {
    case boolean:
        ids.push_back(value == "true" ? 1 : 0);
        break;
    case integer: {
        // Sub-identifiers of 2^31 and more read back negative; both forms
        // name the same sub-identifier.
        int64_t v = 0;
        if (!ParseInteger(value, -2147483648.0L, 4294967295.0L, v)) RaiseKvError(kvBadSyntax);
        ids.push_back(static_cast<uint32_t>(v));
        break;
    }
    case counter:
    case guage:
    case uinteger:
        ids.push_back(ParseU32(value));
        break;
    case bitstr:
    case octetstr:
    case opaque:
    case bitlist:
        octets(KvHexToOctets(value), !noCount);
        break;
    case null:
        break;
    case objectid: {
        std::vector<uint32_t> sub;
        if (!ParseOidText(value, sub)) RaiseKvError(kvBadSyntax);
        if (!noCount) ids.push_back(static_cast<uint32_t>(sub.size()));
        ids.insert(ids.end(), sub.begin(), sub.end());
        break;
    }
    case ipaddress:
    case nsapaddr: {
        std::string o;
        if (!ParseIPv4(value, o)) RaiseKvError(kvBadSyntax);
        octets(o, false);
        break;
    }
    case timeticks:
        ids.push_back(KvTextToTicks(value));
        break;
    case counter64: {
        uint64_t v = 0;
        if (!ParseUnsigned64(value, v)) RaiseKvError(kvBadSyntax);
        ids.push_back(static_cast<uint32_t>(v >> 32));
        ids.push_back(static_cast<uint32_t>(v & 0xFFFFFFFFu));
        break;
    }
    case double_:
    case bcdatetime: {
        double d = 0;
        if (!(syntax == double_ ? ParseDouble(value, d) : KvParseDateTimeText(value, d)))
            RaiseKvError(kvBadSyntax);
        uint64_t bits = DoubleBits(d);
        ids.push_back(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
        ids.push_back(static_cast<uint32_t>(bits >> 32));
        break;
    }
    case macaddress: {
        std::string o = KvHexToOctets(value);
        if (o.size() >= 6) octets(o.substr(0, 6), false);
        break;
    }
    case datetime:
        octets(DateAndTimeOctets(value), false);
        break;
    case displaystr:
        octets(value, !noCount);
        break;
    case ipv6address: {
        std::string o = KvHexToOctets(value);
        if (o.size() >= 16) octets(o.substr(0, 16), false);
        break;
    }
    case inetaddress:
        if (value.size() <= 15) {
            std::string o;
            if (!ParseIPv4(value, o)) RaiseKvError(kvBadSyntax);
            octets(o, true);
        } else {
            // Zone-index forms are read as plain hex, like every other long text.
            octets(KvHexToOctets(value), !noCount);
        }
        break;
    default:
        RaiseKvError(kvBadSyntax);
    }
    return JoinIds(ids);
}

std::string KvKeyFromIndex(uint32_t syntax, const std::string& suffix, bool last, bool implied, int index,
                           int keyCount, std::string& value) {
    std::vector<uint32_t> s;
    if (!suffix.empty() && !ParseOidText(suffix, s)) RaiseKvError(kvBadKeyCount);
    const size_t L = s.size();
    size_t used = 0;
    auto need = [&](size_t n) {
        if (n > L) RaiseKvError(kvBadKeyCount);
    };
    auto octetsOf = [&](size_t from, size_t to) {
        std::string o;
        for (size_t k = from; k < to; ++k)
            o += static_cast<char>(s[k] & 0xFF);
        return o;
    };
    // A length-prefixed part: the prefix may not claim more than is left.
    auto counted = [&](size_t& n) {
        need(1);
        n = s[0];
        if (n > L - 1) RaiseKvError(kvBadKeyCount);
        used = n + 1;
    };
    switch (syntax) {
    case boolean:
        need(1);
        value = s[0] ? "true" : "false";
        used = 1;
        break;
    case integer:
        need(1);
        value = std::to_string(static_cast<int32_t>(s[0]));
        used = 1;
        break;
    case counter:
    case guage:
    case uinteger:
        need(1);
        value = std::to_string(s[0]);
        used = 1;
        break;
    case octetstr:
        // The PTP foreign-master table (Port, Port Identity, Port Number)
        // writes its 8-octet clock identity without a length, followed by the
        // port number: a second key with nine sub-identifiers left is that.
        if (index == 1 && !last && !implied && L == 9) {
            value = KvOctetsToHex(octetsOf(0, 8));
            used = 8;
            break;
        }
        [[fallthrough]];
    case bitstr:
    case opaque:
    case bitlist:
        if (last || implied) {
            need(1);
            value = KvOctetsToHex(octetsOf(1, L));
            used = L;
        } else {
            size_t n = 0;
            counted(n);
            value = KvOctetsToHex(octetsOf(1, n + 1));
        }
        break;
    case null:
        value = "(NULL)";
        break;
    case objectid:
        if (last && implied) {
            value = JoinIds(s);
            used = L;
        } else {
            size_t n = 0;
            counted(n);
            value = JoinIds(s, 1, n + 1);
        }
        break;
    case ipaddress:
    case nsapaddr:
        need(4);
        value = DottedIPv4(octetsOf(0, 4));
        used = 4;
        break;
    case timeticks:
        need(1);
        value = KvTicksToText(s[0]);
        used = 1;
        break;
    case counter64:
        need(2);
        value = std::to_string((static_cast<uint64_t>(s[0]) << 32) | s[1]);
        used = 2;
        break;
    case double_:
    case bcdatetime: {
        need(2);
        double d = DoubleOfBits((static_cast<uint64_t>(s[1]) << 32) | s[0]);
        value = syntax == double_ ? FloatToStr(d) : DateValueText(d);
        used = 2;
        break;
    }
    case macaddress:
        need(6);
        value = KvOctetsToHex(octetsOf(0, 6));
        used = 6;
        break;
    case datetime:
        need(11);
        value = DateAndTimeText(octetsOf(0, 11));
        used = 11;
        break;
    case displaystr:
        if (last && implied) {
            value = octetsOf(0, L);
            used = L;
        } else {
            size_t n = 0;
            counted(n);
            value = octetsOf(1, n + 1);
        }
        break;
    case ipv6address:
        if (last && implied) {
            value = KvOctetsToHex(octetsOf(0, L));
            used = L;
        } else {
            need(16);
            value = KvOctetsToHex(octetsOf(0, 16));
            used = 16;
        }
        break;
    case inetaddress:
        if (last || implied) {
            if (L <= 5) {
                need(4);
                value = DottedIPv4(octetsOf(L - 4, L));
            } else {
                // 6..17 sub-identifiers: a length and the octets; longer
                // (zone-index) forms are read the same way.
                value = KvOctetsToHex(octetsOf(1, L));
            }
            used = L;
        } else if (L >= 17) {
            value = KvOctetsToHex(octetsOf(1, 17));
            used = 17;
        } else if ((L >= 5 && L <= 15) || (keyCount == 6 && L == 16)) {
            // A length and four octets. Sixteen sub-identifiers would be a
            // bare IPv6 address, but in the six-key tables (TCP connections,
            // CIDR routes, PIM group mappings) an IPv4 key followed by the
            // other keys can add up to sixteen as well; there it is IPv4.
            value = DottedIPv4(octetsOf(1, 5));
            used = 5;
        } else {
            need(4);
            value = DottedIPv4(octetsOf(0, 4));
            used = 4;
        }
        break;
    default:
        RaiseKvError(kvBadSyntax);
    }
    return JoinIds(s, used);
}
