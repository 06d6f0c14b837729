/*
 * Checks the replaceable platform services: the tick counter and wall clock, which scoped objects
 * override and restore in nesting order; the beep counter with its swappable sound hook; and
 * StartProgram, which a ProgramStartRecorder intercepts and which otherwise launches a real
 * process. Each override is undone at scope end or by setting the previous hook back, so later
 * tests see the real services.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Process.h"

namespace fs = std::filesystem;

namespace {

TEST(Clock, TickCountIsMonotonicAndReplaceable) {
    const uint64_t a = GetTickCount();
    const uint64_t b = GetTickCount();
    EXPECT_LE(a, b);
    {
        ScopedTickCount ticks(1000);
        EXPECT_EQ(GetTickCount(), 1000u);
        ticks.Advance(20);
        EXPECT_EQ(GetTickCount(), 1020u);
        {
            // The inner override hides the outer one, and leaving its scope restores the outer
            // value 1020 rather than the real counter.
            ScopedTickCount inner(5);
            EXPECT_EQ(GetTickCount(), 5u);
        }
        EXPECT_EQ(GetTickCount(), 1020u);
    }
    EXPECT_GE(GetTickCount(), b);
    // Once the overrides end the real counter resumes; the bound allows one hour, so only an
    // absurd jump fails.
    EXPECT_LT(GetTickCount() - b, 60u * 60 * 1000);
}

TEST(Clock, WallClockIsReplaceable) {
    const TDateTime fixed = EncodeDateTime(2011, 3, 21, 14, 5, 9, 0);
    {
        ScopedWallClock clock(fixed);
        EXPECT_EQ(Now(), fixed);
        clock.Time += 1;
        EXPECT_EQ(Now(), fixed + 1);
    }
    const TDateTime real = Now();
    EXPECT_GT(real, EncodeDateTime(2020, 1, 1, 0, 0, 0, 0));
    EXPECT_LT(real, EncodeDateTime(2200, 1, 1, 0, 0, 0, 0));
    // SetWallClockSource returns the source it replaces, and that source is put back afterwards.
    auto previous = SetWallClockSource([] { return 2.0; });
    EXPECT_EQ(Now(), 2.0);
    SetWallClockSource(previous);
    EXPECT_NE(Now(), 2.0);
}

int Sounds = 0;
void CountSound() {
    ++Sounds;
}

TEST(Beep, EveryCallCountsAndSounds) {
    ResetBeepCount();
    Beep();
    MessageBeep(0x30);
    // MessageBeep counts as a beep just like Beep.
    EXPECT_EQ(BeepCount(), 2);
    BeepSound before = SetBeepSound(CountSound);
    Beep();
    EXPECT_EQ(Sounds, 1);
    EXPECT_EQ(BeepCount(), 3);
    SetBeepSound(before);
    Beep();
    // With the old hook back, beeps no longer reach CountSound.
    EXPECT_EQ(Sounds, 1);
    ResetBeepCount();
    EXPECT_EQ(BeepCount(), 0);
}

TEST(Process, RecorderTakesTheStartInstead) {
    {
        ProgramStartRecorder recorder;
        EXPECT_TRUE(StartProgram("MibViewer.exe", {"/I127.0.0.1", "a b;c"}));
        recorder.Result = false;
        EXPECT_FALSE(StartProgram("other", {}));
        ASSERT_EQ(recorder.Starts.size(), 2u);
        EXPECT_EQ(recorder.Starts[0].Program, "MibViewer.exe");
        EXPECT_EQ(recorder.Starts[0].Args, (std::vector<std::string>{"/I127.0.0.1", "a b;c"}));
    }
    // Outside the recorder, a program that cannot be found and an empty name both report failure.
    EXPECT_FALSE(StartProgram("no-such-program-vqr-test", {}));
    EXPECT_FALSE(StartProgram("", {}));
}

TEST(Process, StartsWithLiteralArgumentsAndNoShell) {
    std::string pattern = (fs::temp_directory_path() / "vqrprocXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    // Shell syntax in an argument must reach the program unchanged.
    const fs::path target = dir / "a b;$(echo x)";
    ASSERT_TRUE(StartProgram("touch", {target.string()}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // StartProgram may return before the child has run, so the test polls for the file for up to
    // 20 seconds.
    while (!fs::exists(target) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(fs::exists(target));
    // Exactly one entry means the whole argument became one file name, with no shell splitting it
    // or running the embedded command.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

} // namespace
