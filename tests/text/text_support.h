#pragma once

#include "font_builder.h"
#include "text/typeface_internal.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

inline const char* const kSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::string fixture_path(const char* name) {
    return std::string(SHARDFALL_TEST_FIXTURES) + "/" + name;
}

struct BitmapDeleter {
    void operator()(BITMAP* bmp) const { destroy_bitmap(bmp); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

inline Bitmap make_bitmap(int w, int h, int fill) {
    Bitmap bmp(create_bitmap(w, h));
    clear_to_color(bmp.get(), fill);
    return bmp;
}

inline bool same_pixels(BITMAP* a, BITMAP* b) {
    for (int y = 0; y < a->h; y++) {
        for (int x = 0; x < a->w; x++) {
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

struct FontDeleter {
    void operator()(TYPEFACE* font) const { destroy_typeface(font); }
};
using Font = std::unique_ptr<TYPEFACE, FontDeleter>;

// Glyph advances in pixels at size 10 of a built font: index i of the list is
// glyph index i; a positive advance gets an inked box.  The face has no
// character map, so character code c draws glyph c.
inline std::vector<unsigned char> built_font_bytes(const std::vector<int>& advances) {
    std::vector<BuiltGlyph> glyphs;
    for (int advance : advances) {
        glyphs.push_back({advance * 100, advance > 0});
    }
    return build_font(glyphs);
}

inline Font load_built_font(const std::vector<int>& advances, int size) {
    std::vector<unsigned char> bytes = built_font_bytes(advances);
    Font font(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));
    if (font) {
        typeface_set_size(font.get(), size);
    }
    return font;
}

inline int glyph_index(TYPEFACE* font, int c) {
    return static_cast<int>(FT_Get_Char_Index(font->face, static_cast<FT_ULong>(c)));
}

// True when Allegro draws solid: a putpixel paints its colour unblended.
// Sets the translucency blender to alpha 128 for the probe.
inline bool in_solid_mode() {
    set_trans_blender(0, 0, 0, 128);
    Bitmap probe = make_bitmap(1, 1, makecol(0, 0, 0));
    putpixel(probe.get(), 0, 0, makecol(255, 255, 255));
    return getpixel(probe.get(), 0, 0) == makecol(255, 255, 255);
}

// Opens the library for each test and puts back the drawing state and the
// default background that tests change.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(typeface_init(), 0);
        saved_bg_ = typeface_text_mode(0);
        solid_mode();
    }
    void TearDown() override {
        typeface_text_mode(saved_bg_);
        solid_mode();
    }

    Font load_sans(int size) {
        Font font(load_typeface(kSansPath));
        EXPECT_NE(font, nullptr);
        if (font) {
            EXPECT_EQ(typeface_set_size(font.get(), size), 0);
        }
        return font;
    }

  private:
    int saved_bg_ = 0;
};
