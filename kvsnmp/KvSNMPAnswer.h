#pragma once
// A quick reader for the common answer of a v1 or v2c agent: a Response
// whose every length, tag and value is plain. It decodes straight into our
// bindings and refuses whatever it is not sure of (an unusual encoding, a
// type it does not know, a value Net-SNMP would read differently); the
// caller then hands the datagram to Net-SNMP's own parser, so what a
// strange answer does stays the same.
#include "kvsnmp/KvSNMPPdu.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct KvAnswer {
    int32_t Version = 0; // 0 = v1, 1 = v2c, as on the wire
    int32_t RequestId = 0;
    int32_t ErrorStatus = 0;
    int32_t ErrorIndex = 0;
    std::vector<KvVb> Vbs;
};

// True when the datagram is a Response of the given version that this reader
// takes; `out` is then complete. On false `out` holds nothing of use.
// Bindings that `out` holds already are written over, and their strings keep
// their room: a reader that keeps one KvAnswer allocates little per answer.
bool KvReadAnswer(std::string_view datagram, int32_t version, KvAnswer& out);
