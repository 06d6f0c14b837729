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

// A name as a reader last read it in one place of an answer: its encoding,
// arcs and text, and for each octet that ends a sub-identifier, how many arcs
// and how much text lie up to it. Whole is false while it is being written.
struct KvAnswerName {
    std::vector<uint8_t> Ber;
    std::vector<uint64_t> Arcs; // as wide as the library's sub-identifiers, to be handed on as they are
    std::string Text;
    std::vector<uint8_t> ArcsUpTo;
    std::vector<uint16_t> TextUpTo;
    bool Whole = false;
};

struct KvAnswer {
    int32_t Version = 0; // 0 = v1, 1 = v2c, as on the wire
    int32_t RequestId = 0;
    int32_t ErrorStatus = 0;
    int32_t ErrorIndex = 0;
    std::vector<KvVb> Vbs;
    // Kept from answer to answer by the reader, in the order of the bindings.
    std::vector<KvAnswerName> Names;
};

// True when the datagram is a Response of the given version that this reader
// takes; `out` is then complete. On false `out` holds nothing of use.
// Bindings that `out` holds already are written over, and their strings keep
// their room: a reader that keeps one KvAnswer allocates little per answer.
bool KvReadAnswer(std::string_view datagram, int32_t version, KvAnswer& out);

// The arcs of an OID given as text, when it is a name that `answer` keeps
// (tried first at `place`): found by comparing the whole text, so they are
// the arcs that text reads as. Null when it keeps no such name.
const std::vector<uint64_t>* KvKnownOidArcs(const KvAnswer& answer, std::string_view text, size_t place);
