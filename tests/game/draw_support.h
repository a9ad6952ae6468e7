// Pictures in drawing tests: a game given small synthetic sprites, one
// distinct colour per slot, so where each sprite landed can be read back from
// the frame; pixel colours as plain triples; the test font.
#ifndef SHARDFALL_TESTS_GAME_DRAW_SUPPORT_H
#define SHARDFALL_TESTS_GAME_DRAW_SUPPORT_H

#include "game/shardfall.h"

#include <allegro.h>
#include <ostream>

struct TYPEFACE;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

Rgb At(BITMAP* bmp, int x, int y);
Rgb RgbOf(int colour);

// Inclusive bounds of the pixels of one colour; found is false when none.
struct Box {
    bool found;
    int x1, y1, x2, y2;
};
Box FindColour(BITMAP* bmp, Rgb colour);

// A w x h sprite of one colour at one opacity.
BITMAP* SolidSprite(int w, int h, Rgb colour, int alpha = 255);
// A w x h square ring `thick` pixels wide, transparent inside.
BITMAP* RingSprite(int w, int h, int thick, Rgb colour);

// The colour each synthetic slot is drawn in.
Rgb SlotColour(int slot);

// The game's TrueType font sized as the game sizes it, on no background:
// the generated one when the data folder holds it, else a system font.
TYPEFACE* LoadTestFont();

// Puts `value` into the "shadows" option for the life of the object.
class ShadowsOption {
  public:
    explicit ShadowsOption(int value) : saved_(gameOptions[OptionShadows].value) {
        gameOptions[OptionShadows].value = value;
    }
    ~ShadowsOption() { gameOptions[OptionShadows].value = saved_; }
    ShadowsOption(const ShadowsOption&) = delete;
    ShadowsOption& operator=(const ShadowsOption&) = delete;

  private:
    int saved_;
};

// A game with an empty board in the idle state and synthetic sprites in
// every drawn slot: a grey background, 48x48 gems and 52x52 gem shadows,
// 56x56 ring cursor frames with 60x60 ring shadows, a 10x10 pointer and its
// 14x14 shadow. The game owns and frees them.
class SyntheticGame {
  public:
    static const Rgb kBackground;

    SyntheticGame();
    ~SyntheticGame();
    SyntheticGame(const SyntheticGame&) = delete;
    SyntheticGame& operator=(const SyntheticGame&) = delete;

    // Replaces a slot's sprite.
    void Put(int slot, BITMAP* sprite);
    // Draws one frame into a fresh 640x480 target, kept until the next call.
    BITMAP* Frame();

    Shardfall game;

  private:
    BITMAP* frame_;
};

#endif
