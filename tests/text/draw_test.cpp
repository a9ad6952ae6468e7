/*
 * Checks the typeface text layer against the pixels it draws and the Allegro state it leaves
 * behind. This covers measured length with character spacing, glyph lookup with and without a
 * character map, antialiased and monochrome drawing with and without a background box, and the
 * colour ramp between text and background. Tests watch a glyph's cached flag to learn whether
 * drawing looked it up; they first empty the cache by setting another size and then setting the
 * real one back. They also read the drawing mode after each call: antialiased drawing ends in
 * solid mode, while monochrome drawing keeps the caller's mode.
 */
#include "text_support.h"

#include <cstdlib>

namespace {

using DrawTest = TextTest;

// At size 10 of the built font: 'A' (65) advances 10, 'B' (66) is a
// zero-width accent, 'C' (67) advances 5; the face has 70 glyphs.
std::vector<int> advances_abc() {
    // Holds one entry per glyph index of the built face. Indices left at 0 have no advance, so 'B'
    // (66) stays a zero-width glyph.
    std::vector<int> advances(70, 0);
    advances['A'] = 10;
    advances['C'] = 5;
    return advances;
}

// Paints one glyph's coverage onto `expected` the way the pixel rule does
// with a background: ramp[v] wherever v is not 0.
void paint_expected(BITMAP* expected, const TYPEFACE* font, const TYPEFACE_GLYPH& glyph, int pen_x,
                    int pen_y, const int* ramp, int color, bool mono) {
    // Monochrome and antialiased renderings are cached separately, each with its own size and
    // offsets, so every field is chosen by the same flag.
    const unsigned char* bits = mono ? glyph.mono_bits : glyph.aa_bits;
    int w = mono ? glyph.mono_w : glyph.aa_w;
    int h = mono ? glyph.mono_h : glyph.aa_h;
    int x0 = pen_x + (mono ? glyph.mono_left : glyph.aa_left);
    // pen_y is the top of the line: adding the ascent reaches the baseline, and subtracting the
    // glyph's top offset reaches its first bitmap row.
    int y0 = pen_y + font->ascent - (mono ? glyph.mono_top : glyph.aa_top);
    // A glyph with no bitmap leaves bits null and paints nothing.
    for (int r = 0; r < h && bits; r++) {
        for (int k = 0; k < w; k++) {
            unsigned char v = bits[r * w + k];
            if (v) {
                // Monochrome bits are only on or off, so they take the text colour. Antialiased
                // coverage v picks its own ramp entry.
                putpixel(expected, x0 + k, y0 + r, mono ? color : ramp[v]);
            }
        }
    }
}

} // namespace

// Spacing is added only after glyphs with a non-zero advance. "AB" with spacing 3 is 10 + 3 + 0 =
// 13, the same as "A" alone, and "AC" with spacing 2 is 10 + 2 + 5 + 2 = 19.
TEST_F(DrawTest, LengthAddsSpacingAfterEveryAdvancingGlyph) {
    Font font = load_built_font(advances_abc(), 10);
    ASSERT_NE(font, nullptr);
    // A built face has no character map, so each code is used directly as a glyph index.
    ASSERT_EQ(font->face->charmap, nullptr);
    struct Case {
        const char* s;
        int spacing;
        int length;
    };
    // An empty string measures 0 whatever the spacing.
    const Case cases[] = {
        {"", 3, 0},    {"AB", 3, 13}, {"A", 3, 13},
        {"AC", 0, 15}, {"AC", 2, 19}, {"zAz", 0, 10}, // 'z' is past the face's glyphs
    };
    for (const Case& c : cases) {
        typeface_set_char_spacing(font.get(), c.spacing);
        EXPECT_EQ(typeface_text_length(font.get(), c.s), c.length) << c.s << " " << c.spacing;
    }
}

TEST_F(DrawTest, CharacterMissingFromTheMapIsGlyphZero) {
    Font font = load_sans(24);
    // Measuring the unmapped code caches glyph 0 and charges exactly its advance, which must be
    // non-zero for the check to mean anything.
    const char* private_use = "\xEE\x80\x80"; // U+E000, in the default UTF-8 encoding
    ASSERT_EQ(glyph_index(font.get(), 0xE000), 0);
    int length = typeface_text_length(font.get(), private_use);
    EXPECT_NE(font->glyphs[0].cached, 0);
    EXPECT_EQ(length, font->glyphs[0].advance_x);
    EXPECT_GT(length, 0);
}

