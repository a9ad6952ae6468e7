// The host's bot sees the board where the game draws it: both take the
// board's place from the game's layout.
#include "game/shardfall.h"
#include "host/board_reader.h"
#include "host/board_view.h"

#include <allegro.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(BotView, LooksAtTheCentreOfEachCellOfTheGameObject) {
    static_assert(kBoardCells == kColumns && kBoardCells == kRows, "the bot's board is the game's");
    const Shardfall game;
    for (int i = 0; i < kBoardCells; ++i) {
        EXPECT_EQ(CellCentreX(i), game.boardX + game.border + i * game.cellSize + game.cellSize / 2)
            << "column " << i;
        EXPECT_EQ(CellCentreY(i), game.boardY + game.border + i * game.cellSize + game.cellSize / 2)
            << "row " << i;
    }
}

// A settled board drawn by the game, the pointer parked off the board, reads
// back gem for gem.
TEST(BotView, ReadsTheBoardTheGameDrew) {
    BoardReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(SHARDFALL_DATA_DIR, error)) << error;
    Shardfall game;
    game.SetDataPath(SHARDFALL_DATA_DIR "/shardfall.dat");
    std::srand(4);
    ASSERT_TRUE(game.Init());
    mouse_x = 630;
    mouse_y = 470;
    mouse_b = 0;
    for (int frame = 0; frame < 200 && game.state != Idle; ++frame) {
        game.Logic();
    }
    ASSERT_EQ(game.state, Idle);
    BITMAP* frame = create_bitmap(kFrameWidth, kFrameHeight);
    game.Draw(frame);
    const BoardView seen = reader.Read(frame);
    destroy_bitmap(frame);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            EXPECT_EQ(seen[c][r], game.board[c][r]) << "cell " << c << ", " << r;
        }
    }
    game.Shutdown();
}

} // namespace
