// The board's surface: a dark veined marble with the 8 x 8 cells faintly cut
// into it, and the icon, a gem on a marble tile.
#include "tools/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoardImage = 400;
constexpr int kCellOffset = 8; // cells start this far in from the image's edge
constexpr int kCell = 48;
constexpr int kCells = 8;

// Smooth value noise over a hashed lattice; the hash is fixed, so is the stone.
float Lattice(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float Noise(float x, float y, uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top =
        Lattice(ix, iy, seed) + (Lattice(ix + 1, iy, seed) - Lattice(ix, iy, seed)) * sx;
    const float bottom = Lattice(ix, iy + 1, seed) +
                         (Lattice(ix + 1, iy + 1, seed) - Lattice(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

float Turbulence(float x, float y, uint32_t seed) {
    float sum = 0, amplitude = 1, total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * Noise(x, y, seed + uint32_t(octave));
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

// Thin bright veins where a warped diagonal wave crosses zero.
float Vein(float x, float y, float slope, float frequency, float warp, uint32_t seed) {
    const float t = (x + y * slope) * frequency + warp * Turbulence(x / 160, y / 160, seed);
    return std::pow(1 - std::fabs(std::sin(t)), 5.0f);
}

Colour MarbleAt(float x, float y) {
    const Colour deep{0.20f, 0.18f, 0.17f}, cloud{0.33f, 0.30f, 0.28f}, vein{0.78f, 0.74f, 0.66f};
    Colour c = Mix(deep, cloud, Turbulence(x / 60, y / 60, 11));
    c = Mix(c, vein, 0.45f * Vein(x, y, 0.55f, 0.012f, 5.0f, 23));
    c = Mix(c, vein, 0.2f * Vein(x, y, -1.7f, 0.018f, 4.0f, 37));
    return c;
}

uint8_t ToByte(float v) {
    return uint8_t(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

Image MakeMarbleBoard() {
    Image image(kBoardImage, kBoardImage);
    const int gridEnd = kCellOffset + kCells * kCell;
    for (int y = 0; y < kBoardImage; ++y) {
        for (int x = 0; x < kBoardImage; ++x) {
            Colour c = MarbleAt(float(x), float(y));
            const bool onGrid = x >= kCellOffset && x < gridEnd && y >= kCellOffset && y < gridEnd;
            if (!onGrid) {
                c = c * 0.8f;
            } else {
                const int cx = (x - kCellOffset) / kCell, cy = (y - kCellOffset) / kCell;
                const int ix = (x - kCellOffset) % kCell, iy = (y - kCellOffset) % kCell;
                if ((cx + cy) % 2 == 1) {
                    c = c * 0.9f;
                }
                // An engraved line: dark on a cell's top and left, lit on its
                // bottom and right.
                if (ix == 0 || iy == 0) {
                    c = Mix(c, Colour{0, 0, 0}, 0.3f);
                } else if (ix == kCell - 1 || iy == kCell - 1) {
                    c = Mix(c, Colour{1, 1, 1}, 0.08f);
                }
            }
            image.at(x, y) = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
        }
    }
    return image;
}

Image MakeIcon() {
    constexpr int kIcon = 32;
    Image icon(kIcon, kIcon);
    const Image gem = MakeGem(0, kIcon);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            const Colour under = MarbleAt(float(x * 3), float(y * 3));
            const Rgba& g = gem.at(x, y);
            const float a = g.a / 255.0f;
            const Colour c = Mix(under, Colour{g.r / 255.0f, g.g / 255.0f, g.b / 255.0f}, a);
            icon.at(x, y) = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
        }
    }
    return icon;
}
