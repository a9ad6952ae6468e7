/*
 * Tests Shardfall::Draw by giving every bitmap slot a sprite in its own colour and locating those
 * colours in the rendered frame. Gem positions follow from a 48-pixel cell pitch: a cell's centre
 * is at 49 + 48 * index. The tables check placement, movement through timed states, cursor frames,
 * the progress bar, the shadows option, pointer clipping, repeat drawing and drawing before any
 * bitmap is loaded. Each case builds its own SyntheticGame, and ShadowsOption restores the option
 * when the test ends.
 */
#include "draw_support.h"

#include "game/shardfall.h"
#include "support/board_text.h"
#include "support/case_rows.h"
#include "text/typeface.h"

#include <climits>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

struct Point {
    int x, y;
};

// Where the sprite of a slot's colour was drawn, from its bounds in the frame.
Point TopLeft(BITMAP* frame, int slot) {
    // An EXPECT rather than an ASSERT, because this helper returns a value. A missing colour still
    // yields (0, 0) and fails the later comparisons.
    const Box box = FindColour(frame, SlotColour(slot));
    EXPECT_TRUE(box.found) << "slot " << slot;
    return {box.x1, box.y1};
}

// A sprite that hangs over the top edge is placed by its bottom row.
int TopFromBottom(BITMAP* frame, int slot, int height) {
    const Box box = FindColour(frame, SlotColour(slot));
    EXPECT_TRUE(box.found) << "slot " << slot;
    // The bottom row is still visible when the top is clipped. A bottom row at y 24 with height 48
    // gives -23.
    return box.y2 - height + 1;
}

struct OriginCase {
    int size;
    int column, row;
    int expected;
};

void PrintTo(const OriginCase& c, std::ostream* os) {
    *os << c.size << " px in (" << c.column << ", " << c.row << ")";
}

class GemOriginTest : public testing::TestWithParam<OriginCase> {};

