// The background, composed once at start-up so that every frame begins with a
// single copy of it, and the sprites prepared alongside it.
#include "game/Shardfall.h"
#include "text/typeface.h"

namespace {

const char* const helpLines[] = {
    "How to play:", "", "Swap adjacent pairs", "of gems to form lines", "of at least three",
    "gems.",        "", "Create cascades for", "maximum points.",       nullptr,
};

const char* const scoreLabels[] = {"score", "bonus"};

int PanelFace() {
    return makecol(230, 220, 200);
}

int PanelStripe() {
    return makecol(210, 200, 180);
}

// Three rings of relief, outermost and lightest first, then the font's own
// colours on top.
void DrawTitle(Shardfall& game, BITMAP* bg) {
    set_palette(game.titlePalette);
    const char* const words[] = {"shard", "fall"};
    const int tops[] = {16, 64};
    for (int i = 2; i >= 0; --i) {
        const int d = i + 1;
        const int colour = makecol(50 + 64 * i, 40 + 64 * i, 20 + 64 * i);
        const int offsets[4][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
        for (const auto& offset : offsets) {
            for (int w = 0; w < 2; ++w) {
                textout_centre_ex(bg, game.titleFont, words[w], 540 + offset[0],
                                  tops[w] + offset[1], colour, -1);
            }
        }
    }
    for (int w = 0; w < 2; ++w) {
        textout_centre_ex(bg, game.titleFont, words[w], 540, tops[w], -1, -1);
    }
}

// Only pixels of exactly the face or the text colour take the stripes, so
// glyph edges and shadows keep the colours the text layer blended.
void DrawHelpPanel(Shardfall& game, BITMAP* bg) {
    const int face = PanelFace();
    const int text = makecol(0, 192, 0);
    rectfill(bg, 440, 128, 630, 384, face);
    if (game.textFont != nullptr) {
        for (int k = 0; helpLines[k] != nullptr; ++k) {
            const int y = 144 + 24 * k;
            typeface_textout_centre_aa(bg, game.textFont, helpLines[k], 537, y + 2, 0);
            typeface_textout_centre_aa(bg, game.textFont, helpLines[k], 535, y, text);
        }
    }
    const int stripe = PanelStripe();
    const int stripedText = makecol(0, 170, 0);
    for (int y = 128; y < 384; y += 2) {
        for (int x = 440; x < 630; ++x) {
            const int c = getpixel(bg, x, y);
            if (c == face) {
                putpixel(bg, x, y, stripe);
            } else if (c == text) {
                putpixel(bg, x, y, stripedText);
            }
        }
    }
    game.DrawRaisedBevel(bg, 440, 128, 630, 384);
}

void DrawScorePanel(Shardfall& game, BITMAP* bg) {
    const int stripe = PanelStripe();
    rectfill(bg, 440, 400, 630, 460, PanelFace());
    for (int y = 400; y < 460; y += 2) {
        hline(bg, 440, y, 630, stripe);
    }
    game.DrawRaisedBevel(bg, 440, 400, 630, 460);
    if (game.textFont == nullptr) {
        return;
    }
    const int boxTops[] = {408, 432};
    for (int i = 0; i < 2; ++i) {
        const int t = boxTops[i];
        const int b = t + 20;
        typeface_textout_right_aa(bg, game.textFont, scoreLabels[i], 507, t - 5, 0);
        typeface_textout_right_aa(bg, game.textFont, scoreLabels[i], 506, t - 6, stripe);
        rectfill(bg, 530, t, 622, b, makecol(60, 50, 30));
        for (int y = t; y < t + 20; y += 2) {
            hline(bg, 530, y, 622, 0);
        }
        game.DrawSunkenBevel(bg, 530, t, 622, b);
    }
    game.scoreTextX = 534;
    game.scoreTextY = boxTops[0] - 3;
    game.bonusTextY = boxTops[1] - 3;
}

} // namespace

// A bitmap that cannot be created leaves the game with no bitmaps at all, so
// the caller reports the failure and Draw finds only empty slots.
void Shardfall::ComposeGraphics() {
    BITMAP* bg = create_bitmap(640, 480);
    bitmaps[SlotBackground] = bg;
    if (bg == nullptr) {
        FreeBitmaps();
        return;
    }
    set_clip_rect(bg, 0, 0, 639, 479);
    const int corners[4] = {makecol(240, 230, 210), makecol(140, 130, 110), makecol(120, 110, 100),
                            makecol(220, 210, 190)};
    FillGradient(bg, corners);
    const int stripe = makecol(170, 160, 140);
    for (int y = 0; y < 480; y += 2) {
        hline(bg, 0, y, 639, stripe);
    }
    DrawBoardFrame(bg);
    if (titleFont != nullptr) {
        DrawTitle(*this, bg);
    }
    DrawHelpPanel(*this, bg);
    DrawScorePanel(*this, bg);
    DrawRaisedBevel(bg, 0, 0, 639, 479);

    NormalizeAlpha(bitmaps[SlotCursorFrame1]);
    NormalizeAlpha(bitmaps[SlotCursorFrame2]);
    for (int i = 0; i < SlotFirstGemShadow - SlotFirstGem; ++i) {
        bitmaps[SlotFirstGemShadow + i] = MakeShadow(bitmaps[SlotFirstGem + i]);
        if (bitmaps[SlotFirstGemShadow + i] == nullptr) {
            FreeBitmaps();
            return;
        }
    }
}

// The fractions are floats but the blend is done in double: float products
// would round some channels up by one (235 instead of 234 at x = 32).
void Shardfall::FillGradient(BITMAP* bmp, const int corners[4]) {
    // [corner][channel], corners in the order top-left, top-right,
    // bottom-left, bottom-right.
    int c[4][3];
    for (int i = 0; i < 4; ++i) {
        c[i][0] = getr(corners[i]);
        c[i][1] = getg(corners[i]);
        c[i][2] = getb(corners[i]);
    }
    const double w = bmp->w;
    const double h = bmp->h;
    for (int y = bmp->ct; y < bmp->cb; ++y) {
        const double fy = static_cast<float>(y / h);
        for (int x = bmp->cl; x < bmp->cr; ++x) {
            const double fx = static_cast<float>(x / w);
            int value[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int top = static_cast<int>(c[0][ch] + (c[1][ch] - c[0][ch]) * fx);
                const int bottom = static_cast<int>(c[2][ch] + (c[3][ch] - c[2][ch]) * fx);
                value[ch] = static_cast<int>(top + (bottom - top) * fy);
            }
            putpixel(bmp, x, y, makecol(value[0], value[1], value[2]));
        }
    }
}

void Shardfall::DrawBoardFrame(BITMAP* bmp) {
    BITMAP* marble = bitmaps[SlotMarble];
    const int left = boardX - border;
    const int top = boardY - border;
    blit(marble, bmp, 0, 0, left, top, marble->w, marble->h);
    DrawRaisedBevel(bmp, left, top, boardX + boardSize + border, boardY + boardSize + border);
}
