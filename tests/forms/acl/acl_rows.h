// Rows of a two-key ACL table on the test agent, every column filled by its
// syntax, and the shared steps of the rule-window tests.
#pragma once

#include "kvsnmp/KvSNMPVarDef.h"
#include "tests/forms/acl/acl_fixture.h"

#include <map>
#include <string>

namespace acltest {

// One row (profile.access) of the table; `values` replaces the value of a
// variable index. Option columns get their second value, a status "active".
inline void FillRuleRow(TestAgent& agent, const KvSNMPVarDef* defs, const std::string& index,
                        const std::map<int, Value>& values = {}) {
    for (int v = 0; defs[v].Oid; ++v) {
        if (defs[v].Access == notaccess) continue;
        Value value = Value::Integer(defs[v].Options ? 2 : 0);
        if (std::string(defs[v].Label) == "Row Status")
            value = Value::Integer(1);
        else if (defs[v].Syntax == ipv6address)
            value = Value::Hex(std::string(32, '0'));
        else if (defs[v].Syntax == bitlist)
            value = Value::Hex(std::string(192, '0'));
        else if (defs[v].Syntax == octetstr)
            value = Value::Hex("0000");
        else if (defs[v].Syntax == displaystr)
            value = Value::OctetString("");
        else if (defs[v].Syntax == macaddress)
            value = Value::Hex("000000000000");
        else if (defs[v].Syntax == ipaddress)
            value = Value::IpAddress("0.0.0.0");
        else if (defs[v].Syntax == counter64)
            value = Value::Counter64(0);
        if (auto at = values.find(v); at != values.end()) value = at->second;
        agent.set(std::string(defs[v].Oid) + "." + index, value);
    }
}

inline std::string EntryOf(const KvSNMPVarDef* defs) {
    const std::string first = defs[0].Oid;
    return first.substr(0, first.rfind('.'));
}

// 96 octets with the bits of the given flat port indexes set.
inline Value PortBits(std::initializer_list<int> ports) {
    std::string octets(96, '\0');
    for (int p : ports)
        octets[size_t(p / 8)] = char(uint8_t(octets[size_t(p / 8)]) | (0x80 >> (p % 8)));
    return Value::OctetString(octets);
}

} // namespace acltest
