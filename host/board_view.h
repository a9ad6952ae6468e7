// The board as a player sees it: the gem kind in each cell, [column][row], row 0
// at the top, or kUnseen where the picture shows no gem at rest.
#ifndef SHARDFALL_HOST_BOARD_VIEW_H
#define SHARDFALL_HOST_BOARD_VIEW_H

#include <array>

constexpr int kBoardCells = 8;
constexpr int kUnseen = -1;

using BoardView = std::array<std::array<int, kBoardCells>, kBoardCells>;

// Where the game puts things on its 640x480 frame.
constexpr int kCellSize = 48;
constexpr int kCellsLeft = 25; // left and top edge of cell (0, 0)

#endif
