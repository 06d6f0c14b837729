#pragma once
// The audible warning. The toolkit layer installs the sound; every call is
// counted so that tests can check warnings without hearing them.
#include <cstdint>

using BeepSound = void (*)();

void Beep();
void MessageBeep(uint32_t type = 0);

// Returns the sound installed before; null makes beeps silent.
BeepSound SetBeepSound(BeepSound sound);

int BeepCount();
void ResetBeepCount();
