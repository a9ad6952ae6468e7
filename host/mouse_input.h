// Allegro's mouse for the window. The game polls the mouse once a frame, so a
// press and its release that both fall between two polls would never be seen;
// where the platform shows the host every pointer event, each button change
// is kept, with the place it happened, for the next poll_mouse to find,
// however short the click.
#ifndef SHARDFALL_HOST_MOUSE_INPUT_H
#define SHARDFALL_HOST_MOUSE_INPUT_H

// mouse_x and mouse_y while the pointer is outside the window, or has not yet
// entered it, where the platform tells: far enough off the frame that nothing
// drawn at the pointer reaches it, and over no cell and no button.
constexpr int kPointerAway = -10000;

// False when Allegro finds no mouse.
bool InstallMouse();

#endif
