#include "support/game_harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct HoverCase {
    int x;
    int y;
    CellPos cell;
};

void PrintTo(const HoverCase& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}

class HoverTest : public StartedGameTest, public testing::WithParamInterface<HoverCase> {};

// The left and top edges of a cell belong to it, the right and bottom ones to
// the next.
TEST_P(HoverTest, FindsTheCellUnderTheMouse) {
    SettleIdle();
    FrameAt(GetParam().x, GetParam().y, 0);
    EXPECT_EQ(game.hover, GetParam().cell);
    EXPECT_EQ(game.mouseX, GetParam().x);
    EXPECT_EQ(game.mouseY, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Edges, HoverTest,
                         testing::Values(HoverCase{25, 25, {0, 0}}, HoverCase{72, 72, {0, 0}},
                                         HoverCase{73, 72, {1, 0}}, HoverCase{72, 73, {0, 1}},
                                         HoverCase{408, 408, {7, 7}}, HoverCase{408, 25, {7, 0}},
                                         HoverCase{24, 200, kNoCell}, HoverCase{409, 200, kNoCell},
                                         HoverCase{200, 24, kNoCell}, HoverCase{200, 409, kNoCell},
                                         HoverCase{-5, -5, kNoCell}, HoverCase{639, 479, kNoCell}));

// One idle frame: the mouse over a cell, or off the board for kOutside, with
// the given buttons.
struct MouseStep {
    CellPos cell;
    int buttons;
};

constexpr CellPos kA = {3, 3};
constexpr CellPos kNeighbour = {3, 4};
constexpr CellPos kDiagonal = {4, 4};
constexpr CellPos kFar = {6, 1};
constexpr CellPos kOutside = kNoCell;

struct ButtonCase {
    const char* name;
    int swipe;
    std::vector<MouseStep> steps;
    CellPos selected;
    CellPos target;
    int state;
    int clicks;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonTest : public StartedGameTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, PressesHoldsAndSwipes) {
    const ButtonCase& c = GetParam();
    gameOptions[OptionSwipe].value = c.swipe;
    SetOneMoveBoard(game);
    SettleIdle();
    for (const MouseStep& step : c.steps) {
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
    EXPECT_EQ(game.buttonHeld, c.steps.back().buttons != 0);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>(c.clicks, SampleClick));
    for (const PlayedSample& played : sounds.Played()) {
        EXPECT_EQ(played.volume, 255);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, ButtonTest,
    testing::Values(
        ButtonCase{"PressSelects", 1, {{kA, 1}}, kA, kNoCell, Idle, 1},
        ButtonCase{
            "AnyButtonCounts", 1, {{kA, 4}, {kA, 0}, {kNeighbour, 2}}, kA, kNeighbour, Swap, 2},
        ButtonCase{"PressOutsideKeepsTheSelection",
                   1,
                   {{kA, 1}, {kA, 0}, {kOutside, 1}},
                   kA,
                   kNoCell,
                   Idle,
                   1},
        ButtonCase{"PressOutsideSelectsNothing", 1, {{kOutside, 1}}, kNoCell, kNoCell, Idle, 0},
        ButtonCase{"PressOnTheSelectedCellDeselects",
                   1,
                   {{kA, 1}, {kA, 0}, {kA, 1}},
                   kNoCell,
                   kNoCell,
                   Idle,
                   2},
        ButtonCase{"DiagonalCellIsSelectedInstead",
                   1,
                   {{kA, 1}, {kA, 0}, {kDiagonal, 1}},
                   kDiagonal,
                   kNoCell,
                   Idle,
                   2},
        ButtonCase{
            "FarCellIsSelectedInstead", 1, {{kA, 1}, {kA, 0}, {kFar, 1}}, kFar, kNoCell, Idle, 2},
        ButtonCase{"ClickOnANeighbourSwaps",
                   0,
                   {{kA, 1}, {kA, 0}, {kNeighbour, 1}},
                   kA,
                   kNeighbour,
                   Swap,
                   2},
        ButtonCase{"HeldOntoANeighbourWithoutSwipe",
                   0,
                   {{kA, 1}, {kNeighbour, 1}, {kA, 1}, {kNeighbour, 1}},
                   kA,
                   kNoCell,
                   Idle,
                   1},
        ButtonCase{"ReleasedAndPressedOnTheNeighbourWithoutSwipe",
                   0,
                   {{kA, 1}, {kNeighbour, 1}, {kNeighbour, 0}, {kNeighbour, 1}},
                   kA,
                   kNeighbour,
                   Swap,
                   2},
        ButtonCase{"SwipeOntoANeighbour", 1, {{kA, 1}, {kNeighbour, 1}}, kA, kNeighbour, Swap, 2},
        ButtonCase{"SwipeOverFarCellsThenANeighbour",
                   1,
                   {{kA, 1}, {kFar, 1}, {kOutside, 1}, {kNeighbour, 1}},
                   kA,
                   kNeighbour,
                   Swap,
                   2},
        ButtonCase{"SwipeOntoADiagonal", 1, {{kA, 1}, {kDiagonal, 1}}, kA, kNoCell, Idle, 1},
        ButtonCase{"SwipeWithNothingSelected",
                   1,
                   {{kOutside, 1}, {kA, 1}, {kNeighbour, 1}},
                   kNoCell,
                   kNoCell,
                   Idle,
                   0},
        ButtonCase{"SwipeValueOtherThanOne", 2, {{kA, 1}, {kNeighbour, 1}}, kA, kNoCell, Idle, 1}),
    CaseName<ButtonCase>);

// A button down at the last idle frame still counts as held when the game
// comes back to idle, whatever it did in between, until an idle frame sees
// it up.
TEST_F(StartedGameTest, HeldButtonRuleSpansTheOtherStates) {
    gameOptions[OptionSwipe].value = 1;
    SetOneMoveBoard(game);
    SettleIdle();
    FrameOver(kIllegalFrom, 1);
    FrameOver(kIllegalFrom, 0);
    FrameOver(kIllegalTo, 1);
    ASSERT_EQ(game.state, Swap);
    for (int call = 0; game.state != Idle; ++call) {
        ASSERT_LT(call, 100);
        FrameOver(kA, call % 3 == 0 ? 0 : 1);
    }
    sounds.Clear();

    FrameOver(kA, 1);
    FrameOver(kNeighbour, 1);
    EXPECT_EQ(game.selected, kNoCell);
    EXPECT_TRUE(sounds.Played().empty());
    FrameOver(kNeighbour, 0);
    FrameOver(kA, 1);
    EXPECT_EQ(game.selected, kA);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>{SampleClick});
}

} // namespace
