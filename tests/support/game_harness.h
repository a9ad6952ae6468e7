// Driving a game in tests as the host does: started on the generated data
// folder, the mouse moved and pressed through Allegro's own variables, the
// samples it plays recorded, and the shared options put back afterwards.
#ifndef SHARDFALL_TESTS_GAME_HARNESS_H
#define SHARDFALL_TESTS_GAME_HARNESS_H

#include "game/shardfall.h"
#include "support/board_text.h"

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

// Records every sample the game starts while one lives. The game tests link
// their own play_sample (tests/game/sound_log.cpp), which takes the place of
// Allegro's, so the shipped game carries no seam of its own.
class SoundLog {
  public:
    SoundLog() {
        Played().clear();
        Recording() = true;
    }
    ~SoundLog() { Recording() = false; }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    static std::vector<PlayedSample>& Played();
    static bool& Recording();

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
};

// The options table is shared by every game object; tests that change it put
// it back.
class OptionsGuard {
  public:
    OptionsGuard() {
        for (int i = 0; gameOptions[i].key != nullptr; ++i) {
            saved_.push_back(gameOptions[i].value);
        }
    }
    ~OptionsGuard() {
        for (size_t i = 0; i < saved_.size(); ++i) {
            gameOptions[i].value = saved_[i];
        }
    }
    OptionsGuard(const OptionsGuard&) = delete;
    OptionsGuard& operator=(const OptionsGuard&) = delete;

  private:
    std::vector<int> saved_;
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

// The (c + r) mod 7 board with cell (2, 3) made kind 0: its only legal swaps
// bring a third 0 into row 3, such as (3, 3) with (3, 4).
inline void SetOneMoveBoard(Shardfall& game) {
    SetDiagonalBoard(game);
    game.board[2][3] = 0;
}
constexpr CellPos kLegalFrom = {3, 3};
constexpr CellPos kLegalTo = {3, 4};
constexpr CellPos kIllegalFrom = {0, 0};
constexpr CellPos kIllegalTo = {1, 0};

// A game started on the generated data folder, then put idle on a board of
// the test's choosing, with its sounds recorded.
class StartedGameTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(StartGame(game, 1)); }
    void TearDown() override { game.Shutdown(); }

    // Idle on the board as it stands, as if it had just settled.
    void SettleIdle() {
        game.EnterState(Idle);
        game.moveCount = game.CountMoves();
    }

    // One frame with the mouse over a cell, or anywhere.
    int FrameOver(CellPos cell, int buttons) {
        MouseGuard::OverCell(game, cell, buttons);
        return game.Logic();
    }
    int FrameAt(int x, int y, int buttons) {
        MouseGuard::Set(x, y, buttons);
        return game.Logic();
    }

    OptionsGuard options;
    MouseGuard mouse;
    SoundLog sounds;
    Shardfall game;
};

// Names table cases by their `name` field.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

#endif
