/*
 * Feeds mouse frames to a started game through the harness and checks the cell under the mouse,
 * the selection, any swap it starts and the clicks it plays. HoverCase rows pin the pixel edges of
 * the board. ButtonCase rows replay idle frames with the swipe option on or off, and each expected
 * outcome is built by chained builders that return changed copies. A final test follows a held
 * button through a swap and back to Idle.
 */
#include "support/case_rows.h"
#include "support/game_harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// A row reads: the mouse at this point is over this cell, or over none.
struct HoverCase {
    const char* name = "";
    int x = 0;
    int y = 0;
    // The cell expected under the point, or kNoCell when the point is off the board.
    CellPos cell = kNoCell;

    HoverCase Finds(CellPos c) const { return WithField(*this, &HoverCase::cell, c); }
};

HoverCase MouseAt(const char* name, int x, int y) {
    HoverCase c;
    c.name = name;
    c.x = x;
    c.y = y;
    return c;
}

void PrintTo(const HoverCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class HoverTest : public StartedGameTest, public testing::WithParamInterface<HoverCase> {};

// The left and top edges of a cell belong to it, the right and bottom ones to
// the next.
TEST_P(HoverTest, FindsTheCellUnderTheMouse) {
    SettleIdle();
    // With the buttons up, the frame moves the hover only, so no selection or sound gets in the
    // way.
    FrameAt(GetParam().x, GetParam().y, 0);
    EXPECT_EQ(game.hover, GetParam().cell);
    EXPECT_EQ(game.mouseX, GetParam().x);
    EXPECT_EQ(game.mouseY, GetParam().y);
}

// Cell 0 covers pixels 25 to 72 on each axis, that is 25 + 48 − 1. Pixel 73 starts column or row
// 1, and the board ends at 408, so 24 and 409 fall off it on either side.
INSTANTIATE_TEST_SUITE_P(Edges, HoverTest,
                         testing::Values(MouseAt("FirstCellsCorner", 25, 25).Finds({0, 0}),
                                         MouseAt("FirstCellsLastPixel", 72, 72).Finds({0, 0}),
                                         MouseAt("NextColumn", 73, 72).Finds({1, 0}),
                                         MouseAt("NextRow", 72, 73).Finds({0, 1}),
                                         MouseAt("LastCellsLastPixel", 408, 408).Finds({7, 7}),
                                         MouseAt("TopRightCell", 408, 25).Finds({7, 0}),
                                         MouseAt("LeftOfTheBoard", 24, 200).Finds(kNoCell),
                                         MouseAt("RightOfTheBoard", 409, 200).Finds(kNoCell),
                                         MouseAt("AboveTheBoard", 200, 24).Finds(kNoCell),
                                         MouseAt("BelowTheBoard", 200, 409).Finds(kNoCell),
                                         MouseAt("OffTheFrame", -5, -5).Finds(kNoCell),
                                         MouseAt("FramesLastPixel", 639, 479).Finds(kNoCell)),
                         CaseName<HoverCase>);

// One idle frame: the mouse over a cell, or off the board for kOutside, with
// the given buttons.
struct MouseStep {
    // The cell the mouse is over, or kOutside for a frame taken off the board.
    CellPos cell;
    int buttons;
};

// A frame with a button down (any button: 1 is the left one), or all up.
MouseStep Down(CellPos cell, int buttons = 1) {
    return {cell, buttons};
}
MouseStep Up(CellPos cell) {
    return {cell, 0};
}

// kNeighbour is one row below kA. kDiagonal and kFar are not adjacent to it, and only kNeighbour
// can swap with kA.
constexpr CellPos kA = {3, 3};
constexpr CellPos kNeighbour = {3, 4};
constexpr CellPos kDiagonal = {4, 4};
constexpr CellPos kFar = {6, 1};
// kOutside reuses kNoCell as a marker. Such a step is played at (450, 200), right of the board's
// last pixel 408.
constexpr CellPos kOutside = kNoCell;

// A row reads: with the swipe option at this value, these idle frames leave
// this selection (and swap, if any) and play this many clicks.
struct ButtonCase {
    const char* name = "";
    // 1 turns swipe on, and 0 turns it off. The SwipeValueOtherThanOne row shows that 2 acts as
    // off.
    int swipe = 1;
    std::vector<MouseStep> steps;
    CellPos selected = kNoCell;
    CellPos target = kNoCell;
    int state = Idle;
    // How many SampleClick entries the log must hold at the end.
    int clicks = 0;

    ButtonCase Swipe(int value) const { return WithField(*this, &ButtonCase::swipe, value); }
    ButtonCase Frames(std::vector<MouseStep> frames) const {
        return WithField(*this, &ButtonCase::steps, std::move(frames));
    }
    // Still idle, with `cell` selected (kNoCell for none).
    ButtonCase Selects(CellPos cell) const {
        ButtonCase c = *this;
        c.selected = cell;
        c.target = kNoCell;
        c.state = Idle;
        return c;
    }
    ButtonCase Swaps(CellPos from, CellPos to) const {
        ButtonCase c = *this;
        c.selected = from;
        c.target = to;
        c.state = Swap;
        return c;
    }
    ButtonCase Clicks(int count) const { return WithField(*this, &ButtonCase::clicks, count); }
};

// Swipe on, no frames, nothing selected and silent, until the row says more.
ButtonCase Case(const char* name) {
    ButtonCase c;
    c.name = name;
    return c;
}

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonTest : public StartedGameTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, PressesHoldsAndSwipes) {
    const ButtonCase& c = GetParam();
    // Each row writes its swipe value into the shared options table before any frame is fed.
    gameOptions[OptionSwipe].value = c.swipe;
    SetOneMoveBoard(game);
    SettleIdle();
    for (const MouseStep& step : c.steps) {
        // Every step is taken in Idle. A row that swaps does so on its last step, so the loop
        // never feeds a frame to Swap.
        ASSERT_EQ(game.state, Idle);
        if (step.cell == kOutside) {
            FrameAt(450, 200, step.buttons);
        } else {
            FrameOver(step.cell, step.buttons);
        }
    }
    EXPECT_EQ(game.selected, c.selected);
    EXPECT_EQ(game.target, c.target);
    EXPECT_EQ(game.state, c.state);
    // The held flag follows the last frame's buttons, which is why every row needs at least one
    // frame for back().
    EXPECT_EQ(game.buttonHeld, c.steps.back().buttons != 0);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>(c.clicks, SampleClick));
    // Each click in these rows plays at volume 255.
    for (const PlayedSample& played : sounds.Played()) {
        EXPECT_EQ(played.volume, 255);
    }
}

