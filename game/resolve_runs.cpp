// Turns the runs of a full board into points, pop-ups and empty cells, and
// levels up when the cleared count passes the goal.
#include "game/shardfall.h"

#include <cstdlib>

namespace {

// Each cell carries the length of the horizontal run and of the vertical run it belongs to, or 0;
// the two are kept apart so a cell in both a row run and a column run counts toward each.
struct RunMarks {
    int horizontal[kColumns][kRows];
    int vertical[kColumns][kRows];
};

// After marking, every cell of a run carries the run's full length.
void MarkRuns(const int (&board)[kColumns][kRows], RunMarks& marks) {
    // Cleared first, since only cells inside runs of three or more are written below.
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            marks.horizontal[c][r] = 0;
            marks.vertical[c][r] = 0;
        }
    }
    for (int r = 0; r < kRows; ++r) {
        int length = 1;
        for (int c = 1; c < kColumns; ++c) {
            // length counts the equal cells ending at c, and each step of a growing run rewrites
            // the whole run: for A A A A B, c = 2 marks three cells with 3 and c = 3 marks four
            // cells with 4.
            length = board[c][r] == board[c - 1][r] ? length + 1 : 1;
            if (length >= 3) {
                for (int k = 0; k < length; ++k) {
                    marks.horizontal[c - k][r] = length;
                }
            }
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        int length = 1;
        for (int r = 1; r < kRows; ++r) {
            length = board[c][r] == board[c][r - 1] ? length + 1 : 1;
            if (length >= 3) {
                for (int k = 0; k < length; ++k) {
                    marks.vertical[c][r - k] = length;
                }
            }
        }
    }
}

} // namespace

void Shardfall::ResolveRuns() {
    RunMarks marks;
    MarkRuns(board, marks);

    // Scores one run of the given length, its pop-up at the run's centre.
    auto scoreRun = [this](int length, int x, int y) {
        // chain rises with every run scored, even within one call: a run of 3 at chain 0 and
        // multiplier 1 gives 10; a run of 4 at chain 1 and multiplier 2 gives (40 - 20 + 30) * 2 =
        // 100.
        const int points = (10 * length - 20 + 30 * chain) * multiplier;
        counter.Add(points);
        ++chain;
        cleared += length;
        popups.push_back(new ScorePopup(x, y, points));
    };
    const int left = boardX + border;
    const int top = boardY + border;

    // Every cell of a run holds its full length, so the scan finds a run at its first cell, places
    // the pop-up at the run's centre and jumps past it by that length.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns;) {
            const int length = marks.horizontal[c][r];
            if (length == 0) {
                ++c;
                continue;
            }
            scoreRun(length, left + c * cellSize + (length * cellSize) / 2,
                     top + r * cellSize + cellSize / 2);
            c += length;
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows;) {
            const int length = marks.vertical[c][r];
            if (length == 0) {
                ++r;
                continue;
            }
            scoreRun(length, left + c * cellSize + cellSize / 2,
                     top + r * cellSize + (length * cellSize) / 2);
            r += length;
        }
    }

    // A cell in either kind of run is emptied; every other cell counts as a gem still on the
    // board.
    int gemsLeft = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            if (marks.horizontal[c][r] != 0 || marks.vertical[c][r] != 0) {
                board[c][r] = kEmpty;
            } else {
                ++gemsLeft;
            }
        }
    }

    // The level goes up only once cleared is strictly past the goal.
    if (cleared <= nextGoal) {
        return;
    }
    PlaySound(SampleLevelUp);
    // A board with fewer than eight gems left ends the removals early instead
    // of drawing for ever.
    for (int removed = 0; removed < 8 && gemsLeft > 0;) {
        // An empty cell is drawn again without counting toward the eight.
        const int c = std::rand() % kColumns;
        const int r = std::rand() % kRows;
        if (board[c][r] == kEmpty) {
            continue;
        }
        const int points = 10 * multiplier;
        counter.Add(points);
        popups.push_back(new ScorePopup(left + c * cellSize + cellSize / 2,
                                        top + r * cellSize + cellSize / 2, points));
        board[c][r] = kEmpty;
        ++removed;
        --gemsLeft;
    }
    ++multiplier;
    prevGoal = nextGoal;
    // Each goal is twice the one before it, and the counter runs at the new multiplier's speed.
    nextGoal = 2 * nextGoal;
    counter.SetSpeed(multiplier);
}
