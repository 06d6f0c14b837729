// A bare SNMP client over our own codec, for tests that need exact control of
// what goes on the wire and when (readiness probes, out-of-order answers).
#pragma once

#include "tests/support/Ber.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vqrtest {

// A UDP port on 127.0.0.1 that was free a moment ago.
uint16_t freeUdpPort();

class UdpClient {
public:
    // Binds an ephemeral port on 127.0.0.1; throws std::runtime_error.
    UdpClient();
    ~UdpClient();
    UdpClient(const UdpClient&) = delete;
    UdpClient& operator=(const UdpClient&) = delete;

    void send(uint16_t port, const std::string& packet);
    void send(uint16_t port, const Message& m) { send(port, encodeMessage(m)); }
    // Next datagram, or nothing after `timeout`.
    std::optional<std::string> receive(std::chrono::milliseconds timeout);
    // Next datagram that decodes, or nothing after `timeout`.
    std::optional<Message> receiveMessage(std::chrono::milliseconds timeout);
    // Sends and waits for the answer with the same request id.
    std::optional<Message> request(uint16_t port, const Message& m, std::chrono::milliseconds timeout);

private:
    int fd_ = -1;
};

// A GET/GETNEXT/SET request message with NULL values where none are given.
Message makeRequest(PduType type, const std::vector<std::string>& oids, int32_t requestId,
                    const std::string& community = "public", Version version = Version::V2c);

} // namespace vqrtest
