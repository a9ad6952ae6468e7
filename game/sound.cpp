#include "game/shardfall.h"

#include <algorithm>
#include <allegro.h>

// The "sound" option is read at every call, so the host's change takes
// effect at the next sound. A value outside the five choices, which the host
// may write, counts as the nearest choice.
void Shardfall::PlaySound(int i) {
    if (samples[i] == nullptr) {
        return;
    }
    const int level = std::clamp(gameOptions[OptionSound].value, 0, 4);
    if (level == 0) {
        return;
    }
    play_sample(samples[i], level * 255 / 4, 128, 1000, 0);
}