// The sprite's left edge is 49 + 48 * column - size / 2. For 47 px that is 49 - 23 = 26, for 50 px
// 49 - 25 = 24, and column 7 with 48 px gives 361. The shadow is 4 pixels larger and drawn 5 right
// and 4 down.
TEST_P(GemOriginTest, CentresTheSpriteInItsCellWithTheShadowBelowRight) {
    const OriginCase& c = GetParam();
    ShadowsOption shadows(1);
    SyntheticGame s;
    s.Put(SlotFirstGem + 3, SolidSprite(c.size, c.size, SlotColour(SlotFirstGem + 3)));
    s.Put(SlotFirstGemShadow + 3,
          SolidSprite(c.size + 4, c.size + 4, SlotColour(SlotFirstGemShadow + 3)));
    s.game.board[c.column][c.row] = 3;
    BITMAP* frame = s.Frame();

    const Box gem = FindColour(frame, SlotColour(SlotFirstGem + 3));
    ASSERT_TRUE(gem.found);
    EXPECT_EQ(gem.x1, c.expected);
    EXPECT_EQ(gem.y1, c.expected);
    EXPECT_EQ(gem.x2, c.expected + c.size - 1);
    const Box shadow = FindColour(frame, SlotColour(SlotFirstGemShadow + 3));
    ASSERT_TRUE(shadow.found);
    EXPECT_EQ(shadow.x1, c.expected + 5);
    EXPECT_EQ(shadow.y1, c.expected + 4);
    EXPECT_EQ(shadow.x2, c.expected + 5 + c.size + 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GemOriginTest,
                         testing::Values(OriginCase{48, 0, 0, 25}, OriginCase{48, 7, 7, 361},
                                         OriginCase{47, 0, 0, 26}, OriginCase{50, 0, 0, 24}));

// One gem, alone on the board, followed frame by frame through a timed state.
// A row reads: the gem in this cell, in this state of this length (with these
// cells selected and swapping, marked as fallen), stays at this x (or y) and
// is drawn at these y (or x) at these frames.
struct MoveCase {
    const char* name = "";
    int state = Idle;
    int length = 10;
    CellPos gem = kNoCell;
    CellPos selected = kNoCell, target = kNoCell;
    bool fell = false;
    bool vertical = false;     // which coordinate the sequence gives
    int fixed = 0;             // the other coordinate
    std::vector<int> ts;       // frames sampled
    std::vector<int> expected; // positions at those frames

    // Each builder returns a modified copy, so a row can be built as one chained expression.
    MoveCase In(int s, int frames) const {
        MoveCase c = *this;
        c.state = s;
        c.length = frames;
        return c;
    }
    MoveCase Selected(CellPos cell) const { return WithField(*this, &MoveCase::selected, cell); }
    MoveCase Swapping(CellPos from, CellPos to) const {
        MoveCase c = *this;
        c.selected = from;
        c.target = to;
        return c;
    }
    MoveCase Fell() const { return WithField(*this, &MoveCase::fell, true); }
    MoveCase AtX(int x) const {
        MoveCase c = *this;
        c.vertical = true;
        c.fixed = x;
        return c;
    }
    MoveCase AtY(int y) const {
        MoveCase c = *this;
        c.vertical = false;
        c.fixed = y;
        return c;
    }
    // The moving coordinate at each of `frames`: y after AtX, x after AtY.
    MoveCase Drawn(std::vector<int> frames, std::vector<int> positions) const {
        MoveCase c = *this;
        c.ts = std::move(frames);
        c.expected = std::move(positions);
        return c;
    }
};

MoveCase Gem(const char* name, CellPos cell) {
    MoveCase c;
    c.name = name;
    c.gem = cell;
    return c;
}

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class GemMovementTest : public testing::TestWithParam<MoveCase> {};

TEST_P(GemMovementTest, FollowsTheStateFrame) {
    const MoveCase& c = GetParam();
    ShadowsOption shadows(0);
    SyntheticGame s;
    const int kind = 4;
    const int slot = SlotFirstGem + kind;
    // Kind 4 fills just one cell. Every other cell stays empty, so the slot colour appears once.
    s.game.board[c.gem.column][c.gem.row] = kind;
    s.game.fell[c.gem.column][c.gem.row] = c.fell ? kind : kEmpty;
    s.game.selected = c.selected;
    s.game.target = c.target;
    s.game.state = c.state;
    s.game.stateLength = c.length;
    // The ring is only checked while the gem lies fully on-screen, because TopLeft reads a clipped
    // ring's edge at 0.
    const bool cursor = c.gem == c.selected || c.gem == c.target;
    for (size_t i = 0; i < c.ts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "t = " << c.ts[i]);
        s.game.stateFrame = c.ts[i];
        BITMAP* frame = s.Frame();
        // The height argument matches the default 48-pixel gem sprite. The moving coordinate is
        // therefore right even when the top rows lie off-screen.
        const Point at = {TopLeft(frame, slot).x, TopFromBottom(frame, slot, 48)};
        EXPECT_EQ(c.vertical ? at.y : at.x, c.expected[i]);
        EXPECT_EQ(c.vertical ? at.x : at.y, c.fixed);
        if (cursor && at.x >= 0 && at.y >= 0) {
            // The 56x56 ring of cursor frame 1 stands 4 pixels out round the gem.
            const Point ring = TopLeft(frame, SlotCursorFrame1);
            EXPECT_EQ(ring.x, at.x - 4);
            EXPECT_EQ(ring.y, at.y - 4);
        }
    }
}

// Column 4 lies at x 217 and column 3 at 169. The values follow 217 - floor(48 * t / 10): t = 1
// gives 217 - 4 = 213, and t = 6 gives 217 - 28 = 189.
const std::vector<int> kEveryFrame = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Column 4 to column 3 and back, over ten frames.
const std::vector<int> kFromRight = {217, 213, 208, 203, 198, 193, 189, 184, 179, 174, 169};
// Uses the mirror rule, 169 + floor(48 * t / 10): t = 2 gives 169 + 9 = 178.
const std::vector<int> kFromLeft = {169, 173, 178, 183, 188, 193, 197, 202, 207, 212, 217};

