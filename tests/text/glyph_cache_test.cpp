/*
 * Tests of how glyphs are rendered into the cache. The first tests call the row helpers directly:
 * 1-bit unpacking, grey copying with rescaling, and advance flooring. The rest load outline and
 * bitmap faces and check a cached TYPEFACE_GLYPH after typeface_cache_glyph: which half is filled,
 * its sizes and positions, and its buffers. Other tests check that a glyph is rendered only once
 * per size and that freeing the cache twice is allowed. A glyph with no pixel buffer has to draw
 * nothing yet still advance.
 */
#include "text_support.h"

namespace {

using GlyphCacheTest = TextTest;

// Copies the cached pixels into a vector, so gtest can compare and print them.
std::vector<unsigned char> bytes_of(const unsigned char* bits, int count) {
    return std::vector<unsigned char>(bits, bits + count);
}

// The bitmap points into the caller's vector, so that vector must outlive it and must not grow
// while it is in use.
FT_Bitmap bitmap_of(std::vector<unsigned char>& buffer, int width, int rows, int pitch,
                    int num_grays) {
    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(width);
    bitmap.rows = static_cast<unsigned>(rows);
    bitmap.pitch = pitch;
    bitmap.buffer = buffer.data();
    bitmap.num_grays = static_cast<unsigned short>(num_grays);
    return bitmap;
}

// The glyphs of the fixed13 font as its cache holds them.
void expect_one_bit_glyphs(const char* fixture) {
    Font font(load_typeface(fixture_path(fixture).c_str()));
    ASSERT_NE(font, nullptr);
    struct Expected {
        int c;
        int w;
        int h;
        int top;
        int advance;
        std::vector<unsigned char> bits;
    };
    // The bits hold one byte per pixel, giving each set pixel its bit's value, 128 >> column % 8.
    // These match the unpacked rows of the mono unpacking test, so 'A' is stored as the byte 0xA5.
    const Expected glyphs[] = {
        {'A', 8, 1, 1, 8, {128, 0, 32, 0, 0, 4, 0, 1}},
        {'B', 10, 2, 7, 10, {128, 64, 32, 16, 8, 4, 2, 1, 128, 64,
                             128, 0,  0,  0,  0, 0, 0, 0, 0,   64}},
    };
    for (const Expected& e : glyphs) {
        SCOPED_TRACE(static_cast<char>(e.c));
        int g = glyph_index(font.get(), e.c);
        typeface_cache_glyph(font.get(), g);
        // Taken only after caching; the cache is indexed by glyph index, not by character.
        const TYPEFACE_GLYPH& glyph = font->glyphs[g];
        EXPECT_EQ(glyph.has_mono, 1);
        EXPECT_EQ(glyph.has_aa, 0);
        EXPECT_EQ(glyph.aa_bits, nullptr);
        EXPECT_EQ(glyph.mono_w, e.w);
        EXPECT_EQ(glyph.mono_h, e.h);
        EXPECT_EQ(glyph.mono_left, 0);
        EXPECT_EQ(glyph.mono_top, e.top);
        EXPECT_EQ(glyph.advance_x, e.advance);
        ASSERT_NE(glyph.mono_bits, nullptr);
        // There are w × h bytes with no pitch, since the cache stores rows packed tight.
        EXPECT_EQ(bytes_of(glyph.mono_bits, e.w * e.h), e.bits);
    }
}

} // namespace

TEST(GlyphBitmaps, MonoRowsUnpackToTheirBitValues) {
    struct Row {
        const char* name;
        int width;
        int rows;
        int pitch;
        std::vector<unsigned char> source;
        std::vector<unsigned char> unpacked;
    };
    // For 0xA5 = 10100101, columns 0, 2, 5 and 7 are set, giving 128, 32, 4 and 1. In the pitch-4
    // row, row 1 starts at byte 4, so 0xAB and 0xCD are skipped. Its 0x7F sets only column 9's bit
    // 6, which gives 64.
    const Row rows[] = {
        {"A5", 8, 1, 1, {0xA5}, {128, 0, 32, 0, 0, 4, 0, 1}},
        {"ten pixels, pitch 4",
         10,
         2,
         4,
         {0xFF, 0xC0, 0xAB, 0xCD, 0x00, 0x7F, 0xEF, 0x01},
         {128, 64, 32, 16, 8, 4, 2, 1, 128, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64}},
    };
    // Each row is copied by value because bitmap_of needs a vector it can point into without
    // const.
    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        FT_Bitmap bitmap = bitmap_of(row.source, row.width, row.rows, row.pitch, 2);
        // One extra byte holds the 0xEE sentinel, which has to survive; this shows that exactly
        // width × rows bytes are written.
        std::vector<unsigned char> dest(row.unpacked.size() + 1, 0xEE);
        tf_unpack_mono(&bitmap, dest.data());
        EXPECT_EQ(std::vector<unsigned char>(dest.begin(), dest.end() - 1), row.unpacked);
        EXPECT_EQ(dest.back(), 0xEE);
    }
}

