/*
 * Tests that the score counter's shown figure moves toward its value, up or down, by steps of at
 * most two per update without passing it, and that a score pop-up keeps its x, rises a quarter
 * pixel per update and dies after 128 updates.
 */
#include "game/score_counter.h"
#include "game/score_popup.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Each entry is read after that frame's Update, so the first entry already shows one step of
// movement.
std::vector<int> ShownOver(ScoreCounter& counter, int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
        counter.Update();
        shown.push_back(counter.GetShown());
    }
    return shown;
}

TEST(ScoreCounter, StartsAtZeroWithStepTwo) {
    ScoreCounter counter;
    EXPECT_EQ(counter.GetValue(), 0);
    EXPECT_EQ(counter.GetShown(), 0);
    EXPECT_EQ(counter.step, 2);
}

TEST(ScoreCounter, CountsUpWithoutPassingTheValue) {
    ScoreCounter counter;
    counter.Reset(0);
    counter.SetSpeed(1);
    counter.Add(10);
    EXPECT_EQ(counter.GetShown(), 0);
    // From 0 towards 10 in steps of 2: 2, 4, 6, 8, 10, then it holds at 10.
    EXPECT_EQ(ShownOver(counter, 7), (std::vector<int>{2, 4, 6, 8, 10, 10, 10}));

    counter.Reset(100);
    counter.Add(1);
    counter.SetSpeed(2);
    EXPECT_EQ(ShownOver(counter, 1), std::vector<int>{101});
}

TEST(ScoreCounter, CountsDownTowardsALowerValue) {
    ScoreCounter counter;
    counter.Reset(5);
    counter.Add(-5);
    // From 5 down to 0: 3, then 1, then 0 rather than -1.
    EXPECT_EQ(ShownOver(counter, 4), (std::vector<int>{3, 1, 0, 0}));
}

TEST(ScorePopup, RisesAQuarterPixelPerFrameFor128Frames) {
    ScorePopup popup(145, 193, 30);
    EXPECT_EQ(popup.value, 30);
    EXPECT_FLOAT_EQ(popup.x, 145.0f);
    int drawn = 0;
    float lastY = 0.0f;
    // The game draws a pop-up after every update that leaves it alive.
    for (float y = popup.y; !popup.IsDead(); ++drawn) {
        EXPECT_FLOAT_EQ(popup.y, y);
        EXPECT_EQ(popup.life, 128 - drawn);
        lastY = popup.y;
        popup.Update();
        y -= 0.25f;
    }
    EXPECT_EQ(drawn, 128);
    // The last drawn y is the start of 193 less 127 quarter pixels: 193 - 31.75 = 161.25.
    EXPECT_FLOAT_EQ(lastY, 161.25f);
    EXPECT_FLOAT_EQ(popup.x, 145.0f);
}

} // namespace