// Without a character map a code is its glyph index; codes past the face's
// glyphs draw nothing and move nothing.
TEST_F(DrawTest, CodesAreGlyphIndicesWithoutACharacterMap) {
    Font font = load_built_font(advances_abc(), 10);
    const int white = makecol(255, 255, 255);
    Bitmap drawn = make_bitmap(40, 20, 0);
    // The two z's fall past the face and are skipped without moving the pen, so A starts at x = 2
    // and C at 2 + 10 = 12. A background of -1 paints no box.
    typeface_textout_aa_ex(drawn.get(), font.get(), "zAzC", 2, 3, white, -1);
    Bitmap expected = make_bitmap(40, 20, 0);
    // Boxes from the baseline (row 3 + 8) up 8 rows: A at column 2, C after it.
    rectfill(expected.get(), 2, 3, 2 + 10 - 1, 3 + 8 - 1, white);
    rectfill(expected.get(), 12, 3, 12 + 5 - 1, 3 + 8 - 1, white);
    EXPECT_TRUE(same_pixels(drawn.get(), expected.get()));
}

TEST_F(DrawTest, AntialiasedWithoutBackgroundBlendsPartialCoverage) {
    Font font = load_sans(24);
    const int bg = makecol(0, 0, 0);
    const int color = makecol(0, 255, 0);
    const char* text = "Wave";
    Bitmap bmp = make_bitmap(120, 40, bg);
    // Translucent mode is set beforehand so that the check further down shows the drawer itself
    // returns Allegro to solid mode.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    typeface_textout_aa_ex(bmp.get(), font.get(), text, 5, 6, color, -1);

    // Rebuild what each pixel should show from the cached coverage.
    std::vector<int> coverage(120 * 40, 0);
    // Walks the string exactly as the drawer does: each glyph's cached coverage is placed at the
    // pen plus its offsets, and the pen then moves by advance_x.
    int pen_x = 5;
    int last_partial = -1;
    for (const char* p = text; *p; p++) {
        const TYPEFACE_GLYPH& g = font->glyphs[glyph_index(font.get(), *p)];
        ASSERT_NE(g.cached, 0);
        for (int r = 0; r < g.aa_h; r++) {
            for (int k = 0; k < g.aa_w; k++) {
                int v = g.aa_bits[r * g.aa_w + k];
                int x = pen_x + g.aa_left + k;
                int y = 6 + font->ascent - g.aa_top + r;
                if (v) {
                    coverage[y * 120 + x] = v; // glyphs of "Wave" do not overlap
                }
                if (v > 0 && v < 255) {
                    // Remembers the last partial coverage in string and row order; the blender
                    // check below expects the drawer to have used this one last.
                    last_partial = v;
                }
            }
        }
        pen_x += g.advance_x;
    }
    int solid = 0;
    int partial = 0;
    for (int y = 0; y < 40; y++) {
        for (int x = 0; x < 120; x++) {
            int v = coverage[y * 120 + x];
            int pixel = getpixel(bmp.get(), x, y);
            // Neither colour has any red, so no blend may bring any in.
            ASSERT_EQ(getr(pixel), 0);
            // Full coverage must give the text colour exactly, and no coverage the background.
            // Partial coverage of green 255 over black blends to a green close to v, with 1
            // allowed for rounding.
            if (v == 255) {
                ASSERT_EQ(pixel, color) << x << "," << y;
                solid++;
            } else if (v == 0) {
                ASSERT_EQ(pixel, bg) << x << "," << y;
            } else {
                ASSERT_LE(std::abs(getg(pixel) - v), 1) << x << "," << y << " coverage " << v;
                partial++;
            }
        }
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(partial, 0);

    // Allegro is left solid, with the blender of the last partial pixel.
    ASSERT_GT(last_partial, 0);
    Bitmap after = make_bitmap(1, 1, makecol(200, 100, 0));
    putpixel(after.get(), 0, 0, makecol(0, 0, 255));
    // The first putpixel replaces the old colour outright, which shows that the mode is solid.
    EXPECT_EQ(getpixel(after.get(), 0, 0), makecol(0, 0, 255));
    Bitmap reference = make_bitmap(1, 1, makecol(200, 100, 0));
    clear_to_color(after.get(), makecol(200, 100, 0));
    // Switching to translucent without setting a blender keeps whatever blender the drawer left.
    // If that blender equals set_trans_blender with alpha last_partial, both pixels match.
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    putpixel(after.get(), 0, 0, makecol(0, 0, 255));
    set_trans_blender(0, 0, 0, last_partial);
    putpixel(reference.get(), 0, 0, makecol(0, 0, 255));
    EXPECT_EQ(getpixel(after.get(), 0, 0), getpixel(reference.get(), 0, 0));
}

// With a background, the whole line box is overwritten with the background first: it is length
// wide and size 24 tall, starting at the pen. Each glyph pixel is then overwritten with its ramp
// entry or with the text colour, and pixels outside the box keep the colour beneath. Both
// renderings must end in solid mode.
TEST_F(DrawTest, BackgroundBoxAndRampPixelsOverwriteWhatLayBeneath) {
    Font font = load_sans(24);
    const int color = makecol(0, 0, 0);
    const int bg = makecol(230, 220, 200);
    const int beneath = makecol(30, 60, 90);
    const char* text = "Ag";
    for (bool mono : {false, true}) {
        SCOPED_TRACE(mono ? "monochrome" : "antialiased");
        Bitmap drawn = make_bitmap(80, 40, beneath);
        if (mono) {
            typeface_textout_ex(drawn.get(), font.get(), text, 4, 5, color, bg);
        } else {
            typeface_textout_aa_ex(drawn.get(), font.get(), text, 4, 5, color, bg);
        }
        EXPECT_TRUE(in_solid_mode());

        int ramp[256];
        // ramp[0] is the background, and higher entries move towards the text colour.
        tf_build_ramp(color, bg, ramp);
        Bitmap expected = make_bitmap(80, 40, beneath);
        int length = typeface_text_length(font.get(), text);
        rectfill(expected.get(), 4, 5, 4 + length - 1, 5 + 24 - 1, bg);
        int pen_x = 4;
        for (const char* p = text; *p; p++) {
            const TYPEFACE_GLYPH& g = font->glyphs[glyph_index(font.get(), *p)];
            paint_expected(expected.get(), font.get(), g, pen_x, 5, ramp, color, mono);
            pen_x += g.advance_x;
        }
        EXPECT_TRUE(same_pixels(drawn.get(), expected.get()));
    }
}

// Monochrome text never touches the drawing mode: in translucent mode its
// box and ink blend through the caller's blender, and the mode stays.
TEST_F(DrawTest, MonochromeDrawsInTheCallersMode) {
    Font font = load_sans(24);
    const int white = makecol(255, 255, 255);
    Bitmap bmp = make_bitmap(60, 30, white);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, 128);
    // With both colours black and alpha 128 over white, the box blends to about half grey, so its
    // red must land between 100 and 155.
    typeface_textout_ex(bmp.get(), font.get(), "I", 0, 0, makecol(0, 0, 0), makecol(0, 0, 0));
    EXPECT_FALSE(in_solid_mode());
    solid_mode();
    int box = getpixel(bmp.get(), 0, 0);
    EXPECT_GT(getr(box), 100);
    EXPECT_LT(getr(box), 155);
}