TEST(GlyphBitmaps, GreyRowsAreCopiedWithoutTheirPitchAndScaled) {
    struct Row {
        int num_grays;
        unsigned char level;
        unsigned char copied;
    };
    // Where num_grays is between 2 and 256, the copy is level × 256 / num_grays, so 127 of 128
    // gives 254 and 3 of 4 gives 192. The rows with 1, 0 and 300 expect the level unchanged.
    const Row rows[] = {{256, 255, 255}, {256, 77, 77}, {128, 127, 254}, {16, 15, 240}, {4, 3, 192},
                        {2, 1, 128},     {1, 9, 9},     {0, 9, 9},       {300, 9, 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.num_grays);
        // Two rows of 10 pixels, 12 bytes apart; the two padding bytes of
        // each row are never copied.
        std::vector<unsigned char> source(24, 0x55);
        for (int k = 0; k < 10; k++) {
            source[k] = k == 4 ? row.level : 0;
            // The level is put in the last pixel of the last row, so a copy that stops short of
            // the packed end would miss it.
            source[12 + k] = k == 9 ? row.level : 0;
        }
        FT_Bitmap bitmap = bitmap_of(source, 10, 2, 12, row.num_grays);
        // Filled with 0xEE, so every zero in expected proves that byte was written.
        std::vector<unsigned char> dest(20, 0xEE);
        tf_copy_gray(&bitmap, dest.data());
        std::vector<unsigned char> expected(20, 0);
        expected[4] = row.copied;
        expected[19] = row.copied;
        EXPECT_EQ(dest, expected);
    }
}

TEST(GlyphBitmaps, AdvancesRoundDownToWholePixels) {
    // Advances are in 64ths of a pixel and are floored toward minus infinity: 650 gives 10, -1
    // gives -1, and -65 gives -2.
    const FT_Pos cases[][2] = {{640, 10}, {650, 10}, {0, 0},   {63, 0},
                               {-1, -1},  {-64, -1}, {-65, -2}};
    for (const auto& [value, pixels] : cases) {
        EXPECT_EQ(tf_floor_pixels(value), pixels) << value;
    }
}

TEST_F(GlyphCacheTest, SpaceIsCachedWithBothHalvesAndNoBytes) {
    Font font = load_sans(24);
    int g = glyph_index(font.get(), ' ');
    typeface_cache_glyph(font.get(), g);
    const TYPEFACE_GLYPH& space = font->glyphs[g];
    // Both halves are marked done even though there are no grey bytes, so a space is never
    // rendered again.
    EXPECT_NE(space.cached, 0);
    EXPECT_EQ(space.has_mono, 1);
    EXPECT_EQ(space.has_aa, 1);
    EXPECT_EQ(space.aa_w * space.aa_h, 0);
    EXPECT_EQ(space.aa_bits, nullptr);
    // FreeType's 1-bit renderer gives an empty outline one blank pixel.
    std::vector<unsigned char> blank(static_cast<size_t>(space.mono_w * space.mono_h), 0);
    // A null mono buffer counts as the blank one, so either form passes.
    EXPECT_EQ(space.mono_bits ? bytes_of(space.mono_bits, space.mono_w * space.mono_h) : blank,
              blank);
    EXPECT_GT(space.advance_x, 0);
    EXPECT_EQ(space.advance_y, 0);
}

TEST_F(GlyphCacheTest, GlyphIsRenderedOncePerSize) {
    Font font = load_sans(24);
    int g = glyph_index(font.get(), 'W');
    typeface_cache_glyph(font.get(), g);
    // A copy by value, so that later changes to the cache entry cannot alter it.
    TYPEFACE_GLYPH first = font->glyphs[g];
    ASSERT_EQ(first.has_aa, 1);
    ASSERT_EQ(first.has_mono, 1);
    ASSERT_NE(first.aa_bits, nullptr);
    ASSERT_NE(first.mono_bits, nullptr);
    EXPECT_GT(first.aa_h, 10);
    EXPECT_LE(first.aa_top, font->ascent);

    typeface_cache_glyph(font.get(), g);
    // The buffer addresses are included, so a second render that reallocated the buffers would
    // show up even with equal sizes.
    auto fields = [](const TYPEFACE_GLYPH& e) {
        return std::vector<long>{e.cached,
                                 e.mono_w,
                                 e.mono_h,
                                 e.aa_w,
                                 e.aa_h,
                                 e.mono_left,
                                 e.mono_top,
                                 e.aa_left,
                                 e.aa_top,
                                 e.advance_x,
                                 e.advance_y,
                                 e.has_mono,
                                 e.has_aa,
                                 reinterpret_cast<long>(e.mono_bits),
                                 reinterpret_cast<long>(e.aa_bits)};
    };
    EXPECT_EQ(fields(font->glyphs[g]), fields(first));

    ASSERT_EQ(typeface_set_size(font.get(), 48), 0);
    // Changing the size clears each glyph's cached flag, and the glyph is rendered again at 48
    // only on demand.
    EXPECT_EQ(font->glyphs[g].cached, 0);
    typeface_cache_glyph(font.get(), g);
    EXPECT_GT(font->glyphs[g].aa_h, first.aa_h);
    EXPECT_GT(font->glyphs[g].advance_x, first.advance_x);
}

