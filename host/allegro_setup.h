// Allegro as the game expects to find it before Init: the text encoding, 32-bit
// colour, and, with a window, the mouse, the keyboard and digital sound.
#ifndef SHARDFALL_HOST_ALLEGRO_SETUP_H
#define SHARDFALL_HOST_ALLEGRO_SETUP_H

#include <string>

// Headless: no window, no sound and no input drivers. withMouse false leaves
// the mouse variables to the caller. False with the reason in error when Allegro
// or the window cannot be set up; sound only warns.
bool SetUpAllegro(bool headless, bool withMouse, std::string& error);

#endif
