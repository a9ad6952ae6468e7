// The background, composed once at start-up so that every frame begins with a
// single copy of it, and the sprites prepared alongside it.
#include "game/layout.h"
#include "game/shardfall.h"
#include "text/typeface.h"

namespace {

const char* const helpLines[] = {
    "How to play:", "", "Swap adjacent pairs", "of gems to form lines", "of at least three",
    "gems.",        "", "Create cascades for", "maximum points.",       nullptr,
};

const char* const scoreLabels[] = {"score", "bonus"};

// Three rings of relief, outermost and lightest first, then the font's own
// colours on top.
void DrawTitle(Shardfall& game, BITMAP* bg) {
    set_palette(game.titlePalette);
    const char* const words[] = {"shard", "fall"};
    for (int i = kTitleReliefRings - 1; i >= 0; --i) {
        const int d = i + 1;
        const int colour = kTitleRelief[i].Packed();
        const int offsets[4][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
        for (const auto& offset : offsets) {
            for (int w = 0; w < 2; ++w) {
                textout_centre_ex(bg, game.titleFont, words[w], kTitleCentreX + offset[0],
                                  kTitleTops[w] + offset[1], colour, -1);
            }
        }
    }
    for (int w = 0; w < 2; ++w) {
        textout_centre_ex(bg, game.titleFont, words[w], kTitleCentreX, kTitleTops[w], -1, -1);
    }
}

// Only pixels of exactly the face or the text colour take the stripes, so
// glyph edges and shadows keep the colours the text layer blended.
void DrawHelpPanel(Shardfall& game, BITMAP* bg) {
    const ScreenBox& panel = kHelpPanel;
    const int face = kPanelFace.Packed();
    const int text = kTextGreen.Packed();
    rectfill(bg, panel.x1, panel.y1, panel.x2, panel.y2, face);
    if (game.textFont != nullptr) {
        for (int k = 0; helpLines[k] != nullptr; ++k) {
            const int y = kHelpFirstLineY + kHelpLineStep * k;
            typeface_textout_centre_aa(bg, game.textFont, helpLines[k],
                                       kHelpCentreX + kHelpShadow.dx, y + kHelpShadow.dy,
                                       kTextShadow);
            typeface_textout_centre_aa(bg, game.textFont, helpLines[k], kHelpCentreX, y, text);
        }
    }
    const int stripe = kPanelStripe.Packed();
    const int stripedText = kStripedTextGreen.Packed();
    for (int y = panel.y1; y < panel.y2; y += 2) {
        for (int x = panel.x1; x < panel.x2; ++x) {
            const int c = getpixel(bg, x, y);
            if (c == face) {
                putpixel(bg, x, y, stripe);
            } else if (c == text) {
                putpixel(bg, x, y, stripedText);
            }
        }
    }
    game.DrawRaisedBevel(bg, panel.x1, panel.y1, panel.x2, panel.y2);
}

void DrawScorePanel(Shardfall& game, BITMAP* bg) {
    const ScreenBox& panel = kScorePanel;
    const int stripe = kPanelStripe.Packed();
    rectfill(bg, panel.x1, panel.y1, panel.x2, panel.y2, kPanelFace.Packed());
    for (int y = panel.y1; y < panel.y2; y += 2) {
        hline(bg, panel.x1, y, panel.x2, stripe);
    }
    game.DrawRaisedBevel(bg, panel.x1, panel.y1, panel.x2, panel.y2);
    if (game.textFont == nullptr) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const ScreenBox& box = kValueBoxes[i];
        const int labelTop = box.y1 - kLabelAbove;
        typeface_textout_right_aa(bg, game.textFont, scoreLabels[i], kLabelRight + kLabelShadow.dx,
                                  labelTop + kLabelShadow.dy, kTextShadow);
        typeface_textout_right_aa(bg, game.textFont, scoreLabels[i], kLabelRight, labelTop, stripe);
        rectfill(bg, box.x1, box.y1, box.x2, box.y2, kValueBoxFace.Packed());
        for (int y = box.y1; y < box.y2; y += 2) {
            hline(bg, box.x1, y, box.x2, kValueBoxStripe);
        }
        game.DrawSunkenBevel(bg, box.x1, box.y1, box.x2, box.y2);
    }
    game.scoreTextX = kScoreTextX;
    game.scoreTextY = kScoreTextY;
    game.bonusTextY = kBonusTextY;
}

} // namespace

// A bitmap that cannot be created leaves the game with no bitmaps at all, so
// the caller reports the failure and Draw finds only empty slots.
void Shardfall::ComposeGraphics() {
    BITMAP* bg = create_bitmap(kFrameWidth, kFrameHeight);
    bitmaps[SlotBackground] = bg;
    if (bg == nullptr) {
        FreeBitmaps();
        return;
    }
    const ScreenBox& whole = kWholeFrame;
    set_clip_rect(bg, whole.x1, whole.y1, whole.x2, whole.y2);
    int corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = kGradientCorners[i].Packed();
    }
    FillGradient(bg, corners);
    const int stripe = kBackgroundStripe.Packed();
    for (int y = whole.y1; y <= whole.y2; y += 2) {
        hline(bg, whole.x1, y, whole.x2, stripe);
    }
    DrawBoardFrame(bg);
    if (titleFont != nullptr) {
        DrawTitle(*this, bg);
    }
    DrawHelpPanel(*this, bg);
    DrawScorePanel(*this, bg);
    DrawRaisedBevel(bg, whole.x1, whole.y1, whole.x2, whole.y2);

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
