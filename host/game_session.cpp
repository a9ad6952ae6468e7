#include "host/game_session.h"

#include <allegro.h>
#include <utility>

namespace {

const char* const kDataFiles[] = {
    "gfx/gameboard_marble.bmp", "gfx/jewel1.tga",        "gfx/jewel2.tga",
    "gfx/jewel3.tga",           "gfx/jewel4.tga",        "gfx/jewel5.tga",
    "gfx/jewel6.tga",           "gfx/jewel7.tga",        "gfx/cursor_frame1.tga",
    "gfx/cursor_frame2.tga",    "gfx/mouse_cursor.tga",  "sfx/button_click.wav",
    "sfx/complete_level.wav",   "sfx/doesnt_work.wav",   "sfx/jewel_drop.wav",
    "sfx/they_line_up.wav",     "fonts/depthcharge.pcx", "fonts/designerblock.ttf",
};

} // namespace

GameSession::GameSession(IGame* game, std::string dataDir)
    : game(game), dataDir(std::move(dataDir)) {}

GameSession::~GameSession() {
    game->Shutdown();
    delete game;
}

bool GameSession::Start() {
    // The game wants the path of a file inside its folder; its icon is one.
    game->SetDataPath(DataFile(game->GetIconFile()).c_str());
    return game->Init();
}

bool GameSession::Restart() {
    game->Shutdown();
    return game->Init();
}

std::string GameSession::DataFile(const char* name) const {
    if (!dataDir.empty() && dataDir.back() == '/') {
        return dataDir + name;
    }
    return dataDir + "/" + name;
}

std::string GameSession::DescribeDataFolder() const {
    std::string text = "The data folder " + dataDir + " must hold these files:\n";
    for (const char* name : kDataFiles) {
        const bool present = exists(DataFile(name).c_str()) != 0;
        text += std::string(present ? "  " : "  missing: ") + name + "\n";
    }
    return text;
}
