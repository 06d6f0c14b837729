/*
 * Connects a QRadioButton to TRadioButton. FChecked mirrors the check state, and Click runs only
 * when the button becomes checked, whether by the user or by SetChecked.
 */
#include <QRadioButton>
#include <QSignalBlocker>

#include "vcl/StdCtrls.h"
#include "vcl/VclQt.h"

TRadioButton::TRadioButton(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QRadioButton>()), FButton(static_cast<QRadioButton*>(Widget())) {
    SetTabStop(true);
    FButton->setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 113, 17);
    QObject::connect(FButton, &QRadioButton::toggled, Bridge(), [this](bool on) {
        // Ignores echoes of a state already recorded, so SetChecked plus Qt's auto-exclusive
        // toggling does not run Click twice.
        if (!CanDispatch() || on == FChecked) return;
        FChecked = on;
        if (on) vclqt::Guarded([this] { Click(); });
    });
}

void TRadioButton::SetCaption(const std::string& caption) {
    FCaption = caption;
    FButton->setText(vclqt::ToQ(caption));
}

void TRadioButton::SetChecked(bool v) {
    if (v == FChecked) return;
    FChecked = v;
    {
        // The siblings' toggled signals still update their own state.
        QSignalBlocker block(FButton);
        // Checking this button in Qt unchecks its auto-exclusive siblings, whose own handlers then
        // clear their FChecked.
        FButton->setChecked(v);
    }
    if (v) Click();
}
