// Every file of the generated data folder, loaded the way the game loads it,
// with the properties the drawing and the sounds rely on.
#include "text/typeface.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Joins the build's data folder and a relative name with a slash; it does not check that the file
// exists.
std::string DataPath(const std::string& name) {
    return std::string(SHARDFALL_DATA_DIR) + "/" + name;
}

// Lets unique_ptr release Allegro bitmaps. unique_ptr never calls its deleter on null, so a failed
// load gives an empty Bitmap that the tests catch with ASSERT_NE.
struct BitmapDeleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

// load_bitmap picks its reader from the name's extension. The null palette means the file's
// palette is not returned. The result is empty when the load fails.
Bitmap LoadImage(const std::string& name) {
    return Bitmap(load_bitmap(DataPath(name).c_str(), nullptr));
}

// geta32 takes the alpha byte of a 32-bit pixel, so this is meaningful only on bitmaps the tests
// have checked are 32-bit.
int AlphaAt(BITMAP* b, int x, int y) {
    return geta32(getpixel(b, x, y));
}

// Scans every pixel: 0 means the sprite is wholly clear, and 255 means at least one pixel is fully
// opaque.
int MaxAlpha(BITMAP* b) {
    int m = 0;
    for (int y = 0; y < b->h; ++y) {
        for (int x = 0; x < b->w; ++x) {
            m = std::max(m, AlphaAt(b, x, y));
        }
    }
    return m;
}

// Stops at the first pixel strictly between clear and opaque, an antialiased edge. An image of
// only 0 and 255 alphas gives false.
bool HasPartialAlpha(BITMAP* b) {
    for (int y = 0; y < b->h; ++y) {
        for (int x = 0; x < b->w; ++x) {
            const int a = AlphaAt(b, x, y);
            if (a > 0 && a < 255) {
                return true;
            }
        }
    }
    return false;
}

// Kinds count from 0 and file names from 1: kind 0 is gfx/jewel1.tga and kind 6 is gfx/jewel7.tga.
std::string GemName(int kind) {
    return "gfx/jewel" + std::to_string(kind + 1) + ".tga";
}

// Each of the seven gems must be a 48 by 48 32-bit sprite with soft edges, at least one opaque
// pixel and clear corners.
TEST(DataSprites, GemsAreAntialiasedStonesOfDistinctShapesAndColours) {
    std::vector<Bitmap> gems;
    for (int kind = 0; kind < 7; ++kind) {
        gems.push_back(LoadImage(GemName(kind)));
        BITMAP* g = gems.back().get();
        ASSERT_NE(g, nullptr) << GemName(kind);
        EXPECT_EQ(bitmap_color_depth(g), 32);
        EXPECT_EQ(g->w, 48);
        EXPECT_EQ(g->h, 48);
        EXPECT_TRUE(HasPartialAlpha(g)) << GemName(kind);
        EXPECT_EQ(MaxAlpha(g), 255) << GemName(kind);
        // The four corners of a 48-pixel sprite are 0 and 47 on each axis.
        for (const auto& [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}}) {
            EXPECT_EQ(AlphaAt(g, x, y), 0) << GemName(kind) << " corner " << x << "," << y;
        }
    }
    // Outlines: the solid parts of any two gems differ in many pixels, so
    // the kinds are told apart without their colours.
    for (int a = 0; a < 7; ++a) {
        // Starting b above a visits each unordered pair once, 21 pairs for seven gems.
        for (int b = a + 1; b < 7; ++b) {
            int differ = 0;
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 48; ++x) {
                    // Alpha 128 or more counts as solid. Adding the inequality of two bools counts
                    // the pixels that are solid in exactly one gem of the pair.
                    differ += (AlphaAt(gems[a].get(), x, y) >= 128) !=
                              (AlphaAt(gems[b].get(), x, y) >= 128);
                }
            }
            // More than 100 of the 2304 pixels must differ.
            EXPECT_GT(differ, 100) << GemName(a) << " and " << GemName(b);
        }
    }
    // Colours: the mean colours of any two gems lie well apart.
    std::vector<std::array<double, 3>> means;
    // Each pixel's colour is weighted by its alpha, so clear pixels add nothing and edge pixels
    // add in proportion to their cover.
    for (const Bitmap& g : gems) {
        std::array<double, 3> sum{};
        double weight = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const int p = getpixel(g.get(), x, y), a = geta32(p);
                sum[0] += a * getr32(p);
                sum[1] += a * getg32(p);
                sum[2] += a * getb32(p);
                weight += a;
            }
        }
        // Dividing by the summed alpha gives each channel's mean on the 0 to 255 scale.
        means.push_back({sum[0] / weight, sum[1] / weight, sum[2] / weight});
    }
    for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
            double d2 = 0;
            for (int c = 0; c < 3; ++c) {
                d2 += (means[a][c] - means[b][c]) * (means[a][c] - means[b][c]);
            }
            // Comparing the squared distance with 40 squared tests for a distance over 40 in RGB
            // units without a square root.
            EXPECT_GT(d2, 40.0 * 40.0) << GemName(a) << " and " << GemName(b);
        }
    }
}

