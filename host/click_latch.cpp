/*
 * Turns the driver's stream of mouse states into one state per read so that no button change is
 * lost between frames. Saw queues steps for each button, and Read takes one step from each button
 * and takes its place from the newest of them. A change step flips the button. A held step only
 * moves it and is queued only just before a release. events numbers every Saw so that steps from
 * different buttons can be ordered.
 */
#include "host/click_latch.h"

void ClickLatch::Saw(const PointerState& now) {
    ++events;
    live = now;
    for (int i = 0; i < kButtons; ++i) {
        Button& button = buttons[i];
        const int bit = 1 << i;
        // The state the reader will reach once every waiting step is read: the shown bit is
        // flipped once per waiting change, so an odd count means the opposite.
        const bool willShow = ((shown.buttons & bit) != 0) != (button.changes % 2 == 1);
        const bool down = (now.buttons & bit) != 0;
        if (down == willShow) {
            continue;
        }
        // At most four changes wait, each with at most one held step, so the eight-step queue
        // cannot overflow.
        if (button.changes == kMostChanges) {
            // This change undoes the last one waiting.
            CancelLastChange(button);
            continue;
        }
        // A button that went down at (10,10) and came up at (40,10) first queues a held step at
        // (40,10), so a read shows the drag before the release.
        if (!down) {
            const int x = button.count > 0 ? button.steps[button.count - 1].x : shown.x;
            const int y = button.count > 0 ? button.steps[button.count - 1].y : shown.y;
            if (x != now.x || y != now.y) {
                Push(button, false, now);
            }
        }
        Push(button, true, now);
    }
}

PointerState ClickLatch::Read() {
    // Saw counts each event before it pushes a step, so every step's order is at least 1 and its
    // place replaces the live one.
    long latest = 0;
    shown.x = live.x;
    shown.y = live.y;
    for (int i = 0; i < kButtons; ++i) {
        Button& button = buttons[i];
        if (button.count == 0) {
            continue;
        }
        const Step step = button.steps[0];
        for (int s = 1; s < button.count; ++s) {
            button.steps[s - 1] = button.steps[s];
        }
        --button.count;
        if (step.changes) {
            shown.buttons ^= 1 << i;
            --button.changes;
        }
        // The reader sees the place of the latest event it is shown.
        if (step.order > latest) {
            latest = step.order;
            shown.x = step.x;
            shown.y = step.y;
        }
    }
    return shown;
}

void ClickLatch::Push(Button& button, bool changes, const PointerState& at) {
    button.steps[button.count++] = {changes, at.x, at.y, events};
    if (changes) {
        ++button.changes;
    }
}

void ClickLatch::CancelLastChange(Button& button) {
    --button.count;
    --button.changes;
    // A held step stands only before the release it belonged to.
    if (button.count > 0 && !button.steps[button.count - 1].changes) {
        --button.count;
    }
}
