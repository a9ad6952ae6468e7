// Allegro as the game expects to find it before Init: 32-bit colour, file names
// in the text encoding chosen beforehand (host/path_encoding.h), and, with a
// window, the mouse, the keyboard and digital sound.
#ifndef SHARDFALL_HOST_ALLEGRO_SETUP_H
#define SHARDFALL_HOST_ALLEGRO_SETUP_H

#include <string>

// Headless: no window, no sound and no input drivers. False with the reason in
// error when Allegro cannot start.
bool StartAllegro(bool headless, std::string& error);

// False with the reason in error when the window cannot open. Bitmaps loaded
// before it may not match the window's pixel format.
bool OpenWindow(const std::string& title, int width, int height, std::string& error);

// The timer, the keyboard, the mouse unless withMouse is false (the caller then
// owns the mouse variables) and digital sound. A missing device is a warning:
// Wine, for one, offers Allegro no keyboard.
void InstallDevices(bool withMouse);

#endif
