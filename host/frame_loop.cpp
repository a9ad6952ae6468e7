#include "host/frame_loop.h"

#include "host/autoplayer.h"
#include "host/frame_clock.h"
#include "host/game_options.h"
#include "host/game_session.h"
#include "host/screens.h"

#include <allegro.h>
#include <memory>

namespace {

constexpr int kStripFrames = 180; // how long a changed option stays on show

enum class Page { Start, Playing, Paused, Over };

volatile int closeRequested = 0;
volatile int focusLost = 0;

void OnClose() {
    closeRequested = 1;
}
void OnSwitchOut() {
    focusLost = 1;
}

class FrameLoop {
  public:
    FrameLoop(const HostConfig& config, GameSession& session, GameOptions& options, Autoplayer* bot)
        : config(config), session(session), game(session.Game()), options(options), bot(bot),
          frame(create_bitmap(640, 480)) {
        clear_bitmap(frame);
    }
    ~FrameLoop() {
        if (icon != nullptr) {
            destroy_bitmap(icon);
        }
        destroy_bitmap(frame);
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    PlaySummary Run();

  private:
    void OpenWindow();
    void ReadKeys();
    void PlayFrame();
    void NewGame();
    void SaveScreenshot();

    const HostConfig& config;
    GameSession& session;
    IGame& game;
    GameOptions& options;
    Autoplayer* bot;
    BITMAP* frame;
    BITMAP* icon = nullptr;
    Page page = Page::Start;
    int stripFrames = 0;
    bool quit = false;
    PlaySummary summary;
};

PlaySummary FrameLoop::Run() {
    std::unique_ptr<FrameClock> clock;
    if (!config.headless) {
        OpenWindow();
        clock = std::make_unique<FrameClock>();
    }
    if (config.headless || bot != nullptr) {
        page = Page::Playing;
    }
    while (!quit && !summary.dataFailed && (config.frames < 0 || summary.frames < config.frames)) {
        if (clock) {
            clock->WaitForNextFrame();
            ReadKeys();
        }
        if (page == Page::Start) {
            DrawStartScreen(frame, game, icon, options);
        } else {
            PlayFrame();
        }
        if (!config.headless) {
            blit(frame, screen, 0, 0, 0, 0, 640, 480);
        }
    }
    summary.allScores += game.GetScore();
    SaveScreenshot();
    return summary;
}

void FrameLoop::OpenWindow() {
    set_window_title((std::string(game.GetName()) + " " + game.GetVersion()).c_str());
    set_close_button_callback(OnClose);
    set_display_switch_mode(SWITCH_BACKGROUND);
    set_display_switch_callback(SWITCH_OUT, OnSwitchOut);
    icon = load_bitmap(session.DataFile(game.GetIconFile()).c_str(), nullptr);
}

void FrameLoop::ReadKeys() {
    quit = quit || closeRequested != 0;
    if (focusLost != 0) {
        focusLost = 0;
        if (page == Page::Playing) {
            game.Pause();
            page = Page::Paused;
        }
    }
    if (page == Page::Start && (mouse_b & 1) != 0) {
        page = Page::Playing;
    }
    while (keypressed()) {
        const int scancode = readkey() >> 8;
        if (scancode == KEY_ESC) {
            quit = true;
        } else if (scancode >= KEY_1 && scancode <= KEY_9 && scancode - KEY_1 < options.Count()) {
            options.Cycle(scancode - KEY_1);
            stripFrames = kStripFrames;
        } else if (page == Page::Start && (scancode == KEY_ENTER || scancode == KEY_SPACE)) {
            page = Page::Playing;
        } else if (page == Page::Playing && scancode == KEY_P) {
            game.Pause();
            page = Page::Paused;
        } else if (page == Page::Paused && scancode == KEY_P) {
            game.Resume();
            page = Page::Playing;
        } else if (page == Page::Over && (scancode == KEY_ENTER || scancode == KEY_N)) {
            NewGame();
        }
    }
}

void FrameLoop::PlayFrame() {
    summary.ended = game.Logic() == 1;
    ++summary.frames;
    game.Draw(frame);
    if (bot != nullptr && page == Page::Playing) {
        bot->Step(frame);
    }
    if (summary.ended && page == Page::Playing) {
        page = Page::Over;
        ++summary.games;
        // The bot plays on; a person chooses.
        if (bot != nullptr) {
            NewGame();
            return;
        }
    }
    if (page == Page::Paused) {
        DrawNotice(frame, {"Paused", "Press P to play on, Esc to quit."});
    } else if (page == Page::Over) {
        DrawNotice(frame, {"Game over", "Final score: " + std::to_string(game.GetScore()),
                           "Enter: new game    Esc: quit"});
    }
    if (page != Page::Playing || stripFrames > 0) {
        DrawOptionStrip(frame, options);
        stripFrames = stripFrames > 0 ? stripFrames - 1 : 0;
    }
}

void FrameLoop::NewGame() {
    summary.allScores += game.GetScore();
    if (!session.Restart()) {
        summary.dataFailed = true;
        return;
    }
    if (bot != nullptr) {
        bot->NewGame();
    }
    summary.ended = false;
    page = Page::Playing;
}

void FrameLoop::SaveScreenshot() {
    if (config.screenshot.empty()) {
        return;
    }
    PALETTE palette;
    get_palette(palette);
    summary.screenshotFailed = save_bitmap(config.screenshot.c_str(), frame, palette) != 0;
}

} // namespace

PlaySummary RunFrames(const HostConfig& config, GameSession& session, GameOptions& options,
                      Autoplayer* bot) {
    FrameLoop loop(config, session, options, bot);
    return loop.Run();
}