// An empty string draws no box even with a background colour of 0. Antialiased drawing of it,
// called in translucent mode, still leaves Allegro solid.
TEST_F(DrawTest, EmptyTextDrawsNothingEvenWithABackground) {
    Font font = load_sans(24);
    Bitmap bmp = make_bitmap(40, 40, makecol(1, 2, 3));
    Bitmap untouched = make_bitmap(40, 40, makecol(1, 2, 3));
    EXPECT_EQ(typeface_text_length(font.get(), ""), 0);
    typeface_textout_aa_ex(bmp.get(), font.get(), "", 10, 10, makecol(255, 255, 255), 0);
    typeface_textout_ex(bmp.get(), font.get(), "", 10, 10, makecol(255, 255, 255), 0);
    EXPECT_TRUE(same_pixels(bmp.get(), untouched.get()));
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    typeface_textout_aa_ex(bmp.get(), font.get(), "", 10, 10, makecol(255, 255, 255), -1);
    EXPECT_TRUE(in_solid_mode());
}

// A line wholly above, below or right of the clip rectangle returns before
// anything is cached or the drawing mode is touched.
TEST_F(DrawTest, EarlyReturnLimitsOnEachEdge) {
    Font font = load_sans(20);
    Bitmap bmp = make_bitmap(100, 100, 0);
    // The clip rectangle is inclusive from 10 to 89, so the exclusive edges are 90 on the right
    // and at the bottom.
    set_clip_rect(bmp.get(), 10, 10, 89, 89); // ct 10, cb 90, cr 90
    struct Case {
        const char* edge;
        int x;
        int y;
        bool draws;
    };
    // At size 20 the line returns early when y + 20 is above the top edge, or when y or x passes
    // 90. For example, y = -11 gives 9 < 10 and returns, while y = -10 gives 10 and goes on. y =
    // 90 and x = 90 still go on.
    const Case cases[] = {
        {"above by one", 20, 10 - 1 - 20, false}, {"touching the top", 20, 10 - 20, true},
        {"at the bottom", 20, 90, true},          {"below by one", 20, 91, false},
        {"at the right", 90, 20, true},           {"right by one", 91, 20, false},
    };
    int g = glyph_index(font.get(), 'A');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        // Switching to 21 and back to 20 empties the glyph cache, so the cached flag shows only
        // what this call looked up.
        typeface_set_size(font.get(), 21);
        typeface_set_size(font.get(), 20); // empties the cache
        drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        typeface_textout_aa_ex(bmp.get(), font.get(), "A", c.x, c.y, makecol(255, 255, 255), -1);
        EXPECT_EQ(font->glyphs[g].cached != 0, c.draws);
        // Only a call that gets past the early return resets the caller's translucent mode to
        // solid.
        EXPECT_EQ(in_solid_mode(), c.draws);
        solid_mode();
        typeface_set_size(font.get(), 21);
        typeface_set_size(font.get(), 20);
        // Monochrome drawing with a background stops at the same edges.
        typeface_textout_ex(bmp.get(), font.get(), "A", c.x, c.y, makecol(255, 255, 255), 0);
        EXPECT_EQ(font->glyphs[g].cached != 0, c.draws);
    }
}

