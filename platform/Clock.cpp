/*
 * Serves the tick count and the wall time from replaceable sources kept in function-local statics,
 * and falls back to the system clocks when a source is empty. The setters swap in a new source and
 * hand back the old one. The scoped helpers keep that old source and restore it in their
 * destructors, so nested scopes unwind in reverse order.
 */
#include "platform/Clock.h"

#include <ctime>

namespace {

TickCountSource& TickSource() {
    static TickCountSource source;
    return source;
}

WallClockSource& WallSource() {
    static WallClockSource source;
    return source;
}

uint64_t RealTickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds and nanoseconds become milliseconds; e.g. 5 s and 250000000 ns give 5250.
    return uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
}

TDateTime RealNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    // tm counts years from 1900 and months from 0, hence the offsets; nanoseconds are cut down to
    // whole milliseconds.
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec, int(ts.tv_nsec / 1000000));
}

} // namespace

uint64_t GetTickCount() {
    return TickSource() ? TickSource()() : RealTickCount();
}

TDateTime Now() {
    return WallSource() ? WallSource()() : RealNow();
}

TickCountSource SetTickCountSource(TickCountSource source) {
    std::swap(TickSource(), source);
    return source;
}

WallClockSource SetWallClockSource(WallClockSource source) {
    std::swap(WallSource(), source);
    return source;
}

ScopedTickCount::ScopedTickCount(uint64_t start)
    : Ticks(start), Previous(SetTickCountSource([this] { return Ticks; })) {}

ScopedTickCount::~ScopedTickCount() {
    SetTickCountSource(std::move(Previous));
}

ScopedWallClock::ScopedWallClock(TDateTime now)
    : Time(now), Previous(SetWallClockSource([this] { return Time; })) {}

ScopedWallClock::~ScopedWallClock() {
    SetWallClockSource(std::move(Previous));
}
