// What the tests of the private, protocol, voice and guest VLAN, mirror,
// RSPAN, filter, segmentation and NLB windows share: a test agent on
// loopback with the window's rows, a window opened as its menu command opens
// it, and the PDUs the agent received.
#pragma once

#include "forms/FeatureFrame.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/TestAgent.h"
#include "vcl/TestHooks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace l2extra {

using namespace vqrtest;

// A 96-octet port list with the given flat ports (counted from 1) set.
inline std::string Ports(std::initializer_list<int> flat) {
    std::string octets(96, '\0');
    for (int p : flat)
        octets[size_t((p - 1) / 8)] = char(uint8_t(octets[size_t((p - 1) / 8)]) | (0x80 >> ((p - 1) % 8)));
    return octets;
}

// Types text into the edit and moves the focus on to next, as the user does:
// the edit's constraint answers as the edit loses the focus, with a box that
// holds refusal.
inline void TypeAndLeave(TForm* w, TEdit* edit, TWinControl* next, const std::string& text,
                         const std::string& refusal) {
    ASSERT_TRUE(vcl::WaitUntil([&] { return w->Active(); }));
    edit->SetFocus();
    ASSERT_TRUE(vcl::WaitUntil([&] { return edit->Focused(); }));
    edit->SetText(text);
    vcl::testing::BoxRecorder boxes;
    boxes.ExpectContaining(refusal);
    next->SetFocus();
    for (int i = 0; i < 5; ++i)
        Application->ProcessMessages();
    EXPECT_TRUE(boxes.AllShown());
}

inline std::string OidOf(const ReceivedPdu& p, size_t i = 0) {
    return formatOid(p.varbinds.at(i).oid);
}

template <class T> class WindowTest : public ::testing::Test {
protected:
    void TearDown() override { Window.reset(); }
    // Creates the window (its create handler starts the first read) and
    // shows it, captioned as its menu command does.
    T* Open(const std::string& title) {
        Agent.start();
        formtest::UseAgent(Agent.port());
        Window.reset(Create<T>(Application));
        auto* w = static_cast<T*>(Window.get());
        w->SetCaption(title + ": " + AgentIpText);
        w->Show();
        return w;
    }
    static bool Idle(KvSNMPRequest2Controls* request) {
        return formtest::PumpUntil([&] { return !TFeatureFrame::IsBusy(request); });
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    // The walks (GETNEXTs that start at the bare first column) after the
    // last SET.
    size_t WalksAfterLastSet(const std::string& firstColumn) const {
        const auto log = Agent.log();
        size_t from = 0;
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].type == PduType::Set) from = i + 1;
        size_t walks = 0;
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].type == PduType::GetNext && !log[i].varbinds.empty() && OidOf(log[i]) == firstColumn)
                ++walks;
        return walks;
    }

    formtest::StackState Stack;
    TestAgent Agent;
    kvtest::FormPtr Window;
};

} // namespace l2extra
