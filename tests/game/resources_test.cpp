#include "game/data_file_names.h"
#include "game/data_paths.h"
#include "game/file_checks.h"
#include "support/game_harness.h"
#include "text/typeface.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PathCase {
    void (*form)(char (&)[kDataPathSize], const char*, const char*);
    const char* name;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// A case named after the file it is about, in the letters a case name allows.
template <typename Case> std::string FileCaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

class DataPathFormTest : public testing::TestWithParam<PathCase> {};

TEST_P(DataPathFormTest, JoinsTheFolderAndTheName) {
    char path[kDataPathSize];
    GetParam().form(path, "D:/play/puzzle/", GetParam().name);
    EXPECT_STREQ(path, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Folder, DataPathFormTest,
                         testing::Values(PathCase{FormImagePath, "gameboard_marble.bmp",
                                                  "D:/play/puzzle//gfx/gameboard_marble.bmp"},
                                         PathCase{FormSamplePath, "button_click.wav",
                                                  "D:/play/puzzle//sfx/button_click.wav"},
                                         PathCase{FormFontPath, "fonts/depthcharge.pcx",
                                                  "D:/play/puzzle/fonts/depthcharge.pcx"},
                                         PathCase{FormFontPath, "fonts/designerblock.ttf",
                                                  "D:/play/puzzle/fonts/designerblock.ttf"}),
                         FileCaseName<PathCase>);

// A folder of links to the generated data files, at a path of a chosen
// length, so a test can leave a file out or add one under another name.
class LinkedDataFolder {
  public:
    LinkedDataFolder(const std::string& tag, size_t length, const char* missing) {
        root_ = testing::TempDir() + "shardfall-" + tag + "-" + std::to_string(getpid()) + "/";
        folder_ = root_;
        // Components of at most 200 bytes, none shorter than two.
        while (folder_.size() < length) {
            size_t left = length - folder_.size();
            size_t part = left > 201 ? (left - 201 >= 2 ? 201 : 199) : left;
            folder_ += std::string(part - 1, 'd') + "/";
        }
        fs::remove_all(root_);
        for (const auto& entry : fs::recursive_directory_iterator(SHARDFALL_DATA_DIR)) {
            const fs::path relative = fs::relative(entry.path(), SHARDFALL_DATA_DIR);
            if (entry.is_directory()) {
                fs::create_directories(folder_ + relative.string());
            } else if (missing == nullptr || relative != missing) {
                Link(relative.string(), relative.string());
            }
        }
    }
    ~LinkedDataFolder() { fs::remove_all(root_); }
    LinkedDataFolder(const LinkedDataFolder&) = delete;
    LinkedDataFolder& operator=(const LinkedDataFolder&) = delete;

    void Link(const std::string& file, const std::string& as) {
        fs::create_directories(fs::path(folder_ + as).parent_path());
        fs::create_symlink(fs::path(SHARDFALL_DATA_DIR) / file, folder_ + as);
    }
    const std::string& Folder() const { return folder_; }

  private:
    std::string root_;
    std::string folder_;
};

enum Group { Fonts, Images, Sounds };

struct Loaded {
    bool fonts;
    bool images;
    bool sounds;
};

Loaded Groups(const Shardfall& game) {
    Loaded loaded = {game.titleFont != nullptr && game.textFont != nullptr, true, true};
    for (BITMAP* bitmap : game.bitmaps) {
        loaded.images = loaded.images && bitmap != nullptr;
    }
    for (SAMPLE* sample : game.samples) {
        loaded.sounds = loaded.sounds && sample != nullptr;
    }
    return loaded;
}

// Either a whole group or nothing of it.
bool Empty(const Shardfall& game, Group group) {
    switch (group) {
    case Fonts:
        return game.titleFont == nullptr && game.textFont == nullptr;
    case Images:
        for (BITMAP* bitmap : game.bitmaps) {
            if (bitmap != nullptr) {
                return false;
            }
        }
        return true;
    case Sounds:
        for (SAMPLE* sample : game.samples) {
            if (sample != nullptr) {
                return false;
            }
        }
        return true;
    }
    return false;
}

bool AllEmpty(const Shardfall& game) {
    return Empty(game, Fonts) && Empty(game, Images) && Empty(game, Sounds);
}

class ResourcesTest : public testing::Test {
  protected:
    void TearDown() override {
        game.Shutdown();
        EXPECT_TRUE(AllEmpty(game));
    }

    bool InitIn(const LinkedDataFolder& folder) {
        game.SetDataPath((folder.Folder() + "icon.bmp").c_str());
        return game.Init();
    }

    Shardfall game;
};

// The gate opens a data file by its UTF-8 name itself: a character past
// U+FFFF (which Allegro's own UTF-16 cuts to another on Windows) and a '#'
// (which Allegro's own routines read as a datafile's name) reach the file.
TEST(DataFileName, ACharacterPastTheBasicPlaneAndAHashReachTheFile) {
    const fs::path folder =
        fs::temp_directory_path() /
        fs::u8path("shardfall_gem\xf0\x9f\x92\x8e#1_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(SHARDFALL_DATA_DIR) / kGemImages[0].path, folder / "jewel.tga");
    fs::copy_file(fs::path(SHARDFALL_DATA_DIR) / kSampleFiles[0].path, folder / "sound.wav");
    const std::string utf8 = folder.u8string();
    EXPECT_EQ(CheckDataFile((utf8 + "/sound.wav").c_str(), DataKind::Sample), nullptr);
    const char* why = nullptr;
    BITMAP* gem = LoadImageFile((utf8 + "/jewel.tga").c_str(), DataKind::Sprite, &why);
    EXPECT_NE(gem, nullptr) << why;
    if (gem != nullptr) {
        destroy_bitmap(gem);
    }
    EXPECT_STREQ(CheckDataFile((utf8 + "/none.tga").c_str(), DataKind::Sprite), "missing");
    fs::remove_all(folder);
}

#if defined(_WIN32)
// Windows names files in UTF-16, which bytes that are no UTF-8 cannot become.
TEST(DataFileName, BytesThatAreNoUtf8AreRefusedForThat) {
    EXPECT_STREQ(CheckDataFile("caf\xe9.tga", DataKind::Sprite), "its name is not valid UTF-8");
}
#endif

// A row reads: a data folder of this many bytes loads every file, or not.
struct LengthCase {
    const char* name;
    size_t length;
    bool loads;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.length << " bytes";
}

class FolderLengthTest : public ResourcesTest, public testing::WithParamInterface<LengthCase> {};

// The longest path is the marble's: one byte of folder more and it loses the
// last letter of its name, while every other file is still found.
TEST_P(FolderLengthTest, EveryPathFitsUpTo998Bytes) {
    const LinkedDataFolder folder("length", GetParam().length, nullptr);
    ASSERT_EQ(folder.Folder().size(), GetParam().length);
    EXPECT_EQ(InitIn(folder), GetParam().loads);
    ASSERT_EQ(strlen(game.dataPath), GetParam().length);
    const Loaded loaded = Groups(game);
    EXPECT_TRUE(loaded.fonts);
    EXPECT_EQ(loaded.images, GetParam().loads);
    EXPECT_EQ(Empty(game, Images), !GetParam().loads);
    EXPECT_TRUE(loaded.sounds);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FolderLengthTest,
                         testing::Values(LengthCase{"Longest", 998, true},
                                         LengthCase{"OneByteTooLong", 999, false}),
                         CaseName<LengthCase>);

// The cut name ends in "bm", which selects no image reader, so the file
// found there is refused for its format, not as missing.
TEST_F(ResourcesTest, A999ByteFolderLooksForTheMarbleUnderItsCutName) {
    LinkedDataFolder folder("cut", 999, "gfx/gameboard_marble.bmp");
    folder.Link("gfx/gameboard_marble.bmp", "gfx/gameboard_marble.bm");
    EXPECT_FALSE(InitIn(folder));
    EXPECT_TRUE(Empty(game, Images));
    char path[kDataPathSize];
    FormImagePath(path, game.dataPath, kBoardImage.name);
    EXPECT_EQ(std::string(path), folder.Folder() + "/gfx/gameboard_marble.bm");
    EXPECT_STREQ(CheckDataFile(path, DataKind::Board), "an image format the game does not read");
}

struct MissingCase {
    const char* name; // the file left out
    Group group;
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingFileTest : public ResourcesTest, public testing::WithParamInterface<MissingCase> {};

// The failing loader empties its own group; the others still load, and the
// text layer is only touched once the title font has loaded.
TEST_P(MissingFileTest, OnlyItsGroupEndsEmpty) {
    const MissingCase& c = GetParam();
    const LinkedDataFolder folder("missing", 0, c.name);
    typeface_exit();
    typeface_text_mode(5);

    EXPECT_FALSE(InitIn(folder));

    TYPEFACE* probe = load_typeface(SHARDFALL_DATA_DIR "/fonts/designerblock.ttf");
    const bool titleLoaded = std::string(c.name) != "fonts/depthcharge.pcx";
    EXPECT_EQ(probe != nullptr, titleLoaded) << "the text layer opened";
    EXPECT_EQ(typeface_text_mode(-1), titleLoaded ? -1 : 5);
    if (probe != nullptr) {
        destroy_typeface(probe);
    }
    typeface_init();

    const Loaded loaded = Groups(game);
    EXPECT_EQ(loaded.fonts, c.group != Fonts);
    EXPECT_EQ(loaded.images, c.group != Images);
    EXPECT_EQ(loaded.sounds, c.group != Sounds);
    EXPECT_TRUE(Empty(game, c.group));
}

INSTANTIATE_TEST_SUITE_P(
    EachFile, MissingFileTest,
    testing::Values(
        MissingCase{"fonts/depthcharge.pcx", Fonts}, MissingCase{"fonts/designerblock.ttf", Fonts},
        MissingCase{"gfx/gameboard_marble.bmp", Images}, MissingCase{"gfx/jewel1.tga", Images},
        MissingCase{"gfx/jewel2.tga", Images}, MissingCase{"gfx/jewel3.tga", Images},
        MissingCase{"gfx/jewel4.tga", Images}, MissingCase{"gfx/jewel5.tga", Images},
        MissingCase{"gfx/jewel6.tga", Images}, MissingCase{"gfx/jewel7.tga", Images},
        MissingCase{"gfx/cursor_frame1.tga", Images}, MissingCase{"gfx/cursor_frame2.tga", Images},
        MissingCase{"gfx/mouse_cursor.tga", Images}, MissingCase{"sfx/button_click.wav", Sounds},
        MissingCase{"sfx/complete_level.wav", Sounds}, MissingCase{"sfx/doesnt_work.wav", Sounds},
        MissingCase{"sfx/jewel_drop.wav", Sounds}, MissingCase{"sfx/they_line_up.wav", Sounds}),
    FileCaseName<MissingCase>);

// Before the host names a data folder there is no path to form.
TEST_F(ResourcesTest, InitBeforeAnyDataPathLoadsNothing) {
    EXPECT_FALSE(game.Init());
    EXPECT_TRUE(AllEmpty(game));
    EXPECT_EQ(game.dataPath, nullptr);
}

// Every text the game lays out (the help lines, the labels, the figures and
// the pop-ups) is placed for lines 24 pixels high.
TEST_F(ResourcesTest, InitSizesTheTextFontTo24PixelLines) {
    ASSERT_TRUE(StartGame(game, 1));
    EXPECT_EQ(typeface_text_height(game.textFont), 24);
}

// A board with one run, resolved three times over, leaves pop-ups flying.
void MakeThreePopups(Shardfall& game) {
    for (int i = 0; i < 3; ++i) {
        SetOneMoveBoard(game);
        game.SwapCells(kLegalFrom.column, kLegalFrom.row, kLegalTo.column, kLegalTo.row);
        game.ResolveRuns();
    }
}

TEST_F(ResourcesTest, ShutdownReleasesEverythingAndKeepsTheGame) {
    ASSERT_TRUE(StartGame(game, 3));
    MakeThreePopups(game);
    ASSERT_EQ(game.popups.size(), 3u);
    game.Pause();
    const std::string board = GridText(game.board);
    const int score = game.GetScore();
    const std::string folder = game.dataPath;

    for (int pass = 0; pass < 2; ++pass) {
        game.Shutdown();
        EXPECT_TRUE(AllEmpty(game));
        EXPECT_TRUE(game.popups.empty());
        EXPECT_EQ(game.GetScore(), score);
        EXPECT_EQ(GridText(game.board), board);
        EXPECT_EQ(game.cleared, 9);
        EXPECT_TRUE(game.paused);
        EXPECT_EQ(game.dataPath, folder);
    }

    EXPECT_TRUE(game.Init());
    EXPECT_TRUE(Groups(game).fonts && Groups(game).images && Groups(game).sounds);
    EXPECT_EQ(game.GetScore(), 0);
}

// Run under LeakSanitizer, this shows every cycle gives back all it took.
TEST_F(ResourcesTest, TenGamesWithPopupsAliveLeaveNothingBehind) {
    for (int cycle = 0; cycle < 10; ++cycle) {
        ASSERT_TRUE(StartGame(game, 10 + cycle));
        MakeThreePopups(game);
        game.Shutdown();
        ASSERT_TRUE(AllEmpty(game));
        ASSERT_TRUE(game.popups.empty());
    }
}

} // namespace
