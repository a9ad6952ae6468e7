// One game object from the plug-in, driven in the order the plug-in expects:
// data folder, Init, frames, Shutdown between games, Shutdown and deletion last.
#ifndef SHARDFALL_HOST_GAME_SESSION_H
#define SHARDFALL_HOST_GAME_SESSION_H

#include "plugin/IGame.h"

#include <string>

class GameSession {
  public:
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
    const std::string& DataDir() const { return dataDir; }
    // The data folder joined with name.
    std::string DataFile(const char* name) const;
    // What the data folder must hold, with the files that are not there marked.
    std::string DescribeDataFolder() const;

  private:
    IGame* game;
    std::string dataDir;
};

#endif
