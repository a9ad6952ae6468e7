// A player that only looks and clicks: it reads the board from each drawn frame,
// waits until the gems stand still, and swaps two of them with the mouse.
#ifndef SHARDFALL_HOST_AUTOPLAYER_H
#define SHARDFALL_HOST_AUTOPLAYER_H

#include "host/board_reader.h"

#include <string>
#include <vector>

class Autoplayer {
  public:
    bool Load(const std::string& dataDir, std::string& error) {
        return reader.Load(dataDir, error);
    }
    // Looks at the frame just drawn and sets Allegro's mouse for the next one.
    void Step(BITMAP* frame);
    // Forgets what it saw: a new game begins.
    void NewGame();
    long Moves() const { return moves; }

  private:
    struct MouseState {
        int x, y, buttons;
    };
    void Apply(const MouseState& state);
    void PlanSwap(const BoardView& board);

    BoardReader reader;
    BoardView seen{};
    int stillFrames = 0;
    bool judging = false; // the last swap's outcome is still to be seen
    BoardView beforeSwap{};
    int misses = 0; // swaps in a row that changed nothing: try another one
    std::vector<MouseState> plan;
    size_t planStep = 0;
    long moves = 0;
};

#endif
