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
        error = "Allegro could not start";
        return false;
    }
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) {
        error = std::string("no 640x480 window: ") + allegro_error;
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
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        std::fprintf(stderr, "shardfall-host: no sound device (%s); playing silently\n",
                     allegro_error);
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    }
    return true;
}
