// A frame of a running game on the generated data, drawn twice and written to
// the build tree as frame.bmp so it can be looked at.
#include "draw_support.h"

#include "game/shardfall.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(DrawFrameImage, RunningGameOnTheDataFolder) {
    ShadowsOption shadows(1);
    Shardfall game;
    game.SetDataPath(SHARDFALL_DATA_DIR "/shardfall.dat");
    ASSERT_TRUE(game.Init());
    // Past the opening drop and the first examination of the board.
    for (int i = 0; i < 60 && game.state != Idle; ++i) {
        game.Logic();
    }
    ASSERT_EQ(game.state, Idle);
    game.selected = {2, 3};
    game.counter.Reset(1250);
    game.multiplier = 2;
    game.cleared = 40;
    game.popups.push_back(new ScorePopup(265, 169, 90));
    game.popups.back()->life = 110;
    game.popups.push_back(new ScorePopup(121, 313, 450));
    game.popups.back()->life = 40;
    game.mouseX = 300;
    game.mouseY = 250;

    BITMAP* first = create_bitmap(640, 480);
    BITMAP* second = create_bitmap(640, 480);
    clear_to_color(first, makecol(255, 0, 0));
    clear_to_color(second, makecol(0, 0, 255));
    game.Draw(first);
    game.Draw(second);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            differing += getpixel(first, x, y) != getpixel(second, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // A gem covers the centre of cell (0, 0).
    EXPECT_NE(At(first, 49, 49), At(game.bitmaps[SlotBackground], 49, 49));

    const std::string path = std::string(SHARDFALL_DATA_DIR) + "/../frame.bmp";
    EXPECT_EQ(save_bitmap(path.c_str(), first, nullptr), 0);
    destroy_bitmap(first);
    destroy_bitmap(second);
    game.Shutdown();
}

} // namespace
