#include "tests/support/UdpClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace vqrtest {

namespace {

// The port is taken in host order; both port and loopback address are converted to network byte
// order as `sockaddr_in` requires.
sockaddr_in loopback(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Binding port 0 lets the kernel choose; `getsockname` reads the chosen port back into `port`. On
// a failed bind the descriptor is closed before throwing, so the caller never owns a socket it
// cannot use.
int boundSocket(uint16_t& port) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    sockaddr_in a = loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        throw std::runtime_error(std::string("bind: ") + std::strerror(errno));
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

} // namespace

uint16_t freeUdpPort() {
    uint16_t port = 0;
    ::close(boundSocket(port));
    return port;
}

UdpClient::UdpClient() {
    uint16_t unused = 0;
    fd_ = boundSocket(unused);
}

UdpClient::~UdpClient() {
    ::close(fd_);
}

void UdpClient::send(uint16_t port, const std::string& packet) {
    sockaddr_in a = loopback(port);
    ::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

// `poll` returns 0 on timeout and a negative value on error; both give nullopt. The 64 KiB buffer
// holds any UDP datagram whole, so none is truncated.
std::optional<std::string> UdpClient::receive(std::chrono::milliseconds timeout) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
    char buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n < 0) return std::nullopt;
    return std::string(buf, static_cast<size_t>(n));
}

// The remaining time is recomputed on each pass, so undecodable datagrams do not extend the wait.
// With a 5s timeout and garbage arriving after 1s, the next receive gets about 4s.
std::optional<Message> UdpClient::receiveMessage(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        std::optional<std::string> packet = receive(left);
        if (!packet) return std::nullopt;
        if (std::optional<Message> m = decodeMessage(*packet)) return m;
    }
}

// Answers with another request id, such as late answers to earlier requests, are read and dropped.
// Once the deadline passes, `left` is at most 0 and `receiveMessage` returns nullopt, which ends
// the loop.
std::optional<Message> UdpClient::request(uint16_t port, const Message& m,
                                          std::chrono::milliseconds timeout) {
    send(port, m);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        std::optional<Message> answer = receiveMessage(left);
        if (!answer || answer->requestId == m.requestId) return answer;
    }
}

// The version enum is cast to its wire value. Every OID gets a NULL value, so the result can serve
// as a GET/GETNEXT request as it stands; a SET's values must be filled in by the caller.
Message makeRequest(PduType type, const std::vector<std::string>& oids, int32_t requestId,
                    const std::string& community, Version version) {
    Message m;
    m.version = static_cast<int32_t>(version);
    m.community = community;
    m.type = type;
    m.requestId = requestId;
    for (const std::string& o : oids)
        m.varbinds.push_back(vb(o, Value::Null()));
    return m;
}

} // namespace vqrtest
