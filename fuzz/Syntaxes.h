#pragma once
// Every syntax code of the definition tables, and a few that have no rule.
#include "kvsnmp/KvSNMPVarDef.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace fuzz {

inline constexpr uint32_t Syntaxes[] = {
    boolean, integer,  bitstr,   octetstr,    null,   objectid,    ipaddress, counter, guage, timeticks,
    opaque,  nsapaddr, counter64, uinteger,   double_, macaddress, datetime,  bcdatetime, displaystr,
    ipv6address, bitlist, inetaddress, bool8, int8, uint8, bool16, int16, uint16, 0, 79, 80, 255};

// Syntaxes whose texts are read to their last character: a NUL inside such
// a text must not end the reading early and leave what follows it unread.
// Left out: hex texts (any other character counts as 0), free texts, truth
// values and ticks texts (read as far as they go), and DateAndTime texts,
// whose octet image is scanned as far as it matches.
inline bool ReadsWholeText(uint32_t syntax) {
    switch (syntax) {
    case integer:
    case objectid:
    case ipaddress:
    case nsapaddr:
    case counter:
    case guage:
    case uinteger:
    case counter64:
    case double_:
    case bcdatetime:
    case inetaddress:
    case int8:
    case uint8:
    case int16:
    case uint16:
        return true;
    default:
        return false;
    }
}

// Where a text has something besides blanks after its first NUL, the text
// before that NUL; nothing otherwise.
inline bool HeadBeforeNul(const std::string& text, std::string& head) {
    const size_t nul = text.find('\0');
    if (nul == std::string::npos) return false;
    for (size_t i = nul; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) > ' ') {
            head = text.substr(0, nul);
            return true;
        }
    return false;
}

inline uint32_t SyntaxOf(uint8_t selector) {
    return Syntaxes[selector % std::size(Syntaxes)];
}

} // namespace fuzz
