/*
 * Tests Shardfall's board rules on hand-built grids, indexed board[column][row]: FillRandom's use
 * of rand, CountRuns's score on edited run-free boards, CountMoves leaving the grid unchanged,
 * SwapCells, and FallStep with LowestEmptyRow, TopFilledRow and HasEmptyCell on one open column.
 * Where the game draws gems, a test first takes the expected draws with ExpectedDraws and then
 * reseeds rand with the same seed. The game's calls to rand then replay that sequence.
 */
#include "support/board_text.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The draws rand gives after seeding, reduced as the board reduces them.
std::vector<int> ExpectedDraws(unsigned seed, int count, int modulo) {
    // Seeding changes the one global rand state, so each caller reseeds with the same value before
    // the game draws.
    std::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(std::rand() % modulo);
    }
    return draws;
}

TEST(BoardFill, DrawsOneGemPerCellRowByRow) {
    const auto draws = ExpectedDraws(1234, 64, kGemKinds);
    Shardfall game;
    std::srand(1234);
    game.FillRandom();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Draws are used row by row: with eight columns, column 2 of row 1 takes draw 1 * 8 +
            // 2 = 10.
            EXPECT_EQ(game.board[c][r], draws[r * kColumns + c]) << c << "," << r;
        }
    }
}

// Cells of one row rewritten from a column rightwards, one character a cell:
// a digit is a gem kind, '.' an empty cell.
struct RowEdit {
    int row;
    int column;
    const char* cells;
};

// Each case edits the run-free (c + r) mod 7 board:
//   01234560
//   12345601
//   23456012
//   34560123
//   45601234
//   56012345
//   60123456
//   01234560
struct RunCase {
    const char* name;
    std::vector<RowEdit> edits;
    int runs;
};

