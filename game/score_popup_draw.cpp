// A pop-up is drawn into a copy of what lies under it and the copy blended
// back, so only the figure fades while the background stays as it was.
#include "game/layout.h"
#include "game/score_popup.h"
#include "text/typeface.h"

#include <algorithm>
#include <allegro.h>

void ScorePopup::Draw(BITMAP* dest, TYPEFACE* font) const {
    if (font == nullptr) {
        return;
    }
    char text[24];
    uszprintf(text, sizeof text, "%d", value);
    const int w = typeface_text_length(font, text) + kPopupMargin;
    const int h = typeface_text_height(font);
    BITMAP* tmp = create_bitmap(w, h);
    // Without its copy the figure just misses this frame.
    if (tmp == nullptr) {
        return;
    }
    const int px = static_cast<int>(x) - w / 2;
    const int py = static_cast<int>(y) - h / 2 - kPopupRaise;
    blit(dest, tmp, px, py, 0, 0, w, h);
    typeface_textout_aa(tmp, font, text, kPopupShadowAt.dx, kPopupShadowAt.dy,
                        kPopupShadow.Packed());
    typeface_textout_aa(tmp, font, text, kPopupFigureAt.dx, kPopupFigureAt.dy,
                        kPopupFigure.Packed());
    // Allegro's translucency takes at most 255; a fresh pop-up's 256 would
    // wrap between channels and wipe out the black shadow.
    set_trans_blender(0, 0, 0, std::min(2 * life, 255));
    draw_trans_sprite(dest, tmp, px, py);
    destroy_bitmap(tmp);
}