// Both cursor frames must be 32-bit, larger than a gem both ways, soft-edged and never fully
// opaque. They must also be clear at the centre and differ enough to show a pulse.
TEST(DataSprites, CursorFramesAreSoftRingsLargerThanAGemThatPulse) {
    Bitmap frames[2] = {LoadImage("gfx/cursor_frame1.tga"), LoadImage("gfx/cursor_frame2.tga")};
    for (const Bitmap& f : frames) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(bitmap_color_depth(f.get()), 32);
        EXPECT_GT(f->w, 48);
        EXPECT_GT(f->h, 48);
        EXPECT_TRUE(HasPartialAlpha(f.get()));
        // Below full, so stretching the opacity has work to do.
        EXPECT_GT(MaxAlpha(f.get()), 0);
        EXPECT_LT(MaxAlpha(f.get()), 255);
        // A ring: the middle, where the gem shows, is clear.
        EXPECT_EQ(AlphaAt(f.get(), f->w / 2, f->h / 2), 0);
    }
    // These are asserts, not expects, because the loop below indexes both frames with frame 0's
    // size.
    ASSERT_EQ(frames[0]->w, frames[1]->w);
    ASSERT_EQ(frames[0]->h, frames[1]->h);
    int differ = 0;
    for (int y = 0; y < frames[0]->h; ++y) {
        for (int x = 0; x < frames[0]->w; ++x) {
            // A pixel counts when the two frames' alphas differ by more than 40, and more than 200
            // such pixels are needed.
            differ +=
                std::abs(AlphaAt(frames[0].get(), x, y) - AlphaAt(frames[1].get(), x, y)) > 40;
        }
    }
    EXPECT_GT(differ, 200);
}

// The tip pixel at 0,0 must be mostly opaque, and the top-right and bottom-right corners clear.
TEST(DataSprites, MousePointerHasItsTipInTheTopLeftPixel) {
    const Bitmap p = LoadImage("gfx/mouse_cursor.tga");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bitmap_color_depth(p.get()), 32);
    EXPECT_TRUE(HasPartialAlpha(p.get()));
    EXPECT_GT(AlphaAt(p.get(), 0, 0), 128);
    EXPECT_EQ(AlphaAt(p.get(), p->w - 1, 0), 0);
    EXPECT_EQ(AlphaAt(p.get(), p->w - 1, p->h - 1), 0);
}