// A bitmap font hands over ready 1-bit glyphs: they fill the mono half only.
// The PCF files hold the same font as the BDF one.
TEST_F(GlyphCacheTest, OneBitStrikeFillsOnlyTheMonoHalf) {
    for (const char* fixture : {"fixed13.bdf", "fixed13.pcf", "fixed13.pcf.gz"}) {
        SCOPED_TRACE(fixture);
        expect_one_bit_glyphs(fixture);
    }
}

TEST_F(GlyphCacheTest, FreeingTheCacheTwiceIsHarmless) {
    Font font = load_sans(24);
    // Caches a few glyphs, so that the first free has something to release.
    typeface_text_length(font.get(), "cache");
    typeface_free_glyphs(font.get());
    EXPECT_EQ(font->glyphs, nullptr);
    // Once glyphs is null, a second free and a resize both have to cope with the missing array.
    typeface_free_glyphs(font.get());
    EXPECT_EQ(typeface_set_size(font.get(), 30), 0); // nothing left to empty

    // A built font with no glyphs at all; measuring text with it gives 0.
    std::vector<unsigned char> bytes = build_font({});
    Font empty(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(typeface_set_size(empty.get(), 20), 0);
    EXPECT_EQ(typeface_text_length(empty.get(), "abc"), 0);
}

// A bitmap font may give a glyph rows and columns but no pixel buffer (a BDF
// glyph with no BITMAP lines, here 'A' with an advance of 8): it is cached
// as a glyph without pixels, draws nothing and moves the pen by its advance.
TEST_F(GlyphCacheTest, GlyphWithoutPixelBufferDrawsNothingAndAdvances) {
    struct Kind {
        const char* fixture;
        int has_mono;
        int has_aa;
        void (*draw)(BITMAP*, TYPEFACE*, const char*, int, int, int, int);
    };
    const Kind kinds[] = {
        {"no_pixels_mono.bdf", 1, 0, typeface_textout_ex},
        {"no_pixels_grey.bdf", 0, 1, typeface_textout_aa_ex},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.fixture);
        Font font(load_typeface(fixture_path(kind.fixture).c_str()));
        ASSERT_NE(font, nullptr);
        int g = glyph_index(font.get(), 'A');
        typeface_cache_glyph(font.get(), g);
        const TYPEFACE_GLYPH& blank = font->glyphs[g];
        EXPECT_NE(blank.cached, 0);
        EXPECT_EQ(blank.has_mono, kind.has_mono);
        EXPECT_EQ(blank.has_aa, kind.has_aa);
        EXPECT_EQ(blank.mono_bits, nullptr);
        EXPECT_EQ(blank.aa_bits, nullptr);
        // Only the half that was filled is checked, and its area has to be 0.
        EXPECT_EQ(kind.has_mono ? blank.mono_w * blank.mono_h : blank.aa_w * blank.aa_h, 0);
        EXPECT_EQ(blank.advance_x, 8);
        EXPECT_EQ(typeface_text_length(font.get(), "AB"),
                  8 + typeface_text_length(font.get(), "B"));

        const int paper = makecol(0, 0, 0);
        Bitmap both = make_bitmap(32, 16, paper);
        Bitmap alone = make_bitmap(32, 16, paper);
        // "AAB" at x 2 puts B at 2 + 8 + 8 = 18, where alone draws it. Equal pixels therefore show
        // that both A's drew nothing.
        kind.draw(both.get(), font.get(), "AAB", 2, 1, makecol(255, 255, 255), -1);
        kind.draw(alone.get(), font.get(), "B", 18, 1, makecol(255, 255, 255), -1);
        // Checks that B draws something, so the comparison that follows is not between two blank
        // bitmaps.
        EXPECT_FALSE(same_pixels(alone.get(), make_bitmap(32, 16, paper).get()));
        EXPECT_TRUE(same_pixels(both.get(), alone.get()));
    }
}