// A press counts only when the button goes from up to down. Any button bit counts, and each
// selection or swap plays a click. With swipe off, moving a held button onto the neighbour does
// nothing, and a fresh press there swaps. With swipe on, a held button that reaches the neighbour
// swaps even after passing far cells or leaving the board. A diagonal cell does not swap, and a
// press that starts outside the board selects nothing, even when it is then dragged across kA.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ButtonTest,
    testing::Values(
        Case("PressSelects").Frames({Down(kA)}).Selects(kA).Clicks(1),
        Case("AnyButtonCounts")
            .Frames({Down(kA, 4), Up(kA), Down(kNeighbour, 2)})
            .Swaps(kA, kNeighbour)
            .Clicks(2),
        Case("PressOutsideKeepsTheSelection")
            .Frames({Down(kA), Up(kA), Down(kOutside)})
            .Selects(kA)
            .Clicks(1),
        Case("PressOutsideSelectsNothing").Frames({Down(kOutside)}).Selects(kNoCell).Clicks(0),
        Case("PressOnTheSelectedCellDeselects")
            .Frames({Down(kA), Up(kA), Down(kA)})
            .Selects(kNoCell)
            .Clicks(2),
        Case("DiagonalCellIsSelectedInstead")
            .Frames({Down(kA), Up(kA), Down(kDiagonal)})
            .Selects(kDiagonal)
            .Clicks(2),
        Case("FarCellIsSelectedInstead")
            .Frames({Down(kA), Up(kA), Down(kFar)})
            .Selects(kFar)
            .Clicks(2),
        Case("ClickOnANeighbourSwaps")
            .Swipe(0)
            .Frames({Down(kA), Up(kA), Down(kNeighbour)})
            .Swaps(kA, kNeighbour)
            .Clicks(2),
        Case("HeldOntoANeighbourWithoutSwipe")
            .Swipe(0)
            .Frames({Down(kA), Down(kNeighbour), Down(kA), Down(kNeighbour)})
            .Selects(kA)
            .Clicks(1),
        Case("ReleasedAndPressedOnTheNeighbourWithoutSwipe")
            .Swipe(0)
            .Frames({Down(kA), Down(kNeighbour), Up(kNeighbour), Down(kNeighbour)})
            .Swaps(kA, kNeighbour)
            .Clicks(2),
        Case("SwipeOntoANeighbour")
            .Frames({Down(kA), Down(kNeighbour)})
            .Swaps(kA, kNeighbour)
            .Clicks(2),
        Case("SwipeOverFarCellsThenANeighbour")
            .Frames({Down(kA), Down(kFar), Down(kOutside), Down(kNeighbour)})
            .Swaps(kA, kNeighbour)
            .Clicks(2),
        Case("SwipeOntoADiagonal").Frames({Down(kA), Down(kDiagonal)}).Selects(kA).Clicks(1),
        Case("SwipeWithNothingSelected")
            .Frames({Down(kOutside), Down(kA), Down(kNeighbour)})
            .Selects(kNoCell)
            .Clicks(0),
        Case("SwipeValueOtherThanOne")
            .Swipe(2)
            .Frames({Down(kA), Down(kNeighbour)})
            .Selects(kA)
            .Clicks(1)),
    CaseName<ButtonCase>);

