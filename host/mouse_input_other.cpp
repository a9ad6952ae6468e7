#include <allegro.h>

#ifndef ALLEGRO_WITH_XWINDOWS

#include "host/mouse_input.h"

// No hook into this platform's mouse driver yet: clicks shorter than a frame
// may be missed here.
bool InstallMouse() {
    return install_mouse() >= 0;
}

#endif
