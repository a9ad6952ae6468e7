// Writes arbitrary bytes as one data file (SHARDFALL_FUZZ_FILE) into a
// private copy of the data folder, then plays a game's whole life over it:
// every loader, the composition, a few frames and the release.  The host's
// own readers follow: a gem sprite goes through the bot's sprite reader, and
// a BMP is also read as the window's icon.  Where the build links Allegro
// 4.2.3.1's readers behind the gate (tests/allegro42_readers), each file the
// gate passes is decoded by them as well.
#include "game/data_file_names.h"
#include "game/file_checks.h"
#include "host/board_reader.h"
#include "plugin/igame.h"

#include <allegro.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

extern "C" IGame* GetPlugin();

namespace {

constexpr int kFrames = 3;

std::filesystem::path folder;
std::string fuzzedFile;
std::string iconFile;
BITMAP* frame = nullptr;

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool WriteFile(const std::string& file, const uint8_t* data, size_t size) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::abort();
    }
    set_color_depth(32);
    frame = create_bitmap(640, 480);
    char name[] = "/tmp/shardfall-fuzz-XXXXXX";
    if (frame == nullptr || mkdtemp(name) == nullptr) {
        std::abort();
    }
    folder = name;
    std::atexit(RemoveFolder);
    std::error_code error;
    std::filesystem::copy(SHARDFALL_DATA_DIR, folder, std::filesystem::copy_options::recursive,
                          error);
    if (error) {
        std::abort();
    }
    fuzzedFile = (folder / SHARDFALL_FUZZ_FILE).string();
    iconFile = (folder / kIconImage.path).string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!WriteFile(fuzzedFile, data, size)) {
        std::abort();
    }
    IGame* game = GetPlugin();
    game->SetDataPath((folder / "icon.bmp").c_str());
    game->Init();
    for (int i = 0; i < kFrames; ++i) {
        game->Logic();
        game->Draw(frame);
    }
    game->Shutdown();
    delete game;
    const std::string extension = std::filesystem::path(fuzzedFile).extension().string();
    if (extension == ".tga") {
        BoardReader bot;
        std::string error;
        bot.Load(folder.string(), error);
    } else if (extension == ".bmp") {
        if (!WriteFile(iconFile, data, size)) {
            std::abort();
        }
        BITMAP* icon = LoadImageFile(iconFile.c_str(), kIconImage.kind);
        if (icon != nullptr) {
            destroy_bitmap(icon);
        }
    }
    return 0;
}
