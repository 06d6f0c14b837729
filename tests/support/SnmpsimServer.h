// Debian's snmpsim as an independent agent for tests. Each data file is named
// after the community that reads it; `alias` lets a second community share a
// file, so that writes through the writecache variation module are seen by both.
//
//   vqrtest::SnmpsimServer sim;
//   sim.addData("public", "1.3.6.1.2.1.1.5.0|4:writecache|value=sw1\n");
//   sim.alias("private", "public");
//   sim.start();
#pragma once

#include "tests/support/Process.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vqrtest {

class SnmpsimServer {
public:
    SnmpsimServer();
    ~SnmpsimServer();

    void addData(const std::string& community, const std::string& snmprec);
    // Copies a .snmprec file in under the given community.
    void addDataFile(const std::string& community, const std::string& path);
    void alias(const std::string& community, const std::string& existingCommunity);

    // Starts snmpsimd on a free loopback port and waits until `probeCommunity` is answered.
    void start(const std::string& probeCommunity = "public");
    void stop();
    uint16_t port() const { return port_; }
    pid_t pid() const { return child_.pid(); }
    std::string logText() const;

private:
    std::unique_ptr<TempDir> dir_;
    ChildProcess child_;
    uint16_t port_ = 0;
};

} // namespace vqrtest
