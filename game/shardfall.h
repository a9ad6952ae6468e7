// The game object: the board, the state machine that animates it, the score,
// and every resource the game loads from its data folder.
//
// The rules (board, run resolution, flow, input) live in their own files and
// read and write only the plain fields below, so tests drive them without
// drawing; the drawing only reads the fields.
//
// Cells.  board[column][row], row 0 at the top; a cell holds a gem kind 0 to
//   6 or kEmpty.  Cell (c, r) covers the cellSize square whose top-left pixel
//   is (boardX + border + c * cellSize, boardY + border + r * cellSize).
//
// Time.  One Logic call is one frame.  A timed state (Intro, Swap, SwapBack,
//   Fall) counts stateFrame from 0 and ends in the call that takes it past
//   stateLength, so a state of length T spans T + 1 calls; Draw moves the
//   gems by stateFrame / stateLength.  Idle and Resolve are untimed.
//
// Ownership.  Init loads the bitmaps, samples and fonts, Shutdown frees them
//   and the pop-ups; the destructor frees only the data path and the pop-up
//   array's own storage, so the host calls Shutdown before deleting.
#ifndef SHARDFALL_GAME_SHARDFALL_H
#define SHARDFALL_GAME_SHARDFALL_H

#include "game/score_counter.h"
#include "game/score_popup.h"
#include "plugin/igame.h"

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

// Lengths of the timed states, in frames.
constexpr int kIntroFrames = 50; // the opening drop
constexpr int kMoveFrames = 10;  // a swap, a swap back, one fall step

// Frames of one cycle of the selection cursor's animation.
constexpr int kCursorAnimPeriod = 20;

// What `cleared` must pass for the first level-up; each level-up doubles it.
constexpr int kFirstGoal = 64;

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
    // The layout set, every slot empty (shardfall.cpp); see Ownership above.
    Shardfall();
    ~Shardfall() override;

    // The host's operations: the simple ones in shardfall.cpp, Init and Logic
    // in flow.cpp, Shutdown in resources.cpp, Draw in draw.cpp.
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

    // Game flow (flow.cpp): every change of `state` goes through here.
    void EnterState(GameState next);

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

    // Sound (sound.cpp).
    void PlaySound(int i);

    // Background composition (compose.cpp).
    void ComposeGraphics();
    void FillGradient(BITMAP* bmp, const int corners[4]);
    void DrawBoardFrame(BITMAP* bmp);

    // Bevels (bevel.cpp).
    void DrawBevel(BITMAP* bmp, int x1, int y1, int x2, int y2, const int colours[4]);
    void DrawRaisedBevel(BITMAP* bmp, int x1, int y1, int x2, int y2);
    void DrawSunkenBevel(BITMAP* bmp, int x1, int y1, int x2, int y2);

    // Sprite preparation (sprite_prep.cpp).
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

    // The fields, in an order that is fixed: keep it.
    // Positions and sizes are in pixels of the 640x480 frame, times in frames.

    // The board; Init deals it, ResolveRuns empties cells, FallStep fills them.
    int board[kColumns][kRows]; // gem kind per cell, or kEmpty
    int fell[kColumns][kRows];  // kind that moved into the cell in this fall step, or kEmpty

    // The player's cells, kNoCell when unset.
    CellPos selected; // chosen first; set by HandleButton, cleared by the state machine
    CellPos target;   // the swap partner while a swap runs; set by HandleButton
    CellPos hover;    // the cell under the mouse; UpdateHover finds it each idle frame

    // Layout, set by the constructor.
    int border;    // width of the board's inner border: 4
    int cellSize;  // side of one cell: 48
    int barHeight; // height of the bonus bar, its border included: 24
    int boardSize; // side of the board, its border included: 392
    int boardX;    // left edge of the board: 21
    int boardY;    // top edge of the board: 21

    bool paused;     // stops the state machine, hides the pointer; Pause, Resume, game over
    bool buttonHeld; // a button was down at the last idle frame; Init, HandleButton
    int mouseX;      // mouse x as Logic last polled it
    int mouseY;      // mouse y as Logic last polled it
    int animFrame;   // cursor animation frame, 0 to animPeriod - 1; Logic advances it
    int animPeriod;  // frames in one cursor animation cycle: 20, from Init

    BITMAP* bitmaps[kBitmapSlots]; // owned, by BitmapSlot; BuildGraphics and ComposeGraphics
    SAMPLE* samples[kSampleSlots]; // owned, by SampleSlot; LoadSamples

    int state;       // a GameState; set only through EnterState
    int stateFrame;  // frames spent in the current timed state; Logic advances it
    int stateLength; // frames the current timed state lasts; EnterState sets it

    TYPEFACE* textFont;   // owned; every text but the title, 24 pixels; LoadFonts
    FONT* titleFont;      // owned; the title's bitmap font; LoadFonts
    PALETTE titlePalette; // the title font's colours; LoadFonts
    int scoreTextX;       // x of the score and multiplier figures; ComposeGraphics
    int scoreTextY;       // y of the score figure; ComposeGraphics
    int bonusTextY;       // y of the multiplier figure; ComposeGraphics

    int moveCount;        // legal swaps on the settled board, 0 once over; Init, Resolve
    ScoreCounter counter; // the true score and the figure on show; Init, ResolveRuns
    int chain;            // runs scored since the move began; ResolveRuns, reset by Resolve
    int multiplier;       // factor of all points: 1 from Init, ResolveRuns raises it
    int cleared;          // summed lengths of the runs scored; ResolveRuns adds them
    int nextGoal;         // `cleared` must pass it to level up: 64, ResolveRuns doubles it
    int prevGoal;         // the goal passed last, where the bonus bar starts; ResolveRuns
    std::vector<ScorePopup*> popups; // owned, oldest first; ResolveRuns adds, Logic expires
};

#endif
