// Plane geometry and supersampled painting shared by the sprite makers.
#ifndef SHARDFALL_TOOLS_GEOMETRY_H
#define SHARDFALL_TOOLS_GEOMETRY_H

#include "tools/datagen.h"

#include <functional>
#include <vector>

struct Vec2 {
    float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Colour {
    float r = 0, g = 0, b = 0;
};
inline Colour operator*(Colour c, float s) {
    return {c.r * s, c.g * s, c.b * s};
}
inline Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour Mix(Colour a, Colour b, float t) {
    return a * (1 - t) + b * t;
}

using Polygon = std::vector<Vec2>;

bool Inside(const Polygon& poly, Vec2 p);
float DistanceToOutline(const Polygon& poly, Vec2 p);
float Clamp01(float v);

// One sample of a sprite: whether it is covered and its colour there.
struct Sample {
    bool covered = false;
    Colour colour;
    float alpha = 1;
};

// Paints every pixel from n x n samples: alpha is the mean coverage, colour
// the mean over the covered samples, so edges are antialiased without
// darkening.
Image Supersample(int w, int h, int n, const std::function<Sample(Vec2)>& shade);

#endif
