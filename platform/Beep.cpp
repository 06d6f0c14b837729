/*
 * Counts each beep and then plays the installed sound, if one is set. Atomics let tests swap the
 * sound and read the count without locks.
 */
#include "platform/Beep.h"

#include <atomic>

namespace {
std::atomic<BeepSound> Sound{nullptr};
std::atomic<int> Count{0};
} // namespace

void Beep() {
    ++Count;
    if (BeepSound sound = Sound.load()) sound();
}

void MessageBeep(uint32_t) {
    Beep();
}

BeepSound SetBeepSound(BeepSound sound) {
    return Sound.exchange(sound);
}

int BeepCount() {
    return Count.load();
}

void ResetBeepCount() {
    Count = 0;
}