// The board must be 400 by 400, and each interior cell edge slightly darker than the column two
// pixels to its right.
TEST(DataImages, MarbleBoardShowsItsCellsFaintly) {
    const Bitmap board = LoadImage("gfx/gameboard_marble.bmp");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->w, 400);
    EXPECT_EQ(board->h, 400);
    // Cells start 8 pixels in and are 48 wide: their edge columns are darker
    // than the columns beside them, but only a little.
    auto brightness = [&](int x) {
        double sum = 0;
        // Rows 8 to 391 are the 384 rows the cells cover, hence the divisor.
        for (int y = 8; y < 392; ++y) {
            const int p = getpixel(board.get(), x, y);
            sum += getr(p) + getg(p) + getb(p);
        }
        return sum / 384;
    };
    // With cells from x 8 and 48 wide, the edges tested are 56, 104 and so on up to 344. These are
    // the seven lines between eight columns of cells.
    for (int edge = 56; edge < 392; edge += 48) {
        const double line = brightness(edge), beside = brightness(edge + 2);
        // Summed R+G+B must be more than 5 below the neighbour, yet above half of it, so the lines
        // are faint but present.
        EXPECT_LT(line, beside - 5) << "cell edge at x " << edge;
        EXPECT_GT(line, beside * 0.5) << "cell edge at x " << edge;
    }
}

// The window icon must load as a 32 by 32 bitmap.
TEST(DataImages, IconLoadsAsASmallSquareBitmap) {
    const Bitmap icon = LoadImage("icon.bmp");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);
}

