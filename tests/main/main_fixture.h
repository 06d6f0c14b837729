// Set-up shared by the main-window tests: definition modules built once per
// test program, and per test a working directory, registry store and
// settings directory of its own, so the boot counter and every file the
// start-up reads or creates stay in a temporary directory.
#pragma once

#include "kvsnmp/KvSNMPSession.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "main/MainUnit.h"
#include "gui/MainUnitState.h"
#include "mibdefs/DefinitionModules.h"
#include "platform/CommandLine.h"
#include "tests/support/Process.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace maintest {

class DefinitionEnvironment : public ::testing::Environment {
public:
    static constexpr DefinitionStartupStep Steps[] = {
        {"Oid_mainunit", "InitOwnModelName", "FreeOwnModelName", InitOwnModelName, FreeOwnModelName},
        {"Oid_tpbridge", "InitKvNameLists", "FreeKvNameLists", InitKvNameLists, FreeKvNameLists},
    };
    void SetUp() override { InitDefinitionModules(Steps); }
    void TearDown() override { FreeDefinitionModules(Steps); }
};

inline ::testing::Environment* const DefinitionsInstalled =
    ::testing::AddGlobalTestEnvironment(new DefinitionEnvironment);

// The items start-up touches, under two top-level menus, plus three that
// the model trimming shows or hides.
inline void TestMenuTree(TMainForm* form, TMainMenu* menu) {
    const auto add = [form](TMenuItem* parent, const char* name) {
        auto* item = new TMenuItem(form);
        item->SetName(name);
        item->SetCaption(name);
        parent->Add(item);
        return item;
    };
    TMenuItem* config = add(menu->Items(), "Configuration1");
    add(config, "Information3")->OnClick = [form](TObject* s) { form->Information3Click(s); };
    add(config, "VACM1");
    add(config, "POE1")->SetVisible(false);
    add(config, "CFMManagement1");
    add(config, "SMTP1");
    TMenuItem* stacking = add(menu->Items(), "Stacking1");
    add(stacking, "Unitinformation1");
    add(stacking, "UnitTable1");
}

class Host {
public:
    Host() : Dir("vqrmain") {
        Previous = std::filesystem::current_path();
        std::filesystem::create_directories(Dir.file("cwd"));
        std::filesystem::create_directories(Dir.file("conf"));
        std::filesystem::current_path(Dir.file("cwd"));
        ::setenv("VQR_REGISTRY", Dir.file("registry.ini").c_str(), 1);
        SetMainMenuLoader(TestMenuTree);
    }
    ~Host() {
        std::filesystem::current_path(Previous);
        ::unsetenv("VQR_REGISTRY");
    }

    std::string Conf() const { return Dir.file("conf") + "/"; }
    // Settings file of the agent in the settings directory.
    void Cfg(const std::string& address, const std::string& text) const {
        vqrtest::writeFile(Conf() + address + ".cfg", "[Program Information]\n" + text);
    }
    // A registry store whose MibFile path is the settings directory.
    void Registry(const std::string& extra = "") const {
        vqrtest::writeFile(Dir.file("registry.ini"),
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]\nPath=sz:" + Conf() +
                               "\n" + extra);
    }
    std::string Cwd() const { return Dir.file("cwd"); }

    vqrtest::TempDir Dir;
    std::filesystem::path Previous;
};

// A v1 agent's settings, as the host writes them.
inline std::string V1Cfg(uint16_t port) {
    return "AgentPort=" + std::to_string(port) +
           "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
}

// The main window without its create handler: start-up up to the SNMPv3
// menu state, no unit read.
class TBareMainForm : public TMainForm {
public:
    explicit TBareMainForm(TComponent* owner) : TMainForm(owner) { OnCreate = nullptr; }
};

template <class T> T* MakeMainForm(const std::vector<std::string>& args) {
    SetParams(args);
    T* form = nullptr;
    Application->CreateForm(form);
    MainForm = form;
    return form;
}

struct MainFormDeleter {
    void operator()(TMainForm* f) const {
        if (MainForm == f) MainForm = nullptr;
        delete f;
    }
};
template <class T> using MainFormPtr = std::unique_ptr<T, MainFormDeleter>;

} // namespace maintest
