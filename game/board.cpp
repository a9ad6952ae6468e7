// Board rules: pure integer work on `board` and `fell`. The only outside call
// is rand, one draw per new gem, in the orders the callers rely on to replay.
#include "game/shardfall.h"

#include <cstdlib>
#include <utility>

namespace {

int NewGem() {
    return std::rand() % kGemKinds;
}

} // namespace

void Shardfall::FillRandom() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            board[c][r] = NewGem();
        }
    }
}

// A run of length L adds L - 2; a cell in a row run and a column run counts
// in both. Callers only test the result against 0.
int Shardfall::CountRuns() const {
    int count = 0;
    for (int r = 0; r < kRows; ++r) {
        int length = 1;
        for (int c = 1; c < kColumns; ++c) {
            if (board[c][r] != kEmpty && board[c][r] == board[c - 1][r]) {
                if (++length > 2) {
                    ++count;
                }
            } else {
                length = 1;
            }
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        int length = 1;
        for (int r = 1; r < kRows; ++r) {
            if (board[c][r] != kEmpty && board[c][r] == board[c][r - 1]) {
                if (++length > 2) {
                    ++count;
                }
            } else {
                length = 1;
            }
        }
    }
    return count;
}

// Expects a settled board; it is left exactly as found.
int Shardfall::CountMoves() {
    int moves = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const CellPos neighbours[2] = {{c + 1, r}, {c, r + 1}};
            for (const CellPos& n : neighbours) {
                if (n.column >= kColumns || n.row >= kRows) {
                    continue;
                }
                SwapCells(c, r, n.column, n.row);
                if (CountRuns() > 0) {
                    ++moves;
                }
                SwapCells(c, r, n.column, n.row);
            }
        }
    }
    return moves;
}

void Shardfall::SwapCells(int column1, int row1, int column2, int row2) {
    std::swap(board[column1][row1], board[column2][row2]);
}

bool Shardfall::HasEmptyCell() const {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (board[c][r] == kEmpty) {
                return true;
            }
        }
    }
    return false;
}

void Shardfall::ClearFell() {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            fell[c][r] = kEmpty;
        }
    }
}

// New gems of one step are drawn from the left column to the right.
void Shardfall::FallStep() {
    ClearFell();
    for (int c = 0; c < kColumns; ++c) {
        FallColumn(c);
    }
}

// A column with any empty cell gains exactly one gem per step, in row 0.
void Shardfall::FallColumn(int column) {
    const int lowestEmpty = LowestEmptyRow(column);
    const int topFilled = TopFilledRow(column);
    if (lowestEmpty > topFilled) {
        ShiftColumnDown(column, lowestEmpty);
    }
    if (board[column][0] == kEmpty) {
        board[column][0] = NewGem();
        fell[column][0] = board[column][0];
    }
}

void Shardfall::ShiftColumnDown(int column, int row) {
    if (row < 1) {
        return;
    }
    for (int q = row; q >= 1; --q) {
        board[column][q] = board[column][q - 1];
    }
    board[column][0] = NewGem();
    for (int q = 0; q <= row; ++q) {
        fell[column][q] = board[column][q];
    }
}

int Shardfall::LowestEmptyRow(int column) const {
    for (int r = kRows - 1; r >= 0; --r) {
        if (board[column][r] == kEmpty) {
            return r;
        }
    }
    return -1;
}

int Shardfall::TopFilledRow(int column) const {
    for (int r = 0; r < kRows; ++r) {
        if (board[column][r] != kEmpty) {
            return r;
        }
    }
    return -1;
}
