#include "draw_support.h"

#include "game/score_popup.h"
#include "text/typeface.h"

#include <gtest/gtest.h>

namespace {

const Rgb kWhite = {255, 255, 255};

struct Point2 {
    int x, y;
};

// The first row and column that differ from white, or -1.
Point2 FirstInk(BITMAP* bmp) {
    Point2 first = {-1, -1};
    for (int y = 0; y < bmp->h; ++y) {
        for (int x = 0; x < bmp->w; ++x) {
            if (At(bmp, x, y) == kWhite) {
                continue;
            }
            if (first.y < 0) {
                first.y = y;
            }
            if (first.x < 0 || x < first.x) {
                first.x = x;
            }
        }
    }
    return first;
}

class PopupDrawTest : public testing::Test {
  protected:
    void SetUp() override {
        font = LoadTestFont();
        ASSERT_NE(font, nullptr);
        dest = create_bitmap(200, 80);
    }
    void TearDown() override {
        destroy_bitmap(dest);
        destroy_typeface(font);
    }
    BITMAP* White() {
        clear_to_color(dest, makecol(255, 255, 255));
        return dest;
    }

    TYPEFACE* font = nullptr;
    BITMAP* dest = nullptr;
};

TEST_F(PopupDrawTest, WithoutAFontDrawsNothing) {
    ScorePopup popup(100, 49, 30);
    popup.Draw(White(), nullptr);
    EXPECT_EQ(FirstInk(dest).y, -1);
}

// Every frame of a pop-up's life equals its first frame moved up by the
// whole pixels it has risen and faded to twice its remaining life.
TEST_F(PopupDrawTest, RisesThirtyTwoPixelsAndFadesOverItsLife) {
    // Where the figure's own ink starts inside its line box.
    BITMAP* probe = create_bitmap(100, 40);
    clear_to_color(probe, makecol(255, 255, 255));
    typeface_textout_aa(probe, font, "30", 0, 0, makecol(0, 0, 0));
    const Point2 ink = FirstInk(probe);
    destroy_bitmap(probe);
    ASSERT_GE(ink.y, 0);
    const int w = typeface_text_length(font, "30") + 4;

    ScorePopup popup(100, 49, 30);
    popup.Draw(White(), font);
    const Point2 first = FirstInk(dest);
    EXPECT_EQ(first.y - ink.y, 33) << "the top of the first frame";
    EXPECT_EQ(first.x - ink.x, 100 - w / 2 + 2);
    BITMAP* reference = create_bitmap(dest->w, dest->h);
    blit(dest, reference, 0, 0, 0, 0, dest->w, dest->h);

    BITMAP* expected = create_bitmap(dest->w, dest->h);
    int frames = 1;
    for (;;) {
        popup.Update();
        if (popup.IsDead()) {
            break;
        }
        ++frames;
        // A quarter pixel a frame: 33 first, 32 for the next four, 1 last.
        const int top = 33 - (frames + 2) / 4;
        SCOPED_TRACE(testing::Message() << "frame " << frames << ", life " << popup.life);
        popup.Draw(White(), font);
        clear_to_color(expected, makecol(255, 255, 255));
        set_trans_blender(0, 0, 0, 2 * popup.life);
        draw_trans_sprite(expected, reference, 0, top - 33);
        int differing = 0;
        for (int y = 0; y < dest->h; ++y) {
            for (int x = 0; x < dest->w; ++x) {
                differing += getpixel(dest, x, y) != getpixel(expected, x, y);
            }
        }
        ASSERT_EQ(differing, 0);
    }
    EXPECT_EQ(frames, 128);
    destroy_bitmap(expected);
    destroy_bitmap(reference);
}

// Allegro's translucency takes 0 to 255: a fresh pop-up is drawn opaque, its
// black shadow intact, over any background.
TEST_F(PopupDrawTest, FreshPopupIsOpaque) {
    ScorePopup popup(100, 49, 30);
    popup.Draw(White(), font);
    EXPECT_TRUE(FindColour(dest, Rgb{0, 0, 0}).found);
    EXPECT_TRUE(FindColour(dest, Rgb{230, 220, 160}).found);
}

} // namespace