// The gem of `cell` while (3, 4) and (4, 4) are exchanged, seen along row 4.
MoveCase RowFourSwap(const char* name, int state, CellPos cell) {
    // Row 4 lies at y 25 + 4 * 48 = 217. The selected cell's gem runs from column 4 to column 3,
    // the target's from column 3 to its own. At frame 10 each sits in its own cell.
    return Gem(name, cell).In(state, 10).Swapping({3, 4}, {4, 4}).AtY(217);
}

// Intro drops each gem 384 pixels, eight rows, over the state. Row 7 starts at 361 - 384 = -23,
// and t = 1 adds floor(384 / 50) = 7, giving -16. Fall drops only cells marked in fell, by one
// 48-pixel row.
INSTANTIATE_TEST_SUITE_P(
    States, GemMovementTest,
    testing::Values(
        Gem("IntroBottomRow", {2, 7})
            .In(Intro, 50)
            .AtX(121)
            .Drawn({0, 1, 25, 50}, {-23, -16, 169, 361}),
        Gem("IntroRowFour", {2, 4}).In(Intro, 50).AtX(121).Drawn({25, 50}, {25, 217}),
        Gem("IntroTopRowLands", {2, 0}).In(Intro, 50).AtX(121).Drawn({50}, {25}),
        Gem("FallIntoTopRow", {6, 0})
            .In(Fall, 10)
            .Fell()
            .AtX(313)
            .Drawn(kEveryFrame, {-23, -19, -14, -9, -4, 1, 5, 10, 15, 20, 25}),
        Gem("FallIntoBottomRow", {6, 7})
            .In(Fall, 10)
            .Fell()
            .AtX(313)
            .Drawn(kEveryFrame, {313, 317, 322, 327, 332, 337, 341, 346, 351, 356, 361}),
        Gem("UnmarkedDuringFall", {6, 7}).In(Fall, 10).AtX(313).Drawn({0, 5, 10}, {361, 361, 361}),
        RowFourSwap("SwapSelectedCell", Swap, {3, 4}).Drawn(kEveryFrame, kFromRight),
        RowFourSwap("SwapTargetCell", Swap, {4, 4}).Drawn(kEveryFrame, kFromLeft),
        RowFourSwap("SwapBackSelectedCell", SwapBack, {3, 4}).Drawn(kEveryFrame, kFromRight),
        RowFourSwap("SwapBackTargetCell", SwapBack, {4, 4}).Drawn(kEveryFrame, kFromLeft),
        Gem("VerticalSwap", {2, 0})
            .In(Swap, 10)
            .Swapping({2, 0}, {2, 1})
            .AtX(121)
            .Drawn(kEveryFrame, {73, 69, 64, 59, 54, 49, 45, 40, 35, 30, 25}),
        RowFourSwap("BystanderDuringSwap", Swap, {5, 4}).Drawn({0, 5}, {265, 265}),
        Gem("IdleStandsStill", {1, 1})
            .In(Idle, 10)
            .Selected({1, 1})
            .Fell()
            .AtY(73)
            .Drawn({0, 7}, {73, 73}),
        Gem("ResolveStandsStill", {1, 1}).In(Resolve, 10).Fell().AtY(73).Drawn({0, 7}, {73, 73})),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// fell holds a gem kind and 0 is a kind, so every cell is marked as fallen. The cells themselves
// stay empty and must still draw neither gem nor shadow.
TEST(DrawGems, EmptyCellsDrawNothing) {
    SyntheticGame s;
    s.game.state = Fall;
    s.game.stateLength = 10;
    s.game.stateFrame = 3;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            s.game.fell[c][r] = 0;
        }
    }
    BITMAP* frame = s.Frame();
    for (int k = 0; k < kGemKinds; ++k) {
        EXPECT_FALSE(FindColour(frame, SlotColour(SlotFirstGem + k)).found);
        EXPECT_FALSE(FindColour(frame, SlotColour(SlotFirstGemShadow + k)).found);
    }
}

