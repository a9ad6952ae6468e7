// Every operation of the DLL reached through its slot, as a Windows host calls it.
#include "tests/windows/slot_game.h"

#include "plugin/igame.h"

#include <allegro.h>
#include <filesystem>
#include <malloc.h>
#include <string>

namespace {

// Bytes in use on the C runtime's heap, which the DLL's new and malloc share
// with this program.
size_t HeapInUse() {
    // _heapwalk starts from the first block when the entry's pointer is NULL, as it is after
    // zeroing. Only blocks marked in use are summed, and the walk ends at any status but _HEAPOK.
    _HEAPINFO entry = {};
    size_t used = 0;
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) {
            used += entry._size;
        }
    }
    return used;
}

// A fresh object from GetPlugin answers its text slots before Init, reports all three flags false
// and a score of 0, and its field after the table pointer stays null until SetDataPath is called.
TEST_F(GameDll, StringsFlagsAndScoreBeforeInit) {
    SlotGame game(getPlugin());
    EXPECT_STREQ(game.String(kGetName), "Shardfall");
    EXPECT_GT(std::string(game.String(kGetAuthor)).size(), 0u);
    EXPECT_STREQ(game.String(kGetDescription),
                 "Swap adjacent gems to form runs of three, four or five gems of the same colour. "
                 "The more gems you clear in one move, the more points you score. Create cascades "
                 "for maximum points.");
    EXPECT_STREQ(game.String(kGetVersion), "0.92");
    EXPECT_STREQ(game.String(kGetIconFile), "icon.bmp");
    EXPECT_FALSE(game.Truth(kGetFlagA));
    EXPECT_FALSE(game.Truth(kGetFlagB));
    EXPECT_FALSE(game.Truth(kGetFlagC));
    EXPECT_EQ(game.Number(kGetScore), 0);
    EXPECT_EQ(game.DataPath(), nullptr);
    game.Do(kDelete);
}

TEST_F(GameDll, OptionsTableIsSharedAndEndsWithAZeroEntry) {
    SlotGame a(getPlugin());
    SlotGame b(getPlugin());
    // Both objects give the same pointer, so the table is one array shared by every object, not a
    // copy each.
    auto* options = a.Call<GameOption*>(kGetOptions);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(b.Call<GameOption*>(kGetOptions), options);
    const GameOption expected[] = {
        {"shadows", "Draw shadows", "no|yes", 1},
        {"swipe", "Mouse control", "click only|click&swipe", 1},
        {"sound", "Sound effects", "off|25%|50%|75%|100%", 4},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(options[i].key, expected[i].key) << i;
        EXPECT_STREQ(options[i].label, expected[i].label) << i;
        EXPECT_STREQ(options[i].choices, expected[i].choices) << i;
        EXPECT_EQ(options[i].value, expected[i].value) << i;
    }
    // Index 3 is an all-zero entry, the end a host scans to.
    EXPECT_EQ(options[3].key, nullptr);
    EXPECT_EQ(options[3].label, nullptr);
    EXPECT_EQ(options[3].choices, nullptr);
    EXPECT_EQ(options[3].value, 0);
    a.Do(kDelete);
    b.Do(kDelete);
}

TEST_F(GameDll, SetDataPathKeepsTheFolderWithWindowsSeparators) {
    SlotGame game(getPlugin());
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Games\\Shardfall\\icon.bmp", "C:\\Games\\Shardfall\\"},
        {"C:/Games/Shardfall/icon.bmp", "C:/Games/Shardfall/"},
        {"D:\\Puzzle\\", "D:\\Puzzle\\"},
        {"E:icon.bmp", "E:"},
        {"icon.bmp", "\\"},
        {"", "\\"},
    };
    // Each call replaces the folder on the same object. The folder keeps everything up to the last
    // separator of either kind; "E:" keeps just the drive, and a bare name or an empty one gives
    // "\\".
    for (const auto& c : cases) {
        game.Call<void>(kSetDataPath, c.path);
        EXPECT_STREQ(game.DataPath(), c.folder) << c.path;
    }
    game.Do(kDelete);
}

TEST_F(GameDll, DeletingDestructorFreesTheObjectAndItsFolder) {
    // A first object loads whatever the runtime keeps for later.
    SlotGame(getPlugin()).Do(kDelete);
    const size_t before = HeapInUse();
    SlotGame game(getPlugin());
    game.Call<void>(kSetDataPath, "C:\\Games\\Shardfall\\icon.bmp");
    // The object and its folder both live on the shared heap, so the count rises; after the
    // deleting destructor it must be back to exactly the starting figure.
    EXPECT_GT(HeapInUse(), before);
    game.Do(kDelete);
    EXPECT_EQ(HeapInUse(), before);
}

TEST_F(GameDll, InitFramesPauseAndShutdownThroughTheSlots) {
    SlotGame game(getPlugin());
    const std::string dataFile = std::string(SHARDFALL_DATA_DIR) + "/icon.bmp";
    game.Call<void>(kSetDataPath, dataFile.c_str());
    ASSERT_TRUE(game.Truth(kInit));

    // Every pixel of the frame is drawn over, from the first frame on.
    BITMAP* frame = create_bitmap(640, 480);
    ASSERT_NE(frame, nullptr);
    // A colour the game is expected never to draw; clearing each frame to it before Draw means any
    // pixel still holding it was missed by that one frame.
    const int unused = makecol(255, 0, 255);
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(game.Number(kLogic), 0) << "frame " << i;
        clear_to_color(frame, unused);
        game.Call<void>(kDraw, frame);
    }
    int untouched = 0;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            // The comparison adds 1 for each pixel still holding the fill colour.
            untouched += getpixel(frame, x, y) == unused;
        }
    }
    EXPECT_EQ(untouched, 0);
    EXPECT_EQ(game.Number(kGetScore), 0);

    game.Do(kPause);
    EXPECT_EQ(game.Number(kLogic), 0);
    game.Do(kResume);
    EXPECT_EQ(game.Number(kLogic), 0);

    game.Do(kShutdown);
    EXPECT_EQ(game.Number(kGetScore), 0);
    // Shutdown comes between two starts.
    ASSERT_TRUE(game.Truth(kInit));
    game.Call<void>(kDraw, frame);
    game.Do(kShutdown);
    destroy_bitmap(frame);
    game.Do(kDelete);
}

// Allegro takes file names in its own encoding (UTF-8 here) and opens them
// with the wide Windows calls; so must every data file the game reads.
TEST_F(GameDll, DataFolderNamedOutsideAsciiLoads) {
    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart; the root is removed before use and at the end.
    const fs::path root =
        fs::path(testing::TempDir()) / ("slot-" + std::to_string(GetCurrentProcessId()));
    const fs::path folder = root / L"d\u00e4t\u00e4 \u5b57";
    fs::remove_all(root);
    fs::create_directories(folder);
    fs::copy(SHARDFALL_DATA_DIR, folder, fs::copy_options::recursive);

    SlotGame game(getPlugin());
    // u8string yields the path's UTF-8 bytes in a std::string, the encoding Allegro takes here.
    const std::string dataFile = (folder / "icon.bmp").u8string();
    game.Call<void>(kSetDataPath, dataFile.c_str());
    EXPECT_TRUE(game.Truth(kInit));
    BITMAP* frame = create_bitmap(640, 480);
    // One Logic and one Draw show that data read from the non-ASCII folder is usable.
    EXPECT_EQ(game.Number(kLogic), 0);
    game.Call<void>(kDraw, frame);
    destroy_bitmap(frame);
    game.Do(kShutdown);
    game.Do(kDelete);
    fs::remove_all(root);
}

} // namespace
