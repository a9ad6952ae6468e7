#include "host/autoplayer.h"

#include "host/swap_finder.h"

#include <allegro.h>

namespace {

// Falls end in a frame at rest, then the next step starts: a board that holds
// still this long is waiting for the player.
constexpr int kStillFrames = 6;
// Out of the way of the board, so the game's pointer hides no gem.
constexpr int kParkX = 630;
constexpr int kParkY = 470;

// A moving gem is seen nowhere, so a board with a gap may be one in motion.
bool FullySeen(const BoardView& board) {
    for (const auto& column : board) {
        for (int kind : column) {
            if (kind == kUnseen) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void Autoplayer::Step(BITMAP* frame) {
    if (planStep < plan.size()) {
        Apply(plan[planStep++]);
        stillFrames = 0;
        return;
    }
    const BoardView board = reader.Read(frame);
    stillFrames = board == seen && FullySeen(board) ? stillFrames + 1 : 0;
    seen = board;
    if (stillFrames < kStillFrames) {
        return;
    }
    if (judging) {
        misses = board == beforeSwap ? misses + 1 : 0;
        judging = false;
    }
    PlanSwap(board);
}

void Autoplayer::NewGame() {
    seen = BoardView{};
    stillFrames = 0;
    judging = false;
    misses = 0;
    plan.clear();
    planStep = 0;
    Apply({kParkX, kParkY, 0});
}

// Click, release, click the neighbour, release: each held for a frame, so the
// game sees every press and release whatever its swipe option says.
void Autoplayer::PlanSwap(const BoardView& board) {
    const std::vector<CellSwap> swaps = FindSwaps(board);
    if (swaps.empty()) {
        return;
    }
    const CellSwap& swap = swaps[misses % swaps.size()];
    const int x1 = CellCentreX(swap.column), y1 = CellCentreY(swap.row);
    const int x2 = CellCentreX(swap.otherColumn), y2 = CellCentreY(swap.otherRow);
    plan = {{x1, y1, 0}, {x1, y1, 1}, {x1, y1, 0},        {x2, y2, 0},
            {x2, y2, 1}, {x2, y2, 0}, {kParkX, kParkY, 0}};
    planStep = 0;
    beforeSwap = board;
    judging = true;
    ++moves;
    Apply(plan[planStep++]);
}

void Autoplayer::Apply(const MouseState& state) {
    mouse_x = state.x;
    mouse_y = state.y;
    mouse_b = state.buttons;
}
