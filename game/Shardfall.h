// The game object: the board, the state machine that animates it, the score,
// and every resource the game loads from its data folder.
//
// The rules (board, run resolution, flow) live in their own files and read and
// write only the plain fields below, so they can be driven without drawing.
#ifndef SHARDFALL_GAME_SHARDFALL_H
#define SHARDFALL_GAME_SHARDFALL_H

#include "game/ScoreCounter.h"
#include "game/ScorePopup.h"
#include "plugin/IGame.h"

#include <allegro.h>
#include <vector>

struct TYPEFACE;

// A board cell, column first; (-1, -1) stands for no cell.
struct CellPos {
    int column;
    int row;

    bool operator==(const CellPos& o) const { return column == o.column && row == o.row; }
    bool operator!=(const CellPos& o) const { return !(*this == o); }
};

constexpr CellPos kNoCell = {-1, -1};

enum GameState : int { Idle = 0, Swap = 1, SwapBack = 2, Intro = 3, Resolve = 4, Fall = 5 };

constexpr int kColumns = 8;
constexpr int kRows = 8;
constexpr int kGemKinds = 7;
constexpr int kEmpty = -1;

// Bitmap slots: what each of the 22 entries of `bitmaps` holds.
enum BitmapSlot : int {
    SlotBackground = 0,
    SlotMarble = 1,
    SlotFirstGem = 2, // 2 + kind
    SlotCursorFrame1 = 9,
    SlotCursorFrame2 = 10,
    SlotMouseCursor = 11,
    SlotFirstGemShadow = 12, // 12 + kind
    SlotCursorShadow1 = 19,
    SlotCursorShadow2 = 20,
    SlotMouseShadow = 21,
    kBitmapSlots = 22,
};

// Sample slots.
enum SampleSlot : int {
    SampleClick = 0,
    SampleLevelUp = 1,
    SampleNoMatch = 2,
    SampleDrop = 3,
    SampleRuns = 4,
    kSampleSlots = 5,
};

// The options table, shared by every game object; the host changes `value`
// in place and the game reads it at each use.
enum OptionIndex : int { OptionShadows = 0, OptionSwipe = 1, OptionSound = 2 };
extern GameOption gameOptions[];

extern const char* const bitmapFiles[kBitmapSlots];
extern const char* const sampleFiles[kSampleSlots];

class Shardfall : public IGame {
  public:
    Shardfall();
    ~Shardfall() override;

    const char* GetName() override;
    const char* GetAuthor() override;
    const char* GetDescription() override;
    const char* GetVersion() override;
    const char* GetIconFile() override;
    bool Init() override;
    void Shutdown() override;
    void Draw(BITMAP* dest) override;
    int Logic() override;
    int GetScore() override;
    bool GetFlagA() override;
    void Pause() override;
    void Resume() override;
    GameOption* GetOptions() override;

    // Board rules (board.cpp).
    void FillRandom();
    int CountRuns() const;
    int CountMoves();
    void SwapCells(int column1, int row1, int column2, int row2);
    bool HasEmptyCell() const;
    void ClearFell();
    void FallStep();
    void FallColumn(int column);
    void ShiftColumnDown(int column, int row);
    int LowestEmptyRow(int column) const;
    int TopFilledRow(int column) const;

    // Scoring (resolve_runs.cpp).
    void ResolveRuns();

    // Input (input.cpp).
    void UpdateHover(int x, int y);
    void HandleButton(int buttons);

    // Resources (resources.cpp).
    bool LoadFonts();
    bool BuildGraphics();
    bool LoadSamples();
    void FreeFonts();
    void FreeBitmaps();
    void FreeSamples();
    void PlaySound(int i);

    // Background composition and sprite preparation (compose.cpp).
    void ComposeGraphics();
    void FillGradient(BITMAP* bmp, const int corners[4]);
    void DrawBevel(BITMAP* bmp, int x1, int y1, int x2, int y2, const int colours[4]);
    void DrawRaisedBevel(BITMAP* bmp, int x1, int y1, int x2, int y2);
    void DrawSunkenBevel(BITMAP* bmp, int x1, int y1, int x2, int y2);
    void DrawBoardFrame(BITMAP* bmp);
    void NormalizeAlpha(BITMAP* bmp);
    BITMAP* MakeShadow(BITMAP* src);

    // Frame drawing (draw.cpp).
    void BlitBackground(BITMAP* dest);
    void DrawGems(BITMAP* dest);
    void DrawSelectionCursor(BITMAP* dest, int x, int y);
    void DrawProgressBar(BITMAP* dest);
    void DrawScoreText(BITMAP* dest);
    void DrawMouseCursor(BITMAP* dest);
    void DrawOverlay(BITMAP* dest);

    int board[kColumns][kRows];
    int fell[kColumns][kRows];
    CellPos selected;
    CellPos target;
    CellPos hover;
    int border;
    int cellSize;
    int barHeight;
    int boardSize;
    int boardX;
    int boardY;
    bool paused;
    bool buttonHeld;
    int mouseX;
    int mouseY;
    int animFrame;
    int animPeriod;
    BITMAP* bitmaps[kBitmapSlots];
    SAMPLE* samples[kSampleSlots];
    int state;
    int stateFrame;
    int stateLength;
    TYPEFACE* textFont;
    FONT* titleFont;
    PALETTE titlePalette;
    int scoreTextX;
    int scoreTextY;
    int bonusTextY;
    int moveCount;
    ScoreCounter counter;
    int chain;
    int multiplier;
    int cleared;
    int nextGoal;
    int prevGoal;
    std::vector<ScorePopup*> popups;
};

#endif
