// shardfall-host: loads the game library and plays it in a window, or headless
// for tests and measurements.
#include "host/allegro_setup.h"
#include "host/autoplayer.h"
#include "host/command_line.h"
#include "host/frame_loop.h"
#include "host/game_options.h"
#include "host/game_session.h"
#include "host/plugin_library.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

enum ExitCode {
    kOk = 0,
    kDataMissing = 1,
    kUsage = 2,
    kNoPlugin = 3,
    kNoAllegro = 4,
    kNoScreenshot = 5
};

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "shardfall-host: %s\n", message.c_str());
    return code;
}

int Play(const HostConfig& config, GetPluginFunction getPlugin) {
    GameSession session(getPlugin(), config.dataDir);
    GameOptions options(session.Game().GetOptions());
    std::string error;
    for (const std::string& assignment : config.options) {
        if (!options.Set(assignment, error)) {
            return Fail(kUsage, error);
        }
    }
    Autoplayer bot;
    if (config.autoplay && !bot.Load(config.dataDir, error)) {
        return Fail(kDataMissing, error);
    }
    std::srand(config.seeded ? config.seed : static_cast<unsigned>(std::time(nullptr)));
    if (!session.Start()) {
        return Fail(kDataMissing,
                    "the game could not load its data.\n" + session.DescribeDataFolder());
    }
    const PlaySummary summary =
        RunFrames(config, session, options, config.autoplay ? &bot : nullptr);
    if (summary.dataFailed) {
        return Fail(kDataMissing,
                    "the new game could not load its data.\n" + session.DescribeDataFolder());
    }
    if (config.headless || config.frames >= 0) {
        std::printf("frames=%ld score=%d ended=%s games=%ld moves=%ld total=%ld\n", summary.frames,
                    session.Game().GetScore(), summary.ended ? "yes" : "no", summary.games,
                    bot.Moves(), summary.allScores);
    }
    if (summary.screenshotFailed) {
        return Fail(kNoScreenshot, "cannot save the screenshot " + config.screenshot);
    }
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    HostConfig config;
    std::string error;
    if (!ParseCommandLine(argc, argv, config, error)) {
        std::fputs(error.c_str(), stderr);
        return kUsage;
    }
    if (config.help) {
        std::fputs(Usage(), stdout);
        return kOk;
    }
    const GetPluginFunction getPlugin = OpenPlugin(config.pluginFile, error);
    if (getPlugin == nullptr) {
        return Fail(kNoPlugin, "cannot load the game " + config.pluginFile + ": " + error);
    }
    // The bot owns the mouse variables; a mouse driver would overwrite them.
    if (!SetUpAllegro(config.headless, !config.autoplay, error)) {
        return Fail(kNoAllegro, error);
    }
    return Play(config, getPlugin);
}
