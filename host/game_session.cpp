#include "host/game_session.h"
#include "game/data_file_names.h"
#include "game/file_checks.h"
#include "host/path_encoding.h"
#include "text/typeface.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Empty for a folder the game can look into, else what stops it. The path is
// UTF-8, which Windows's narrow file calls misread.
std::string FolderFault(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::u8path(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (error == std::errc::permission_denied) {
        return "cannot be read (permission)";
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return "is a loop of symbolic links";
    }
    if (!std::filesystem::exists(status)) {
        return "does not exist";
    }
    if (!std::filesystem::is_directory(status)) {
        return "is not a folder";
    }
    std::filesystem::directory_iterator(folder, error);
    return error == std::errc::permission_denied ? "cannot be read (permission)" : "";
}

// FreeType alone judges the text font, through the loader the game uses.
const char* TextFontFault(const std::string& path) {
    typeface_init();
    TYPEFACE* face = load_typeface(path.c_str());
    if (face == nullptr) {
        return "not a font the text layer can read";
    }
    destroy_typeface(face);
    return nullptr;
}

// The checks hand what they read to Allegro's readers, which need Allegro
// started; before the host starts it for real, it runs here without a
// display and stops again, so a bad folder costs no window.
class FileRoutines {
  public:
    FileRoutines() : own(system_driver == nullptr) {
        if (own) {
            install_allegro(SYSTEM_NONE, &errno, atexit);
            PassFileNamesUnchanged();
        }
    }
    ~FileRoutines() {
        if (own) {
            allegro_exit();
        }
    }
    FileRoutines(const FileRoutines&) = delete;
    FileRoutines& operator=(const FileRoutines&) = delete;

  private:
    bool own;
};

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
    const std::string folderFault = FolderFault(dataDir);
    if (!folderFault.empty()) {
        check.problems = 1;
        check.summary = "the data folder " + dataDir + " " + folderFault;
        return check;
    }
    const FileRoutines routines;
    check.listing = "The data folder " + dataDir + " must hold these files:\n";
    for (const DataFileName& file : kGameFiles) {
        const std::string path = DataFile(file.path);
        const char* fault = CheckDataFile(path.c_str(), file.kind);
        if (fault == nullptr && file.kind == DataKind::TextFont) {
            fault = TextFontFault(path);
        }
        check.problems += fault == nullptr ? 0 : 1;
        check.listing += "  " + std::string(file.path) + (fault == nullptr ? "" : ": ") +
                         (fault == nullptr ? "" : fault) + "\n";
    }
    check.summary = std::to_string(check.problems) + " of its data files cannot be read";
    return check;
}
