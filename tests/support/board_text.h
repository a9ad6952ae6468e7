// Boards written as text in tests: rows from the top, each row from the left,
// one character per cell: a digit is a gem kind, '.' an empty cell.
#ifndef SHARDFALL_TESTS_BOARD_TEXT_H
#define SHARDFALL_TESTS_BOARD_TEXT_H

#include "game/shardfall.h"

#include <string>

// The grid as eight rows joined by '/', e.g. "01234560/...".
std::string GridText(const int (&grid)[kColumns][kRows]);

// The board whose cell (c, r) holds (c + r) mod 7: no run and no legal swap.
void SetDiagonalBoard(Shardfall& game);

#endif
