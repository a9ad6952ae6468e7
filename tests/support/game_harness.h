// Driving a game in tests as the host does: started on the generated data
// folder, the mouse moved and pressed through Allegro's own variables, the
// samples it plays recorded, and the shared options put back afterwards.
#ifndef SHARDFALL_TESTS_GAME_HARNESS_H
#define SHARDFALL_TESTS_GAME_HARNESS_H

#include "game/Shardfall.h"
#include "game/sound.h"

#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct PlayedSample {
    const SAMPLE* sample;
    int volume;
    int pan;
    int frequency;
    int loop;
};

// Records every sample the game starts instead of playing it.
class SoundLog {
  public:
    SoundLog() : saved_(playSampleFunction) {
        Played().clear();
        playSampleFunction = Record;
    }
    ~SoundLog() { playSampleFunction = saved_; }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    static std::vector<PlayedSample>& Played() {
        static std::vector<PlayedSample> played;
        return played;
    }

    // The slot numbers of the samples played so far, -1 for a foreign one.
    std::vector<int> Slots(const Shardfall& game) const {
        std::vector<int> slots;
        for (const PlayedSample& p : Played()) {
            int slot = -1;
            for (int i = 0; i < kSampleSlots; ++i) {
                if (game.samples[i] == p.sample) {
                    slot = i;
                }
            }
            slots.push_back(slot);
        }
        return slots;
    }

    void Clear() { Played().clear(); }

  private:
    static int Record(const SAMPLE* sample, int volume, int pan, int frequency, int loop) {
        Played().push_back({sample, volume, pan, frequency, loop});
        return 0;
    }

    PlaySampleFunction saved_;
};

// The options table is shared by every game object; tests that change it put
// it back.
class OptionsGuard {
  public:
    OptionsGuard() {
        for (int i = 0; i < 3; ++i) {
            saved_[i] = gameOptions[i].value;
        }
    }
    ~OptionsGuard() {
        for (int i = 0; i < 3; ++i) {
            gameOptions[i].value = saved_[i];
        }
    }
    OptionsGuard(const OptionsGuard&) = delete;
    OptionsGuard& operator=(const OptionsGuard&) = delete;

  private:
    int saved_[3];
};

// The mouse at rest in the top-left corner before and after a test.
class MouseGuard {
  public:
    MouseGuard() { Set(0, 0, 0); }
    ~MouseGuard() { Set(0, 0, 0); }
    MouseGuard(const MouseGuard&) = delete;
    MouseGuard& operator=(const MouseGuard&) = delete;

    static void Set(int x, int y, int buttons) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = buttons;
    }
    // The centre of a cell of the board.
    static void OverCell(const Shardfall& game, CellPos cell, int buttons) {
        const int half = game.cellSize / 2;
        Set(game.boardX + game.border + cell.column * game.cellSize + half,
            game.boardY + game.border + cell.row * game.cellSize + half, buttons);
    }
};

// A game started with Init on the generated data folder from a fixed seed.
inline bool StartGame(Shardfall& game, unsigned seed) {
    game.SetDataPath(SHARDFALL_DATA_DIR "/icon.bmp");
    std::srand(seed);
    return game.Init();
}

// Runs Logic until the state machine is idle, at most `limit` calls; returns
// the number of calls made.
inline int RunUntilIdle(Shardfall& game, int limit) {
    int calls = 0;
    while (calls < limit && game.state != Idle) {
        game.Logic();
        ++calls;
    }
    return calls;
}

// Names table cases by their `name` field.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

#endif
