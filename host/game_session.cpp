#include "host/game_session.h"
#include "game/data_file_names.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace {

// Empty for a file the game can read, else what stops it. The path is UTF-8,
// which Windows's narrow file calls misread.
const char* Fault(const std::string& path) {
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        return "missing";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "not a file";
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return "unreadable";
    }
    const bool empty = stream.get() == std::ifstream::traits_type::eof();
    return stream.bad() ? "unreadable" : empty ? "empty" : "";
}

} // namespace

GameSession::GameSession(IGame* game, std::string dataDir)
    : game(game), dataDir(std::move(dataDir)) {}

GameSession::~GameSession() {
    if (started) {
        game->Shutdown();
    }
    delete game;
}

bool GameSession::Start() {
    started = true;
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

DataFolderCheck GameSession::CheckDataFolder() const {
    DataFolderCheck check;
    check.listing = "The data folder " + dataDir + " must hold these files:\n";
    for (const auto& file : kGameFiles) {
        const std::string fault = Fault(DataFile(file.path));
        check.problems += fault.empty() ? 0 : 1;
        check.listing += "  " + (fault.empty() ? "" : fault + ": ") + file.path + "\n";
    }
    return check;
}
