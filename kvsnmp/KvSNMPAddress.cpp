/*
 * Turns an IPv4 literal or a host name into dotted-decimal text; for a name, only the first IPv4
 * result of the lookup is used.
 */
#include "kvsnmp/KvSNMPAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

bool KvResolveAddress(const std::string& host, std::string& dotted) {
    if (host.empty()) return false;
    in_addr a{};
    // A valid IPv4 literal is returned exactly as given, without a lookup.
    if (inet_pton(AF_INET, host.c_str(), &a) == 1) {
        dotted = host;
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res) return false;
    char buf[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr, buf, sizeof buf);
    freeaddrinfo(res);
    dotted = buf;
    return true;
}
