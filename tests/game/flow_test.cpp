/*
 * Drives a started game through its state machine one call at a time, using Logic directly or the
 * harness's FrameOver and FrameAt helpers, which also feed the mouse. Each test puts a board in
 * place, moves the game to Idle or a chosen state, and then checks the state and stateFrame left
 * by each call, when sounds play and when the score changes. SwapCase rows are built by chained
 * builders that each return a changed copy, and one parameterised test walks every row through its
 * phases. The other tests cover the opening drop, a dealt board with no move, scoring, pause,
 * resume after game over and an unknown state.
 */
#include "support/case_rows.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using FlowTest = StartedGameTest;

// Intro counts stateFrame from 1 to 50 over the first 50 calls. Call 51 moves to Resolve and call
// 52 to Idle, where moveCount matches a fresh CountMoves. The drop plays no sound.
TEST_F(FlowTest, OpeningDropEndsInThe51stCallAndIdlesInThe52nd) {
    // The started board must have a legal swap, or the game would end at once, as the next test
    // shows.
    ASSERT_GT(game.moveCount, 0);
    for (int call = 1; call <= 50; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(game.Logic(), 0);
        EXPECT_EQ(game.state, Intro);
        EXPECT_EQ(game.stateFrame, call);
    }
    EXPECT_EQ(game.Logic(), 0);
    EXPECT_EQ(game.state, Resolve);
    EXPECT_EQ(game.Logic(), 0);
    EXPECT_EQ(game.state, Idle);
    EXPECT_EQ(game.moveCount, game.CountMoves());
    EXPECT_TRUE(sounds.Played().empty());
}

// With no legal swap, the first call returns 1 and pauses. Later calls keep returning 1 and leave
// the state at Intro with stateFrame 1.
TEST_F(FlowTest, DealtBoardWithoutALegalSwapEndsTheGameAtOnce) {
    SetDiagonalBoard(game);
    // moveCount is a stored field that the board assignment does not touch, so it is set here to
    // match the diagonal board.
    game.moveCount = game.CountMoves();
    ASSERT_EQ(game.moveCount, 0);
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(game.Logic(), 1);
        EXPECT_TRUE(game.paused);
        EXPECT_EQ(game.state, Intro);
        EXPECT_EQ(game.stateFrame, 1);
    }
}

// A stretch of calls that stay in one state while stateFrame runs from firstFrame to lastFrame
// inclusive. {Resolve, 0, 0} stands for a single call.
struct Phase {
    int state;
    int firstFrame;
    int lastFrame;
};

// The (c + r) mod 7 board with cell (3, 5) made kind 0: swapping (3, 3) with
// (4, 3) makes a run down column 3 that takes three fall steps to close.
void SetColumnMoveBoard(Shardfall& game) {
    SetDiagonalBoard(game);
    game.board[3][5] = 0;
}

// A row reads: on this board, a click on one cell and then on another is
// followed by these phases, and this sound plays from this call after the
// second click on.
struct SwapCase {
    const char* name = "";
    void (*setBoard)(Shardfall&) = SetOneMoveBoard;
    CellPos from = kNoCell;
    CellPos to = kNoCell;
    std::vector<Phase> phases; // state and frame after each call from the click on
    // The sample slot the row expects. The default of -1 goes with a soundCall of 0, which expects
    // {-1} from the first call.
    int sound = -1;
    // The 1-based call after the second click from which the sound log holds exactly {sound}.
    // Before that call it must be empty.
    int soundCall = 0;

    // Each builder returns a changed copy through WithField and leaves its receiver alone, so rows
    // can share a common start.
    SwapCase On(void (*board)(Shardfall&)) const {
        return WithField(*this, &SwapCase::setBoard, board);
    }
    SwapCase Clicks(CellPos first, CellPos second) const {
        return WithField(WithField(*this, &SwapCase::from, first), &SwapCase::to, second);
    }
    SwapCase Passes(std::vector<Phase> p) const {
        return WithField(*this, &SwapCase::phases, std::move(p));
    }
    SwapCase Plays(int slot, int call) const {
        return WithField(WithField(*this, &SwapCase::sound, slot), &SwapCase::soundCall, call);
    }
};

// A row starts on SetOneMoveBoard, with no cells, no phases and no sound until the builders add
// them.
SwapCase Swapping(const char* name) {
    SwapCase c;
    c.name = name;
    return c;
}

