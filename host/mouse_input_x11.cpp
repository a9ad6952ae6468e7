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
// Where the driver's own pointer is: a poll leaves the place it shows in the
// driver's variables until the next event.
int liveX = 0, liveY = 0;
void (*driverHandler)(int dx, int dy, int dz, int dw, int buttons) = nullptr;
MOUSE_DRIVER latchingDriver;

// Allegro's flag is down while the pointer is outside the window and until it
// first enters it.
PointerState Reported(int buttons) {
    if (_mouse_on == 0) {
        return {buttons, kPointerAway, kPointerAway};
    }
    return {buttons, liveX, liveY};
}

// Runs on the input thread for every pointer event. Allegro measures a
// motion from the driver's variables, whatever a poll left there, so the
// driver lands on the pointer's true place; an event that does not move the
// pointer (a button, the pointer leaving or entering in place) leaves it
// where it was. The driver is handed the buttons the last poll showed, so
// what the game reads changes only at a poll.
void OnPointerEvent(int dx, int dy, int dz, int dw, int buttons) {
    std::lock_guard<std::mutex> lock(guard);
    if (dx == 0 && dy == 0) {
        _mouse_x = liveX;
        _mouse_y = liveY;
    }
    driverHandler(dx, dy, dz, dw, latch.Shown().buttons);
    liveX = _mouse_x;
    liveY = _mouse_y;
    latch.Saw(Reported(buttons));
}

// poll_mouse calls this just before it copies the driver's state out.
void OnPoll() {
    std::lock_guard<std::mutex> lock(guard);
    const PointerState shown = latch.Read();
    _mouse_b = shown.buttons;
    _mouse_x = shown.x;
    _mouse_y = shown.y;
}

} // namespace

bool InstallMouse() {
    if (install_mouse() < 0) {
        return false;
    }
    XLOCK();
    driverHandler = _xwin_mouse_interrupt;
    if (driverHandler != nullptr) {
        liveX = _mouse_x;
        liveY = _mouse_y;
        latch = ClickLatch(Reported(_mouse_b));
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
