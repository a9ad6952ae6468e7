/*
 * Builds the help text and turns argv into a HostConfig, checking each switch's value as it is
 * read. The game's option list sits between Switches and kMoreSwitches when Usage is given a
 * table. ParseCommandLine fills in the default paths first, then reads the arguments left to
 * right. A later switch overrides an earlier one, except --option, whose values pile up in order.
 */
#include "host/command_line.h"

#include "host/default_paths.h"
#include "host/game_options.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// Used only when --headless comes without --frames, so that a headless run, which has no window to
// close, still ends.
constexpr long kHeadlessFrames = 3600;

// The defaults are named as they are found: beside the program on Windows,
// in the build tree elsewhere.
std::string Switches() {
    // Built at run time because the default paths come from functions; its last lines lead into
    // the option list that Usage appends.
    return "usage: shardfall-host [options]\n"
           "  -h, --help           show this help\n"
           "  --plugin FILE        the game library to load (default: " +
           DefaultPluginFile() +
           ")\n"
           "  --data DIR           the game's data folder (default: " +
           DefaultDataDir() +
           ")\n"
           "  --option KEY=VALUE   set a game option by the name or the number (from 0) of a\n"
           "                       choice, e.g. --option sound=50% or --option swipe=0\n";
}

const char* const kMoreSwitches =
    "  --seed N             deal a repeatable game (N from 1 to 4294967295)\n"
    "  --frames N           stop after N frames of play (headless default: 3600)\n"
    "  --headless           no window, no sound, no keyboard or mouse\n"
    "  --autoplay           a bot plays the game with the mouse, from what it sees\n"
    "  --screenshot FILE    save the last picture shown (.bmp, .pcx or .tga)\n"
    "\n"
    "Headless, or with --frames, the host ends by printing one summary line:\n"
    "  frames=F score=S ended=yes|no games=G moves=M total=T\n"
    "  F  frames of play (the game's logic steps) that ran\n"
    "  S  the score of the game on show at the end; ended says whether it is over\n"
    "  G  games that ended; with --autoplay the bot starts a new one after each\n"
    "  M  swaps the bot made (0 without --autoplay)\n"
    "  T  the final scores of the ended games plus S\n"
    "\n"
    "In the window: click to play; an option's number key or a click on it changes it;\n"
    "P pauses; Esc and the window's close button ask before a game is lost.\n"
    "Exit codes: 0 done, 1 data folder, 2 command line, 3 game library, 4 no window,\n"
    "5 screenshot not saved, 6 standard output not written.\n";

// Digits only, so a sign or a space before or after is refused alike.
bool ParseNumber(const char* text, unsigned long long most, unsigned long long& number) {
    number = 0;
    if (*text == '\0') {
        return false;
    }
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
        const unsigned digit = static_cast<unsigned>(*c - '0');
        // A digit is refused before it could push number past most. With most 4294967295, number
        // 429496729 takes a 5, since (4294967295 - 5) / 10 is 429496729, but not a 6, since
        // (4294967295 - 6) / 10 is 429496728. Leading zeros are accepted.
        if (number > (most - digit) / 10) {
            return false;
        }
        number = number * 10 + digit;
    }
    return true;
}

// The formats Allegro's save_bitmap writes.
bool SavableImage(const std::string& file) {
    const size_t dot = file.find_last_of('.');
    // Only the text after the last dot counts, and a separator after that dot means the dot
    // belongs to a folder, so 'out.d/shot' is refused while 'shot.BMP' passes once lowered.
    if (dot == std::string::npos || file.find_first_of("/\\", dot) != std::string::npos) {
        return false;
    }
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "bmp" || extension == "pcx" || extension == "tga";
}

std::string OptionList(const GameOptions& options) {
    if (options.Count() == 0) {
        return "                       (this game has no options)\n";
    }
    // Each key is padded to the longest key plus two spaces: with a longest key of 5 letters, a
    // 3-letter key gets 4 spaces, so all the labels line up.
    size_t keyWidth = 0;
    for (int i = 0; i < options.Count(); ++i) {
        keyWidth = std::max(keyWidth, std::string(options.Key(i)).size());
    }
    std::string text;
    for (int i = 0; i < options.Count(); ++i) {
        const std::string key = options.Key(i);
        text += "                       " + key + std::string(keyWidth + 2 - key.size(), ' ') +
                options.Label(i) + ": ";
        const std::vector<std::string>& choices = options.Choices(i);
        for (size_t c = 0; c < choices.size(); ++c) {
            text += (c == 0 ? "" : " | ") + choices[c];
        }
        text += " (now " + options.Chosen(i) + ")\n";
    }
    return text;
}

} // namespace

std::string Usage(const GameOptions* options) {
    // The option lines share the 23-space column of the --option help just above them.
    std::string text = Switches();
    text += options != nullptr ? OptionList(*options)
                               : "                       (the game's options are listed when it "
                                 "loads)\n";
    return text + kMoreSwitches;
}

bool ParseCommandLine(int argc, char** argv, HostConfig& config, std::string& error) {
    // Set before the loop so that --plugin or --data, wherever it appears, replaces them.
    config.pluginFile = DefaultPluginFile();
    config.dataDir = DefaultDataDir();
    const std::string seeHelp = "\n(shardfall-host --help lists the options)\n";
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
        if (flag == "--help" || flag == "-h") {
            config.help = true;
            continue;
        }
        // Switches without a value are matched first; any other argument must be one of these six,
        // and each takes the next argument.
        const bool takesValue = flag == "--plugin" || flag == "--data" || flag == "--option" ||
                                flag == "--seed" || flag == "--frames" || flag == "--screenshot";
        if (!takesValue) {
            error = "unknown argument '" + flag + "'" + seeHelp;
            return false;
        }
        if (i + 1 >= argc) {
            error = flag + " needs a value" + seeHelp;
            return false;
        }
        // The next argument is taken whatever it looks like, so '--data --headless' names a folder
        // called --headless and leaves headless off.
        const char* value = argv[++i];
        unsigned long long number = 0;
        if (flag == "--plugin") {
            config.pluginFile = value;
        } else if (flag == "--data") {
            config.dataDir = value;
        } else if (flag == "--option") {
            config.options.push_back(value);
        } else if (flag == "--screenshot") {
            if (!SavableImage(value)) {
                error = "--screenshot needs a file ending in .bmp, .pcx or .tga, not '" +
                        std::string(value) + "'\n";
                return false;
            }
            config.screenshot = value;
        } else if (flag == "--seed") {
            // srand takes an unsigned int, and treats 0 as 1.
            if (!ParseNumber(value, UINT_MAX, number) || number == 0) {
                error = "--seed needs a whole number from 1 to " + std::to_string(UINT_MAX) +
                        ", not '" + value + "'\n";
                return false;
            }
            config.seeded = true;
            config.seed = static_cast<unsigned>(number);
        } else if (!ParseNumber(value, LONG_MAX, number)) {
            error = flag + " needs a whole number from 0 to " + std::to_string(LONG_MAX) +
                    ", not '" + value + "'\n";
            return false;
        } else {
            config.frames = static_cast<long>(number);
        }
    }
    // Applied after the loop so that --frames counts whether it comes before or after --headless.
    // A windowed run without --frames keeps -1 and runs until the player quits.
    if (config.headless && config.frames < 0) {
        config.frames = kHeadlessFrames;
    }
    return true;
}
