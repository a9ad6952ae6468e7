// Allegro's mouse for the window. The game polls the mouse once a frame, so a
// press and its release that both fall between two polls would never be seen;
// where the platform shows the host every pointer event, each button change
// is kept, with the place it happened, for the next poll_mouse to find,
// however short the click.
#ifndef SHARDFALL_HOST_MOUSE_INPUT_H
#define SHARDFALL_HOST_MOUSE_INPUT_H

// False when Allegro finds no mouse.
bool InstallMouse();

#endif