// gtest prints a parameter through PrintTo, so a failing row shows up under its name.
void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

class SwapTimingTest : public StartedGameTest, public testing::WithParamInterface<SwapCase> {};

// Every 10-frame state spans 11 calls; a settled or swapped-back board is
// only examined in the call after.
TEST_P(SwapTimingTest, StatesFollowFrameByFrame) {
    const SwapCase& c = GetParam();
    c.setBoard(game);
    SettleIdle();
    const std::string before = GridText(game.board);
    // These three idle frames are a press on `from`, a release, and a press on `to`. Together they
    // make the second click that starts Swap.
    FrameOver(c.from, 1);
    FrameOver(c.from, 0);
    FrameOver(c.to, 1);
    ASSERT_EQ(game.state, Swap);
    // Clearing the log drops the selection clicks, so Slots counts only what the swap itself
    // plays.
    sounds.Clear();

    int call = 0;
    for (const Phase& phase : c.phases) {
        for (int frame = phase.firstFrame; frame <= phase.lastFrame; ++frame) {
            ++call;
            SCOPED_TRACE("call " + std::to_string(call) + " after the click");
            // Each call keeps the mouse over `to` with the buttons up, so no new press is read
            // while the swap runs.
            FrameOver(c.to, 0);
            EXPECT_EQ(game.state, phase.state);
            EXPECT_EQ(game.stateFrame, frame);
            // The log grows from the Clear on. In the Legal row, calls 1 to 11 must log nothing,
            // and from call 12, the first Fall frame, the log holds {SampleRuns}.
            EXPECT_EQ(sounds.Slots(game),
                      call >= c.soundCall ? std::vector<int>{c.sound} : std::vector<int>{});
        }
    }
    // Of these rows, only the illegal swap ends in Idle. There the swap-back must restore the
    // board and clear both selected and target.
    if (game.state == Idle) {
        EXPECT_EQ(GridText(game.board), before);
        EXPECT_EQ(game.selected, kNoCell);
        EXPECT_EQ(game.target, kNoCell);
    }
}

// Legal runs 10 Swap calls, 1 Resolve, 11 Fall and 1 Resolve. ThreeFallSteps puts three 11-call
// Fall phases in the middle. The illegal row runs 10 Swap calls, 11 SwapBack calls and 1 Idle, 22
// calls in all, and plays SampleNoMatch from call 11, the first SwapBack frame.
INSTANTIATE_TEST_SUITE_P(
    Swaps, SwapTimingTest,
    testing::Values(Swapping("Legal")
                        .On(SetOneMoveBoard)
                        .Clicks(kLegalFrom, kLegalTo)
                        .Passes({{Swap, 1, 10}, {Resolve, 0, 0}, {Fall, 0, 10}, {Resolve, 0, 0}})
                        .Plays(SampleRuns, 12),
                    Swapping("ThreeFallSteps")
                        .On(SetColumnMoveBoard)
                        .Clicks({3, 3}, {4, 3})
                        .Passes({{Swap, 1, 10},
                                 {Resolve, 0, 0},
                                 {Fall, 0, 10},
                                 {Fall, 0, 10},
                                 {Fall, 0, 10},
                                 {Resolve, 0, 0}})
                        .Plays(SampleRuns, 12),
                    Swapping("IllegalEndsAfter22Calls")
                        .On(SetOneMoveBoard)
                        .Clicks(kIllegalFrom, kIllegalTo)
                        .Passes({{Swap, 1, 10}, {SwapBack, 0, 10}, {Idle, 0, 0}})
                        .Plays(SampleNoMatch, 11)),
    CaseName<SwapCase>);

TEST_F(FlowTest, LegalSwapScoresInTheCallAfterTheSwapEnds) {
    SetOneMoveBoard(game);
    SettleIdle();
    FrameOver(kLegalFrom, 1);
    FrameOver(kLegalFrom, 0);
    FrameOver(kLegalTo, 1);
    // Eleven calls cover Swap frames 1 to 10 and the Resolve entry, and no points are awarded yet.
    for (int call = 0; call < 11; ++call) {
        game.Logic();
    }
    EXPECT_EQ(game.GetScore(), 0);
    EXPECT_EQ(game.selected, kLegalFrom);
    EXPECT_EQ(game.target, kLegalTo);
    // The twelfth call scores the run: 10 points, chain 1, one pop-up, and the selection cleared.
    game.Logic();
    EXPECT_EQ(game.GetScore(), 10);
    EXPECT_EQ(game.chain, 1);
    ASSERT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.selected, kNoCell);
    EXPECT_EQ(game.target, kNoCell);
    // One fall step has already closed the three holes of row 3.
    EXPECT_FALSE(game.HasEmptyCell());

    // RunUntilIdle gets at most 1000 calls to settle. Back in Idle, the chain resets to 0 and
    // moveCount is recomputed.
    RunUntilIdle(game, 1000);
    EXPECT_EQ(game.chain, 0);
    EXPECT_EQ(game.moveCount, game.CountMoves());
}

