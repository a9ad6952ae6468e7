/*
 * Checks the Shardfall object itself, without running the state machine. SetDataPath must keep
 * only the folder part of a path. The IGame defaults must answer when a game keeps them. A new
 * game must hold its layout numbers, empty resource slots and a null data path. Every game must
 * share one options table that ends in an all-null row, and Pause and Resume must flip paused.
 */
#include "game/shardfall.h"

#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Each row gives the path passed in, the folder expected back and a name that gtest uses as the
// row's test name.
struct PathCase {
    const char* name;
    const char* path;
    const char* folder;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class SetDataPathTest : public testing::TestWithParam<PathCase> {};

// The folder keeps everything up to and including the last '/'. A path with no '/', including the
// empty one, gives "/".
TEST_P(SetDataPathTest, StoresTheFolderWithItsSeparator) {
    Shardfall game;
    game.SetDataPath(GetParam().path);
    ASSERT_NE(game.dataPath, nullptr);
    EXPECT_STREQ(game.dataPath, GetParam().folder);
}

// The rows are named: the Windows run skips two of them by name.
INSTANTIATE_TEST_SUITE_P(
    Paths, SetDataPathTest,
    testing::Values(PathCase{"FileInAFolder", "D:/play/puzzle/shardfall.dll", "D:/play/puzzle/"},
                    PathCase{"FolderWithItsSeparator", "/games/shardfall/", "/games/shardfall/"},
                    PathCase{"BareFileName", "shardfall.dll", "/"}, PathCase{"EmptyPath", "", "/"}),
    [](const auto& info) { return std::string(info.param.name); });

// A later path replaces the stored folder instead of being appended to it.
TEST(SetDataPath, SecondCallReplacesTheFirstFolder) {
    Shardfall game;
    game.SetDataPath("/first/folder/data.txt");
    game.SetDataPath("/second/x");
    EXPECT_STREQ(game.dataPath, "/second/");
}

// Passing null changes nothing: a null folder stays null, and a set one stays set.
TEST(SetDataPath, NullKeepsTheFolderItHad) {
    Shardfall game;
    game.SetDataPath(nullptr);
    EXPECT_EQ(game.dataPath, nullptr);
    game.SetDataPath("/first/folder/data.txt");
    game.SetDataPath(nullptr);
    EXPECT_STREQ(game.dataPath, "/first/folder/");
}

// A game that overrides only what it must, so the host sees every default.
class PlainGame : public IGame {
  public:
    const char* GetName() override { return "plain"; }
    const char* GetAuthor() override { return "plain"; }
    const char* GetDescription() override { return "plain"; }
    const char* GetVersion() override { return "1"; }
    void Draw(BITMAP*) override {}
    int Logic() override { return 0; }
    int GetScore() override { return 0; }
};

// The interface defaults are the icon "game_icon.bmp", Init succeeding, FlagA true, FlagB and
// FlagC false, and no options table.
TEST(InterfaceDefaults, AGameThatKeepsThemAnswersThem) {
    PlainGame game;
    EXPECT_STREQ(game.GetIconFile(), "game_icon.bmp");
    EXPECT_TRUE(game.Init());
    EXPECT_TRUE(game.GetFlagA());
    EXPECT_FALSE(game.GetFlagB());
    EXPECT_FALSE(game.GetFlagC());
    EXPECT_EQ(game.GetOptions(), nullptr);
}

TEST(GameObject, DataPathIsNullUntilSet) {
    Shardfall game;
    EXPECT_EQ(game.dataPath, nullptr);
}

// The numbers fit together. boardX 21 plus border 4 puts cell 0 at pixel 25, and cell 7 starts at
// 25 + 7 × 48 = 361 and ends at 408. boardSize 392 is 8 × 48 + 2 × 4.
TEST(GameObject, LayoutConstants) {
    Shardfall game;
    EXPECT_EQ(game.border, 4);
    EXPECT_EQ(game.cellSize, 48);
    EXPECT_EQ(game.barHeight, 24);
    EXPECT_EQ(game.boardSize, 392);
    EXPECT_EQ(game.boardY, 21);
    EXPECT_EQ(game.boardX, 21);
    // Cell (7, 7) ends at pixel 408 on both axes.
    EXPECT_EQ(game.boardX + game.border + 7 * game.cellSize + game.cellSize - 1, 408);
}

TEST(GameObject, ConstructionLeavesEveryResourceSlotEmpty) {
    Shardfall game;
    for (BITMAP* bitmap : game.bitmaps) {
        EXPECT_EQ(bitmap, nullptr);
    }
    for (SAMPLE* sample : game.samples) {
        EXPECT_EQ(sample, nullptr);
    }
    EXPECT_EQ(game.textFont, nullptr);
    EXPECT_EQ(game.titleFont, nullptr);
    EXPECT_TRUE(game.popups.empty());
    // A capacity of 0 shows that construction reserves no pop-up storage.
    EXPECT_EQ(game.popups.capacity(), 0u);
    EXPECT_EQ(game.GetScore(), 0);
}

// GetOptions returns the same pointer for two objects and for repeated calls, so the table is
// shared and a change made through one game shows in every game.
TEST(GameObject, OptionsTableIsSharedAndEndsAfterSound) {
    Shardfall a;
    Shardfall b;
    GameOption* options = a.GetOptions();
    EXPECT_EQ(options, b.GetOptions());
    EXPECT_EQ(options, a.GetOptions());

    const GameOption expected[] = {
        {"shadows", "Draw shadows", "no|yes", 1},
        {"swipe", "Mouse control", "click only|click&swipe", 1},
        {"sound", "Sound effects", "off|25%|50%|75%|100%", 4},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(options[i].key, expected[i].key);
        EXPECT_STREQ(options[i].label, expected[i].label);
        EXPECT_STREQ(options[i].choices, expected[i].choices);
        EXPECT_EQ(options[i].value, expected[i].value);
    }
    // After the three entries comes a terminating row whose pointers are null and whose value is
    // 0.
    const GameOption& end = options[std::size(expected)];
    EXPECT_EQ(end.key, nullptr);
    EXPECT_EQ(end.label, nullptr);
    EXPECT_EQ(end.choices, nullptr);
    EXPECT_EQ(end.value, 0);
}

TEST(GameObject, PauseAndResumeOnlyTogglePaused) {
    Shardfall game;
    game.Pause();
    EXPECT_TRUE(game.paused);
    game.Resume();
    EXPECT_FALSE(game.paused);
}

} // namespace
