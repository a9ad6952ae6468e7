// Two-pixel bevels: the frames of the board, the panels, the value boxes, the
// whole screen and the bonus bar.
#include "game/layout.h"
#include "game/shardfall.h"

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
    int raised[4];
    PackBevel(kRaisedBevel, raised);
    DrawBevel(bmp, x1, y1, x2, y2, raised);
}

void Shardfall::DrawSunkenBevel(BITMAP* bmp, int x1, int y1, int x2, int y2) {
    int sunken[4];
    PackBevel(kSunkenBevel, sunken);
    DrawBevel(bmp, x1, y1, x2, y2, sunken);
}
