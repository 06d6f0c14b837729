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

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vqrtest {
inline void PrintTo(const VarBind& b, std::ostream* os) {
    *os << toString(b);
}
} // namespace vqrtest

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
    // Removes what a test created, so the next case starts from the two rows.
    void DropRow(const std::string& entry, int id) {
        const Oid prefix = parseOid(entry);
        for (const auto& [oid, value] : Agent.snapshot())
            if (oid.size() == prefix.size() + 2 && std::equal(prefix.begin(), prefix.end(), oid.begin()) &&
                oid.back() == uint32_t(id))
                Agent.remove(formatOid(oid));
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

namespace acltest {

// Chooses the item of that index as the user does.
inline void ChooseIndex(TForm* form, const char* name, int index) {
    TComboBox* c = ComboOf(form, name);
    c->SetItemIndex(index);
    if (c->OnChange) c->OnChange(c);
}

// A status list whose fourth item is not "createAndGo" (and chosen): a
// create raises before it sends.
inline void BreakStatusList(TAclProfileForm* f) {
    TComboBox* c = f->cbbRowStatus;
    c->Items()->Clear();
    for (const char* name : {"a", "b", "c", "d"})
        c->Items()->Add(name);
    c->SetItemIndex(3);
}

// Two rows (IDs 1 and 2) of a profile table, every column filled by its
// syntax; the name column holds "<prefix><id>".
inline void FillProfiles(TestAgent& agent, const KvSNMPVarDef* defs, int nameVar, int rowStatusVar,
                         const std::string& prefix) {
    for (int id : {1, 2}) {
        for (int v = 1; defs[v].Oid; ++v) {
            const std::string oid = std::string(defs[v].Oid) + "." + std::to_string(id);
            Value value = Value::Integer(2);
            if (v == nameVar)
                value = Value::OctetString(prefix + std::to_string(id));
            else if (v == rowStatusVar)
                value = Value::Integer(1);
            else if (defs[v].Syntax == ipaddress)
                value = Value::IpAddress("255.255.0.0");
            else if (defs[v].Syntax == macaddress)
                value = Value::Hex("FFFFFF000000");
            else if (defs[v].Syntax == ipv6address)
                value = Value::Hex("FFFFFFFFFFFFFFFF0000000000000000");
            else if (defs[v].Syntax == octetstr)
                value = Value::Hex("0FFF");
            else if (defs[v].Syntax == displaystr)
                value = Value::OctetString("x");
            agent.set(oid, value);
        }
    }
    std::string entry = defs[0].Oid;
    agent.declareRowStatus(entry.substr(0, entry.rfind('.')), uint32_t(rowStatusVar + 1));
}

} // namespace acltest
