#pragma once
// Every syntax code of the definition tables, and a few that have no rule.
#include "kvsnmp/KvSNMPVarDef.h"

#include <cstdint>
#include <iterator>

namespace fuzz {

inline constexpr uint32_t Syntaxes[] = {
    boolean, integer,  bitstr,   octetstr,    null,   objectid,    ipaddress, counter, guage, timeticks,
    opaque,  nsapaddr, counter64, uinteger,   double_, macaddress, datetime,  bcdatetime, displaystr,
    ipv6address, bitlist, inetaddress, bool8, int8, uint8, bool16, int16, uint16, 0, 79, 80, 255};

inline uint32_t SyntaxOf(uint8_t selector) {
    return Syntaxes[selector % std::size(Syntaxes)];
}

} // namespace fuzz
