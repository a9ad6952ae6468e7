/*
 * Exports the plug-in's factory, a new Shardfall game the caller owns.
 */
#include "game/shardfall.h"
#include "plugin/igame.h"

extern "C" IGame* GetPlugin() {
    return new Shardfall();
}
