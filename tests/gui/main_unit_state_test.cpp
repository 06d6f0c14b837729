// The main window's shared state and the port helpers, set without a main
// window.
#include "gui/MainUnitState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Sets StackModeText for one scope and puts the previous text back on destruction, so each table
// case below runs under its own mode and the global is restored after the test.
class StackModeScope {
public:
    explicit StackModeScope(std::string mode) : FSaved(StackModeText) { StackModeText = std::move(mode); }
    ~StackModeScope() { StackModeText = FSaved; }

private:
    std::string FSaved;
};

// Initial values of the shared state; InitOwnModelName fills the model name and FreeOwnModelName
// empties it again, leaving it as it was found.
TEST(MainUnitState, StartsEmpty) {
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(AgentIpText, "");
    EXPECT_EQ(StackModeText, "");
    EXPECT_EQ(StackUnitListView.Get(), nullptr);
    EXPECT_EQ(StackUnitCount, 0);
    EXPECT_EQ(McastProxyGroupType, 0);
    EXPECT_EQ(OwnModelName, "");
    InitOwnModelName();
    EXPECT_EQ(OwnModelName, "VQR-7480-52P");
    FreeOwnModelName();
    EXPECT_EQ(OwnModelName, "");
}

TEST(MainUnitState, PortCountOfModel) {
    struct Case {
        const char* Model;
        const char* Mode;
        int Ports;
    };
    // Model names match regardless of case but not with extra characters, and only the exact mode
    // "enabled" takes two ports off: 28 becomes 26 and 52 becomes 50; an unknown model gives 0.
    const Case cases[] = {
        {"VQR-7480-28TC", "enabled", 26},
        {"VQR-7480-28TC", "disabled", 28},
        {"VQR-7480-28SC", "enabled", 26},
        {"VQR-7480-28SC", "disabled", 28},
        {"VQR-7480-28PC", "enabled", 26},
        {"VQR-7480-28PC", "disabled", 28},
        {"VQR-7480-28TC-DC", "enabled", 26},
        {"VQR-7480-28TC-DC", "", 28},
        {"VQR-7480-28SC-DC", "enabled", 26},
        {"VQR-7480-28SC-DC", "disabled", 28},
        {"VQR-7480-52T", "enabled", 50},
        {"VQR-7480-52T", "disabled", 52},
        {"VQR-7480-52P", "enabled", 50},
        {"VQR-7480-52P", "disabled", 52},
        {"vqr-7480-52p", "enabled", 50},
        {"vqr-7480-52p", "disabled", 52},
        {"vqr-7480-52p", "", 52},
        {"Vqr-7480-28tc-dc", "enabled", 26},
        // The mode is compared exactly.
        {"VQR-7480-52P", "Enabled", 52},
        {"VQR-7480-52P", "enabled ", 52},
        // Unknown texts, near misses included.
        {"VQR-7480-52", "enabled", 0},
        {"VQR-7480-52P ", "disabled", 0},
        {"", "enabled", 0},
        {"NOT_EXIST", "", 0},
    };
    for (const Case& c : cases) {
        StackModeScope mode(c.Mode);
        EXPECT_EQ(PortCountOfModel(c.Model), c.Ports) << c.Model << " / \"" << c.Mode << "\"";
    }
}

TEST(MainUnitState, AllPortIndexList) {
    // One index per port, 0 to 767, comma-separated with no trailing comma, hence 767 commas.
    std::string list = AllPortIndexList();
    EXPECT_EQ(list.substr(0, 6), "0,1,2,");
    EXPECT_EQ(list.substr(list.size() - 8), ",766,767");
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 767);
    EXPECT_NE(list.find(",63,64,65,"), std::string::npos);
}

} // namespace
