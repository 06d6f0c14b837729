// The simulated VQR-7480 stack (sim/start.sh) on a free loopback port, for
// tests that want the whole switch rather than a scripted agent.
//
//   vqrtest::SimulatedSwitch sw;
//   sw.start();                 // throws std::runtime_error when it does not come up
//   ... 127.0.0.1:sw.port(), communities "public" / "private" ...
#pragma once

#include "tests/support/Process.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vqrtest {

class SimulatedSwitch {
public:
    SimulatedSwitch();
    ~SimulatedSwitch();

    void start();
    void stop();
    uint16_t port() const { return port_; }
    std::string logText() const;
    // The data file the simulator serves.
    static std::string dataFile();
    // The rows of its RowStatus tables, which sim/variation/rowstatus.py serves.
    static std::string rowsFile();

private:
    std::unique_ptr<TempDir> dir_;
    ChildProcess child_;
    uint16_t port_ = 0;
};

} // namespace vqrtest
