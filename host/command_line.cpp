#include "host/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr long kHeadlessFrames = 3600;

const char* const kUsage =
    "usage: shardfall-host [options]\n"
    "  --plugin FILE        the game library to load (default: the one this build made)\n"
    "  --data DIR           the game's data folder (default: the build's data folder)\n"
    "  --option KEY=VALUE   set a game option by choice name or number, e.g. sound=50%\n"
    "  --seed N             deal a repeatable game\n"
    "  --frames N           stop after N frames of play (headless default: 3600)\n"
    "  --headless           no window, no sound, no keyboard or mouse\n"
    "  --autoplay           a bot plays the game with the mouse, from what it sees\n"
    "  --screenshot FILE    save the last frame (.bmp, .pcx or .tga)\n"
    "In the window: 1-9 change an option, P pauses, Esc quits.\n";

bool ParseNumber(const char* text, long& number) {
    char* end = nullptr;
    errno = 0;
    number = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && number >= 0;
}

} // namespace

const char* Usage() {
    return kUsage;
}

bool ParseCommandLine(int argc, char** argv, HostConfig& config, std::string& error) {
    config.pluginFile = SHARDFALL_PLUGIN_FILE;
    config.dataDir = SHARDFALL_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--headless") {
            config.headless = true;
            continue;
        }
        if (flag == "--autoplay") {
            config.autoplay = true;
            continue;
        }
        if (flag == "--help") {
            config.help = true;
            continue;
        }
        const bool takesValue = flag == "--plugin" || flag == "--data" || flag == "--option" ||
                                flag == "--seed" || flag == "--frames" || flag == "--screenshot";
        if (!takesValue) {
            error = "unknown argument '" + flag + "'\n" + kUsage;
            return false;
        }
        if (i + 1 >= argc) {
            error = flag + " needs a value\n" + kUsage;
            return false;
        }
        const char* value = argv[++i];
        long number = 0;
        if (flag == "--plugin") {
            config.pluginFile = value;
        } else if (flag == "--data") {
            config.dataDir = value;
        } else if (flag == "--option") {
            config.options.push_back(value);
        } else if (flag == "--screenshot") {
            config.screenshot = value;
        } else if (!ParseNumber(value, number)) {
            error = flag + " needs a whole number, not '" + value + "'\n";
            return false;
        } else if (flag == "--seed") {
            config.seeded = true;
            config.seed = static_cast<unsigned>(number);
        } else {
            config.frames = number;
        }
    }
    if (config.headless && config.frames < 0) {
        config.frames = kHeadlessFrames;
    }
    return true;
}
