#include "host/frame_loop.h"

#include "host/autoplayer.h"
#include "host/frame_clock.h"
#include "host/game_options.h"
#include "host/game_session.h"
#include "host/screens.h"
#include "host/screenshot.h"
#include "host/stop_signals.h"

#include <algorithm>
#include <allegro.h>
#include <memory>

namespace {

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
    FrameLoop(const HostConfig& config, GameSession& session, GameOptions& options, Autoplayer* bot,
              Screens* screens, BITMAP* icon)
        : config(config), session(session), game(session.Game()), options(options), bot(bot),
          screens(screens), icon(icon), frame(create_bitmap(kFrameWidth, kFrameHeight)),
          view(screens != nullptr ? create_bitmap(kFrameWidth, kWindowHeight) : nullptr) {
        clear_bitmap(frame);
    }
    ~FrameLoop() {
        if (view != nullptr) {
            destroy_bitmap(view);
        }
        destroy_bitmap(frame);
    }
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    PlaySummary Run();

  private:
    void ReadKeys();
    void PlayFrame();
    Targets Compose();
    void Click(const Targets& targets);
    void Act(const Target& target);
    void Pause(bool askToQuit);
    void Escape();
    void PlayOn();
    void NewGame();
    void SaveScreenshot();

    const HostConfig& config;
    GameSession& session;
    IGame& game;
    GameOptions& options;
    Autoplayer* bot;
    Screens* screens;
    BITMAP* icon;
    // The game's own picture, headless and for the bot; the host never draws on it.
    BITMAP* frame;
    BITMAP* view; // the window's picture, into which the game draws too
    Page page = Page::Start;
    bool quit = false;
    bool quitAsked = false; // paused by Esc or the close button: the notice asks
    bool buttonWasDown = false;
    bool pressedOnTarget = false;
    Target pressed{};
    PlaySummary summary;
};

PlaySummary FrameLoop::Run() {
    std::unique_ptr<FrameClock> clock;
    if (!config.headless) {
        set_close_button_callback(OnClose);
        set_display_switch_mode(SWITCH_BACKGROUND);
        set_display_switch_callback(SWITCH_OUT, OnSwitchOut);
        clock = std::make_unique<FrameClock>();
    }
    if (config.headless || bot != nullptr) {
        page = Page::Playing;
    }
    while (!quit && StopSignal() == 0 && !summary.dataFailed &&
           (config.frames < 0 || summary.frames < config.frames)) {
        if (clock) {
            clock->WaitForNextFrame();
            ReadKeys();
        }
        if (page == Page::Start) {
            // The game polls the mouse in its Logic; until it plays, the host does.
            poll_mouse();
        } else {
            PlayFrame();
        }
        if (!config.headless) {
            const Targets targets = Compose();
            if (bot == nullptr) {
                Click(targets);
            }
            blit(view, screen, 0, 0, 0, 0, kFrameWidth, kWindowHeight);
        }
    }
    summary.allScores += game.GetScore();
    SaveScreenshot();
    return summary;
}

void FrameLoop::ReadKeys() {
    if (closeRequested != 0) {
        closeRequested = 0;
        Escape();
    }
    if (focusLost != 0) {
        focusLost = 0;
        if (page == Page::Playing) {
            Pause(false);
        }
    }
    while (keypressed()) {
        const int scancode = readkey() >> 8;
        const bool enter = scancode == KEY_ENTER || scancode == KEY_ENTER_PAD;
        if (scancode >= KEY_1 && scancode <= KEY_9 && scancode - KEY_1 < options.Count()) {
            options.Cycle(scancode - KEY_1);
        } else if (scancode == KEY_ESC) {
            Escape();
        } else if (page == Page::Start && (enter || scancode == KEY_SPACE)) {
            page = Page::Playing;
        } else if (page == Page::Playing && scancode == KEY_P) {
            Pause(false);
        } else if (page == Page::Paused && (scancode == KEY_P || enter || scancode == KEY_SPACE)) {
            PlayOn();
        } else if (page == Page::Over && (enter || scancode == KEY_N)) {
            NewGame();
        }
    }
}

void FrameLoop::PlayFrame() {
    summary.ended = game.Logic() == 1;
    ++summary.frames;
    // Drawing changes nothing in the game: in a window it draws again, there.
    if (view == nullptr || bot != nullptr) {
        game.Draw(frame);
    }
    if (bot != nullptr && page == Page::Playing) {
        bot->Step(frame);
    }
    if (summary.ended && page == Page::Playing) {
        page = Page::Over;
        ++summary.games;
        // The bot plays on; a person chooses.
        if (bot != nullptr) {
            NewGame();
        }
    }
}

