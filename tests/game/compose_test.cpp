/*
 * Checks Shardfall's drawing by reading pixels back as Rgb: the four-corner gradient, two-pixel
 * bevel frames, alpha stretching, blurred shadows, and the 640 by 480 background that
 * ComposeGraphics builds. That background holds the slot images, framed panels, striped faces,
 * help text, score boxes and a title in relief. Expected colours are fixed numbers, or come from a
 * reference drawn separately with the same font. ComposeTest fills the image slots with solid
 * synthetic sprites so the inputs are known, and releases them through Shutdown after each test.
 */
#include "draw_support.h"

#include "game/shardfall.h"
#include "text/typeface.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The panel face, and the colour that every even row of a face takes, as the help panel check
// shows.
const Rgb kFace = {230, 220, 200};
const Rgb kPanelStripe = {210, 200, 180};

struct PixelCase {
    int x, y;
    Rgb colour;
};

template <size_t N> void ExpectPixels(BITMAP* bmp, const PixelCase (&cases)[N]) {
    for (const PixelCase& c : cases) {
        EXPECT_EQ(At(bmp, c.x, c.y), c.colour) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST(FillGradient, CornersCentreAndDoubleArithmetic) {
    Shardfall game;
    BITMAP* bmp = create_bitmap(640, 480);
    const int corners[4] = {makecol(240, 230, 210), makecol(140, 130, 110), makecol(120, 110, 100),
                            makecol(220, 210, 190)};
    game.FillGradient(bmp, corners);
    // The first three corners land at top-left, top-right and bottom-left. The centre's red, 180,
    // is the mean (240 + 140 + 120 + 220) / 4, while blue's mean of 152.5 reads 152. The far
    // corner reads 218, 208, 188, short of the fourth colour.
    const PixelCase cases[] = {
        {0, 0, {240, 230, 210}},     {639, 0, {140, 130, 110}},   {0, 479, {120, 110, 100}},
        {639, 479, {218, 208, 188}}, {320, 240, {180, 170, 152}}, {32, 0, {234, 224, 204}},
    };
    ExpectPixels(bmp, cases);
    destroy_bitmap(bmp);
}

TEST(FillGradient, FillsOnlyTheClipRectangle) {
    Shardfall game;
    BITMAP* bmp = create_bitmap(64, 48);
    clear_to_color(bmp, makecol(1, 2, 3));
    // Allegro's clip rectangle is inclusive, so the fill must cover exactly columns 10 to 19 and
    // rows 5 to 14. The 1, 2, 3 background shows anything painted outside it.
    set_clip_rect(bmp, 10, 5, 19, 14);
    const int black = makecol(0, 0, 0);
    const int corners[4] = {black, black, black, black};
    game.FillGradient(bmp, corners);
    const Box filled = FindColour(bmp, Rgb{0, 0, 0});
    ASSERT_TRUE(filled.found);
    EXPECT_EQ(filled.x1, 10);
    EXPECT_EQ(filled.y1, 5);
    EXPECT_EQ(filled.x2, 19);
    EXPECT_EQ(filled.y2, 14);
    destroy_bitmap(bmp);
}

TEST(DrawBevel, RaisedSetOnTenToTwenty) {
    Shardfall game;
    BITMAP* bmp = create_bitmap(32, 32);
    clear_to_color(bmp, makecol(1, 2, 3));
    game.DrawRaisedBevel(bmp, 10, 10, 20, 20);
    // The outer ring is 80, 70, 50 on top and left and 40, 30, 10 on bottom and right, and the
    // dark colour also takes corners (20, 10) and (10, 20). The inner ring is 250, 240, 220 and
    // 120, 110, 90. Pixels (9, 9) and (21, 21) show nothing is drawn outside.
    const PixelCase cases[] = {
        {10, 10, {80, 70, 50}},   {11, 11, {250, 240, 220}}, {20, 10, {40, 30, 10}},
        {10, 20, {40, 30, 10}},   {19, 11, {120, 110, 90}},  {11, 19, {120, 110, 90}},
        {20, 20, {40, 30, 10}},   {15, 10, {80, 70, 50}},    {10, 15, {80, 70, 50}},
        {15, 20, {40, 30, 10}},   {20, 15, {40, 30, 10}},    {15, 11, {250, 240, 220}},
        {19, 15, {120, 110, 90}}, {9, 9, {1, 2, 3}},         {21, 21, {1, 2, 3}},
    };
    ExpectPixels(bmp, cases);
    for (int y = 12; y <= 18; ++y) {
        for (int x = 12; x <= 18; ++x) {
            ASSERT_EQ(At(bmp, x, y), (Rgb{1, 2, 3})) << "at (" << x << ", " << y << ")";
        }
    }
    // The sunken set swaps the halves.
    game.DrawSunkenBevel(bmp, 10, 10, 20, 20);
    EXPECT_EQ(At(bmp, 10, 10), (Rgb{40, 30, 10}));
    EXPECT_EQ(At(bmp, 11, 11), (Rgb{120, 110, 90}));
    EXPECT_EQ(At(bmp, 20, 10), (Rgb{80, 70, 50}));
    EXPECT_EQ(At(bmp, 19, 11), (Rgb{250, 240, 220}));
    destroy_bitmap(bmp);
}

struct AlphaCase {
    std::vector<int> before;
    std::vector<int> after;
};

void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << "largest alpha " << *std::max_element(c.before.begin(), c.before.end());
}

class NormalizeAlphaTest : public testing::TestWithParam<AlphaCase> {};

TEST_P(NormalizeAlphaTest, StretchesTheLargestAlphaTowardsOpaque) {
    const AlphaCase& c = GetParam();
    Shardfall game;
    const int n = static_cast<int>(c.before.size());
    BITMAP* bmp = create_bitmap(n, 2);
    for (int i = 0; i < n; ++i) {
        // Row 0 gives each pixel its own colour, so a changed channel is caught. Row 1 is fully
        // transparent and must come back unchanged.
        putpixel(bmp, i, 0, makeacol(10 * i, 100 + i, 200 - i, c.before[i]));
        putpixel(bmp, i, 1, makeacol(7, 8, 9, 0));
    }
    game.NormalizeAlpha(bmp);
    for (int i = 0; i < n; ++i) {
        const int p = getpixel(bmp, i, 0);
        EXPECT_EQ(geta(p), c.after[i]) << "alpha " << c.before[i];
        EXPECT_EQ(RgbOf(p), (Rgb{10 * i, 100 + i, 200 - i}));
        EXPECT_EQ(getpixel(bmp, i, 1), makeacol(7, 8, 9, 0));
    }
    destroy_bitmap(bmp);
}

// With a largest alpha of 128, all scale by one ratio: 64 to 127 and 128 to 255. A largest of 100
// ends at 254, with 50 at 127. A largest of 254 or 255, and an all-zero set, are kept.
INSTANTIATE_TEST_SUITE_P(Maxima, NormalizeAlphaTest,
                         testing::Values(AlphaCase{{1, 64, 255}, {1, 64, 255}},
                                         AlphaCase{{0, 0, 0}, {0, 0, 0}},
                                         AlphaCase{{1, 64, 128}, {1, 127, 255}},
                                         AlphaCase{{1, 50, 100}, {2, 127, 254}},
                                         AlphaCase{{254, 3}, {254, 3}}));

// Alphas of a shadow, row by row.
std::vector<std::vector<int>> Alphas(BITMAP* bmp) {
    std::vector<std::vector<int>> rows(bmp->h, std::vector<int>(bmp->w));
    for (int y = 0; y < bmp->h; ++y) {
        for (int x = 0; x < bmp->w; ++x) {
            const int p = getpixel(bmp, x, y);
            rows[y][x] = geta(p);
            EXPECT_EQ(RgbOf(p), (Rgb{0, 0, 0}));
        }
    }
    return rows;
}

TEST(MakeShadow, OnePixelSpreadsRightAndDown) {
    Shardfall game;
    BITMAP* src = SolidSprite(1, 1, {200, 10, 10});
    BITMAP* shadow = game.MakeShadow(src);
    ASSERT_NE(shadow, nullptr);
    // The shadow is four pixels wider and taller than the sprite. The one pixel's weight spreads
    // only right and down, roughly halving each step from 20, and the last two rows and columns
    // stay clear.
    const std::vector<std::vector<int>> expected = {
        {20, 10, 5, 0, 0}, {10, 5, 2, 0, 0}, {5, 2, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    EXPECT_EQ(Alphas(shadow), expected);
    destroy_bitmap(shadow);
    destroy_bitmap(src);
}

TEST(MakeShadow, OpaqueSquareIsAtMostHalfOpaque) {
    Shardfall game;
    BITMAP* src = SolidSprite(10, 10, {1, 200, 1});
    BITMAP* shadow = game.MakeShadow(src);
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(shadow->w, 14);
    ASSERT_EQ(shadow->h, 14);
    const std::vector<std::vector<int>> a = Alphas(shadow);
    // Under the square's middle the shadow is 127, about half of opaque; the corner's 62 and the
    // edges' 89 show the blur fading out.
    for (int y = 2; y <= 7; ++y) {
        for (int x = 2; x <= 7; ++x) {
            EXPECT_EQ(a[y][x], 127) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(a[0][0], 62);
    EXPECT_EQ(a[0][2], 89);
    EXPECT_EQ(a[2][0], 89);
    for (int i = 0; i < 14; ++i) {
        for (int edge = 12; edge < 14; ++edge) {
            EXPECT_EQ(a[i][edge], 0);
            EXPECT_EQ(a[edge][i], 0);
        }
    }
    destroy_bitmap(shadow);
    destroy_bitmap(src);
}

TEST(MakeShadow, TransparentSpriteGivesTransparentShadow) {
    Shardfall game;
    BITMAP* src = SolidSprite(6, 3, {255, 255, 255}, 0);
    BITMAP* shadow = game.MakeShadow(src);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(Alphas(shadow), std::vector<std::vector<int>>(7, std::vector<int>(10, 0)));
    destroy_bitmap(shadow);
    destroy_bitmap(src);
}

// A game holding the eleven images as the loader leaves them, synthetic.
class ComposeTest : public testing::Test {
  protected:
    void SetUp() override {
        // Each slot from SlotFirstGem through SlotMouseCursor gets a 20 by 20 sprite at alpha 100
        // in its own colour, so normalising and shadowing show as exact numbers.
        game.bitmaps[SlotMarble] = SolidSprite(400, 400, kMarble);
        for (int slot = SlotFirstGem; slot <= SlotMouseCursor; ++slot) {
            game.bitmaps[slot] = SolidSprite(20, 20, SlotColour(slot), 100);
        }
    }
    void TearDown() override { game.Shutdown(); }
    BITMAP* Background() { return game.bitmaps[SlotBackground]; }

    static constexpr Rgb kMarble = {90, 60, 200};
    Shardfall game;
};

TEST_F(ComposeTest, WithoutFontsStripesPanelsFramesAndSprites) {
    // -7 marks the text positions as unset; with no fonts loaded, composing must leave them so.
    game.scoreTextX = game.scoreTextY = game.bonusTextY = -7;
    game.ComposeGraphics();
    BITMAP* bg = Background();
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->w, 640);
    ASSERT_EQ(bg->h, 480);

    BITMAP* gradient = create_bitmap(640, 480);
    const int corners[4] = {makecol(240, 230, 210), makecol(140, 130, 110), makecol(120, 110, 100),
                            makecol(220, 210, 190)};
    game.FillGradient(gradient, corners);
    // Between the board frame and the panels, and below the score panel.
    for (const int x : {418, 425, 439}) {
        for (int y = 2; y < 478; ++y) {
            // The same corners as the FillGradient test. Even rows are overdrawn with 170, 160,
            // 140, and odd rows show the gradient untouched.
            const Rgb expected = y % 2 == 0 ? Rgb{170, 160, 140} : At(gradient, x, y);
            ASSERT_EQ(At(bg, x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
    destroy_bitmap(gradient);

    // Frames run round the screen, around the board from 17 to 417 with marble at 19 to 415,
    // around the help panel from 440, 128 to 630, 384 and around the score panel from 440, 400 to
    // 630, 460. Inside the score panel, even rows take the stripe and odd rows the face.
    const PixelCase cases[] = {
        {0, 0, {80, 70, 50}},        {1, 1, {250, 240, 220}},     {639, 0, {40, 30, 10}},
        {638, 478, {120, 110, 90}},  {17, 17, {80, 70, 50}},      {18, 18, {250, 240, 220}},
        {417, 417, {40, 30, 10}},    {19, 19, {90, 60, 200}},     {415, 415, {90, 60, 200}},
        {440, 128, {80, 70, 50}},    {630, 384, {40, 30, 10}},    {440, 400, {80, 70, 50}},
        {630, 460, {40, 30, 10}},    {570, 418, {210, 200, 180}}, {570, 419, {230, 220, 200}},
        {500, 441, {230, 220, 200}}, {500, 442, {210, 200, 180}},
    };
    ExpectPixels(bg, cases);
    for (int y = 130; y <= 382; ++y) {
        for (int x = 442; x <= 628; ++x) {
            ASSERT_EQ(At(bg, x, y), y % 2 == 0 ? kPanelStripe : kFace)
                << "help panel at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(game.scoreTextX, -7);

    // The cursor frames are stretched before their shadows are blurred.
    for (const int slot : {SlotCursorFrame1, SlotCursorFrame2}) {
        // Alpha 100 stretched gives 254, as the NormalizeAlpha case with largest 100 expects,
        // while the gems keep 100.
        EXPECT_EQ(geta(getpixel(game.bitmaps[slot], 5, 5)), 254);
    }
    EXPECT_EQ(geta(getpixel(game.bitmaps[SlotFirstGem], 5, 5)), 100);
    for (int i = 0; i < 10; ++i) {
        BITMAP* shadow = game.bitmaps[SlotFirstGemShadow + i];
        ASSERT_NE(shadow, nullptr);
        // Each of the ten shadows is 20 + 4 wide, and its middle is half its sprite's alpha: 100
        // gives 50, and the cursor frames' 254 gives 127.
        EXPECT_EQ(shadow->w, 24);
        const int inside = geta(getpixel(shadow, 10, 10));
        EXPECT_EQ(inside,
                  SlotFirstGem + i == SlotCursorFrame1 || SlotFirstGem + i == SlotCursorFrame2
                      ? 254 / 2
                      : 50);
    }
}

// The help text as the player reads it, centred on the panel with its shadow
// two pixels right and down, drawn on a plain panel face.
BITMAP* HelpReference(TYPEFACE* font) {
    const char* const lines[] = {
        "How to play:", "", "Swap adjacent pairs", "of gems to form lines", "of at least three",
        "gems.",        "", "Create cascades for", "maximum points."};
    BITMAP* ref = create_bitmap(640, 480);
    clear_to_color(ref, makecol(kFace.r, kFace.g, kFace.b));
    for (int k = 0; k < 9; ++k) {
        // The black shadow goes first and the green text over it; lines are 24 pixels apart from y
        // 144, centred on x 535.
        typeface_textout_centre_aa(ref, font, lines[k], 537, 144 + 24 * k + 2, 0);
        typeface_textout_centre_aa(ref, font, lines[k], 535, 144 + 24 * k, makecol(0, 192, 0));
    }
    return ref;
}

TEST_F(ComposeTest, HelpTextTakesTheStripesOnlyWhereItsColourIsExact) {
    game.textFont = LoadTestFont();
    ASSERT_NE(game.textFont, nullptr);
    game.ComposeGraphics();
    BITMAP* bg = Background();
    ASSERT_NE(bg, nullptr);
    BITMAP* ref = HelpReference(game.textFont);
    int recoloured = 0, kept = 0;
    for (int y = 130; y <= 382; ++y) {
        for (int x = 442; x <= 628; ++x) {
            const Rgb drawn = At(ref, x, y);
            Rgb expected = drawn;
            // On even rows the composed panel turns the exact face into the stripe, and exact text
            // green into 0, 170, 0. Blended edges, the shadow and every odd-row pixel must match
            // the reference as drawn.
            if (y % 2 == 0 && drawn == kFace) {
                expected = kPanelStripe;
            } else if (y % 2 == 0 && drawn == Rgb{0, 192, 0}) {
                expected = {0, 170, 0};
                ++recoloured;
            } else if (drawn != kFace) {
                ++kept;
            }
            ASSERT_EQ(At(bg, x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
    // If either count is zero, the text had no exact green on an even row or no other ink, and the
    // loop above checked nothing.
    EXPECT_GT(recoloured, 0);
    EXPECT_GT(kept, 0);
    destroy_bitmap(ref);
}

TEST_F(ComposeTest, ScorePanelHasLabelsAndSunkenValueBoxes) {
    game.textFont = LoadTestFont();
    ASSERT_NE(game.textFont, nullptr);
    game.scoreTextX = game.scoreTextY = game.bonusTextY = -7;
    game.ComposeGraphics();
    BITMAP* bg = Background();
    ASSERT_NE(bg, nullptr);
    for (const int t : {408, 432}) {
        SCOPED_TRACE(t);
        // Each value box is a sunken frame from 530, t to 622, t + 20: dark outside top-left,
        // light outside bottom-right, and a 120, 110, 90 inner edge. Inside, even row t + 10 is
        // black and odd row t + 11 is 60, 50, 30.
        EXPECT_EQ(At(bg, 530, t), (Rgb{40, 30, 10}));
        EXPECT_EQ(At(bg, 622, t + 20), (Rgb{80, 70, 50}));
        EXPECT_EQ(At(bg, 531, t + 1), (Rgb{120, 110, 90}));
        EXPECT_EQ(At(bg, 570, t + 10), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(bg, 570, t + 11), (Rgb{60, 50, 30}));
        // The label ends right of nothing past x 507 and shows in the stripe
        // colour on the face's odd rows.
        int labelPixels = 0, shadowPixels = 0;
        for (int y = t - 6; y < t + 18; ++y) {
            for (int x = 442; x <= 528; ++x) {
                const Rgb c = At(bg, x, y);
                labelPixels += y % 2 == 1 && c == kPanelStripe;
                shadowPixels += c == Rgb{0, 0, 0};
                if (x > 508) {
                    ASSERT_EQ(c, y % 2 == 0 ? kPanelStripe : kFace) << x << ", " << y;
                }
            }
        }
        EXPECT_GT(labelPixels, 0);
        EXPECT_GT(shadowPixels, 0);
    }
    // Composing with a font replaces the -7 markers with these positions.
    EXPECT_EQ(game.scoreTextX, 534);
    EXPECT_EQ(game.scoreTextY, 405);
    EXPECT_EQ(game.bonusTextY, 429);
}

// Allegro's own 8x8 font stands in for the title font: each ring shows where
// no nearer ring or the title itself covers it.
TEST_F(ComposeTest, TitleInThreeRingsOfRelief) {
    // titleFont points at Allegro's global font, and titlePalette entry i gets red i / 4, so entry
    // 200 reads 50 once composing makes it the current palette.
    game.titleFont = font;
    for (int i = 0; i < 256; ++i) {
        game.titlePalette[i] = {static_cast<unsigned char>(i / 4), 0, 0, 0};
    }
    game.ComposeGraphics();
    // Cleared right after composing, so the game no longer refers to Allegro's own font when
    // TearDown calls Shutdown.
    game.titleFont = nullptr;
    BITMAP* bg = Background();
    ASSERT_NE(bg, nullptr);

    PALETTE current;
    get_palette(current);
    EXPECT_EQ(current[200].r, 50);

    // Where the font's ink starts in its cell; "shard" is 40 pixels wide, so
    // the copy three pixels left of centre starts at 517.
    BITMAP* probe = create_bitmap(64, 16);
    clear_to_color(probe, 0);
    textout_ex(probe, font, "shard", 0, 0, makecol(255, 255, 255), -1);
    const Box ink = FindColour(probe, Rgb{255, 255, 255});
    destroy_bitmap(probe);
    ASSERT_TRUE(ink.found);
    // The gradient holds some of these colours too; look above the help panel.
    BITMAP* area = create_sub_bitmap(bg, 440, 0, 200, 128);
    // The ring coloured 178, 168, 148 starts three pixels left of and above the title. The title
    // is white at 520, 16 plus the font's ink offset. The other two rings' colours only need to
    // appear.
    const Box ring3 = FindColour(area, Rgb{178, 168, 148});
    ASSERT_TRUE(ring3.found);
    EXPECT_EQ(ring3.y1, 16 - 3 + ink.y1);
    EXPECT_EQ(440 + ring3.x1, 517 + ink.x1);
    EXPECT_TRUE(FindColour(area, Rgb{114, 104, 84}).found);
    EXPECT_TRUE(FindColour(area, Rgb{50, 40, 20}).found);
    const Box title = FindColour(area, Rgb{255, 255, 255});
    destroy_bitmap(area);
    ASSERT_TRUE(title.found);
    EXPECT_EQ(title.y1, 16 + ink.y1);
    EXPECT_EQ(440 + title.x1, 520 + ink.x1);
}

} // namespace
