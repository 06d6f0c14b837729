#pragma once
// Monotonic tick count and wall clock, both replaceable by tests.
#include <cstdint>
#include <functional>

#include "platform/SysUtils.h"

// Milliseconds of a monotonic clock (never goes back, unaffected by clock changes).
uint64_t GetTickCount();

using TickCountSource = std::function<uint64_t()>;
using WallClockSource = std::function<TDateTime()>;

// Installing an empty function restores the real clock. Each returns the
// source that was installed before.
TickCountSource SetTickCountSource(TickCountSource source);
WallClockSource SetWallClockSource(WallClockSource source);

// Installs a manual tick count for a scope; Advance moves it forward.
class ScopedTickCount {
public:
    explicit ScopedTickCount(uint64_t start = 0);
    ~ScopedTickCount();
    ScopedTickCount(const ScopedTickCount&) = delete;
    ScopedTickCount& operator=(const ScopedTickCount&) = delete;
    void Advance(uint64_t ms) { Ticks += ms; }
    uint64_t Ticks;

private:
    TickCountSource Previous;
};

// Installs a fixed wall clock for a scope.
class ScopedWallClock {
public:
    explicit ScopedWallClock(TDateTime now);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;
    TDateTime Time;

private:
    WallClockSource Previous;
};
