/*
 * Holds the modal hooks in one function-local static that SetModalHooks swaps, and pumps Qt events
 * for WaitUntil.
 */
#include "vcl/TestHooks.h"

#include "vcl/VclQt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

vcl::TModalHooks& ModalHooks() {
    static vcl::TModalHooks hooks;
    return hooks;
}

} // namespace

namespace vcl {

TModalHooks SetModalHooks(TModalHooks hooks) {
    TModalHooks old = std::move(ModalHooks());
    ModalHooks() = std::move(hooks);
    return old;
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
    vclqt::EnsureApp();
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        qint64 left = timeoutMs - clock.elapsed();
        // Past the timeout, pred is checked once more, so a condition met by the last pump still
        // counts.
        if (left <= 0) return pred();
        // The timer bounds the wait when nothing else arrives.
        QTimer wake;
        wake.setSingleShot(true);
        // Caps each wait at 20 ms, so pred is rechecked at least that often; with 7 ms left it
        // waits 7.
        wake.start(static_cast<int>(std::min<qint64>(left, 20)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace vcl
