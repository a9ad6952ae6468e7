// What a host must hand the plug-in, tried both ways: the text encoding it
// sets Allegro to, the path it passes SetDataPath, and the drawing mode it
// leaves on when it calls Draw.
#include "plugin/igame.h"
#include "plugin_file.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kData = SHARDFALL_DATA_DIR;

// The game builds its file paths from plain 8-bit strings, so only the
// encodings whose ASCII is plain bytes read its data folder.
TEST_F(PluginFile, InitReadsTheDataInEveryEightBitEncoding) {
    const struct {
        const char* name;
        int format;
        bool loads;
    } cases[] = {
        {"U_ASCII", U_ASCII, true},
        {"U_ASCII_CP", U_ASCII_CP, true},
        {"U_UTF8", U_UTF8, true},
        {"U_UNICODE", U_UNICODE, false},
    };
    const std::string file = kData + "/shardfall.dat";
    for (const auto& c : cases) {
        char buffer[2048];
        // Where no conversion is needed uconvert hands back its input.
        const char* path = uconvert(file.c_str(), U_UTF8, buffer, c.format, sizeof buffer);
        set_uformat(c.format);
        IGame* game = getPlugin();
        game->SetDataPath(path);
        const bool loaded = game->Init();
        game->Shutdown();
        delete game;
        set_uformat(U_UTF8);
        EXPECT_EQ(loaded, c.loads) << c.name;
    }
}

// SetDataPath keeps the folder of the file it is given: a folder named
// without its separator stands for a file in the folder above.
TEST_F(PluginFile, SetDataPathTakesAFileInsideTheFolder) {
    const struct {
        std::string path;
        bool loads;
    } cases[] = {
        {kData + "/shardfall.dat", true},
        {kData + "/gfx/../icon.bmp", true},
        {kData + "/", true},
        {kData, false},
    };
    for (const auto& c : cases) {
        IGame* game = getPlugin();
        game->SetDataPath(c.path.c_str());
        EXPECT_EQ(game->Init(), c.loads) << c.path << " stored as " << game->dataPath;
        game->Shutdown();
        delete game;
    }
}

// The bonus bar is filled in whatever mode Draw finds: left translucent,
// with the blender the last frame left, it is not drawn at all. Draw itself
// leaves the mode solid.
TEST_F(PluginFile, DrawExpectsTheSolidDrawingMode) {
    IGame* game = getPlugin();
    game->SetDataPath((kData + "/shardfall.dat").c_str());
    ASSERT_TRUE(game->Init());
    for (int i = 0; i < 60; ++i) {
        game->Logic();
    }
    BITMAP* solid = create_bitmap(640, 480);
    BITMAP* translucent = create_bitmap(640, 480);
    solid_mode();
    game->Draw(solid);
    EXPECT_EQ(_drawing_mode, DRAW_MODE_SOLID);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    game->Draw(translucent);
    EXPECT_EQ(_drawing_mode, DRAW_MODE_SOLID);
    int sameBarRows = 0;
    for (int y = 434; y <= 458; ++y) {
        sameBarRows += std::memcmp(solid->line[y], translucent->line[y], 640 * 4) == 0;
    }
    EXPECT_EQ(sameBarRows, 0) << "the bar looks the same in either mode";
    game->Draw(translucent);
    for (int y = 0; y < 480; ++y) {
        ASSERT_EQ(std::memcmp(solid->line[y], translucent->line[y], 640 * 4), 0) << "row " << y;
    }
    destroy_bitmap(translucent);
    destroy_bitmap(solid);
    game->Shutdown();
    delete game;
}

} // namespace
