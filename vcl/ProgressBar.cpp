/*
 * Wraps a QProgressBar with its text hidden. FMin, FMax and FPosition live here, and Update copies
 * them to the widget after each change.
 */
#include <QProgressBar>
#include <algorithm>

#include "vcl/ComCtrls.h"
#include "vcl/VclQt.h"

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<QProgressBar>()) {
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
    SetBounds(0, 0, 150, 16);
    Update();
}

void TProgressBar::SetMin(int v) {
    FMin = v;
    // Position stays within FMin..max(FMin, FMax), so a max below the min acts as the min. For
    // example, Min 10 with Max 5 pins the position at 10.
    FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax));
    Update();
}

void TProgressBar::SetMax(int v) {
    FMax = v;
    FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax));
    Update();
}

void TProgressBar::SetPosition(int v) {
    FPosition = std::clamp(v, FMin, std::max(FMin, FMax));
    Update();
}

void TProgressBar::StepIt() { SetPosition(FPosition + FStep); }

void TProgressBar::StepBy(int delta) { SetPosition(FPosition + delta); }

void TProgressBar::Update() {
    auto* bar = static_cast<QProgressBar*>(Widget());
    // The widget gets the same effective range as the clamp, so its maximum never falls below its
    // minimum.
    bar->setRange(FMin, std::max(FMin, FMax));
    bar->setValue(FPosition);
}
