// The host's frame loop: one Logic and one Draw per frame, the host's own
// screens around them, and the keys a player presses.
#ifndef SHARDFALL_HOST_FRAME_LOOP_H
#define SHARDFALL_HOST_FRAME_LOOP_H

#include "host/command_line.h"

class Autoplayer;
class GameOptions;
class GameSession;

struct PlaySummary {
    long frames = 0;    // Logic calls
    long games = 0;     // games that ended
    long allScores = 0; // the final scores of those games and the score of the one on show
    bool ended = false; // the game on show is over
    bool dataFailed = false;
    bool screenshotFailed = false;
};

// bot may be null: a person plays. Runs until Esc, the window's close button
// or config.frames frames of play.
PlaySummary RunFrames(const HostConfig& config, GameSession& session, GameOptions& options,
                      Autoplayer* bot);

#endif
