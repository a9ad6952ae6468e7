#include "game/sound.h"
#include "game/Shardfall.h"

PlaySampleFunction playSampleFunction = play_sample;

// The "sound" option is read at every call, so the host's change takes
// effect at the next sound.
void Shardfall::PlaySound(int i) {
    if (samples[i] == nullptr) {
        return;
    }
    const int level = gameOptions[OptionSound].value;
    if (level <= 0) {
        return;
    }
    playSampleFunction(samples[i], level * 255 / 4, 128, 1000, 0);
}
