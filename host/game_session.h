// One game object from the plug-in, driven in the order the plug-in expects:
// data folder, Init, frames, Shutdown between games, Shutdown and deletion last.
#ifndef SHARDFALL_HOST_GAME_SESSION_H
#define SHARDFALL_HOST_GAME_SESSION_H

#include "plugin/igame.h"

#include <string>

// The files of the data folder, each marked with the reason it would stop
// the game, by the same checks the game's loaders run.
struct DataFolderCheck {
    int problems = 0;    // the folder itself, or files the game cannot load
    std::string summary; // what stops the game, when something does
    std::string listing;
};

class GameSession {
  public:
    // The game object may be made before Allegro starts; Start needs Allegro.
    GameSession(IGame* game, std::string dataDir);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Hands the game its data folder and starts the first game; false when the
    // game could not load its files.
    bool Start();
    // Ends the game on show and starts a new one.
    bool Restart();

    IGame& Game() { return *game; }
    // The data folder joined with name.
    std::string DataFile(const char* name) const;
    // Looks at the folder and every file the game will load, and the icon;
    // needs Allegro started.
    DataFolderCheck CheckDataFolder() const;

  private:
    IGame* game;
    std::string dataDir;
    bool started = false;
};

#endif
