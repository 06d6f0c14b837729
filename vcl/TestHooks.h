#ifndef VQR_VCL_TESTHOOKS_H
#define VQR_VCL_TESTHOOKS_H
// Seams of the toolkit layer for tests: every message box passes through one
// replaceable function, modal windows can be driven by a script, timers can
// be fired at once, and the event loop can be pumped until a condition holds.
// vcl/VclTesting.h builds GoogleTest helpers on top of these. The clock,
// tick count, beep counter and program-start recorder live in platform/ and
// are included here.
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "vcl/Controls.h"

#include <functional>
#include <string>
#include <vector>

class TForm;
class TTimer;

namespace vcl {

enum class TBoxKind { MessageBox, ShowMessage, MessageDlg, Exception };

struct TBoxRequest {
    TBoxKind Kind = TBoxKind::MessageBox;
    std::string Text;
    std::string Caption;
    // MB_ICONxxx of the box (MessageDlg types are mapped onto them).
    unsigned Icon = 0;
    // Answers the box offers, in button order, as mrXxx (equal to IDxxx).
    std::vector<int> Buttons;
    // Answer of the default button.
    int DefaultButton = mrOk;
    TWinControl* Parent = nullptr;
};

// Returns the answer: one of the request's Buttons.
using TBoxHandler = std::function<int(const TBoxRequest&)>;

// The one function every message box, ShowMessage, MessageDlg and exception
// box goes through.
int ShowBox(const TBoxRequest& request);
// Replaces the box handler (empty: real boxes); returns the previous one.
TBoxHandler SetBoxHandler(TBoxHandler handler);

struct TModalHooks {
    // Runs from the modal loop once a form is shown modally.
    std::function<void(TForm*)> OnShown;
    // Milliseconds of real time after which a modal form still open is
    // closed with mrCancel; 0 = never.
    int WatchdogMs = 0;
    std::function<void(TForm*)> OnWatchdog;
};
TModalHooks SetModalHooks(TModalHooks hooks);
// Runs the watchdog of the innermost modal form now; false when there is none.
bool FireModalWatchdog();

// Runs the timer's OnTimer now, as its tick would; false when the timer is
// disabled or has no handler.
bool FireTimer(TTimer* timer);
// Every timer that exists, in creation order.
std::vector<TTimer*> LiveTimers();
// In manual mode no timer ticks by itself; only FireTimer runs them.
void SetTimersManual(bool manual);
bool TimersManual();

// Processes events until pred() is true or timeoutMs of real time passed;
// returns pred().
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

} // namespace vcl

#endif // VQR_VCL_TESTHOOKS_H