Targets FrameLoop::Compose() {
    const int x = mouse_x, y = mouse_y;
    if (page == Page::Start) {
        Targets targets = screens->DrawStart(view, game, icon, options, x, y);
        Screens::DrawPointer(view, x, y);
        return targets;
    }
    std::vector<KeyChip> keys = {{"P", "pause", Action::Pause}, {"Esc", "quit", Action::Escape}};
    if (page == Page::Paused) {
        keys.front() = {"P", "play on", Action::PlayOn};
    } else if (page == Page::Over) {
        keys.front() = {"N", "new game", Action::NewGame};
    }
    // The strip first: the game's pointer, which it draws while it plays,
    // crosses into it whole from the frame above.
    const Targets strip = screens->DrawStrip(view, options, keys, x, y);
    game.Draw(view);
    Targets targets;
    if (page == Page::Paused && quitAsked) {
        targets = screens->DrawNotice(view, "Quit the game?", {"Esc quits; a click or P plays on."},
                                      {{"Play on", Action::PlayOn}, {"Quit", Action::Quit}}, x, y);
    } else if (page == Page::Paused) {
        // Its Quit asks as Esc does: only the question's own Quit ends a game.
        targets =
            screens->DrawNotice(view, "Paused", {"Click or press P to play on."},
                                {{"Play on", Action::PlayOn}, {"Quit", Action::Escape}}, x, y);
    } else if (page == Page::Over) {
        targets = screens->DrawNotice(
            view, "Game over", {"Final score: " + std::to_string(game.GetScore())},
            {{"New game", Action::NewGame}, {"Quit", Action::Quit}}, x, y);
    }
    targets.insert(targets.end(), strip.begin(), strip.end());
    if (page == Page::Paused) {
        targets.push_back({{0, 0, kFrameWidth, kFrameHeight}, Action::PlayOn, 0});
    }
    // The game hides its pointer while it is paused or over.
    if (bot == nullptr && page != Page::Playing) {
        Screens::DrawPointer(view, x, y);
    }
    return targets;
}

// A click acts when the button comes up over the place it went down on, so the
// game, which reads the button again once it plays on, never sees it held.
void FrameLoop::Click(const Targets& targets) {
    const bool down = mouse_b != 0;
    const auto under = std::find_if(targets.begin(), targets.end(), [](const Target& target) {
        return target.box.Contains(mouse_x, mouse_y);
    });
    if (down && !buttonWasDown) {
        pressedOnTarget = under != targets.end();
        if (pressedOnTarget) {
            pressed = *under;
        }
    } else if (!down && buttonWasDown && pressedOnTarget) {
        pressedOnTarget = false;
        if (under != targets.end() && under->action == pressed.action &&
            under->option == pressed.option) {
            Act(*under);
        }
    }
    buttonWasDown = down;
}

void FrameLoop::Act(const Target& target) {
    switch (target.action) {
    case Action::Play:
        page = Page::Playing;
        break;
    case Action::Pause:
        Pause(false);
        break;
    case Action::PlayOn:
        PlayOn();
        break;
    case Action::Escape:
        Escape();
        break;
    case Action::NewGame:
        NewGame();
        break;
    case Action::Quit:
        quit = true;
        break;
    case Action::ChangeOption:
        options.Cycle(target.option);
        break;
    }
}

void FrameLoop::Pause(bool askToQuit) {
    quitAsked = askToQuit;
    game.Pause();
    page = Page::Paused;
}

// Nothing is lost unasked: a game in play or paused asks first, and the
// question, the start and a finished game quit.
void FrameLoop::Escape() {
    if (page == Page::Playing) {
        Pause(true);
    } else if (page == Page::Paused && !quitAsked) {
        quitAsked = true;
    } else {
        quit = true;
    }
}

void FrameLoop::PlayOn() {
    game.Resume();
    page = Page::Playing;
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
    BITMAP* picture = view != nullptr ? view : frame;
    WriteScreenshot(config.screenshot, picture, palette, summary.screenshotFault);
}

} // namespace

PlaySummary RunFrames(const HostConfig& config, GameSession& session, GameOptions& options,
                      Autoplayer* bot, Screens* screens, BITMAP* icon) {
    FrameLoop loop(config, session, options, bot, screens, icon);
    return loop.Run();
}
