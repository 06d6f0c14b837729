// Shared set-up of the feature window tests: the definition modules (option
// lists) once per test program, the event pump, a three-unit stack in the
// main window's shared state, the session defaults for an agent on loopback,
// and pictures of windows under the test output folder.
#pragma once

#include "gui/MainUnitState.h"
#include "mibdefs/DefinitionModules.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/sim_fixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace formtest {

class DefinitionModulesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitDefinitionModules(); }
    void TearDown() override { FreeDefinitionModules(); }
};
inline ::testing::Environment* const ModulesInstalled =
    ::testing::AddGlobalTestEnvironment(new DefinitionModulesEnvironment);

using simtest::StackState;

// v2c with communities "public" and "private" at 127.0.0.1:port, time-out
// in hundredths of a second.
inline void UseAgent(uint16_t port, int32_t timeout = 100) {
    DefaultSNMPSettings.Device = {"127.0.0.1", port};
    DefaultSNMPSettings.Security = {};
    DefaultSNMPSettings.Security.Version = 1;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Security.WriteCommunity = "private";
    DefaultSNMPSettings.Security.SecurityModel = 2;
    DefaultSNMPSettings.Security.SecurityLevel = 1;
    DefaultSNMPSettings.Scope = {};
    DefaultSNMPSettings.Timeout = timeout;
    Application->SetTitle("VQR-7480-52P");
}

// Writes the window's picture as <name>.png under the test output folder.
inline void SavePng(TForm* form, const std::string& name) {
    Application->ProcessMessages();
    EXPECT_TRUE(simtest::SaveImage(form->Widget()->grab().toImage(), name));
}

using bindtest::PumpUntil;

} // namespace formtest