// The title font must be a colour font covering ' ' to '~'. Every glyph but the space must leave
// ink, its height must suit two lines, and it must draw in many colours.
TEST(DataFonts, TitleFontHasEveryPrintableGlyphInItsOwnColours) {
    PALETTE palette;
    FONT* font = load_font(DataPath("fonts/depthcharge.pcx").c_str(), palette, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(is_color_font(font));
    // Range -1 asks about the font as a whole rather than one of its ranges.
    EXPECT_EQ(get_font_range_begin(font, -1), ' ');
    EXPECT_EQ(get_font_range_end(font, -1), '~');
    // Every glyph has a box, and every one but the space shows ink in it.
    set_palette(palette);
    // Any pixel that differs from this colour after drawing counts as ink.
    const int background = makecol(1, 2, 3);
    for (int c = ' '; c <= '~'; ++c) {
        const char text[2] = {char(c), 0};
        EXPECT_GT(text_length(font, text), 0) << "glyph " << c;
        // The max keeps the bitmap at least one pixel wide when a glyph reports no width, so the
        // loop goes on to the next glyph.
        const Bitmap cell(create_bitmap(std::max(1, text_length(font, text)), text_height(font)));
        clear_to_color(cell.get(), background);
        textout_ex(cell.get(), font, text, 0, 0, -1, -1);
        int ink = 0;
        for (int y = 0; y < cell->h; ++y) {
            for (int x = 0; x < cell->w; ++x) {
                ink += getpixel(cell.get(), x, y) != background;
            }
        }
        // This passes only when the space is blank and every other glyph is not.
        EXPECT_EQ(ink > 0, c != ' ') << "glyph " << c;
    }
    // Two lines 48 apart fill the space from y 16 to the panel at y 128, and
    // the title with its 3-pixel relief fits beside the board, centred on 540.
    EXPECT_GE(text_height(font), 40);
    EXPECT_LE(text_height(font), 48);
    for (const char* line : {"shard", "fall"}) {
        const int half = text_length(font, line) / 2 + 3;
        EXPECT_GE(540 - half, 440) << line;
        EXPECT_LE(540 + half, 635) << line;
    }

    // Drawn with colour -1 the glyphs take their own colours through the
    // palette: many different ones, none of them the transparent background.
    const Bitmap canvas(create_bitmap(200, 60));
    clear_to_color(canvas.get(), background);
    textout_centre_ex(canvas.get(), font, "shard", 100, 4, -1, -1);
    std::set<int> colours;
    for (int y = 0; y < canvas->h; ++y) {
        for (int x = 0; x < canvas->w; ++x) {
            const int p = getpixel(canvas.get(), x, y);
            if (p != background) {
                colours.insert(p);
            }
        }
    }
    // Over 30 distinct pixel values in "shard" shows the glyphs keep their shaded colours rather
    // than one flat ink.
    EXPECT_GT(colours.size(), 30u);
    destroy_font(font);
}

TEST(DataFonts, TextFontOpensAndSizesTo24Pixels) {
    // typeface_init must return 0 before any face is loaded, and typeface_exit closes the pair at
    // the end of the test.
    ASSERT_EQ(typeface_init(), 0);
    TYPEFACE* face = load_typeface(DataPath("fonts/designerblock.ttf").c_str());
    ASSERT_NE(face, nullptr);
    // typeface_set_size signals failure with -1, and a 24 size must then report a text height of
    // exactly 24.
    EXPECT_NE(typeface_set_size(face, 24), -1);
    EXPECT_EQ(typeface_text_height(face), 24);
    EXPECT_GT(typeface_text_length(face, "How to play:"), 0);
    destroy_typeface(face);
    typeface_exit();
}

// The help panel is 190 pixels wide between its bevels.
TEST(DataFonts, EveryHelpLineFitsThePanel) {
    ASSERT_EQ(typeface_init(), 0);
    TYPEFACE* face = load_typeface(DataPath("fonts/designerblock.ttf").c_str());
    ASSERT_NE(face, nullptr);
    typeface_set_size(face, 24);
    for (const char* line :
         {"How to play:", "Swap adjacent pairs", "of gems to form lines", "of at least three",
          "gems.", "Create cascades for", "maximum points."}) {
        // Every line of help text must measure at most 186 of the panel's 190 pixels.
        EXPECT_LE(typeface_text_length(face, line), 186) << line;
    }
    destroy_typeface(face);
    typeface_exit();
}

// Reads the whole file byte by byte through a packfile. An unopenable file gives an empty string,
// so the searches below fail rather than crash.
std::string ReadText(const std::string& name) {
    PACKFILE* f = pack_fopen(DataPath(name).c_str(), F_READ);
    std::string text;
    if (f == nullptr) {
        return text;
    }
    for (int c; (c = pack_getc(f)) != EOF;) {
        text += char(c);
    }
    pack_fclose(f);
    return text;
}

// Each licence text must name the package and the licence of its font.
TEST(DataFonts, EachFontLicenceLiesBesideIt) {
    const std::string text = ReadText("fonts/designerblock-license.txt");
    EXPECT_NE(text.find("fonts-liberation"), std::string::npos);
    EXPECT_NE(text.find("GNU General Public License"), std::string::npos);
    const std::string title = ReadText("fonts/depthcharge-license.txt");
    EXPECT_NE(title.find("fonts-dejavu-core"), std::string::npos);
    EXPECT_NE(title.find("Bitstream Vera"), std::string::npos);
}

// Each sound must load as a non-empty 16-bit sample shorter than two seconds whose peak lies well
// away from silence.
TEST(DataSamples, EverySampleIsShortAudibleSound) {
    for (const char* name : {"button_click.wav", "complete_level.wav", "doesnt_work.wav",
                             "jewel_drop.wav", "they_line_up.wav"}) {
        SAMPLE* s = load_sample(DataPath(std::string("sfx/") + name).c_str());
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GT(s->len, 0u) << name;
        // len counts sample frames, so len over freq is the length in seconds.
        EXPECT_LT(double(s->len) / s->freq, 2.0) << name;
        // An assert, because the loop below reads the data as 16-bit values.
        ASSERT_EQ(s->bits, 16) << name;
        const auto* data = static_cast<const unsigned short*>(s->data);
        int peak = 0;
        // Stereo data interleaves two values per frame, so the loop covers len times two values.
        for (unsigned long i = 0; i < s->len * (s->stereo ? 2 : 1); ++i) {
            // Subtracting 32768 measures each unsigned value's distance from the midpoint, the
            // silent level.
            peak = std::max(peak, std::abs(int(data[i]) - 32768));
        }
        EXPECT_GT(peak, 4000) << name;
        destroy_sample(s);
    }
}

} // namespace
