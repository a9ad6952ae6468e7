#include "plugin/igame.h"

#include <allegro.h>
#include <cstdlib>

namespace {

// _ustrdup sizes its copy exactly; the folder may need one more separator
// appended, so every copy gets room for the widest encoded character.
void* AllocWithSeparatorRoom(size_t size) {
    return std::malloc(size + 4);
}

} // namespace

IGame::IGame() : dataPath(nullptr) {}

IGame::~IGame() {
    std::free(dataPath);
    dataPath = nullptr;
}

const char* IGame::GetIconFile() {
    return "game_icon.bmp";
}

// A null path names no folder, so the one already held stays.
void IGame::SetDataPath(const char* path) {
    if (path == nullptr) {
        return;
    }
    std::free(dataPath);
    dataPath = _ustrdup(path, AllocWithSeparatorRoom);
    if (dataPath == nullptr) {
        return;
    }
    usetc(get_filename(dataPath), 0);
    put_backslash(dataPath);
}

bool IGame::Init() {
    return true;
}

void IGame::Shutdown() {}

bool IGame::GetFlagA() {
    return true;
}

void IGame::Pause() {}

void IGame::Resume() {}

bool IGame::GetFlagB() {
    return false;
}

bool IGame::GetFlagC() {
    return false;
}

GameOption* IGame::GetOptions() {
    return nullptr;
}
