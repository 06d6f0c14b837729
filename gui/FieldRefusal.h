#pragma once
// How a window refuses what the user typed, before anything is sent: it
// says why and gives the field at fault the focus (when the field can take
// it, or when its window shows), so the user corrects it there. Both
// return false, so that a check can end with them.
#include "vcl/Controls.h"

#include <string>

bool RefuseField(TWinControl* field, const std::string& message);
// After a check that has said why itself.
bool RefuseField(TWinControl* field);

// passed, or else the refusal.
bool RequireField(bool passed, TWinControl* field, const std::string& message);
bool RequireField(bool passed, TWinControl* field);
