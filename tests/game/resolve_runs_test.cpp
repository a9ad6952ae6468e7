/*
 * Calls ResolveRuns directly on a game that holds the (c + r) mod 7 board with chosen cells
 * changed. The tests check the points, the chain, the cleared count, the pop-ups and the board
 * with the runs emptied. On a level-up they also check the multiplier, the goals, the counter step
 * and sound, and the eight random removals, which are predicted by replaying rand from the same
 * seed. Rows for scoring and for goals come from chained builders that return changed copies.
 */
#include "support/board_text.h"
#include "support/case_rows.h"
#include "support/game_harness.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One cell to overwrite, given by column and row, and the kind to write into it.
struct Cell {
    int column;
    int row;
    int kind;
};

struct Popup {
    int value;
    int x;
    int y;
};

bool operator==(const Popup& a, const Popup& b) {
    return a.value == b.value && a.x == b.x && a.y == b.y;
}

void PrintTo(const Popup& p, std::ostream* os) {
    *os << p.value << " at (" << p.x << ", " << p.y << ")";
}

// The centre of a cell on the screen.
int CentreX(int column) {
    // The board's first pixel is 25, each cell is 48 pixels wide and 24 is half a cell. Column 3
    // gives 25 + 144 + 24 = 193, the pop-up x of the row-three run.
    return 25 + 48 * column + 24;
}
int CentreY(int row) {
    return 25 + 48 * row + 24;
}

// A game object on the (c + r) mod 7 board with `changes` applied, scored
// from the start of a game, with a level-up sound it can play.
class ResolveRunsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Without a data folder Init starts a new game and loads nothing.
        EXPECT_FALSE(game.Init());
        SetDiagonalBoard(game);
        // Every slot gets a short 8-bit mono sample, so no slot is left empty when ResolveRuns
        // plays one.
        for (SAMPLE*& sample : game.samples) {
            sample = create_sample(8, 0, 11025, 16);
        }
    }
    void TearDown() override { game.Shutdown(); }

    void Change(const std::vector<Cell>& changes) {
        for (const Cell& cell : changes) {
            game.board[cell.column][cell.row] = cell.kind;
        }
    }

    // The board text expected once `emptied` cells are cleared.
    std::string TextWithEmpty(const std::vector<CellPos>& emptied) {
        // The board is copied flat, column by column, so the expected text is built without
        // touching the game's own board.
        int grid[kColumns][kRows];
        std::copy(&game.board[0][0], &game.board[0][0] + kColumns * kRows, &grid[0][0]);
        for (const CellPos& cell : emptied) {
            grid[cell.column][cell.row] = kEmpty;
        }
        return GridText(grid);
    }

    std::vector<Popup> Popups() const {
        std::vector<Popup> popups;
        for (const ScorePopup* p : game.popups) {
            // The pop-up's x and y are converted to int to match the expected rows.
            popups.push_back({p->value, static_cast<int>(p->x), static_cast<int>(p->y)});
        }
        return popups;
    }

    Shardfall game;
    SoundLog sounds;
    OptionsGuard options;
};

// The run of three that most cases below build on: row 3, columns 2 to 4.
const std::vector<Cell> kRowThreeRun = {{2, 3, 0}, {3, 3, 0}};
// Cell (4, 3) is already kind 0 because (4 + 3) mod 7 = 0, so the two changes in kRowThreeRun
// complete a run over these three cells.
const std::vector<CellPos> kRowThreeCells = {{2, 3}, {3, 3}, {4, 3}};

// A row reads: the board changed so, at this chain and multiplier, scores so
// many points, leaves the chain and the cleared count so, shows these pop-ups
// and empties these cells.
struct RunCase {
    const char* name = "";
    std::vector<Cell> changes;
    int chain = 0;
    int multiplier = 1;
    int points = 0;
    int chainAfter = 0;
    int clearedAfter = 0;
    std::vector<Popup> popups;
    std::vector<CellPos> emptied;

    // The changes are appended, so With and Puts can be combined in one row.
    RunCase With(const std::vector<Cell>& cells) const {
        RunCase c = *this;
        c.changes.insert(c.changes.end(), cells.begin(), cells.end());
        return c;
    }
    RunCase Puts(int kind, const std::vector<CellPos>& cells) const {
        RunCase c = *this;
        for (const CellPos& cell : cells) {
            c.changes.push_back({cell.column, cell.row, kind});
        }
        return c;
    }
    RunCase AtChain(int n) const { return WithField(*this, &RunCase::chain, n); }
    RunCase AtMultiplier(int n) const { return WithField(*this, &RunCase::multiplier, n); }
    RunCase Scores(int n) const { return WithField(*this, &RunCase::points, n); }
    RunCase ChainBecomes(int n) const { return WithField(*this, &RunCase::chainAfter, n); }
    RunCase ClearedBecomes(int n) const { return WithField(*this, &RunCase::clearedAfter, n); }
    RunCase PopUp(int value, int x, int y) const {
        RunCase c = *this;
        c.popups.push_back({value, x, y});
        return c;
    }
    RunCase Empties(std::vector<CellPos> cells) const {
        return WithField(*this, &RunCase::emptied, std::move(cells));
    }
};

