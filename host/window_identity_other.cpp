#include <allegro.h>

#ifndef ALLEGRO_WITH_XWINDOWS

#include "host/window_identity.h"

// Elsewhere the window's class is Allegro's and its icon comes from the
// program's resources.
void SetWindowIdentity(const char*, BITMAP*) {}

#endif
