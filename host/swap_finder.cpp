/*
 * Lists each swap of a gem with its right or lower neighbour after which either moved gem lies in
 * a horizontal or vertical line of three or more of one kind. Each candidate is tried on a copy of
 * the board. Kind treats cells off the board as unseen, so runs stop at the edges.
 */
#include "host/swap_finder.h"

#include <utility>

namespace {

int Kind(const BoardView& board, int column, int row) {
    if (column < 0 || row < 0 || column >= kBoardCells || row >= kBoardCells) {
        return kUnseen;
    }
    return board[column][row];
}

// Whether the gem at (column, row) is part of three or more in a line.
bool InRun(const BoardView& board, int column, int row) {
    const int kind = board[column][row];
    if (kind == kUnseen) {
        return false;
    }
    const int directions[2][2] = {{1, 0}, {0, 1}};
    for (const auto& d : directions) {
        // length counts the gem itself plus its matches walking both ways; a 2 with two 2s to its
        // left and one to its right gives 4.
        int length = 1;
        for (int sign = -1; sign <= 1; sign += 2) {
            for (int step = 1;
                 Kind(board, column + sign * step * d[0], row + sign * step * d[1]) == kind;
                 ++step) {
                ++length;
            }
        }
        if (length >= 3) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<CellSwap> FindSwaps(const BoardView& board) {
    std::vector<CellSwap> swaps;
    for (int row = 0; row < kBoardCells; ++row) {
        for (int column = 0; column < kBoardCells; ++column) {
            const CellSwap candidates[2] = {{column, row, column + 1, row},
                                            {column, row, column, row + 1}};
            for (const CellSwap& swap : candidates) {
                // The last column has no right neighbour and the last row no lower one.
                if (swap.otherColumn >= kBoardCells || swap.otherRow >= kBoardCells) {
                    continue;
                }
                BoardView after = board;
                std::swap(after[swap.column][swap.row], after[swap.otherColumn][swap.otherRow]);
                if (InRun(after, swap.column, swap.row) ||
                    InRun(after, swap.otherColumn, swap.otherRow)) {
                    swaps.push_back(swap);
                }
            }
        }
    }
    return swaps;
}