// The character read with the pen on the right clip edge is still looked up;
// the first one read past it ends the line.
TEST_F(DrawTest, LineEndsOncePenPassesTheRightClipEdge) {
    Font font = load_sans(20);
    Bitmap bmp = make_bitmap(100, 40, 0);
    set_clip_rect(bmp.get(), 0, 0, 49, 39); // cr 50
    // Starting the pen one advance of A to the left puts it at 50 or 51 once A is drawn.
    const int advance_a = typeface_text_length(font.get(), "A");
    const int v = glyph_index(font.get(), 'V');
    const int w = glyph_index(font.get(), 'W');
    const struct {
        int pen_after_a;
        bool v_read;
    } cases[] = {{50, true}, {51, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pen_after_a);
        typeface_set_size(font.get(), 21);
        typeface_set_size(font.get(), 20);
        typeface_textout_aa_ex(bmp.get(), font.get(), "AVW", c.pen_after_a - advance_a, 0,
                               makecol(255, 255, 255), -1);
        EXPECT_EQ(font->glyphs[v].cached != 0, c.v_read);
        EXPECT_EQ(font->glyphs[w].cached, 0);
        // In both cases the antialiased call gets past the early return, so it ends in solid mode.
        EXPECT_TRUE(in_solid_mode());
    }
}

// Each ramp runs from the background at index 0 towards the text colour, and the listed entries
// must match exactly. Green 192 over black gives 48 at 64 and 96 at 128. Black text over (230,
// 220, 200) ends at 1, 1, 1 rather than 0. Colours one apart, 99 and 100, stay at the background
// throughout.
TEST(ColourRamp, RunsFromBackgroundTowardsText) {
    struct Entry {
        int index;
        int r, g, b;
    };
    struct Row {
        int text[3];
        int back[3];
        std::vector<Entry> entries;
    };
    const Row rows[] = {
        {{0, 192, 0},
         {0, 0, 0},
         {{0, 0, 0, 0},
          {1, 0, 0, 0},
          {2, 0, 1, 0},
          {64, 0, 48, 0},
          {128, 0, 96, 0},
          {254, 0, 191, 0},
          {255, 0, 192, 0}}},
        {{0, 0, 0},
         {230, 220, 200},
         {{0, 230, 220, 200},
          {1, 229, 219, 199},
          {64, 172, 165, 150},
          {128, 115, 110, 100},
          {254, 2, 2, 2},
          {255, 1, 1, 1}}},
        {{255, 255, 255}, {0, 0, 0}, {{0, 0, 0, 0}, {77, 77, 77, 77}, {255, 255, 255, 255}}},
        {{200, 0, 100}, {100, 0, 200}, {{128, 150, 0, 150}, {255, 200, 0, 101}}},
        {{99, 99, 99},
         {100, 100, 100},
         {{0, 100, 100, 100}, {128, 100, 100, 100}, {255, 100, 100, 100}}},
    };
    for (const Row& row : rows) {
        int ramp[256];
        tf_build_ramp(makecol(row.text[0], row.text[1], row.text[2]),
                      makecol(row.back[0], row.back[1], row.back[2]), ramp);
        for (const Entry& e : row.entries) {
            EXPECT_EQ(ramp[e.index], makecol(e.r, e.g, e.b))
                << "text " << row.text[0] << "," << row.text[1] << "," << row.text[2] << " entry "
                << e.index;
        }
    }
}
