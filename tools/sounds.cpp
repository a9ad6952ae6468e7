// The five samples, synthesised: a click, a rising chime, a dull buzz, a drop
// and a bright chord. Any noise comes from a fixed-seed generator.
#include "tools/datagen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTau = 6.28318530718f;

Samples Silence(float seconds) {
    return Samples(size_t(seconds * kSampleRate), 0.0f);
}

// A struck bell partial set: the fundamental with two quieter overtones,
// each decaying exponentially, with a few milliseconds of attack.
void AddBell(Samples& out, float start, float frequency, float gain, float decay) {
    const size_t first = size_t(start * kSampleRate);
    const float partials[3][2] = {{1.0f, 1.0f}, {2.76f, 0.35f}, {5.4f, 0.12f}};
    for (size_t i = first; i < out.size(); ++i) {
        const float t = float(i - first) / kSampleRate;
        const float attack = std::min(1.0f, t / 0.004f);
        float v = 0;
        for (const auto& p : partials) {
            v += p[1] * std::sin(kTau * frequency * p[0] * t) * std::exp(-t * decay * p[0]);
        }
        out[i] += gain * attack * v;
    }
}

// Fades the last few milliseconds to nothing, so no sample ends in a click.
Samples Finish(Samples s) {
    const size_t tail = std::min(s.size(), size_t(0.01f * kSampleRate));
    for (size_t i = 0; i < tail; ++i) {
        s[s.size() - 1 - i] *= float(i) / float(tail);
    }
    return s;
}

} // namespace

Samples MakeButtonClick() {
    Samples s = Silence(0.045f);
    Prng noise(0x5eed01);
    float low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kSampleRate;
        low += 0.35f * ((noise.Unit() * 2 - 1) - low);
        s[i] = 0.55f * std::sin(kTau * 1750 * t) * std::exp(-t * 160) +
               0.35f * low * std::exp(-t * 300);
    }
    return Finish(s);
}

Samples MakeCompleteLevel() {
    Samples s = Silence(1.3f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f};
    for (int i = 0; i < 5; ++i) {
        AddBell(s, 0.09f * float(i), notes[i], 0.2f, i == 4 ? 2.5f : 4.0f);
    }
    return Finish(s);
}

Samples MakeDoesntWork() {
    Samples s = Silence(0.36f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kSampleRate;
        // Two short low pulses of a soft square wave, the second a little lower.
        const bool second = t >= 0.18f;
        const float local = second ? t - 0.18f : t;
        const float f = second ? 98.0f : 110.0f;
        const float envelope = std::min(1.0f, local / 0.01f) * std::exp(-local * 9);
        const float wave =
            std::tanh(3.0f * std::sin(kTau * f * t)) + 0.3f * std::sin(kTau * f * 2.01f * t);
        s[i] = 0.45f * envelope * wave;
    }
    return Finish(s);
}

Samples MakeJewelDrop() {
    Samples s = Silence(0.28f);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kSampleRate;
        // A pitch that falls fast, like a stone settling into place.
        const float f = 180.0f + 520.0f * std::exp(-t * 30);
        phase += kTau * f / kSampleRate;
        s[i] = 0.6f * std::sin(phase) * std::min(1.0f, t / 0.002f) * std::exp(-t * 16);
    }
    return Finish(s);
}

Samples MakeTheyLineUp() {
    Samples s = Silence(0.7f);
    const float chord[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, 0.012f * float(i), chord[i], 0.17f, 5.5f);
    }
    return Finish(s);
}
