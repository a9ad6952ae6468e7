// The host's frame loop: one Logic and one Draw per frame, the host's own
// screens around them, and the keys and clicks of a player.
#ifndef SHARDFALL_HOST_FRAME_LOOP_H
#define SHARDFALL_HOST_FRAME_LOOP_H

#include "host/command_line.h"

struct BITMAP;
class Autoplayer;
class GameOptions;
class GameSession;
class Screens;

struct PlaySummary {
    long frames = 0;    // Logic calls
    long games = 0;     // games that ended
    long allScores = 0; // the final scores of those games and the score of the one on show
    bool ended = false; // the game on show is over
    bool dataFailed = false;
    std::string screenshotFault; // why the screenshot was not saved, empty when it was
};

// bot may be null: a person plays. screens is null headless; icon may be null.
// Runs until the player quits, the window's close button or config.frames
// frames of play.
PlaySummary RunFrames(const HostConfig& config, GameSession& session, GameOptions& options,
                      Autoplayer* bot, Screens* screens, BITMAP* icon);

#endif
