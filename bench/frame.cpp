// One frame of a settled full board with shadows on and 0, 10 or 50 pop-ups,
// beside its floor: the Allegro calls such a frame cannot avoid, made
// directly on the same sprites. And a whole Init: loading and composing.
#include "game/Shardfall.h"
#include "text/typeface.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace {

const char* const kDataFile = SHARDFALL_DATA_DIR "/shardfall.dat";

// Pop-up i stands over cell (i mod 8, i / 8 mod 8).
int PopupX(int i) {
    return 49 + 48 * (i % 8);
}
int PopupY(int i) {
    return 49 + 48 * (i / 8 % 8);
}
int PopupValue(int i) {
    return 30 * (1 + i % 20);
}

// A started game whose board has settled, with `count` pop-ups over it that
// stay alive however many frames are drawn.
struct Scene {
    Shardfall game;
    BITMAP* frame;
    int count;

    explicit Scene(int popups) : frame(create_bitmap(640, 480)), count(popups) {
        game.SetDataPath(kDataFile);
        if (!game.Init()) {
            std::abort();
        }
        game.state = Idle;
        game.stateFrame = 0;
        for (int i = 0; i < count; ++i) {
            game.popups.push_back(new ScorePopup(PopupX(i), PopupY(i), PopupValue(i)));
        }
    }
    ~Scene() {
        game.Shutdown();
        destroy_bitmap(frame);
    }
    void KeepPopupsAlive() {
        for (ScorePopup* popup : game.popups) {
            popup->life = 100;
        }
    }
};

void BM_Frame(benchmark::State& state) {
    const int saved = gameOptions[OptionShadows].value;
    gameOptions[OptionShadows].value = 1;
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.KeepPopupsAlive();
        scene.game.Logic();
        scene.game.Draw(scene.frame);
        benchmark::ClobberMemory();
    }
    gameOptions[OptionShadows].value = saved;
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// One background copy, a shadow and a gem per cell, and per pop-up a small
// bitmap filled from the frame and blended back.
void BM_FrameFloor(benchmark::State& state) {
    Scene scene(0);
    BITMAP** bitmaps = scene.game.bitmaps;
    // Each pop-up's bitmap as wide as its figure, measured beforehand.
    std::vector<int> widths;
    for (int i = 0; i < state.range(0); ++i) {
        char text[24];
        uszprintf(text, sizeof text, "%d", PopupValue(i));
        widths.push_back(typeface_text_length(scene.game.textFont, text) + 4);
    }
    const int h = typeface_text_height(scene.game.textFont);
    for (auto _ : state) {
        blit(bitmaps[SlotBackground], scene.frame, 0, 0, 0, 0, 640, 480);
        set_alpha_blender();
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const int kind = scene.game.board[c][r];
                draw_trans_sprite(scene.frame, bitmaps[SlotFirstGemShadow + kind], 30 + 48 * c,
                                  29 + 48 * r);
                draw_trans_sprite(scene.frame, bitmaps[SlotFirstGem + kind], 25 + 48 * c,
                                  25 + 48 * r);
            }
        }
        for (size_t i = 0; i < widths.size(); ++i) {
            const int w = widths[i];
            const int x = PopupX(static_cast<int>(i)) - w / 2;
            const int y = PopupY(static_cast<int>(i)) - h / 2 - 4;
            BITMAP* tmp = create_bitmap(w, h);
            blit(scene.frame, tmp, x, y, 0, 0, w, h);
            set_trans_blender(0, 0, 0, 200);
            draw_trans_sprite(scene.frame, tmp, x, y);
            destroy_bitmap(tmp);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameFloor)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_Init(benchmark::State& state) {
    Shardfall game;
    game.SetDataPath(kDataFile);
    for (auto _ : state) {
        if (!game.Init()) {
            state.SkipWithError("the data folder did not load");
            break;
        }
        state.PauseTiming();
        game.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMillisecond);

} // namespace
