// What the user asked for on the command line.
#ifndef SHARDFALL_HOST_COMMAND_LINE_H
#define SHARDFALL_HOST_COMMAND_LINE_H

#include <string>
#include <vector>

class GameOptions;

struct HostConfig {
    std::string pluginFile;
    std::string dataDir;
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    long frames = -1; // no limit
    bool seeded = false;
    unsigned seed = 0;
    std::string screenshot;
    std::vector<std::string> options; // "key=value", applied in order
};

// Fills config from argv; on a bad or incomplete command line writes the reason
// to error and returns false. Options are checked against the game later, once
// its table is known.
bool ParseCommandLine(int argc, char** argv, HostConfig& config, std::string& error);
// The help text; options may be null when the game could not be loaded, and
// then its option keys are not listed.
std::string Usage(const GameOptions* options);

#endif