RunCase Case(const char* name) {
    RunCase c;
    c.name = name;
    return c;
}

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoringTest : public ResolveRunsTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ScoringTest, ScoresEveryRunAndEmptiesItsCells) {
    const RunCase& c = GetParam();
    Change(c.changes);
    game.chain = c.chain;
    game.multiplier = c.multiplier;
    // The expected board is built after the changes and before ResolveRuns, so it differs from the
    // result only in the emptied cells.
    const std::string expectedBoard = TextWithEmpty(c.emptied);

    game.ResolveRuns();

    EXPECT_EQ(game.GetScore(), c.points);
    EXPECT_EQ(game.chain, c.chainAfter);
    EXPECT_EQ(game.cleared, c.clearedAfter);
    EXPECT_EQ(Popups(), c.popups);
    EXPECT_EQ(GridText(game.board), expectedBoard);
    // Scoring alone never changes the multiplier, and it plays no sound.
    EXPECT_EQ(game.multiplier, c.multiplier);
    EXPECT_TRUE(sounds.Played().empty());
}

// Each pop-up sits at the centre of its run. The five cells from column 0 on row 7 centre on cell
// (2, 7), which gives (145, 385), and the run of four over columns 2 to 5 centres between columns
// 3 and 4 at x = 217. Each run in a call raises the chain for the next one, so in LShape and
// TwoRunsInARowLeftFirst the first run pays 10 and the second pays 40.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScoringTest,
    testing::Values(Case("RunOfThree")
                        .With(kRowThreeRun)
                        .Scores(10)
                        .ChainBecomes(1)
                        .ClearedBecomes(3)
                        .PopUp(10, 193, 193)
                        .Empties(kRowThreeCells),
                    Case("RunOfFiveFromColumnZero")
                        .Puts(0, {{1, 7}, {2, 7}, {3, 7}, {4, 7}})
                        .Scores(30)
                        .ChainBecomes(1)
                        .ClearedBecomes(5)
                        .PopUp(30, 145, 385)
                        .Empties({{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}),
                    Case("VerticalRunOfFive")
                        .Puts(0, {{3, 2}, {3, 3}, {3, 5}, {3, 6}})
                        .Scores(30)
                        .ChainBecomes(1)
                        .ClearedBecomes(5)
                        .PopUp(30, 193, 241)
                        .Empties({{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}),
                    // The shared corner counts in both runs but is emptied once.
                    Case("LShape")
                        .Puts(0, {{0, 5}, {1, 5}, {0, 3}, {0, 4}})
                        .Scores(50)
                        .ChainBecomes(2)
                        .ClearedBecomes(6)
                        .PopUp(10, 97, 289)
                        .PopUp(40, 49, 241)
                        .Empties({{0, 5}, {1, 5}, {2, 5}, {0, 3}, {0, 4}}),
                    Case("TwoRunsInARowLeftFirst")
                        .Puts(0, {{1, 0}, {2, 0}})
                        .Puts(5, {{4, 0}, {6, 0}})
                        .Scores(50)
                        .ChainBecomes(2)
                        .ClearedBecomes(6)
                        .PopUp(10, 97, 49)
                        .PopUp(40, 289, 49)
                        .Empties({{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 0}}),
                    Case("SecondRunOfAMove")
                        .With(kRowThreeRun)
                        .AtChain(1)
                        .Scores(40)
                        .ChainBecomes(2)
                        .ClearedBecomes(3)
                        .PopUp(40, 193, 193)
                        .Empties(kRowThreeCells),
                    Case("ThirdRunOfAMoveOfFour")
                        .Puts(0, {{2, 3}, {3, 3}, {5, 3}})
                        .AtChain(2)
                        .Scores(80)
                        .ChainBecomes(3)
                        .ClearedBecomes(4)
                        .PopUp(80, 217, 193)
                        .Empties({{2, 3}, {3, 3}, {4, 3}, {5, 3}}),
                    Case("FirstRunAtMultiplierTwo")
                        .With(kRowThreeRun)
                        .AtMultiplier(2)
                        .Scores(20)
                        .ChainBecomes(1)
                        .ClearedBecomes(3)
                        .PopUp(20, 193, 193)
                        .Empties(kRowThreeCells),
                    Case("SecondRunAtMultiplierTwo")
                        .With(kRowThreeRun)
                        .AtChain(1)
                        .AtMultiplier(2)
                        .Scores(80)
                        .ChainBecomes(2)
                        .ClearedBecomes(3)
                        .PopUp(80, 193, 193)
                        .Empties(kRowThreeCells)),
    CaseName<RunCase>);

// A seed whose first column and row draws pick a cell the run has emptied.
unsigned SeedHittingTheRun() {
    // Seeds are tried from 1 until the first two draws, column then row, land on a cell of the
    // emptied row-three run. This makes sure the removals have to redraw at least once.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        const int c = std::rand() % 8;
        const int r = std::rand() % 8;
        if (r == 3 && c >= 2 && c <= 4) {
            return seed;
        }
    }
}

