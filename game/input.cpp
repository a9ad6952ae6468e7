// The mouse, read in the idle state: which cell is under it, and what a press,
// a held button or a swipe onto a neighbour does.
#include "game/shardfall.h"

#include <cstdlib>

namespace {

bool AreNeighbours(const CellPos& a, const CellPos& b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1;
}

} // namespace

void Shardfall::UpdateHover(int x, int y) {
    mouseX = x;
    mouseY = y;
    hover = kNoCell;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int left = boardX + border + c * cellSize;
            const int top = boardY + border + r * cellSize;
            if (left <= x && x < left + cellSize && top <= y && y < top + cellSize) {
                hover = {c, r};
                return;
            }
        }
    }
}

void Shardfall::HandleButton(int buttons) {
    const auto startSwap = [this]() {
        target = hover;
        PlaySound(SampleClick);
        SwapCells(selected.column, selected.row, target.column, target.row);
        EnterState(Swap);
    };

    if (buttons == 0) {
        buttonHeld = false;
        return;
    }
    if (!buttonHeld) {
        if (hover == kNoCell) {
            // A press outside the board only counts as held.
        } else if (selected == kNoCell) {
            selected = hover;
            PlaySound(SampleClick);
        } else if (AreNeighbours(hover, selected)) {
            startSwap();
        } else if (hover == selected) {
            selected = kNoCell;
            PlaySound(SampleClick);
        } else {
            selected = hover;
            PlaySound(SampleClick);
        }
        buttonHeld = true;
        return;
    }
    if (gameOptions[OptionSwipe].value == 1 && hover != kNoCell && selected != kNoCell &&
        AreNeighbours(hover, selected)) {
        startSwap();
    }
}
