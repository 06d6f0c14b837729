// The main window over a whole stack: a test agent serving the simulated
// switch's data, the session's settings file pointing at it, the stacking
// and PoE option lists, and a watchdog on every modal window. The tests
// make the main window themselves and let it go before TearDown.
#pragma once

#include "mibdefs/Oid_poe.h"
#include "mibdefs/Oid_stacking.h"
#include "tests/main/main_fixture.h"
#include "tests/support/SimulatedSwitch.h"
#include "tests/support/TestAgent.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

namespace maintest {

class OnSimulatorData : public ::testing::Test {
protected:
    void SetUp() override {
        InitStackingOptionLists();
        InitPoeOptionLists();
        // Line by line: values the test agent cannot hold (and the main
        // window does not read) are left out.
        std::istringstream lines(SimulatorData());
        for (std::string line; std::getline(lines, line);) {
            try {
                Agent.loadSnmprec(line + "\n");
            } catch (const std::exception&) {
            }
        }
        Agent.start();
        HostSetup.Registry();
        HostSetup.Cfg("127.0.0.1", V1Cfg(Agent.port()));
        vcl::TModalHooks hooks;
        hooks.WatchdogMs = 10000;
        hooks.OnWatchdog = [](TForm* f) { ADD_FAILURE() << "\"" << f->Caption() << "\" did not close"; };
        Previous = vcl::SetModalHooks(hooks);
    }
    void TearDown() override {
        vcl::SetModalHooks(Previous);
        FreePoeOptionLists();
        FreeStackingOptionLists();
    }

    static std::string SimulatorData() {
        std::string text = vqrtest::readFile(vqrtest::SimulatedSwitch::dataFile());
        // The simulator's writable-value notation, as plain snmprec values.
        for (const auto& [marker, plain] :
             {std::pair<std::string, std::string>{":writecache|value=", "|"},
              std::pair<std::string, std::string>{":writecache|hexvalue=", "x|"}})
            for (size_t at; (at = text.find(marker)) != std::string::npos;)
                text.replace(at, marker.size(), plain);
        return text;
    }

    vqrtest::TestAgent Agent;
    Host HostSetup;
    vcl::TModalHooks Previous;
};

} // namespace maintest
