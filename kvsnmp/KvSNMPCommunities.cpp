/*
 * Built-in community strings: the environment value when set, otherwise a fixed default.
 */
#include "kvsnmp/KvSNMPCommunities.h"

#include <cstdlib>

std::string DefaultReadCommunity() {
    const char* v = std::getenv("VQR_READ_COMMUNITY");
    return v ? v : "public";
}

std::string DefaultWriteCommunity() {
    const char* v = std::getenv("VQR_WRITE_COMMUNITY");
    return v ? v : "private";
}
