// The board as a player sees it: the gem kind in each cell, [column][row], row 0
// at the top, or kUnseen where the picture shows no gem at rest.
#ifndef SHARDFALL_HOST_BOARD_VIEW_H
#define SHARDFALL_HOST_BOARD_VIEW_H

#include "game/layout.h"

#include <array>

constexpr int kBoardCells = 8;
constexpr int kUnseen = -1;

using BoardView = std::array<std::array<int, kBoardCells>, kBoardCells>;

// Where the game puts the centre of a cell on its frame, from the layout it
// draws by, so that moving the board moves the bot's view of it too.
constexpr int CellCentreX(int column) {
    return kBoardLeft + kBoardBorder + column * kCellSize + kCellSize / 2;
}
constexpr int CellCentreY(int row) {
    return kBoardTop + kBoardBorder + row * kCellSize + kCellSize / 2;
}

#endif
