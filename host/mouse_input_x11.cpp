#include <allegro.h>

#ifdef ALLEGRO_WITH_XWINDOWS

#include "host/click_latch.h"
#include "host/mouse_input.h"

#include <mutex>
#include <xalleg.h>

namespace {

// Between Allegro's X input thread and the frame loop's polls.
std::mutex guard;
ClickLatch latch;
void (*driverHandler)(int dx, int dy, int dz, int dw, int buttons) = nullptr;
MOUSE_DRIVER latchingDriver;

// Runs on the input thread for every pointer event. The driver is handed the
// buttons the next poll is to show, so its state changes only at a poll.
void OnPointerEvent(int dx, int dy, int dz, int dw, int buttons) {
    std::lock_guard<std::mutex> lock(guard);
    latch.Saw(buttons);
    driverHandler(dx, dy, dz, dw, latch.Shown());
}

// poll_mouse calls this just before it copies the driver's state out.
void OnPoll() {
    std::lock_guard<std::mutex> lock(guard);
    _mouse_b = latch.Read();
}

} // namespace

bool InstallMouse() {
    if (install_mouse() < 0) {
        return false;
    }
    XLOCK();
    driverHandler = _xwin_mouse_interrupt;
    if (driverHandler != nullptr) {
        _xwin_mouse_interrupt = OnPointerEvent;
    }
    XUNLOCK();
    if (driverHandler != nullptr) {
        latchingDriver = *mouse_driver;
        latchingDriver.poll = OnPoll;
        mouse_driver = &latchingDriver;
    }
    return true;
}

#endif
