// The seven gems: each kind has its own colour and its own outline, so the
// kinds stay apart for players who cannot tell the colours apart. Every gem is
// a cut stone: a flat table in the middle and a ring of facets sloping to the
// outline, lit from the top left.
#include "tools/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

struct GemDesign {
    Colour colour;
    Polygon outline; // in a 48 x 48 box
    Vec2 centre;     // the facets meet here; the table is the outline shrunk towards it
};

Polygon Regular(int sides, float radius, float turn, Vec2 c) {
    Polygon p;
    for (int i = 0; i < sides; ++i) {
        const float a = turn + 2 * kPi * float(i) / float(sides);
        p.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return p;
}

// A pear cut: a round bottom drawn out into a point at the top.
Polygon Teardrop() {
    const Vec2 c{24, 28.5f}, tip{24, 2.5f};
    const float r = 16.5f;
    const float spread = std::acos(r / (c.y - tip.y));
    Polygon p{tip};
    const int arcSteps = 11;
    for (int i = 0; i <= arcSteps; ++i) {
        // From the right tangent point round the bottom to the left one.
        const float a = -kPi / 2 + spread + (2 * kPi - 2 * spread) * float(i) / float(arcSteps);
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

GemDesign Design(int kind) {
    const Vec2 mid{24, 24};
    switch (kind) {
    case 0: // round brilliant
        return {{0.86f, 0.10f, 0.14f}, Regular(16, 21.5f, kPi / 16, mid), mid};
    case 1: // hexagon
        return {{0.98f, 0.50f, 0.06f}, Regular(6, 22.0f, 0, mid), mid};
    case 2: // diamond
        return {{0.98f, 0.84f, 0.12f}, {{24, 2}, {42, 24}, {24, 46}, {6, 24}}, mid};
    case 3: // emerald cut: a tall octagon
        return {{0.12f, 0.74f, 0.26f},
                {{16, 3}, {32, 3}, {40, 11}, {40, 37}, {32, 45}, {16, 45}, {8, 37}, {8, 11}},
                mid};
    case 4: // princess cut: a square, its edges between pixels and its corners
            // eased, so the outline is antialiased too
        return {{0.14f, 0.42f, 0.95f},
                {{7.5f, 5.5f},
                 {40.5f, 5.5f},
                 {42.5f, 7.5f},
                 {42.5f, 40.5f},
                 {40.5f, 42.5f},
                 {7.5f, 42.5f},
                 {5.5f, 40.5f},
                 {5.5f, 7.5f}},
                mid};
    case 5: // trillion: a triangle pointing up
        return {{0.66f, 0.22f, 0.86f}, {{24, 2.5f}, {45.5f, 41}, {2.5f, 41}}, {24, 28}};
    default: // pear
        return {{0.86f, 0.89f, 0.95f}, Teardrop(), {24, 27}};
    }
}

struct Vec3 {
    float x, y, z;
};

Vec3 Normalised(Vec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

const Vec3 kLight = Normalised({-0.5f, -0.7f, 0.75f});
const Vec3 kHalfway = Normalised({kLight.x, kLight.y, kLight.z + 1});
const Colour kWhite{1, 1, 1};

Colour Light(Colour base, Vec3 n, float ambient) {
    const float diffuse = std::max(0.0f, Dot3(n, kLight));
    const float specular = std::pow(std::max(0.0f, Dot3(n, kHalfway)), 24.0f);
    return Mix(base * (ambient + 0.85f * diffuse), kWhite, 0.75f * specular);
}

// The facet that p lies on: the outline edge whose wedge from the centre holds
// p, and which half of that wedge, so each edge shows two tilted faces.
Vec3 FacetNormal(const GemDesign& g, Vec2 p) {
    const Polygon& o = g.outline;
    for (size_t i = 0; i < o.size(); ++i) {
        const Vec2 a = o[i] - g.centre, b = o[(i + 1) % o.size()] - g.centre, q = p - g.centre;
        if (Cross(a, q) < 0 || Cross(q, b) < 0) {
            continue;
        }
        const Vec2 edge = b - a;
        const float len = std::sqrt(Dot(edge, edge));
        const Vec2 out{edge.y / len, -edge.x / len};
        const Vec2 half = (a + b) * 0.5f;
        const float twist = Cross(half, q) < 0 ? -0.26f : 0.26f;
        const Vec2 n{out.x * std::cos(twist) - out.y * std::sin(twist),
                     out.x * std::sin(twist) + out.y * std::cos(twist)};
        const float tilt = 0.8f;
        return {n.x * std::sin(tilt), n.y * std::sin(tilt), std::cos(tilt)};
    }
    return {0, 0, 1};
}

Sample ShadeGem(const GemDesign& g, const Polygon& table, Vec2 p) {
    Sample s;
    s.covered = Inside(g.outline, p);
    if (!s.covered) {
        return s;
    }
    const Vec2 q = p - g.centre;
    if (Inside(table, p)) {
        // Light seen through the table: bright at the lit corner, deep towards
        // the far one, with a soft glint.
        const float across = Clamp01(0.5f + (q.x + q.y) / 40.0f);
        s.colour = Mix(Mix(g.colour, kWhite, 0.3f), g.colour * 0.78f, across);
        const Vec2 glint = q - Vec2{-4.5f, -5.5f};
        const float spot = std::exp(-Dot(glint, glint) / 9.0f);
        s.colour = Mix(s.colour, kWhite, 0.85f * spot);
        if (DistanceToOutline(table, p) < 0.7f) {
            s.colour = Mix(s.colour, kWhite, 0.35f);
        }
    } else {
        s.colour = Light(g.colour, FacetNormal(g, p), 0.4f);
    }
    const float rim = DistanceToOutline(g.outline, p);
    if (rim < 1.1f) {
        s.colour = Mix(s.colour, g.colour * 0.3f, 0.6f * (1.1f - rim));
    }
    return s;
}

} // namespace

Image MakeGem(int kind, int size) {
    const GemDesign g = Design(kind);
    Polygon table;
    for (const Vec2 v : g.outline) {
        table.push_back(g.centre + (v - g.centre) * 0.5f);
    }
    const float toDesign = 48.0f / float(size);
    return Supersample(size, size, 6, [&](Vec2 p) { return ShadeGem(g, table, p * toDesign); });
}
