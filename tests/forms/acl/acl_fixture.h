// The test agent, the definition modules and the screen set up for the ACL
// windows, and the helpers their tests share.
#pragma once

#include "forms/acl/AclProfileForm.h"
#include "gui/MainUnitState.h"
#include "mibdefs/DefinitionModules.h"
#include "platform/SysUtils.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace acltest {

using namespace vqrtest;

class ModulesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitDefinitionModules(); }
    void TearDown() override { FreeDefinitionModules(); }
};
inline ::testing::Environment* const ModulesInstalled =
    ::testing::AddGlobalTestEnvironment(new ModulesEnvironment);

class AclAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("VQR-7480-52P");
        Screen->SetPixelsPerInch(96);
        AgentIpText = "127.0.0.1";
    }
    void TearDown() override { Screen->SetPixelsPerInch(0); }
    // Starts the agent with the rows given so far and points the session at it.
    void StartAgent() {
        Agent.start();
        kvtest::UseV1Defaults(300);
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    std::vector<VarBind> OnlySet() {
        auto sets = Agent.log(PduType::Set);
        EXPECT_EQ(sets.size(), 1u);
        if (sets.empty()) return {};
        EXPECT_EQ(sets[0].community, "private");
        return sets[0].varbinds;
    }
    size_t SetCount() { return Agent.log(PduType::Set).size(); }
    // The first PDU after the SET is the walk that reads the table again.
    bool ReadAgainAfterSet(const std::string& entry) {
        auto all = Agent.log();
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i].type == PduType::Set)
                return all[i + 1].type == PduType::GetNext && !all[i + 1].varbinds.empty() &&
                       toString(all[i + 1]).find(entry) != std::string::npos;
        return false;
    }

    TestAgent Agent;
};

inline std::string Cell(TListView* view, int row, int column) {
    TListItem* item = view->Items()->Item(row);
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

inline void SavePng(TForm* form, const std::string& name) {
    Application->ProcessMessages();
    const QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
}

inline TEdit* EditOf(TForm* form, const char* name) {
    auto* e = dynamic_cast<TEdit*>(form->FindComponent(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}
inline TComboBox* ComboOf(TForm* form, const char* name) {
    auto* c = dynamic_cast<TComboBox*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
// Chooses an item as the user does: the change handler runs.
inline void Choose(TForm* form, const char* name, const std::string& text) {
    TComboBox* c = ComboOf(form, name);
    const int index = c->Items()->IndexOf(text);
    ASSERT_GE(index, 0) << name << " has no " << text;
    c->SetItemIndex(index);
    if (c->OnChange) c->OnChange(c);
}

} // namespace acltest
