// The title font: an 8-bit grid of glyph boxes, space to tilde, in the layout
// Allegro's bitmap-font loader reads (boxes framed by colour 255, colour 0
// transparent). The letter shapes are a TrueType face's capitals, narrowed,
// used for both cases so short lower-case titles fill their lines; each glyph
// is coloured from its own palette ramps: a gold face with a lit and a shaded
// bevel.
#include "tools/geometry.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr int kFirst = 32, kLast = 126;
constexpr int kPerRow = 16;
constexpr int kBoxHeight = 46;
constexpr int kBaseline = 40;
constexpr int kPixelSize = 52;
constexpr float kNarrowing = 0.74f;
constexpr int kSpacing = 2;
constexpr int kBevel = 3;
constexpr uint8_t kBorder = 255;

enum Tone { Face, Lit, Shaded, kTones };

uint8_t PaletteIndex(Tone tone, int row) {
    return uint8_t(1 + tone * kBoxHeight + row);
}

Colour FaceColour(int row) {
    const float t = float(row) / float(kBoxHeight - 1);
    // Polished metal: a bright upper half, a sharp horizon, a deeper lower half.
    if (t < 0.5f) {
        return Mix(Colour{1.0f, 0.98f, 0.80f}, Colour{1.0f, 0.82f, 0.34f}, t / 0.5f);
    }
    return Mix(Colour{0.92f, 0.58f, 0.12f}, Colour{0.66f, 0.32f, 0.05f}, (t - 0.5f) / 0.5f);
}

Colour ToneColour(Tone tone, int row) {
    const Colour face = FaceColour(row);
    switch (tone) {
    case Lit:
        return Mix(face, Colour{1, 1, 1}, 0.6f);
    case Shaded:
        return Mix(face * 0.55f, Colour{0.25f, 0.10f, 0.0f}, 0.3f);
    default:
        return face;
    }
}

struct Glyph {
    int w = 0;
    std::vector<uint8_t> ink; // w x kBoxHeight, 1 where the letter is
};

bool RenderGlyph(FT_Face face, int ch, Glyph& out) {
    const int shape = std::isalpha(ch) ? std::toupper(ch) : ch;
    if (FT_Load_Char(face, FT_ULong(shape), FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    out.w = int((slot->advance.x + 32) >> 6) + kSpacing;
    out.ink.assign(size_t(out.w) * kBoxHeight, 0);
    const FT_Bitmap& bm = slot->bitmap;
    // A glyph reaching below the box, such as the underscore, is lifted into it.
    const int top = kBaseline - slot->bitmap_top -
                    std::max(0, kBaseline - slot->bitmap_top + int(bm.rows) - kBoxHeight);
    for (unsigned r = 0; r < bm.rows; ++r) {
        for (unsigned c = 0; c < bm.width; ++c) {
            const int x = kSpacing / 2 + slot->bitmap_left + int(c);
            const int y = top + int(r);
            if (x >= 0 && x < out.w && y >= 0 && y < kBoxHeight &&
                bm.buffer[r * unsigned(bm.pitch) + c] >= 128) {
                out.ink[size_t(y) * size_t(out.w) + size_t(x)] = 1;
            }
        }
    }
    return true;
}

// Each ink pixel near the outline takes the lit tone where the outline faces
// the top left and the shaded tone where it faces the bottom right.
Tone ToneAt(const Glyph& g, int x, int y) {
    Vec2 outward;
    int nearest = kBevel * kBevel + 1;
    for (int dy = -kBevel; dy <= kBevel; ++dy) {
        for (int dx = -kBevel; dx <= kBevel; ++dx) {
            const int px = x + dx, py = y + dy, d2 = dx * dx + dy * dy;
            const bool outside = px < 0 || px >= g.w || py < 0 || py >= kBoxHeight ||
                                 !g.ink[size_t(py) * size_t(g.w) + size_t(px)];
            if (!outside || d2 > kBevel * kBevel) {
                continue;
            }
            nearest = std::min(nearest, d2);
            outward = outward + Vec2{float(dx), float(dy)} * (1.0f / float(d2));
        }
    }
    if (nearest > kBevel * kBevel) {
        return Face;
    }
    const float length = std::sqrt(Dot(outward, outward));
    const float facing = Dot(outward, Vec2{-0.6f, -0.8f}) / std::max(length, 1e-6f);
    return facing > 0.2f ? Lit : facing < -0.2f ? Shaded : Face;
}

bool RenderAll(const std::string& path, std::vector<Glyph>& glyphs) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        return false;
    }
    FT_Face face;
    bool ok = FT_New_Face(library, path.c_str(), 0, &face) == 0;
    if (ok) {
        FT_Matrix narrow{FT_Fixed(kNarrowing * 65536), 0, 0, 0x10000};
        FT_Set_Transform(face, &narrow, nullptr);
        ok = FT_Set_Pixel_Sizes(face, 0, kPixelSize) == 0;
        for (int ch = kFirst; ok && ch <= kLast; ++ch) {
            glyphs.emplace_back();
            ok = RenderGlyph(face, ch, glyphs.back());
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return ok;
}

uint8_t ToByte(float v) {
    return uint8_t(std::lround(Clamp01(v) * 255.0f));
}

} // namespace

bool MakeTitleFont(const std::string& outlineFont, IndexedImage& out) {
    std::vector<Glyph> glyphs;
    if (!RenderAll(outlineFont, glyphs)) {
        return false;
    }
    const int rows = (int(glyphs.size()) + kPerRow - 1) / kPerRow;
    int width = 0;
    for (int row = 0; row < rows; ++row) {
        int w = 1;
        for (int i = row * kPerRow; i < std::min(int(glyphs.size()), (row + 1) * kPerRow); ++i) {
            w += glyphs[size_t(i)].w + 1;
        }
        width = std::max(width, w);
    }
    out.w = width;
    out.h = 1 + rows * (kBoxHeight + 1);
    out.px.assign(size_t(out.w) * size_t(out.h), kBorder);
    for (int i = 0; i < int(glyphs.size()); ++i) {
        const Glyph& g = glyphs[size_t(i)];
        int left = 1;
        for (int j = (i / kPerRow) * kPerRow; j < i; ++j) {
            left += glyphs[size_t(j)].w + 1;
        }
        const int top = 1 + (i / kPerRow) * (kBoxHeight + 1);
        for (int y = 0; y < kBoxHeight; ++y) {
            for (int x = 0; x < g.w; ++x) {
                const bool ink = g.ink[size_t(y) * size_t(g.w) + size_t(x)];
                out.px[size_t(top + y) * size_t(out.w) + size_t(left + x)] =
                    ink ? PaletteIndex(ToneAt(g, x, y), y) : 0;
            }
        }
    }
    out.palette.fill({0, 0, 0});
    for (int tone = 0; tone < kTones; ++tone) {
        for (int row = 0; row < kBoxHeight; ++row) {
            const Colour c = ToneColour(Tone(tone), row);
            out.palette[PaletteIndex(Tone(tone), row)] = {ToByte(c.r), ToByte(c.g), ToByte(c.b)};
        }
    }
    out.palette[kBorder] = {255, 255, 0};
    return true;
}
