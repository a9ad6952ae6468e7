// The DLL draws with the Allegro its host set up, not a copy of its own: what
// this program, standing for the host, sets in alleg42.dll shows in the game.
#include "tests/windows/slot_game.h"

#include <algorithm>
#include <allegro.h>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

struct Box {
    int left = 640, top = 480, right = -1, bottom = -1; // right and bottom inclusive
    bool Empty() const { return right < left; }
};

// Where two frames differ.
Box Differences(BITMAP* a, BITMAP* b) {
    Box box;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

TEST(HostAllegro, IsAllegroFourPointTwo) {
    std::printf("Beside %s (alleg42.dll)\n", allegro_id);
    EXPECT_EQ(std::string(allegro_id).rfind("Allegro 4.2.", 0), 0u) << allegro_id;
}

class HostSetUp : public GameDll {
  protected:
    // After the opening drop the board stands still until a click.
    void StartIdle(SlotGame& game) {
        const std::string dataFile = std::string(SHARDFALL_DATA_DIR) + "/icon.bmp";
        game.Call<void>(kSetDataPath, dataFile.c_str());
        ASSERT_TRUE(game.Truth(kInit));
        for (int i = 0; i < 120; ++i) {
            game.Number(kLogic);
        }
    }

    Bitmap Frame(const SlotGame& game) {
        Bitmap frame(create_bitmap(640, 480));
        game.Call<void>(kDraw, frame.get());
        return frame;
    }
};

TEST_F(HostSetUp, PointerDrawnWhereTheHostPutTheMouse) {
    const Bitmap pointer(load_bitmap(SHARDFALL_DATA_DIR "/gfx/mouse_cursor.tga", nullptr));
    ASSERT_NE(pointer, nullptr);
    SlotGame game(getPlugin());
    ASSERT_NO_FATAL_FAILURE(StartIdle(game));
    // Over the side panel, away from the board, so no gem lights up under it.
    const struct { int x, y; } places[] = {{470, 150}, {560, 300}};
    for (const auto& place : places) {
        mouse_x = place.x;
        mouse_y = place.y;
        game.Number(kLogic);
        const Bitmap shown = Frame(game);
        game.Do(kPause);
        const Bitmap hidden = Frame(game);
        game.Do(kResume);

        const Box box = Differences(shown.get(), hidden.get());
        ASSERT_FALSE(box.Empty()) << "no pointer drawn for " << place.x << "," << place.y;
        // The pointer, and its shadow a few pixels right and down.
        EXPECT_GE(box.left, place.x);
        EXPECT_GE(box.top, place.y);
        EXPECT_LT(box.right, place.x + pointer->w + 8);
        EXPECT_LT(box.bottom, place.y + pointer->h + 8);
    }
    game.Do(kShutdown);
    game.Do(kDelete);
}

// A Latin-1 name is no valid UTF-8: in UTF-8 Allegro copies its letter as '^'.
TEST_F(GameDll, DataPathCopiedInTheHostsTextEncoding) {
    SlotGame game(getPlugin());
    set_uformat(U_ASCII);
    game.Call<void>(kSetDataPath, "D:\\caf\xe9\\icon.bmp");
    EXPECT_STREQ(game.DataPath(), "D:\\caf\xe9\\");
    set_uformat(U_UTF8);
    game.Call<void>(kSetDataPath, "D:\\caf\xe9\\icon.bmp");
    EXPECT_STREQ(game.DataPath(), "D:\\caf^\\");
    game.Do(kDelete);
}

} // namespace
