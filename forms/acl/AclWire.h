#pragma once
// Wire images of ACL values: hex texts as octet strings and port boxes as
// the rule port bit string.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using TAclOctets = std::vector<uint8_t>;

// Two digits to an octet from the left; with an odd count the first digit
// forms an octet by itself ("FFF" gives 0F FF). Nothing for an empty text or
// one with any character that is no hex digit, so a typing slip never goes
// out as a zero.
std::optional<TAclOctets> AclHexToOctets(const std::string& text);
// Contiguous upper-case hex, as the windows show read values.
std::string AclOctetsToHex(const TAclOctets& octets);

// Port box n (flat index from 0) is bit n counted from the most significant
// bit of octet 0; 768 boxes fill 96 octets.
constexpr int AclPortListOctets = 96;
TAclOctets AclPortBitsToOctets(const std::vector<bool>& checked, int octets = AclPortListOctets);
std::vector<bool> AclOctetsToPortBits(const TAclOctets& octets);
