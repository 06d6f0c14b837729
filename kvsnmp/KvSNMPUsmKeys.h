#pragma once
// SNMPv3 user keys, made by us because Net-SNMP refuses short pass phrases.
#include <cstdint>
#include <string>

// RFC 3414 password-to-key (Ku) and key localisation (Kul) with MD5
// (protocol 2) or SHA-1 (protocol 3). An unknown protocol gives "".
std::string KvPasswordToKey(int32_t authProtocol, const std::string& password);
std::string KvLocalizeKey(int32_t authProtocol, const std::string& key, const std::string& engineId);
