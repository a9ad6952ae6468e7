#include "game/Shardfall.h"
#include "plugin/IGame.h"

extern "C" IGame* GetPlugin() {
    return new Shardfall();
}
