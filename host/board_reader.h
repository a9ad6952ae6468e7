// Reads the board from a drawn frame by comparing a few pixels of each cell
// with the gem sprites from the data folder.
#ifndef SHARDFALL_HOST_BOARD_READER_H
#define SHARDFALL_HOST_BOARD_READER_H

#include "host/board_view.h"

#include <string>
#include <vector>

struct BITMAP;

class BoardReader {
  public:
    // Loads the seven gem sprites from dataDir and picks the sample points;
    // false with the reason in error when the sprites cannot tell the kinds apart.
    bool Load(const std::string& dataDir, std::string& error);
    BoardView Read(BITMAP* frame) const;

  private:
    struct Sample {
        int dx, dy;                // from the centre of a cell
        std::vector<int> expected; // the colour of each kind there
    };
    int Kind(BITMAP* frame, int centreX, int centreY) const;

    std::vector<Sample> samples;
};

#endif
