// Two-pixel bevels: the frames of the board, the panels, the value boxes, the
// whole screen and the bonus bar.
#include "game/Shardfall.h"

// colours: [0] inner top and left, [1] outer top and left, [2] inner bottom
// and right, [3] outer bottom and right. Later lines win where they cross.
void Shardfall::DrawBevel(BITMAP* bmp, int x1, int y1, int x2, int y2, const int colours[4]) {
    hline(bmp, x1, y1, x2, colours[1]);
    vline(bmp, x1, y1, y2, colours[1]);
    hline(bmp, x1 + 1, y1 + 1, x2 - 1, colours[0]);
    vline(bmp, x1 + 1, y1 + 1, y2 - 1, colours[0]);
    hline(bmp, x1, y2, x2, colours[3]);
    vline(bmp, x2, y1, y2, colours[3]);
    hline(bmp, x1 + 1, y2 - 1, x2 - 1, colours[2]);
    vline(bmp, x2 - 1, y1 + 1, y2 - 1, colours[2]);
}

void Shardfall::DrawRaisedBevel(BITMAP* bmp, int x1, int y1, int x2, int y2) {
    const int raised[4] = {makecol(250, 240, 220), makecol(80, 70, 50), makecol(120, 110, 90),
                           makecol(40, 30, 10)};
    DrawBevel(bmp, x1, y1, x2, y2, raised);
}

// The raised set with its light and dark halves exchanged.
void Shardfall::DrawSunkenBevel(BITMAP* bmp, int x1, int y1, int x2, int y2) {
    const int sunken[4] = {makecol(120, 110, 90), makecol(40, 30, 10), makecol(250, 240, 220),
                           makecol(80, 70, 50)};
    DrawBevel(bmp, x1, y1, x2, y2, sunken);
}