// A button down at the last idle frame still counts as held when the game
// comes back to idle, whatever it did in between, until an idle frame sees
// it up.
TEST_F(StartedGameTest, HeldButtonRuleSpansTheOtherStates) {
    // Swipe is on, so the drag onto the neighbour below would swap if the returning button were
    // taken as a new press.
    gameOptions[OptionSwipe].value = 1;
    SetOneMoveBoard(game);
    SettleIdle();
    FrameOver(kIllegalFrom, 1);
    FrameOver(kIllegalFrom, 0);
    FrameOver(kIllegalTo, 1);
    ASSERT_EQ(game.state, Swap);
    // Frames alternate up, down, down while the illegal swap plays out. The loop stops once Idle
    // returns, with a bound of 100 calls.
    for (int call = 0; game.state != Idle; ++call) {
        ASSERT_LT(call, 100);
        FrameOver(kA, call % 3 == 0 ? 0 : 1);
    }
    // Clearing the log drops the selection clicks and the no-match sound, so only the clicks after
    // the return are counted.
    sounds.Clear();

    // The last idle frame before the swap saw the button down, so this press is not a new one. It
    // selects nothing, and dragging onto the neighbour cannot swipe.
    FrameOver(kA, 1);
    FrameOver(kNeighbour, 1);
    EXPECT_EQ(game.selected, kNoCell);
    EXPECT_TRUE(sounds.Played().empty());
    // Only an idle frame seeing the button up ends the hold, and after that the next press selects
    // kA with one click.
    FrameOver(kNeighbour, 0);
    FrameOver(kA, 1);
    EXPECT_EQ(game.selected, kA);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>{SampleClick});
}

} // namespace