// In "L", column 0 rows 3 to 5 and row 5 columns 0 to 2 are two runs of three that share a corner
// cell, and the corner counts in both, giving 2. "cross" adds a vertical three in column 3 and a
// horizontal five in row 4, for 1 + 3 = 4. Three empty cells in a row are no run.
const RunCase kRunCases[] = {
    {"none", {}, 0},
    {"three", {{0, 0, "111"}}, 1},
    {"four", {{0, 0, "11113"}}, 2},
    {"five", {{0, 0, "11111"}}, 3},
    {"whole row", {{0, 0, "11111111"}}, 6},
    {"L", {{3, 0, "0"}, {4, 0, "0"}, {5, 0, "000"}}, 2},
    {"cross", {{2, 3, "0"}, {3, 3, "0"}, {4, 1, "00000"}}, 4},
    {"empty cells", {{0, 0, "..."}}, 0},
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class CountRunsTest : public testing::TestWithParam<RunCase> {};

TEST_P(CountRunsTest, SumsLengthMinusTwoOverEveryRun) {
    Shardfall game;
    SetDiagonalBoard(game);
    for (const RowEdit& edit : GetParam().edits) {
        for (int i = 0; edit.cells[i] != '\0'; ++i) {
            const char cell = edit.cells[i];
            game.board[edit.column + i][edit.row] = cell == '.' ? kEmpty : cell - '0';
        }
    }
    EXPECT_EQ(game.CountRuns(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Boards, CountRunsTest, testing::ValuesIn(kRunCases), [](const auto& info) {
    // Test names allow only letters, digits and underscores, so "whole row" becomes whole_row.
    std::string name = info.param.name;
    for (char& ch : name) {
        if (ch == ' ') {
            ch = '_';
        }
    }
    return name;
});

TEST(CountMoves, DiagonalBoardHasNoRunAndNoMove) {
    Shardfall game;
    SetDiagonalBoard(game);
    EXPECT_EQ(game.CountRuns(), 0);
    EXPECT_EQ(game.CountMoves(), 0);
}

TEST(CountMoves, OneChangedCellGivesExactlyOneMoveAndLeavesBoardAlone) {
    Shardfall game;
    SetDiagonalBoard(game);
    // Column 0 row 1 goes from 1 to 2, so row 1 starts 2 2 3. The 2 directly above that 3, in
    // column 2 row 0, is the one swap the test expects to form a run.
    game.board[0][1] = 2;
    const std::string before = GridText(game.board);
    EXPECT_EQ(game.CountRuns(), 0);
    EXPECT_EQ(game.CountMoves(), 1);
    // Counting moves must leave the grid exactly as it was.
    EXPECT_EQ(GridText(game.board), before);

    game.SwapCells(2, 0, 2, 1);
    EXPECT_EQ(game.board[0][1], 2);
    EXPECT_EQ(game.board[1][1], 2);
    EXPECT_EQ(game.board[2][1], 2);
    EXPECT_GT(game.CountRuns(), 0);
    game.SwapCells(2, 0, 2, 1);
    EXPECT_EQ(GridText(game.board), before);
}

// Column 3 holds the case; every other column is full, so all draws go to it.
class FallTest : public testing::Test {
  protected:
    void SetColumn(const char* cells) {
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                game.board[c][r] = (c + r) % kGemKinds;
            }
        }
        for (int r = 0; r < kRows; ++r) {
            game.board[3][r] = cells[r] == '.' ? kEmpty : cells[r] - '0';
        }
    }

    // Column 3 of a grid, from row 0 down.
    std::string Column(const int (&grid)[kColumns][kRows]) const {
        std::string text;
        for (int r = 0; r < kRows; ++r) {
            text += grid[3][r] == kEmpty ? '.' : static_cast<char>('0' + grid[3][r]);
        }
        return text;
    }

    std::string OtherColumns() const {
        std::string text = GridText(game.board);
        for (int r = 0; r < kRows; ++r) {
            // GridText writes each row as eight cells and a '/', nine characters a row, so r * 9 +
            // 3 is column 3. Masking it lets every other column be compared across falls.
            text[r * 9 + 3] = '#';
        }
        return text;
    }

    Shardfall game;
};

TEST_F(FallTest, GemsAboveAHoleMoveDownOneRowPerStep) {
    const auto draws = ExpectedDraws(7, 2, kGemKinds);
    const char n1 = static_cast<char>('0' + draws[0]);
    const char n2 = static_cast<char>('0' + draws[1]);
    // Holes are at rows 3 and 5, and a step fills only the lowest. It shifts rows 0 to 4 down one
    // and draws a new gem into row 0. fell holds only the gems that moved in that step, so the 3
    // that stopped in row 5 is missing from it after the second step.
    SetColumn("012.3.45");
    const std::string others = OtherColumns();
    std::srand(7);

    EXPECT_EQ(game.LowestEmptyRow(3), 5);
    EXPECT_EQ(game.TopFilledRow(3), 0);
    game.FallStep();
    EXPECT_EQ(Column(game.board), std::string{n1} + "012.345");
    EXPECT_EQ(Column(game.fell), std::string{n1} + "012.3..");

    EXPECT_EQ(game.LowestEmptyRow(3), 4);
    game.FallStep();
    EXPECT_EQ(Column(game.board), (std::string{n2, n1} + "012345"));
    EXPECT_EQ(Column(game.fell), (std::string{n2, n1} + "012..."));
    EXPECT_FALSE(game.HasEmptyCell());
    EXPECT_EQ(OtherColumns(), others);
}

TEST_F(FallTest, EmptyCellsOnlyAtTheTopFillFromRowZeroWithoutShifting) {
    const auto draws = ExpectedDraws(11, 2, kGemKinds);
    const char n1 = static_cast<char>('0' + draws[0]);
    const char n2 = static_cast<char>('0' + draws[1]);
    SetColumn("..601234");
    std::srand(11);

    // Here every hole lies above every gem. A step moves the empty row 0 down to row 1 and puts a
    // new gem in row 0, and the gems from row 2 on neither move nor appear in fell.
    EXPECT_EQ(game.LowestEmptyRow(3), 1);
    EXPECT_EQ(game.TopFilledRow(3), 2);
    game.FallStep();
    EXPECT_EQ(Column(game.board), std::string{n1} + ".601234");
    EXPECT_EQ(Column(game.fell), std::string{n1} + ".......");
    game.FallStep();
    EXPECT_EQ(Column(game.board), (std::string{n2, n1} + "601234"));
    EXPECT_EQ(Column(game.fell), (std::string{n2, n1} + "......"));
}

TEST_F(FallTest, WhollyEmptyColumnTakesEightSteps) {
    const auto draws = ExpectedDraws(5, 8, kGemKinds);
    SetColumn("........");
    EXPECT_EQ(game.TopFilledRow(3), -1);
    std::srand(5);
    for (int step = 1; step <= 8; ++step) {
        EXPECT_TRUE(game.HasEmptyCell()) << step;
        game.FallStep();
        // The newest gem is in row 0, the first one has fallen step - 1 rows.
        EXPECT_EQ(game.board[3][0], draws[step - 1]) << step;
        EXPECT_EQ(game.board[3][step - 1], draws[0]) << step;
    }
    EXPECT_FALSE(game.HasEmptyCell());
}

TEST_F(FallTest, FullBoardDoesNotChangeOrDraw) {
    SetColumn("01234560");
    const std::string before = GridText(game.board);
    std::srand(3);
    game.FallStep();
    // This value is taken right after the step. Had FallStep drawn, it would be the second value
    // after seeding 3, not the first.
    const int nextDraw = std::rand();
    EXPECT_EQ(GridText(game.board), before);
    EXPECT_EQ(GridText(game.fell),
              "......../......../......../......../......../......../......../........");
    std::srand(3);
    EXPECT_EQ(nextDraw, std::rand());
}

} // namespace