struct CursorCase {
    int animFrame;
    int size;
    int slot;
    Point frame, shadow;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.size << " px frame at animFrame " << c.animFrame;
}

class SelectionCursorTest : public testing::TestWithParam<CursorCase> {};

TEST_P(SelectionCursorTest, PicksTheFrameByAnimationAndCentresItOnTheGem) {
    const CursorCase& c = GetParam();
    ShadowsOption shadows(1);
    SyntheticGame s;
    for (int f = 0; f < 2; ++f) {
        s.Put(SlotCursorFrame1 + f, SolidSprite(c.size, c.size, SlotColour(SlotCursorFrame1 + f)));
        s.Put(SlotCursorShadow1 + f,
              SolidSprite(c.size + 4, c.size + 4, SlotColour(SlotCursorShadow1 + f)));
    }
    s.game.board[0][0] = 0;
    s.game.selected = {0, 0};
    s.game.animFrame = c.animFrame;
    BITMAP* frame = s.Frame();

    // Each cursor shadow slot lies 10 above its frame slot. The code relies on that to check that
    // neither sprite of the unused frame was drawn.
    const int other = c.slot == SlotCursorFrame1 ? SlotCursorFrame2 : SlotCursorFrame1;
    EXPECT_FALSE(FindColour(frame, SlotColour(other)).found);
    EXPECT_FALSE(FindColour(frame, SlotColour(other + 10)).found);
    const Box drawn = FindColour(frame, SlotColour(c.slot));
    ASSERT_TRUE(drawn.found);
    EXPECT_EQ(drawn.x1, c.frame.x);
    EXPECT_EQ(drawn.y1, c.frame.y);
    EXPECT_EQ(drawn.x2, c.frame.x + c.size - 1);
    const Box shadow = FindColour(frame, SlotColour(c.slot + 10));
    ASSERT_TRUE(shadow.found);
    EXPECT_EQ(shadow.x1, c.shadow.x);
    EXPECT_EQ(shadow.y1, c.shadow.y);
    EXPECT_EQ(shadow.x2, c.shadow.x + c.size + 3);
}

// In these rows animFrame 0 and 10 pick frame 1, and 11 and 19 pick frame 2. The cursor is centred
// like a gem: 49 - 24 = 25 for 48 px and 49 - 28 = 21 for 56 px. Its shadow sits 4 right and 2
// down.
INSTANTIATE_TEST_SUITE_P(Frames, SelectionCursorTest,
                         testing::Values(CursorCase{10, 48, SlotCursorFrame1, {25, 25}, {29, 27}},
                                         CursorCase{11, 48, SlotCursorFrame2, {25, 25}, {29, 27}},
                                         CursorCase{0, 56, SlotCursorFrame1, {21, 21}, {25, 23}},
                                         CursorCase{10, 56, SlotCursorFrame1, {21, 21}, {25, 23}},
                                         CursorCase{11, 56, SlotCursorFrame2, {21, 21}, {25, 23}},
                                         CursorCase{19, 56, SlotCursorFrame2, {21, 21}, {25, 23}}));

