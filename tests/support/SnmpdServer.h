// Debian's snmpd as an independent agent for tests: v1/v2c communities
// "public"/"private", SNMPv3 users with MD5/SHA authentication and DES privacy,
// and the agent's own writable tables (the SNMP target address table has a
// RowStatus column: 1.3.6.1.6.3.12.1.2.1.9).
//
//   vqrtest::SnmpdServer snmpd;
//   snmpd.start();                       // throws std::runtime_error when it does not come up
//   ... 127.0.0.1:snmpd.port() ...
#pragma once

#include "tests/support/NetSnmpTools.h"
#include "tests/support/Process.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vqrtest {

struct SnmpUser {
    std::string name;
    std::string authProto; // "MD5" or "SHA"
    std::string authPass;
    std::string privProto; // "DES" or empty
    std::string privPass;
};

class SnmpdServer {
public:
    SnmpdServer();
    ~SnmpdServer();

    // The users every instance knows (all with read-write access).
    static const SnmpUser& md5User();    // MD5, no privacy
    static const SnmpUser& shaUser();    // SHA, no privacy
    static const SnmpUser& shaDesUser(); // SHA + DES
    static const SnmpUser& md5DesUser(); // MD5 + DES

    // Picks a free loopback port, writes the configuration into a fresh
    // directory, starts snmpd and waits until it answers. extraConfig lines
    // are added to the configuration (a proxy line, say).
    void start(const std::string& extraConfig = {});
    void stop();
    uint16_t port() const { return port_; }
    pid_t pid() const { return child_.pid(); }
    std::string logText() const;

    // Command-line tool target for v1/v2c ("1"/"2c") with a community, or for a v3 user.
    ToolTarget community(const std::string& version, const std::string& community) const;
    ToolTarget user(const SnmpUser& u) const;

private:
    std::unique_ptr<TempDir> dir_;
    ChildProcess child_;
    uint16_t port_ = 0;
};

// Polls with real GETs (v2c, `community`) until the agent at `port` answers or
// `attempts` probes of `probeTimeout` each went unanswered; false also when
// `child` exits meanwhile.
bool waitUntilAnswering(uint16_t port, const std::string& community, ChildProcess& child, int attempts,
                        std::chrono::milliseconds probeTimeout);

} // namespace vqrtest
