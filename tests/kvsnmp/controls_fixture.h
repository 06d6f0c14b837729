// Shared set-up of the event-pump and form-bound request tests: the session
// and its pump (timers tick only when a test fires them, so everything that
// happens comes from the sockets), a three-row table on the test agent, and
// a window with a status bar and a memo.
#pragma once

#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ctltest {

using namespace vqrtest;

using kvtest::E;
using kvtest::TableDefs;

inline const KvSNMPVarDef ScalarDefs[] = {
    {"1.3.6.1.4.1.99.3", "Contact", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

using kvtest::FormPtr;

// Records the virtual steps in the order they ran.
class StepRecorder : public KvSNMPRequest2Controls {
public:
    using KvSNMPRequest2Controls::KvSNMPRequest2Controls;

    std::vector<std::string> Steps;
    std::vector<std::string> Names; // the Name column at every row
    std::vector<bool> BusyInRow;
    std::function<void()> RowHook;

    void BeforeGet() override { Steps.push_back("BeforeGet"); }
    void BeforeSet() override { Steps.push_back("BeforeSet"); }
    void OnGetRow() override {
        Steps.push_back("OnGetRow");
        Names.push_back(Request.VarList.GetVar(Request.VarList.GetCount() > 1 ? 1 : 0)->Value);
        BusyInRow.push_back(Busy);
        if (RowHook) RowHook();
    }
    void PrepareSet() override { Steps.push_back("PrepareSet"); }
    void AfterGet() override { Steps.push_back("AfterGet"); }
    void AfterSet() override { Steps.push_back("AfterSet"); }
    int Count(const std::string& step) const {
        int n = 0;
        for (const auto& s : Steps)
            n += s == step;
        return n;
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        kvtest::UseV1Defaults(50);
        DefaultSNMPSettings.Scope = {};
        DefaultSNMPSettings.Security.SecurityModel = 1;
        NewForm();
    }
    void NewForm() {
        Form.reset(Create<TForm>(Application));
        Bar = new TStatusBar(Form.get());
        Bar->SetParent(Form.get());
        Bar->Panels()->Add();
        Memo = new TMemo(Form.get());
        Memo->SetParent(Form.get());
    }
    void StartAgent(int rows = 3) {
        kvtest::SetTableRows(Agent, rows);
        Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
        Agent.set("1.3.6.1.4.1.99.3.0", Value::OctetString("ops"));
        Agent.start();
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    std::unique_ptr<StepRecorder> TableRequest(const std::string& title = "T") {
        auto r = std::make_unique<StepRecorder>(Form.get());
        r->Request.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        r->Request.VarList.Title = title;
        return r;
    }
    std::unique_ptr<StepRecorder> ScalarRequest(const std::string& title = "S") {
        auto r = std::make_unique<StepRecorder>(Form.get());
        r->Request.VarList = KvSNMPVarList(ScalarDefs, SVT_SV, 0);
        r->Request.VarList.Title = title;
        return r;
    }
    static bool WaitIdle(KvSNMPRequest2Controls& r) {
        return vcl::WaitUntil([&] { return !r.Busy; });
    }
    // A blocking GET answered: whatever was sent before it has reached the agent.
    static void Barrier() {
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(ScalarDefs, SVT_SV, 0);
        bool ok = false;
        r.GetSync(ok, true);
        EXPECT_TRUE(ok);
    }
    std::string Panel() const { return Bar->Panels()->Items(0)->Text(); }
    // A walk sent now under the same delay: its answer comes after any
    // answer already under way, so once it is in, those have been handled.
    void LaterAnswerArrived() {
        auto probe = TableRequest("probe");
        ASSERT_TRUE(probe->Get());
        ASSERT_TRUE(WaitIdle(*probe));
    }

    TestAgent Agent;
    FormPtr Form;
    TStatusBar* Bar = nullptr;
    TMemo* Memo = nullptr;
};

} // namespace ctltest
