// The selection cursor, a soft glowing ring a little larger than a cell, and
// the mouse pointer, an arrow whose tip is the top-left pixel.
#include "tools/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCursorSize = 56;

struct Pulse {
    float radius, core, glow, peak;
};

// The second frame swells outwards and glows wider: alternating the two reads
// as a pulse even after the game stretches each frame's alpha to full.
const Pulse kPulses[2] = {{22.5f, 1.1f, 2.6f, 200}, {23.5f, 1.5f, 3.6f, 180}};

} // namespace

Image MakeCursorFrame(int frame) {
    const Pulse& p = kPulses[frame];
    const float c = kCursorSize / 2.0f;
    const Colour hot{1.0f, 0.98f, 0.86f}, warm{1.0f, 0.78f, 0.30f};
    return Supersample(kCursorSize, kCursorSize, 4, [&](Vec2 q) {
        const Vec2 d = q - Vec2{c, c};
        const float off = std::sqrt(Dot(d, d)) - p.radius;
        const float core = std::exp(-off * off / (p.core * p.core));
        const float glow = std::exp(-off * off / (p.glow * p.glow));
        Sample s;
        s.alpha = std::min(1.0f, 0.75f * core + 0.45f * glow) * (p.peak / 255.0f);
        s.covered = s.alpha > 0.002f;
        s.colour = Mix(warm, hot, core);
        return s;
    });
}

Image MakeMousePointer() {
    // Pulled a quarter pixel up and left, so the tip pixel is well covered.
    const Polygon outer{{-0.3f, -0.3f}, {-0.3f, 21.0f}, {4.8f, 16.4f}, {8.6f, 24.8f},
                        {12.4f, 23.1f}, {8.7f, 15.0f},  {15.2f, 15.0f}};
    const Polygon inner{{1.2f, 3.2f},   {1.2f, 17.5f}, {5.3f, 13.9f}, {9.3f, 22.6f},
                        {10.4f, 22.1f}, {6.4f, 13.5f}, {11.6f, 13.5f}};
    const Colour ink{0.05f, 0.04f, 0.03f}, top{1, 1, 1}, bottom{0.93f, 0.84f, 0.62f};
    return Supersample(20, 28, 6, [&](Vec2 q) {
        Sample s;
        s.covered = Inside(outer, q);
        s.colour = Inside(inner, q) ? Mix(top, bottom, Clamp01(q.y / 22.0f)) : ink;
        return s;
    });
}
