#include "host/allegro_setup.h"

#include "host/mouse_input.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kNoWindow =
    "; --headless plays without one, e.g. --headless --autoplay --screenshot last.bmp";

void WarnMissing(const char* device) {
    const bool reason = allegro_error[0] != '\0';
    std::fprintf(stderr, "shardfall-host: no %s%s%s%s; carrying on without one\n", device,
                 reason ? " (" : "", allegro_error, reason ? ")" : "");
}

} // namespace

bool StartAllegro(bool headless, std::string& error) {
    set_uformat(U_UTF8);
    if (headless) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            error = "Allegro could not start";
            return false;
        }
    } else if (allegro_init() != 0) {
        error = std::string("no display to open a window on") + kNoWindow;
        return false;
    }
    set_color_depth(32);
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
    const bool installed = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
    if (!installed || digi_driver->id == DIGI_NONE) {
        std::fprintf(stderr, "shardfall-host: no sound device (%s); playing silently\n",
                     allegro_error);
    }
    if (!installed) {
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    }
}
