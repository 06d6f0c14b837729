// The system windows' tests: the test agent serving the simulated switch's
// records, the main window's shared state, and windows opened and closed as
// their menu commands do (without the modal loop).
#pragma once

#include "tests/forms/window_fixture.h"
#include "tests/support/SimulatedSwitch.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace systest {

using vqrtest::PduType;
using vqrtest::ReceivedPdu;
using vqrtest::Value;
using vqrtest::VarBind;
using vqrtest::vb;

class SystemWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Agent.loadSnmprecFile(vqrtest::SimulatedSwitch::dataFile());
        Agent.start();
        formtest::UseAgent(Agent.port(), 100);
    }
    void TearDown() override {
        for (TComponentRef<TForm>& form : Opened)
            if (TForm* f = form.Get()) f->Free();
        Application->ProcessMessages();
    }

    // Created as the menu command creates it, kept in its global pointer and
    // shown; freed at the end of the test unless closed before.
    template <class T> T* Open(T*& global, TComponent* owner = Application) {
        global = Create<T>(owner);
        global->Show();
        Opened.emplace_back(global);
        return global;
    }
    // The window's close sequence, then the opener's delete.
    static void CloseAndFree(TForm* form) {
        TComponentRef<TForm> ref = form;
        form->Close();
        Application->ProcessMessages();
        if (TForm* f = ref.Get()) f->Free();
    }

    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    std::vector<ReceivedPdu> Reads() const {
        std::vector<ReceivedPdu> out;
        for (const ReceivedPdu& p : Agent.log())
            if (p.type != PduType::Set) out.push_back(p);
        return out;
    }
    static std::string StatusText(TForm* form) {
        auto* bar = dynamic_cast<TStatusBar*>(form->FindComponent("StatusBar1"));
        return bar && bar->Panels()->Count() > 0 ? bar->Panels()->Items(0)->Text() : std::string();
    }

    vqrtest::TestAgent Agent;
    formtest::StackState Stack;
    std::vector<TComponentRef<TForm>> Opened;
};

} // namespace systest