TEST_F(FlowTest, PauseStopsOnlyTheStateMachine) {
    SetOneMoveBoard(game);
    SettleIdle();
    FrameOver(kLegalFrom, 1);
    FrameOver(kLegalFrom, 0);
    FrameOver(kLegalTo, 1);
    for (int call = 0; call < 3; ++call) {
        game.Logic();
    }
    // A counter and a pop-up with value 10 give the paused frames something to animate.
    game.counter.Add(10);
    game.popups.push_back(new ScorePopup(100, 193, 10));
    // animFrame restarts at 0, so after paused call n it reads n % 20. For example, call 20 reads
    // 0 and call 21 reads 1.
    game.animFrame = 0;
    game.Pause();

    std::vector<int> animFrames;
    for (int call = 1; call <= 128; ++call) {
        // The mouse moves one pixel a call from x = 51, and the buttons alternate. The presses are
        // not acted on while paused, since selected stays put.
        FrameAt(50 + call, 60, call % 2);
        animFrames.push_back(game.animFrame);
        // The pop-up lasts exactly 128 frames, so the list empties at call 128 and not before.
        ASSERT_EQ(game.popups.empty(), call == 128) << "call " << call;
    }
    EXPECT_EQ(game.counter.GetShown(), 10);
    EXPECT_EQ(game.mouseX, 50 + 128);
    EXPECT_EQ(game.mouseY, 60);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(animFrames[i], (i + 1) % 20);
    }
    EXPECT_EQ(game.state, Swap);
    EXPECT_EQ(game.stateFrame, 3);
    EXPECT_EQ(game.selected, kLegalFrom);

    // After Resume the swap continues from stateFrame 3. Calls take it to 10, and the 11th call
    // leaves Swap for Resolve.
    game.Resume();
    for (int call = 4; call <= 10; ++call) {
        game.Logic();
        EXPECT_EQ(game.state, Swap);
    }
    game.Logic();
    EXPECT_EQ(game.state, Resolve);
}

// The diagonal board has no move. Resolving it reaches Idle with moveCount 0, pauses, and makes
// the frame return 1. While paused, a press selects nothing.
TEST_F(FlowTest, ResumeAfterGameOverLastsOneIdleStep) {
    SetDiagonalBoard(game);
    game.EnterState(Resolve);
    EXPECT_EQ(FrameAt(0, 0, 0), 1);
    EXPECT_EQ(game.state, Idle);
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(FrameOver({2, 2}, 1), 1);
    EXPECT_EQ(game.selected, kNoCell);

    // The button is released first, so the press after Resume counts as a new press and is not
    // taken as held.
    FrameOver({2, 2}, 0);
    game.Resume();
    // Resume lasts a single idle step. That step takes the click, selects (2, 2) and plays a
    // click, but it pauses again and returns 1 because there are still no moves.
    EXPECT_EQ(FrameOver({2, 2}, 1), 1);
    EXPECT_EQ(game.selected, (CellPos{2, 2}));
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>{SampleClick});

    // After pausing again, a fresh press on another cell leaves the selection at (2, 2).
    FrameOver({5, 5}, 0);
    FrameOver({5, 5}, 1);
    EXPECT_EQ(game.selected, (CellPos{2, 2}));
}

TEST_F(FlowTest, AnUnknownStateDoesNothing) {
    SetOneMoveBoard(game);
    const std::string before = GridText(game.board);
    // State 6 is none of the handled states. The frame returns 0 and changes no state, frame or
    // board.
    game.state = 6;
    game.stateFrame = 4;
    EXPECT_EQ(FrameOver(kLegalFrom, 1), 0);
    EXPECT_EQ(game.state, 6);
    EXPECT_EQ(game.stateFrame, 4);
    EXPECT_EQ(GridText(game.board), before);
}

} // namespace
