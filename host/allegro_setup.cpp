#include "host/allegro_setup.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

bool SetUpAllegro(bool headless, bool withMouse, std::string& error) {
    set_uformat(U_UTF8);
    if (headless) {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
            error = "Allegro could not start";
            return false;
        }
        set_color_depth(32);
        return true;
    }
    if (allegro_init() != 0) {
        error = "no display to open a window on; --headless plays without one";
        return false;
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        error = std::string("cannot open a 640x480 window (") + allegro_error +
                "); --headless plays without one";
        return false;
    }
    install_timer();
    if (install_keyboard() != 0) {
        error = "no keyboard";
        return false;
    }
    if (withMouse && install_mouse() < 0) {
        error = "no mouse";
        return false;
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
    return true;
}
