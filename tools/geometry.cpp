/*
 * Implements the polygon tests and the supersampling painter declared in geometry.h. Inside and
 * DistanceToOutline walk each edge as the pair (j, i): j trails i and starts at the last vertex,
 * so the closing edge is included. Supersample calls shade n x n times for each pixel and weights
 * each covered sample's colour by its alpha. It writes straight colour and mean coverage, leaving
 * pixels with no coverage all zero.
 */
#include "tools/geometry.h"

#include <algorithm>
#include <cmath>

bool Inside(const Polygon& poly, Vec2 p) {
    bool inside = false;
    // An empty polygon skips the loop, so Inside returns false and DistanceToOutline returns 1e30.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Even-odd ray test: an edge toggles the result when one end is strictly above p and the
        // other is not, and the edge meets p's horizontal to the right of p. The straddle check
        // also keeps b.y - a.y nonzero. Example: for a unit square and p = (0.5, 0.5), only the
        // edge at x = 1 toggles, so p is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

float DistanceToOutline(const Polygon& poly, Vec2 p) {
    float best = 1e30f;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 edge = poly[i] - poly[j];
        // Clamping t to 0..1 makes points past either end of the edge measure to the nearer end
        // vertex instead of the infinite line.
        const float t = Clamp01(Dot(p - poly[j], edge) / Dot(edge, edge));
        const Vec2 d = p - (poly[j] + edge * t);
        best = std::min(best, std::sqrt(Dot(d, d)));
    }
    return best;
}

float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

namespace {

uint8_t ToByte(float v) {
    return uint8_t(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

Image Supersample(int w, int h, int n, const std::function<Sample(Vec2)>& shade) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Colour sum;
            float alpha = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    // Sample points sit at (k + 0.5) / n within the pixel. For n = 6 they are
                    // 1/12, 3/12 ... 11/12, never on a pixel edge.
                    const Sample s = shade({x + (sx + 0.5f) / n, y + (sy + 0.5f) / n});
                    if (s.covered) {
                        sum = sum + s.colour * s.alpha;
                        alpha += s.alpha;
                    }
                }
            }
            // With no covered weight the pixel stays transparent black, and the division below is
            // never by zero.
            if (alpha <= 0) {
                continue;
            }
            const Colour c = sum * (1 / alpha);
            // Example: at n = 6, a pixel with 18 of 36 samples covered at alpha 1 gets 18/36,
            // which becomes byte 128.
            image.at(x, y) = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(alpha / float(n * n))};
        }
    }
    return image;
}
