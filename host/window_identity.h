// How the desktop names the game's window and pictures it in its title bar and
// task bar: by the game's name and its icon file.
#ifndef SHARDFALL_HOST_WINDOW_IDENTITY_H
#define SHARDFALL_HOST_WINDOW_IDENTITY_H

struct BITMAP;

// Once the window is open. icon may be null: Allegro's own icon stays.
void SetWindowIdentity(const char* name, BITMAP* icon);

#endif
