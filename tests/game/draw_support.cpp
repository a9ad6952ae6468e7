/*
 * Builds what the drawing tests need to read a frame: conversion of pixels to colour triples, a
 * bounding-box search by exact colour, one-colour and ring sprites, a colour per bitmap slot, the
 * test font, and SyntheticGame. SyntheticGame fills a Shardfall's bitmap slots with sprites in
 * their slot colours. Frame() then renders the game, and FindColour recovers where each sprite
 * landed. Put gives each sprite to the game's slot array and frees any sprite already there.
 */
#include "draw_support.h"

#include "text/typeface.h"

#include <string>

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

Rgb RgbOf(int colour) {
    return {getr(colour), getg(colour), getb(colour)};
}

Rgb At(BITMAP* bmp, int x, int y) {
    return RgbOf(getpixel(bmp, x, y));
}

// Scans rows top to bottom, so y1 is the first matching row and y2 the last. x1 and x2 widen over
// every match. Matches at (5, 3) and (2, 7) give {true, 2, 3, 5, 7}.
Box FindColour(BITMAP* bmp, Rgb colour) {
    Box box = {false, 0, 0, 0, 0};
    for (int y = 0; y < bmp->h; ++y) {
        for (int x = 0; x < bmp->w; ++x) {
            if (At(bmp, x, y) != colour) {
                continue;
            }
            if (!box.found) {
                box = {true, x, y, x, y};
            }
            box.x1 = std::min(box.x1, x);
            box.x2 = std::max(box.x2, x);
            box.y2 = y;
        }
    }
    return box;
}

BITMAP* SolidSprite(int w, int h, Rgb colour, int alpha) {
    BITMAP* sprite = create_bitmap(w, h);
    clear_to_color(sprite, makeacol(colour.r, colour.g, colour.b, alpha));
    return sprite;
}

// The inner rectangle from thick to w-1-thick is cleared to alpha 0. A 56-wide ring with thick 2
// keeps columns 0, 1, 54 and 55.
BITMAP* RingSprite(int w, int h, int thick, Rgb colour) {
    BITMAP* sprite = SolidSprite(w, h, colour);
    rectfill(sprite, thick, thick, w - 1 - thick, h - 1 - thick, makeacol(0, 0, 0, 0));
    return sprite;
}

// Blue wraps modulo 256. Slot 2 gives (32, 232, 134).
Rgb SlotColour(int slot) {
    return {10 + 11 * slot, 250 - 9 * slot, (60 + 37 * slot) % 256};
}

TYPEFACE* LoadTestFont() {
    typeface_init();
    typeface_text_mode(-1);
    const std::string generated = std::string(SHARDFALL_DATA_DIR) + "/fonts/designerblock.ttf";
    TYPEFACE* font = load_typeface(generated.c_str());
    // The system font is the fallback when the generated font cannot be loaded. Callers must still
    // handle a null result.
    if (font == nullptr) {
        font = load_typeface("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }
    if (font != nullptr) {
        typeface_set_size(font, 24);
    }
    return font;
}

const Rgb SyntheticGame::kBackground = {128, 128, 128};

SyntheticGame::SyntheticGame() : frame_(nullptr) {
    Put(SlotBackground, SolidSprite(640, 480, kBackground));
    for (int k = 0; k < kGemKinds; ++k) {
        Put(SlotFirstGem + k, SolidSprite(48, 48, SlotColour(SlotFirstGem + k)));
        Put(SlotFirstGemShadow + k, SolidSprite(52, 52, SlotColour(SlotFirstGemShadow + k)));
    }
    for (int f = 0; f < 2; ++f) {
        Put(SlotCursorFrame1 + f, RingSprite(56, 56, 2, SlotColour(SlotCursorFrame1 + f)));
        Put(SlotCursorShadow1 + f, RingSprite(60, 60, 2, SlotColour(SlotCursorShadow1 + f)));
    }
    Put(SlotMouseCursor, SolidSprite(10, 10, SlotColour(SlotMouseCursor)));
    Put(SlotMouseShadow, SolidSprite(14, 14, SlotColour(SlotMouseShadow)));
}

SyntheticGame::~SyntheticGame() {
    game.Shutdown();
    if (frame_ != nullptr) {
        destroy_bitmap(frame_);
    }
}

void SyntheticGame::Put(int slot, BITMAP* sprite) {
    if (game.bitmaps[slot] != nullptr) {
        destroy_bitmap(game.bitmaps[slot]);
    }
    game.bitmaps[slot] = sprite;
}

BITMAP* SyntheticGame::Frame() {
    if (frame_ == nullptr) {
        frame_ = create_bitmap(640, 480);
    }
    // Clearing to a colour no slot uses keeps pixels of the previous frame out of the next search.
    clear_to_color(frame_, makecol(1, 2, 3));
    game.Draw(frame_);
    return frame_;
}
