// shardfall-host: loads the game library and plays it in a window, or headless
// for tests and measurements.
#include "game/file_checks.h"
#include "host/allegro_setup.h"
#include "host/autoplayer.h"
#include "host/command_line.h"
#include "host/default_paths.h"
#include "host/frame_loop.h"
#include "host/game_options.h"
#include "host/game_session.h"
#include "host/path_encoding.h"
#include "host/plugin_library.h"
#include "host/program_arguments.h"
#include "host/screens.h"
#include "host/standard_output.h"
#include "host/stop_signals.h"
#include "host/window_identity.h"
#include "host/writable_file.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

// Process exit codes. Each failure path returns one, and FlushOutput keeps an earlier nonzero code
// when the final flush of stdout also fails.
enum ExitCode {
    kOk = 0,
    kDataMissing = 1,
    kUsage = 2,
    kNoPlugin = 3,
    kNoAllegro = 4,
    kNoScreenshot = 5,
    kNoOutput = 6
};

// Prints the message to stderr with the program's prefix and passes code back, so a caller can
// write return Fail(...) in one step.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "shardfall-host: %s\n", message.c_str());
    return code;
}

// For a library whose GetPlugin was found but returned null; both help and a normal run report it
// this way.
std::string NoGame(const HostConfig& config) {
    return "the game library " + config.pluginFile + " made no game: its GetPlugin returned null";
}

// The usage with the game's options when its library loads, without them
// when it does not: help needs no game to be there.
int Help(const HostConfig& config) {
    std::string error;
    const GetPluginFunction getPlugin = OpenPlugin(config.pluginFile, error);
    IGame* const game = getPlugin != nullptr ? getPlugin() : nullptr;
    if (game == nullptr) {
        std::fputs(Usage(nullptr).c_str(), stdout);
        // The library loaded but made no game. The plain usage is still printed and the reason
        // goes to stderr, but help still ends with kOk: Fail's code is dropped.
        if (getPlugin != nullptr) {
            Fail(kNoPlugin, NoGame(config));
        }
        return kOk;
    }
    // The session owns the game and deletes it when Help returns. Start never runs, so Shutdown is
    // never called.
    GameSession session(game, config.dataDir);
    const GameOptions options(session.Game().GetOptions());
    std::fputs(Usage(&options).c_str(), stdout);
    return kOk;
}

// Lets unique_ptr free an Allegro bitmap with destroy_bitmap rather than delete.
struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};

