/*
 * Starts Allegro with or without a display, then opens the window and installs input and sound, in
 * the order StartAllegro, OpenWindow, InstallDevices. Failing to start or to open the window
 * returns false with a message, while a missing device only prints a warning to stderr and the run
 * carries on.
 */
#include "host/allegro_setup.h"

#include "host/mouse_input.h"
#include "host/path_encoding.h"
#include "host/stop_signals.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#if defined(ALLEGRO_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Added to each error that stops a windowed run, to point at headless mode.
const char* const kNoWindow =
    "; --headless plays without one, e.g. --headless --autoplay --screenshot last.bmp";

// ALSA prints its search for a card to stderr, line after line, before Allegro
// can say there is none; the host says so itself in one line.
class QuietStderr {
  public:
#if defined(ALLEGRO_UNIX)
    // Saves a duplicate of stderr and points stderr at /dev/null; if either descriptor fails to
    // open, stderr stays as it was. Off Unix the class does nothing.
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved >= 0 && nowhere >= 0) {
            std::fflush(stderr);
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    // Flushes what went nowhere, then puts the saved stderr back.
    ~QuietStderr() {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
        }
    }

  private:
    int saved;
#endif
};

void WarnMissing(const char* device) {
    // An empty allegro_error drops the parentheses from the warning.
    const bool reason = allegro_error[0] != '\0';
    std::fprintf(stderr, "shardfall-host: no %s%s%s%s; carrying on without one\n", device,
                 reason ? " (" : "", allegro_error, reason ? ")" : "");
}

} // namespace

bool StartAllegro(bool headless, std::string& error) {
    if (headless) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            error = "Allegro could not start";
            return false;
        }
    } else if (allegro_init() != 0) {
        error = std::string("no display to open a window on") + kNoWindow;
        return false;
    }
    // Set before OpenWindow so the window uses 32-bit pixels.
    set_color_depth(32);
    PassFileNamesUnchanged();
    TakeOverStopSignals();
    return true;
}

bool OpenWindow(const std::string& title, int width, int height, std::string& error) {
    set_window_title(title.c_str());
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) != 0) {
        error = "cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                " window (" + allegro_error + ")" + kNoWindow;
        return false;
    }
    return true;
}

void InstallDevices(bool withMouse) {
    install_timer();
    if (install_keyboard() != 0) {
        WarnMissing("keyboard");
    }
    if (withMouse && !InstallMouse()) {
        WarnMissing("mouse");
    }
    // Without a device Allegro may fail, or succeed with its silent driver.
    bool installed = false;
    {
        [[maybe_unused]] QuietStderr quiet;
        installed = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
    }
    // The silent driver counts as no device for the warning.
    if (!installed || digi_driver->id == DIGI_NONE) {
        std::fprintf(stderr, "shardfall-host: no sound device (%s); playing silently\n",
                     allegro_error);
    }
    // Only a failed install falls back to the silent driver by hand.
    if (!installed) {
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    }
}
