// What the host itself draws: the start screen, the options strip and the
// notices over a paused or finished game.
#ifndef SHARDFALL_HOST_SCREENS_H
#define SHARDFALL_HOST_SCREENS_H

#include "host/game_options.h"

#include <string>
#include <vector>

struct BITMAP;
class IGame;

// icon may be null.
void DrawStartScreen(BITMAP* target, IGame& game, BITMAP* icon, const GameOptions& options);
// One line along the bottom edge: each option with the key that changes it.
void DrawOptionStrip(BITMAP* target, const GameOptions& options);
// A box over the middle of the board.
void DrawNotice(BITMAP* target, const std::vector<std::string>& lines);

#endif
