// One frame, drawn from what the last Logic call left behind.
#include "game/Shardfall.h"

void Shardfall::Draw(BITMAP* dest) {
    BlitBackground(dest);
    DrawOverlay(dest);
}

void Shardfall::BlitBackground(BITMAP* dest) {
    if (bitmaps[SlotBackground] != nullptr) {
        blit(bitmaps[SlotBackground], dest, 0, 0, 0, 0, 640, 480);
    }
}

// A hook for a last layer over the frame; the game draws nothing here.
void Shardfall::DrawOverlay(BITMAP*) {}
