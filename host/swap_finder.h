// The swaps of two neighbouring gems that would line up three or more.
#ifndef SHARDFALL_HOST_SWAP_FINDER_H
#define SHARDFALL_HOST_SWAP_FINDER_H

#include "host/board_view.h"

#include <vector>

struct CellSwap {
    int column, row;           // the first cell
    int otherColumn, otherRow; // its right or lower neighbour
};

// Unseen cells never take part in a run.
std::vector<CellSwap> FindSwaps(const BoardView& board);

#endif
