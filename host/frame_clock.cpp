#include "host/frame_clock.h"

#include <allegro.h>

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMostBehind = 6;

// Written only by the timer, read only by the frame loop.
volatile int ticks = 0;

void Tick() {
    ticks = ticks + 1;
}

} // namespace

FrameClock::FrameClock() : framesDone(ticks) {
    install_int_ex(Tick, BPS_TO_TIMER(kFramesPerSecond));
}

FrameClock::~FrameClock() {
    remove_int(Tick);
}

void FrameClock::WaitForNextFrame() {
    while (ticks == framesDone) {
        rest(1);
    }
    if (ticks - framesDone > kMostBehind) {
        framesDone = ticks - 1;
    }
    ++framesDone;
}
