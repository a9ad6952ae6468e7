// One frame, drawn from what the last Logic call left behind. Drawing changes
// no game state, so drawing twice without a Logic gives the same picture.
//
// A slot that holds no bitmap (before a successful Init) is passed over, so
// the rest of the frame is still drawn.
#include "game/layout.h"
#include "game/shardfall.h"
#include "text/typeface.h"

#include <cstdint>

namespace {

// The host may put the pointer anywhere. Allegro's clipping adds a sprite's
// size to its position, which overflows far outside the target, so a sprite
// that lies wholly outside is not handed to Allegro at all.
void DrawSprite(BITMAP* dest, BITMAP* sprite, int64_t x, int64_t y) {
    if (sprite == nullptr || x >= dest->w || y >= dest->h || x + sprite->w <= 0 ||
        y + sprite->h <= 0) {
        return;
    }
    draw_trans_sprite(dest, sprite, static_cast<int>(x), static_cast<int>(y));
}

bool ShadowsOn() {
    return gameOptions[OptionShadows].value == 1;
}

// The product comes first so that slow, short moves still advance by whole
// pixels at the right frames.
int Between(int start, int end, int t, int length) {
    return start + (end - start) * t / length;
}

} // namespace

void Shardfall::Draw(BITMAP* dest) {
    BlitBackground(dest);
    DrawGems(dest);
    DrawProgressBar(dest);
    DrawScoreText(dest);
    for (const ScorePopup* popup : popups) {
        popup->Draw(dest, textFont);
    }
    if (!paused) {
        DrawMouseCursor(dest);
    }
    DrawOverlay(dest);
}

void Shardfall::BlitBackground(BITMAP* dest) {
    if (bitmaps[SlotBackground] != nullptr) {
        blit(bitmaps[SlotBackground], dest, 0, 0, 0, 0, kFrameWidth, kFrameHeight);
    }
}

void Shardfall::DrawGems(BITMAP* dest) {
    set_alpha_blender();
    int selectedX = -1, selectedY = -1;
    int targetX = -1, targetY = -1;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int kind = board[c][r];
            if (kind == kEmpty) {
                continue;
            }
            BITMAP* sprite = bitmaps[SlotFirstGem + kind];
            if (sprite == nullptr) {
                continue;
            }
            // Top-left corner that centres this sprite in a cell; rows outside
            // the board place gems above it.
            const auto originX = [&](int column) {
                return boardX + border + column * cellSize + cellSize / 2 - sprite->w / 2;
            };
            const auto originY = [&](int row) {
                return boardY + border + row * cellSize + cellSize / 2 - sprite->h / 2;
            };
            int x = originX(c);
            int y = originY(r);
            const CellPos cell = {c, r};
            switch (state) {
            case Intro:
                y = Between(originY(r - 8), y, stateFrame, stateLength);
                break;
            case Swap:
            case SwapBack:
                if (cell == selected || cell == target) {
                    const CellPos from = cell == selected ? target : selected;
                    x = Between(originX(from.column), x, stateFrame, stateLength);
                    y = Between(originY(from.row), y, stateFrame, stateLength);
                }
                break;
            case Fall:
                if (fell[c][r] != kEmpty) {
                    y = Between(originY(r - 1), y, stateFrame, stateLength);
                }
                break;
            default:
                break;
            }
            if (ShadowsOn()) {
                DrawSprite(dest, bitmaps[SlotFirstGemShadow + kind], x + kGemShadow.dx,
                           y + kGemShadow.dy);
            }
            draw_trans_sprite(dest, sprite, x, y);
            if (cell == selected) {
                selectedX = x;
                selectedY = y;
            } else if (cell == target) {
                targetX = x;
                targetY = y;
            }
        }
    }
    DrawSelectionCursor(dest, selectedX, selectedY);
    DrawSelectionCursor(dest, targetX, targetY);
}

