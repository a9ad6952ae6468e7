/*
 * Writes a column-major grid as row text for test comparisons, and fills a game's board with the
 * (c + r) mod kGemKinds diagonal.
 */
#include "board_text.h"

std::string GridText(const int (&grid)[kColumns][kRows]) {
    std::string text;
    for (int r = 0; r < kRows; ++r) {
        if (r > 0) {
            text += '/';
        }
        for (int c = 0; c < kColumns; ++c) {
            text += grid[c][r] == kEmpty ? '.' : static_cast<char>('0' + grid[c][r]);
        }
    }
    return text;
}

void SetDiagonalBoard(Shardfall& game) {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            game.board[c][r] = (c + r) % kGemKinds;
        }
    }
}
