// The game tests' play_sample: linked ahead of Allegro's, it records what the
// game asks for instead of playing it, and answers as Allegro does when no
// voice is free.
#include "support/game_harness.h"

std::vector<PlayedSample>& SoundLog::Played() {
    static std::vector<PlayedSample> played;
    return played;
}

bool& SoundLog::Recording() {
    static bool recording = false;
    return recording;
}

extern "C" int play_sample(const SAMPLE* sample, int volume, int pan, int frequency, int loop) {
    if (SoundLog::Recording()) {
        SoundLog::Played().push_back({sample, volume, pan, frequency, loop});
    }
    return -1;
}
