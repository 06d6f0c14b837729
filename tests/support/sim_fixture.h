// What the tests that open windows share: lookups among a window's
// components, its status line, pictures under the test output folder, a
// three-unit stack in the main window's shared state, and one simulated
// switch per test suite.
#pragma once

#include "gui/MainUnitState.h"
#include "tests/support/SimulatedSwitch.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace simtest {

// Every component below owner, each before those it owns.
inline std::vector<TComponent*> AllComponents(TComponent* owner) {
    std::vector<TComponent*> all;
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        all.push_back(owner->Components(i));
        for (TComponent* c : AllComponents(owner->Components(i)))
            all.push_back(c);
    }
    return all;
}

// The first component of type T below owner, in that order.
template <class T> T* Find(TComponent* owner) {
    for (TComponent* c : AllComponents(owner))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// The window's status bar, whatever it is called: its own, else one of a
// panel it holds (the generic editor's message line).
inline TStatusBar* FindStatusBar(TComponent* owner) {
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* bar = dynamic_cast<TStatusBar*>(owner->Components(i))) return bar;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (TStatusBar* bar = FindStatusBar(owner->Components(i))) return bar;
    return nullptr;
}

// Panel 0 of the bar, or the bar's own text; empty without a bar.
inline std::string BarText(TStatusBar* bar) {
    if (!bar) return std::string();
    return bar->Panels()->Count() > 0 && !bar->SimplePanel() ? bar->Panels()->Items(0)->Text()
                                                             : bar->SimpleText();
}

inline std::string StatusText(TComponent* window) {
    return BarText(FindStatusBar(window));
}

// Writes image as <name>.png under the test output folder.
inline bool SaveImage(const QImage& image, const std::string& name) {
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    return image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png"));
}

// The main window's unit table for the holder's life: units 1 to 3 present
// (28, 52 and 28 ports), stacking as given. The table belongs to owner when
// one is given, else to a hidden window of its own.
class StackState {
public:
    explicit StackState(const char* mode = "enabled", TComponent* owner = nullptr) {
        if (!owner) {
            Host.reset(Create<TForm>(Application));
            owner = Host.get();
        }
        Units = new TListView(owner);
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
    StackState(const StackState&) = delete;
    StackState& operator=(const StackState&) = delete;

private:
    struct Deleter {
        void operator()(TForm* f) const { f->Free(); }
    };
    std::unique_ptr<TForm, Deleter> Host;
    TListView* Units;
};

// One simulated switch for every test of a suite.
template <class Base = ::testing::Test> class OnSimulatedSwitch : public Base {
protected:
    static void SetUpTestSuite() {
        Switch = new vqrtest::SimulatedSwitch;
        Switch->start();
    }
    static void TearDownTestSuite() {
        delete Switch;
        Switch = nullptr;
    }
    static inline vqrtest::SimulatedSwitch* Switch = nullptr;
};

} // namespace simtest