TEST(DrawGems, OneCursorPerSelectedCellThatHoldsAGem) {
    ShadowsOption shadows(0);
    SyntheticGame s;
    SetDiagonalBoard(s.game);
    const Rgb ring = SlotColour(SlotCursorFrame1);

    // Before any selection no ring is drawn, whatever the board holds.
    EXPECT_FALSE(FindColour(s.Frame(), ring).found);

    s.game.selected = {1, 1};
    Box one = FindColour(s.Frame(), ring);
    ASSERT_TRUE(one.found);
    // The 56-pixel ring stands 4 pixels out round the gem at 73, so it starts at 69.
    EXPECT_EQ(one.x1, 69);
    EXPECT_EQ(one.x2, 69 + 55);

    s.game.target = {2, 1};
    s.game.state = Swap;
    s.game.stateLength = 10;
    s.game.stateFrame = 10;
    // At the last swap frame each gem sits in its own cell. The rings on columns 1 and 2, at 69
    // and 117, together span 69 to 172.
    Box two = FindColour(s.Frame(), ring);
    ASSERT_TRUE(two.found);
    EXPECT_EQ(two.x1, 69);
    EXPECT_EQ(two.x2, 117 + 55);

    // A selected cell left empty draws no cursor.
    s.game.board[1][1] = kEmpty;
    // Only the target's ring remains, so the box starts at 117.
    Box left = FindColour(s.Frame(), ring);
    ASSERT_TRUE(left.found);
    EXPECT_EQ(left.x1, 117);
}

struct BarCase {
    int cleared, prevGoal, nextGoal;
    int fill;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << "(" << c.cleared << ", " << c.prevGoal << ", " << c.nextGoal << ")";
}

class ProgressBarTest : public testing::TestWithParam<BarCase> {};