// The eight cells the draws after `seed` remove, passing over empty ones.
std::vector<CellPos> RemovalsAfter(unsigned seed, std::vector<CellPos> empty) {
    // The draws are replayed the way the test expects ResolveRuns to make them: column then row,
    // with a fresh pair whenever the cell is already empty or already removed, until eight cells
    // are found.
    std::srand(seed);
    std::vector<CellPos> removed;
    while (removed.size() < 8) {
        const CellPos cell = {std::rand() % 8, std::rand() % 8};
        if (std::find(empty.begin(), empty.end(), cell) == empty.end()) {
            removed.push_back(cell);
            empty.push_back(cell);
        }
    }
    return removed;
}

TEST_F(ResolveRunsTest, LevelUpRemovesEightGemsRedrawingOverEmptyCells) {
    Change(kRowThreeRun);
    // 62 + 3 = 65 passes the goal of 64, so this call levels up.
    game.cleared = 62;
    const unsigned seed = SeedHittingTheRun();
    const std::vector<CellPos> removed = RemovalsAfter(seed, kRowThreeCells);
    std::vector<CellPos> emptied = kRowThreeCells;
    emptied.insert(emptied.end(), removed.begin(), removed.end());
    const std::string expectedBoard = TextWithEmpty(emptied);
    std::vector<Popup> expectedPopups = {{10, 193, 193}};
    for (const CellPos& cell : removed) {
        expectedPopups.push_back({10, CentreX(cell.column), CentreY(cell.row)});
    }

    // Seeding right before the call lines ResolveRuns' draws up with RemovalsAfter.
    std::srand(seed);
    game.ResolveRuns();

    EXPECT_EQ(GridText(game.board), expectedBoard);
    EXPECT_EQ(Popups(), expectedPopups);
    // The score of 90 is 10 for the run plus 8 removals at 10 each, all at the old multiplier of
    // 1. The cleared count of 65 does not include the removals.
    EXPECT_EQ(game.GetScore(), 90);
    EXPECT_EQ(game.multiplier, 2);
    EXPECT_EQ(game.prevGoal, 64);
    EXPECT_EQ(game.nextGoal, 128);
    EXPECT_EQ(game.counter.step, 4);
    EXPECT_EQ(game.cleared, 65);
    EXPECT_EQ(game.chain, 1);
    EXPECT_EQ(sounds.Slots(game), std::vector<int>{SampleLevelUp});
}

TEST_F(ResolveRunsTest, LevelUpRemovalsScoreAtTheOldMultiplier) {
    Change(kRowThreeRun);
    // A cleared count already past nextGoal forces a level-up from multiplier 3. The run and each
    // removal then score 30.
    game.cleared = 100;
    game.multiplier = 3;
    game.nextGoal = 64;
    game.ResolveRuns();
    // 30 for the run, then eight removals of 30 each.
    EXPECT_EQ(game.GetScore(), 30 + 8 * 30);
    EXPECT_EQ(game.multiplier, 4);
    EXPECT_EQ(game.counter.step, 8);
}

struct Goals {
    int multiplier;
    int prevGoal;
    int nextGoal;

    // Returns a copy with the goals filled in, so a row reads Multiplier(n).Between(prev, next).
    Goals Between(int prev, int next) const { return {multiplier, prev, next}; }
};

Goals Multiplier(int n) {
    return {n, 0, 0};
}

// A row reads: from this cleared count, the first move leaves the multiplier
// and the goals so, and the second move so.
struct GoalCase {
    const char* name = "";
    int cleared = 0;
    Goals afterFirst = {};
    Goals afterSecond = {};

