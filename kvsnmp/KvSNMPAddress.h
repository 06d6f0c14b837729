#pragma once
// Where an agent is: its address text made into the dotted form sessions use.
#include <string>

// Resolves an IPv4 address or a host name to dotted decimal.
bool KvResolveAddress(const std::string& host, std::string& dotted);
