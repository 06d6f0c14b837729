#pragma once
// LLDP BITS values shown as names: each window passes its own table of names,
// one per mask of the value's first octet, in display order.
#include <span>
#include <string>

struct TLLDPBitName {
    unsigned Mask;
    const char* Name;
};
using TLLDPBitNames = std::span<const TLLDPBitName>;

// A single blank, then the names of the set bits joined by ",". Only the
// first octet of the value text is read: the masks are there, and a longer
// value (the newer two-octet capability map) keeps its first octet's names.
std::string DecodeBitNames(const std::string& valueText, TLLDPBitNames names);
// The sum of the masks whose name occurs in text (case-sensitive, anywhere),
// in upper-case hex without leading zeros; "0" when none does.
std::string EncodeBitNames(const std::string& text, TLLDPBitNames names);