    GoalCase From(int n) const { return WithField(*this, &GoalCase::cleared, n); }
    GoalCase FirstLeaves(Goals g) const { return WithField(*this, &GoalCase::afterFirst, g); }
    GoalCase SecondLeaves(Goals g) const { return WithField(*this, &GoalCase::afterSecond, g); }
};

GoalCase Passing(const char* name) {
    GoalCase c;
    c.name = name;
    return c;
}

void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.name;
}

class GoalTest : public ResolveRunsTest, public testing::WithParamInterface<GoalCase> {};

// Two moves, each a run of three, from a given cleared count: a level-up
// needs the count strictly past the goal, and comes at most once per call.
TEST_P(GoalTest, LevelsUpOncePerCallWhenClearedPassesTheGoal) {
    const GoalCase& c = GetParam();
    game.cleared = c.cleared;
    int levelUps = 0;
    for (const Goals& expected : {c.afterFirst, c.afterSecond}) {
        // The board is reset for each move, because the previous call emptied the run and the
        // removals.
        SetDiagonalBoard(game);
        Change(kRowThreeRun);
        const int multiplier = game.multiplier;
        game.ResolveRuns();
        // The multiplier's rise counts the level-ups, and each level-up must have logged one
        // sound.
        levelUps += game.multiplier - multiplier;
        EXPECT_EQ(game.multiplier, expected.multiplier);
        EXPECT_EQ(game.prevGoal, expected.prevGoal);
        EXPECT_EQ(game.nextGoal, expected.nextGoal);
        EXPECT_EQ(static_cast<int>(sounds.Played().size()), levelUps);
    }
    // Two runs of three add 6 to the cleared count, and removals add nothing.
    EXPECT_EQ(game.cleared, c.cleared + 6);
}

// In ReachedExactly, 61 + 3 = 64 does not pass the goal of 64, and the second move at 67 does. In
// StillExceeded, 203 passes 64, and 206 then passes 128 even though 203 had already passed it,
// because the goal doubles and is passed at most once per call.
INSTANTIATE_TEST_SUITE_P(Goals, GoalTest,
                         testing::Values(Passing("ReachedExactly")
                                             .From(61)
                                             .FirstLeaves(Multiplier(1).Between(0, 64))
                                             .SecondLeaves(Multiplier(2).Between(64, 128)),
                                         Passing("StillExceeded")
                                             .From(200)
                                             .FirstLeaves(Multiplier(2).Between(64, 128))
                                             .SecondLeaves(Multiplier(3).Between(128, 256))),
                         CaseName<GoalCase>);

struct FewGemsCase {
    const char* name;
    // Survivors are placed so they form no run of their own, so they are left for the removals.
    std::vector<CellPos> survivors; // cells of kind 1 amid a board of kind 0
};

void PrintTo(const FewGemsCase& c, std::ostream* os) {
    *os << c.name;
}

class FewGemsTest : public ResolveRunsTest, public testing::WithParamInterface<FewGemsCase> {};

// With fewer than eight gems left after the runs, the removals take what is
// there and stop instead of drawing for ever.
TEST_P(FewGemsTest, LevelUpEmptiesTheBoardAndStops) {
    // With every cell kind 0, every row and column is a run, so the runs empty the whole board
    // apart from the survivors.
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            game.board[c][r] = 0;
        }
    }
    for (const CellPos& cell : GetParam().survivors) {
        game.board[cell.column][cell.row] = 1;
    }
    // The runs push the cleared count past the goal of 64, so the level-up removals follow.
    game.cleared = 64;
    game.ResolveRuns();

    EXPECT_FALSE(std::any_of(&game.board[0][0], &game.board[0][0] + kColumns * kRows,
                             [](int kind) { return kind != kEmpty; }));
    // Removal pop-ups come after the run pop-ups, one for each survivor, so the survivor count
    // gives the index where they start.
    const int runPopups =
        static_cast<int>(game.popups.size()) - static_cast<int>(GetParam().survivors.size());
    for (size_t i = 0; i < GetParam().survivors.size(); ++i) {
        EXPECT_EQ(game.popups[runPopups + i]->value, 10);
    }
    EXPECT_EQ(game.multiplier, 2);
    EXPECT_EQ(game.nextGoal, 128);
}

INSTANTIATE_TEST_SUITE_P(Boards, FewGemsTest,
                         testing::Values(FewGemsCase{"NoneLeft", {}},
                                         FewGemsCase{"ThreeLeft", {{0, 0}, {1, 1}, {2, 2}}}),
                         [](const testing::TestParamInfo<FewGemsCase>& info) {
                             // The row name becomes the test name.
                             return std::string(info.param.name);
                         });

} // namespace
