#include "game/shardfall.h"
#include "game/data_file_names.h"
#include "game/layout.h"

GameOption gameOptions[] = {
    {"shadows", "Draw shadows", "no|yes", 1},
    {"swipe", "Mouse control", "click only|click&swipe", 1},
    {"sound", "Sound effects", "off|25%|50%|75%|100%", 4},
    {nullptr, nullptr, nullptr, 0},
};

// Fields that only Init, the loaders or the composition give meaning to still
// start from known values, so a host that draws or polls before Init reads
// an empty, idle game rather than garbage.
Shardfall::Shardfall()
    : selected(kNoCell), target(kNoCell), hover(kNoCell), border(kBoardBorder), cellSize(kCellSize),
      barHeight(kBarHeight), boardSize(kBoardSize), boardX(kBoardLeft), boardY(kBoardTop),
      paused(false), buttonHeld(false), mouseX(0), mouseY(0), animFrame(0),
      animPeriod(kCursorAnimPeriod), bitmaps(), samples(), state(Idle), stateFrame(0),
      stateLength(0), textFont(nullptr), titleFont(nullptr), titlePalette(),
      scoreTextX(kScoreTextX), scoreTextY(kScoreTextY), bonusTextY(kBonusTextY), moveCount(0),
      chain(0), multiplier(1), cleared(0), nextGoal(kFirstGoal), prevGoal(0) {
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            board[c][r] = kEmpty;
            fell[c][r] = kEmpty;
        }
    }
}

// Pop-ups, bitmaps, samples and fonts are Shutdown's to free; the vector's own
// storage and the data path go with the object.
Shardfall::~Shardfall() = default;

const char* Shardfall::GetName() {
    return "Shardfall";
}

const char* Shardfall::GetAuthor() {
    return "The Shardfall developers";
}

const char* Shardfall::GetDescription() {
    return "Swap adjacent gems to form runs of three, four or five gems of the same colour. The "
           "more gems you clear in one move, the more points you score. Create cascades for "
           "maximum points.";
}

const char* Shardfall::GetVersion() {
    return "0.92";
}

const char* Shardfall::GetIconFile() {
    return kIconFile;
}

int Shardfall::GetScore() {
    return counter.GetValue();
}

bool Shardfall::GetFlagA() {
    return false;
}

void Shardfall::Pause() {
    paused = true;
}

void Shardfall::Resume() {
    paused = false;
}

GameOption* Shardfall::GetOptions() {
    return gameOptions;
}