// Everything the command line asks for is checked before Allegro starts, so a
// mistake costs no window and comes before any noise of Allegro's drivers.
int Play(const HostConfig& config, IGame* made) {
    ChooseTextEncoding();
    // From here the session owns made. Every early return below deletes the game without calling
    // Shutdown, because Start has not run.
    GameSession session(made, config.dataDir);
    IGame& game = session.Game();
    GameOptions options(game.GetOptions());
    std::string error;
    for (const std::string& assignment : config.options) {
        // Assignments apply in command-line order, and the first that fits no option or choice
        // ends the run with kUsage.
        if (!options.Set(assignment, error)) {
            return Fail(kUsage, error);
        }
    }
    if (!config.screenshot.empty() && !CanWrite(config.screenshot, error)) {
        return Fail(kNoScreenshot,
                    "cannot save the screenshot " + config.screenshot + ": " + error);
    }
    // The game must receive the same folder name, and its paths must fit its buffer. Without this
    // check, CheckDataFolder could pass on the host's own path while the game is handed another
    // one.
    if (!PathReachesGame(session.DataFile(game.GetIconFile()), error)) {
        return Fail(kDataMissing, error);
    }
    // CheckDataFolder starts Allegro without a display if it is not running yet, and stops it
    // again.
    const DataFolderCheck check = session.CheckDataFolder();
    if (check.problems > 0) {
        return Fail(kDataMissing,
                    "the game cannot start: " + check.summary + ".\n" + check.listing);
    }
    if (!StartAllegro(config.headless, error)) {
        return Fail(kNoAllegro, error);
    }
    Screens screens;
    std::unique_ptr<BITMAP, BitmapDeleter> icon;
    if (!config.headless) {
        if (!screens.Load(HostFontDir(), error)) {
            return Fail(kNoAllegro, error);
        }
        const std::string title = std::string(game.GetName()) + " " + game.GetVersion();
        if (!OpenWindow(title, kFrameWidth, kWindowHeight, error)) {
            return Fail(kNoAllegro, error);
        }
        // A missing icon is only a warning. The window opens without one, and the start screen
        // skips it when icon is null.
        const char* iconFault = nullptr;
        icon.reset(LoadImageFile(session.DataFile(game.GetIconFile()).c_str(), DataKind::Icon,
                                 &iconFault));
        if (icon == nullptr) {
            std::fprintf(stderr, "shardfall-host: warning: the window has no icon: %s: %s\n",
                         game.GetIconFile(), iconFault != nullptr ? iconFault : "cannot be read");
        }
        SetWindowIdentity(game.GetName(), icon.get());
        // The bot owns the mouse variables; a mouse driver would overwrite them.
        InstallDevices(!config.autoplay);
    }
    // Once the window has set the pixel format the game's frames are drawn in.
    Autoplayer bot;
    // The bot is built even when autoplay is off, because its move count is printed below.
    // RunFrames receives it only with autoplay.
    if (config.autoplay && !bot.Load(config.dataDir, error)) {
        return Fail(kDataMissing, error);
    }
    // A fixed seed makes runs repeatable; otherwise the clock seeds rand.
    std::srand(config.seeded ? config.seed : static_cast<unsigned>(std::time(nullptr)));
    // Start marks the session started before Init, so the destructor calls Shutdown even when Init
    // fails. The listing is rebuilt to show which files failed.
    if (!session.Start()) {
        return Fail(kDataMissing,
                    "the game could not load its data.\n" + session.CheckDataFolder().listing);
    }
    const PlaySummary summary =
        RunFrames(config, session, options, config.autoplay ? &bot : nullptr,
                  config.headless ? nullptr : &screens, icon.get());
    // This covers a later game started during the run, hence the different wording from the first
    // start.
    if (summary.dataFailed) {
        return Fail(kDataMissing,
                    "the new game could not load its data.\n" + session.CheckDataFolder().listing);
    }
    // Printed for headless runs and for runs with a frame count, e.g. "frames=600 score=120
    // ended=no games=1 moves=0 total=120".
    if (config.headless || config.frames >= 0) {
        std::printf("frames=%ld score=%d ended=%s games=%ld moves=%ld total=%ld\n", summary.frames,
                    game.GetScore(), summary.ended ? "yes" : "no", summary.games, bot.Moves(),
                    summary.allScores);
    }
    // A screenshot that failed to save is reported only after the summary line, so the
    // measurements still reach stdout.
    if (!summary.screenshotFault.empty()) {
        return Fail(kNoScreenshot, "cannot save the screenshot " + config.screenshot + ": " +
                                       summary.screenshotFault);
    }
    return kOk;
}

// Before the process ends, by a signal too; a failure keeps an earlier one's code.
int FlushOutput(int code) {
    std::string error;
    // An earlier failure code wins: kDataMissing (1) stays 1 when the flush fails, while kOk
    // becomes kNoOutput (6).
    if (!FlushStandardOutput(error)) {
        return Fail(code != kOk ? code : kNoOutput, error);
    }
    return code;
}

} // namespace

int main(int argc, char** argv) {
    GuardStandardOutput();
    ProgramArguments arguments(argc, argv);
    HostConfig config;
    std::string error;
    if (!ParseCommandLine(arguments.Count(), arguments.Values(), config, error)) {
        // No newline is added here, so error must end with its own.
        std::fprintf(stderr, "shardfall-host: %s", error.c_str());
        return kUsage;
    }
    if (config.help) {
        // Help needs no game, so it runs before the library has to load.
        return FlushOutput(Help(config));
    }
    // The library is opened before Play so that a missing file or entry point stops the run before
    // any data checks.
    const GetPluginFunction getPlugin = OpenPlugin(config.pluginFile, error);
    if (getPlugin == nullptr) {
        return Fail(kNoPlugin, "cannot load the game " + config.pluginFile + ": " + error);
    }
    IGame* const game = getPlugin();
    if (game == nullptr) {
        return Fail(kNoPlugin, NoGame(config));
    }
    const int code = FlushOutput(Play(config, game));
    // Output is flushed first, and then a stop signal caught during the run takes over from the
    // exit code.
    if (StopSignal() != 0) {
        DieOfStopSignal();
    }
    return code;
}