// Centred on the sprite of gem kind 0, SlotFirstGem; runs under the alpha blender that
// DrawGems selected.
void Shardfall::DrawSelectionCursor(BITMAP* dest, int x, int y) {
    const int f = animFrame > animPeriod / 2 ? 1 : 0;
    BITMAP* gem = bitmaps[SlotFirstGem];
    BITMAP* frame = bitmaps[SlotCursorFrame1 + f];
    if (x < 0 || y < 0 || gem == nullptr || frame == nullptr) {
        return;
    }
    BITMAP* shadow = bitmaps[SlotCursorShadow1 + f];
    if (ShadowsOn() && shadow != nullptr) {
        draw_trans_sprite(dest, shadow, x - (shadow->w - gem->w) / 2 + kCursorShadow.dx,
                          y - (shadow->h - gem->h) / 2 + kCursorShadow.dy);
    }
    draw_trans_sprite(dest, frame, x - (frame->w - gem->w) / 2, y - (frame->h - gem->h) / 2);
}

// Drawn in the solid mode the text layer leaves behind; the unfilled colours
// match the side panels.
void Shardfall::DrawProgressBar(BITMAP* dest) {
    const int x1 = boardX - border;
    const int y1 = boardSize + 2 * boardY;
    const int w = boardSize + 2 * border;
    const int h = barHeight;
    const int x2 = x1 + w;
    const int y2 = y1 + h;
    float f = static_cast<float>(cleared - prevGoal) / static_cast<float>(nextGoal - prevGoal);
    if (f > 1) {
        f = 1;
    }
    const int fill = static_cast<int>(w * f);
    if (f < 1) {
        rectfill(dest, x1 + fill, y1, x2, y2, kPanelFace.Packed());
        const int stripe = kPanelStripe.Packed();
        for (int i = 0; i < h; i += 2) {
            hline(dest, x1 + fill, y1 + i, x2, stripe);
        }
    }
    if (f > 0) {
        rectfill(dest, x1, y1, x1 + fill, y2, kBarFill.Packed());
        const int stripe = kBarStripe.Packed();
        for (int i = 0; i < h; i += 2) {
            hline(dest, x1, y1 + i, x1 + fill, stripe);
        }
        int green[4];
        PackBevel(kBarBevel, green);
        const int inset = kBarBevelInset;
        DrawBevel(dest, x1 + inset, y1 + inset, x1 + fill, y2 - inset, green);
    }
    DrawSunkenBevel(dest, x1, y1, x2, y2);
}

void Shardfall::DrawScoreText(BITMAP* dest) {
    if (textFont == nullptr) {
        return;
    }
    const int green = kTextGreen.Packed();
    const int shown = counter.GetShown();
    const int shadowX = scoreTextX + kFigureShadow.dx;
    typeface_textprintf_aa(dest, textFont, shadowX, scoreTextY + kFigureShadow.dy, kTextShadow,
                           "%d", shown);
    typeface_textprintf_aa(dest, textFont, scoreTextX, scoreTextY, green, "%d", shown);
    typeface_textprintf_aa(dest, textFont, shadowX, bonusTextY + kFigureShadow.dy, kTextShadow,
                           "%dx", multiplier);
    typeface_textprintf_aa(dest, textFont, scoreTextX, bonusTextY, green, "%dx", multiplier);
}

// The text and the pop-ups have changed the blender since DrawGems.
void Shardfall::DrawMouseCursor(BITMAP* dest) {
    set_alpha_blender();
    if (ShadowsOn()) {
        DrawSprite(dest, bitmaps[SlotMouseShadow], int64_t{mouseX} + kPointerShadow.dx,
                   int64_t{mouseY} + kPointerShadow.dy);
    }
    DrawSprite(dest, bitmaps[SlotMouseCursor], mouseX, mouseY);
}

// A hook for a last layer over the frame; the game draws nothing here.
void Shardfall::DrawOverlay(BITMAP*) {}
