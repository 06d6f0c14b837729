// Shared set-up of the feature window tests: the definition modules (option
// lists) once per test program, the event pump, a three-unit stack in the
// main window's shared state, the session defaults for an agent on loopback,
// and pictures of windows under the test output folder.
#pragma once

#include "gui/MainUnitState.h"
#include "mibdefs/DefinitionModules.h"
#include "tests/kvsnmp/bind_pump.h"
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

// The main window's unit table for the test's life: units 1 to 3 present
// (28, 52 and 28 ports), stacking as given.
class StackState {
public:
    explicit StackState(const char* mode = "enabled") {
        Host.reset(Create<TForm>(Application));
        Units = new TListView(Host.get());
        Units->SetViewStyle(vsReport);
        const struct {
            const char* Unit;
            const char* Mode;
            const char* Model;
        } rows[] = {{"1", "master", "VQR-7480-28TC"},
                    {"2", "backup", "VQR-7480-52P"},
                    {"3", "slave", "VQR-7480-28PC"}};
        for (const auto& r : rows) {
            TListItem* item = Units->Items()->Add();
            item->SetCaption(r.Unit);
            for (const char* cell : {"00-01-02-03-04-05", "1", "28", "", r.Mode, "2.60", r.Model, "exist"})
                item->SubItems()->Add(cell);
        }
        StackModeText = mode;
        StackUnitListView = Units;
        StackUnitCount = Units->Items()->Count();
        AgentIpText = "127.0.0.1";
    }
    ~StackState() {
        StackModeText.clear();
        StackUnitListView = nullptr;
        StackUnitCount = 0;
        AgentIpText.clear();
    }

private:
    struct Deleter {
        void operator()(TForm* f) const { f->Free(); }
    };
    std::unique_ptr<TForm, Deleter> Host;
    TListView* Units;
};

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
    const QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
}

using bindtest::PumpUntil;

} // namespace formtest