// On an odd row of the bar every filled column has no red and every unfilled
// one is the panel face; a fill too short for its bevel still shows the
// bevel's two left columns.
TEST_P(ProgressBarTest, FillsItsShareOfFourHundredPixels) {
    const BarCase& c = GetParam();
    SyntheticGame s;
    s.game.cleared = c.cleared;
    s.game.prevGoal = c.prevGoal;
    s.game.nextGoal = c.nextGoal;
    BITMAP* frame = s.Frame();

    // The fill is floor(400 * (cleared - prevGoal) / (nextGoal - prevGoal)), capped at 400, and
    // starts at column 18. 63 of 64 gives 393.75, so 393. 1 of 256 gives 1.56, so 1. 70 of 64 is
    // capped at 400.
    const int edge = 17 + c.fill;
    // With fill 1 the edge is 18, yet columns 19 and 20 are green. With fill 0 no column from 19
    // is green.
    const int lastGreen = c.fill == 0 ? 18 : std::max(edge, 20);
    for (int x = 19; x <= 415; ++x) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const Rgb odd = At(frame, x, 445);
        if (x <= lastGreen) {
            EXPECT_EQ(odd.r, 0);
        } else {
            EXPECT_EQ(odd, (Rgb{230, 220, 200}));
            // Unfilled columns alternate between two face colours by row, lighter on row 445 and
            // darker on row 444.
            EXPECT_EQ(At(frame, x, 444), (Rgb{210, 200, 180}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ProgressBarTest,
                         testing::Values(BarCase{0, 0, 64, 0}, BarCase{16, 0, 64, 100},
                                         BarCase{63, 0, 64, 393}, BarCase{64, 0, 64, 400},
                                         BarCase{70, 0, 64, 400}, BarCase{65, 64, 128, 6},
                                         BarCase{129, 128, 256, 3}, BarCase{257, 256, 512, 1}));

// A cleared count of 16 against the default goals fills columns 19 to 117. The probes check the
// frame corners, the bevel on the fill's left and right edges, the stripes inside the fill, the
// unfilled face, and the grey background above and below the bar.
TEST(ProgressBar, QuarterFullShowsStripesBevelsAndFrame) {
    SyntheticGame s;
    s.game.cleared = 16;
    BITMAP* frame = s.Frame();
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {
        {17, 434, {40, 30, 10}},     {18, 435, {120, 110, 90}},   {417, 458, {80, 70, 50}},
        {416, 457, {250, 240, 220}}, {19, 436, {0, 120, 0}},      {20, 437, {0, 240, 0}},
        {117, 456, {0, 30, 0}},      {116, 455, {0, 160, 0}},     {117, 445, {0, 30, 0}},
        {60, 444, {0, 170, 0}},      {60, 445, {0, 190, 0}},      {118, 445, {230, 220, 200}},
        {118, 444, {210, 200, 180}}, {300, 456, {210, 200, 180}}, {300, 433, {128, 128, 128}},
        {300, 459, {128, 128, 128}},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(At(frame, p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
}

class ShadowsOptionTest : public testing::TestWithParam<int> {};

TEST_P(ShadowsOptionTest, ShadowsOnlyForTheValueOne) {
    ShadowsOption shadows(GetParam());
    SyntheticGame s;
    s.game.board[0][0] = 0;
    s.game.selected = {0, 0};
    s.game.mouseX = 300;
    s.game.mouseY = 200;
    BITMAP* frame = s.Frame();
    // Values 0, 2 and -1 must all hide shadows. Only 1 shows them, while the gem, ring and pointer
    // are drawn in every case.
    const bool on = GetParam() == 1;
    EXPECT_EQ(FindColour(frame, SlotColour(SlotFirstGemShadow)).found, on);
    EXPECT_EQ(FindColour(frame, SlotColour(SlotCursorShadow1)).found, on);
    EXPECT_EQ(FindColour(frame, SlotColour(SlotMouseShadow)).found, on);
    EXPECT_TRUE(FindColour(frame, SlotColour(SlotFirstGem)).found);
    EXPECT_TRUE(FindColour(frame, SlotColour(SlotCursorFrame1)).found);
    EXPECT_TRUE(FindColour(frame, SlotColour(SlotMouseCursor)).found);
}

INSTANTIATE_TEST_SUITE_P(Values, ShadowsOptionTest, testing::Values(0, 1, 2, -1));

TEST(MouseCursor, DrawnAtThePointerWithItsShadowUnlessPaused) {
    ShadowsOption shadows(1);
    SyntheticGame s;
    s.game.mouseX = 300;
    s.game.mouseY = 200;
    BITMAP* frame = s.Frame();
    const Box pointer = FindColour(frame, SlotColour(SlotMouseCursor));
    ASSERT_TRUE(pointer.found);
    EXPECT_EQ(pointer.x1, 300);
    EXPECT_EQ(pointer.y1, 200);
    const Box shadow = FindColour(frame, SlotColour(SlotMouseShadow));
    ASSERT_TRUE(shadow.found);
    // The 14x14 shadow sits 5 right and 2 down from the pointer, so it ends at 305 + 13 and 202 +
    // 13.
    EXPECT_EQ(shadow.x2, 305 + 13);
    EXPECT_EQ(shadow.y2, 202 + 13);

    s.game.Pause();
    frame = s.Frame();
    // Pausing hides both the pointer and its shadow.
    EXPECT_FALSE(FindColour(frame, SlotColour(SlotMouseCursor)).found);
    EXPECT_FALSE(FindColour(frame, SlotColour(SlotMouseShadow)).found);
}

struct FarPointerCase {
    const char* name;
    int x, y;
};

class FarPointerTest : public testing::TestWithParam<FarPointerCase> {};

// The host may leave the pointer anywhere; what lies wholly outside the
// target is not drawn, however far out it is.
TEST_P(FarPointerTest, NothingOfThePointerIsDrawn) {
    ShadowsOption shadows(1);
    SyntheticGame s;
    s.game.mouseX = GetParam().x;
    s.game.mouseY = GetParam().y;
    BITMAP* frame = s.Frame();
    EXPECT_FALSE(FindColour(frame, SlotColour(SlotMouseCursor)).found);
    EXPECT_FALSE(FindColour(frame, SlotColour(SlotMouseShadow)).found);
}

// At INT_MAX - 3 the shadow's x, 5 further right, lies past INT_MAX. At -19 the pointer covers -19
// to -10 and its shadow -14 to -1. At -16 the shadow's rows are -14 to -1. Both cases only just
// miss the target.
INSTANTIATE_TEST_SUITE_P(
    Positions, FarPointerTest,
    testing::Values(
        FarPointerCase{"FarRight", INT_MAX, 100}, FarPointerCase{"FarLeft", INT_MIN, 100},
        FarPointerCase{"FarBelow", 100, INT_MAX}, FarPointerCase{"FarAbove", 100, INT_MIN},
        FarPointerCase{"ShadowPastIntMax", INT_MAX - 3, INT_MAX - 1},
        FarPointerCase{"JustRight", 640, 0}, FarPointerCase{"JustBelow", 0, 480},
        FarPointerCase{"ShadowJustLeft", -19, 0}, FarPointerCase{"ShadowJustAbove", 0, -16}),
    [](const testing::TestParamInfo<FarPointerCase>& info) { return info.param.name; });

// Partly inside, the pointer and its shadow are clipped at the edge.
TEST(MouseCursor, PartlyOutsideIsClippedAtTheEdge) {
    ShadowsOption shadows(1);
    SyntheticGame s;
    s.game.mouseX = -12;
    s.game.mouseY = 475;
    BITMAP* frame = s.Frame();
    // The pointer covers x -12 to -3, fully off the left edge. Its shadow covers -7 to 6 and 477
    // to 490, clipped to 0 to 6 and 477 to 479.
    EXPECT_FALSE(FindColour(frame, SlotColour(SlotMouseCursor)).found);
    const Box shadow = FindColour(frame, SlotColour(SlotMouseShadow));
    ASSERT_TRUE(shadow.found);
    EXPECT_EQ(shadow.x1, 0);
    EXPECT_EQ(shadow.x2, -12 + 5 + 13);
    EXPECT_EQ(shadow.y1, 477);
    EXPECT_EQ(shadow.y2, 479);
}

// The pop-ups and the text read back what lies beneath them, so a second
// frame drawn over a different picture must still come out the same.
TEST(Draw, TwoFramesWithoutLogicAreTheSame) {
    ShadowsOption shadows(1);
    SyntheticGame s;
    s.game.textFont = LoadTestFont();
    ASSERT_NE(s.game.textFont, nullptr);
    SetDiagonalBoard(s.game);
    s.game.selected = {3, 4};
    s.game.target = {4, 4};
    s.game.state = Swap;
    s.game.stateLength = 10;
    s.game.stateFrame = 4;
    s.game.counter.Reset(1234);
    s.game.cleared = 20;
    s.game.popups.push_back(new ScorePopup(200, 200, 30));
    s.game.popups.push_back(new ScorePopup(210, 205, 120));
    s.game.popups.back()->life = 40;

    BITMAP* first = create_bitmap(640, 480);
    BITMAP* second = create_bitmap(640, 480);
    // Two different clear colours expose any pixel that depends on what lay beneath. Comparing the
    // frames counts every such pixel.
    clear_to_color(first, makecol(255, 0, 0));
    clear_to_color(second, makecol(0, 0, 255));
    s.game.Draw(first);
    s.game.Draw(second);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            differing += getpixel(first, x, y) != getpixel(second, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    destroy_bitmap(first);
    destroy_bitmap(second);
}

// Before Init every slot is empty: only what needs no bitmap appears.
TEST(Draw, WithoutBitmapsDrawsOnlyTheBar) {
    Shardfall game;
    SetDiagonalBoard(game);
    game.selected = {0, 0};
    game.popups.push_back(new ScorePopup(100, 100, 30));
    BITMAP* frame = create_bitmap(640, 480);
    clear_to_color(frame, makecol(1, 2, 3));
    game.Draw(frame);
    // The bar's face appears at (300, 445). The other probes, including the pop-up's own point,
    // keep the clear colour.
    EXPECT_EQ(At(frame, 300, 445), (Rgb{230, 220, 200}));
    EXPECT_EQ(At(frame, 100, 100), (Rgb{1, 2, 3}));
    EXPECT_EQ(At(frame, 0, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(At(frame, 534, 410), (Rgb{1, 2, 3}));
    destroy_bitmap(frame);
    game.Shutdown();
}

} // namespace
