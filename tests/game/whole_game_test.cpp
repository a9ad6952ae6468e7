#include "support/game_harness.h"

#include <gtest/gtest.h>

namespace {

struct Move {
    CellPos from;
    CellPos to;
};

// The first swap, scanning the board, that makes a run.
bool FindLegalSwap(Shardfall& game, Move& move) {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            for (const CellPos to : {CellPos{c + 1, r}, CellPos{c, r + 1}}) {
                if (to.column >= kColumns || to.row >= kRows) {
                    continue;
                }
                game.SwapCells(c, r, to.column, to.row);
                const bool makesRun = game.CountRuns() > 0;
                game.SwapCells(c, r, to.column, to.row);
                if (makesRun) {
                    move = {{c, r}, to};
                    return true;
                }
            }
        }
    }
    return false;
}

// A whole game played with the mouse alone, clicking the first legal swap
// each time the board settles.
TEST_F(StartedGameTest, WholeGamePlayedWithTheMouse) {
    gameOptions[OptionSwipe].value = 0;
    constexpr int kFrameLimit = 200000;
    int frames = 0;
    int moves = 0;
    bool over = false;
    const auto frame = [&](CellPos cell, int buttons) {
        over = FrameOver(cell, buttons) == 1;
        ++frames;
    };

    while (!over && frames < kFrameLimit) {
        if (game.state != Idle) {
            frame(kNoCell, 0);
            continue;
        }
        ASSERT_FALSE(game.HasEmptyCell()) << "frame " << frames;
        ASSERT_EQ(game.CountRuns(), 0) << "frame " << frames;
        ASSERT_EQ(game.chain, 0);
        Move move;
        ASSERT_TRUE(FindLegalSwap(game, move)) << "idle with moves left but none found";
        // The press that started the last swap is still held until an idle
        // frame sees the button up.
        frame(move.from, 0);
        frame(move.from, 1);
        frame(move.from, 0);
        frame(move.to, 1);
        ASSERT_EQ(game.state, Swap);
        ++moves;
    }

    ASSERT_TRUE(over) << "no end within " << kFrameLimit << " frames, after " << moves << " moves";
    EXPECT_GT(moves, 10);
    EXPECT_GT(game.GetScore(), 0);
    EXPECT_GT(game.multiplier, 1);
    EXPECT_GT(game.cleared, game.prevGoal);
    EXPECT_EQ(game.state, Idle);
    EXPECT_EQ(game.CountMoves(), 0);
    EXPECT_FALSE(game.HasEmptyCell());
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(game.Logic(), 1);
}

} // namespace
