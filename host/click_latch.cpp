#include "host/click_latch.h"

namespace {

// Two whole clicks per button may wait; a longer burst while frames stall
// keeps the same final state with fewer clicks.
constexpr int kMostWaiting = 4;

} // namespace

void ClickLatch::Saw(int buttons) {
    for (int i = 0; i < kButtons; ++i) {
        const int bit = 1 << i;
        const bool willShow = ((shown & bit) != 0) != (waiting[i] % 2 == 1);
        if (((buttons & bit) != 0) != willShow) {
            waiting[i] = waiting[i] < kMostWaiting ? waiting[i] + 1 : waiting[i] - 1;
        }
    }
}

int ClickLatch::Read() {
    for (int i = 0; i < kButtons; ++i) {
        if (waiting[i] > 0) {
            shown ^= 1 << i;
            --waiting[i];
        }
    }
    return shown;
}
