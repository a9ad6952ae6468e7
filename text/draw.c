/*
 * Draws text in a FreeType face onto Allegro bitmaps. Each character is decoded with ugetxc,
 * mapped to a glyph index, cached on first use and handed to one of two painters, one for one-bit
 * glyphs and one for coverage, through draw_line, which clips the line, fills the optional
 * background box, builds the colour ramp and advances the pen. A negative background means no box;
 * antialiased text then blends in translucent mode, and solid mode is restored afterwards.
 */
#include "text/typeface_internal.h"

#include <allegro.h>

/* Without a charmap the character code is itself the glyph index. Indices outside 0 to
   num_glyphs-1 give NULL, which callers skip; the entry is cached before it is returned, so its
   fields are filled. */
TYPEFACE_GLYPH* tf_lookup_glyph(TYPEFACE* font, int c) {
    FT_Face face = font->face;
    long g = face->charmap ? (long)FT_Get_Char_Index(face, (FT_ULong)c) : c;

    if (g < 0 || g >= face->num_glyphs) {
        return NULL;
    }
    typeface_cache_glyph(font, (int)g);
    return &font->glyphs[g];
}

/* Characters without a glyph, or with no horizontal advance, add nothing. The spacing follows
   every glyph, the last included: three glyphs of advance 7 with spacing 1 give 24. */
int typeface_text_length(TYPEFACE* font, const char* s) {
    int length = 0;
    int c;

    while ((c = ugetxc(&s)) != 0) {
        TYPEFACE_GLYPH* glyph = tf_lookup_glyph(font, c);
        if (glyph && glyph->advance_x != 0) {
            length += glyph->advance_x + font->char_spacing;
        }
    }
    return length;
}

/* ramp[i] is the colour for coverage i, running from the background at 0 to the text colour at
   255. Step is the difference plus one so the top lands on the text value: back 0, text 255 gives
   step 256, and i = 255 gives (0 + 255*256) >> 8 = 255. Equal channels get step 0 and stay
   constant. */
void tf_build_ramp(int color, int bg, int ramp[256]) {
    int text[3] = {getr(color), getg(color), getb(color)};
    int back[3] = {getr(bg), getg(bg), getb(bg)};
    int step[3];
    int channel;
    int i;

    for (channel = 0; channel < 3; channel++) {
        step[channel] = text[channel] == back[channel] ? 0 : text[channel] - back[channel] + 1;
    }
    for (i = 0; i < 256; i++) {
        ramp[i] = makecol((back[0] * 256 + i * step[0]) >> 8, (back[1] * 256 + i * step[1]) >> 8,
                          (back[2] * 256 + i * step[2]) >> 8);
    }
}

/* What a glyph is painted with: the text colour, and for antialiased text the
 * background and its ramp. */
typedef struct PAINT {
    int color;
    int bg;
    const int* ramp;
} PAINT;

typedef void (*GLYPH_PAINTER)(BITMAP* bmp, const TYPEFACE_GLYPH* glyph, int pen_x, int baseline,
                              const PAINT* paint);

static void paint_coverage(BITMAP* bmp, const TYPEFACE_GLYPH* glyph, int pen_x, int baseline,
                           const PAINT* paint) {
    const unsigned char* v = glyph->aa_bits;
    int x0;
    int y0;
    int r;
    int k;

    /* An absent half's bearings were never written. */
    if (!glyph->has_aa || !v) {
        return;
    }
    x0 = pen_x + glyph->aa_left;
    y0 = baseline - glyph->aa_top;
    for (r = 0; r < glyph->aa_h; r++) {
        for (k = 0; k < glyph->aa_w; k++, v++) {
            /* Zero coverage leaves the pixel as it was, so the box or the picture beneath shows
               through. */
            if (*v == 0) {
                continue;
            }
            /* With a background the ramp colour is written directly; without one, full coverage is
               solid and partial coverage blends with the coverage as alpha, leaving the drawing
               mode as the last pixel set it. */
            if (paint->bg >= 0) {
                putpixel(bmp, x0 + k, y0 + r, paint->ramp[*v]);
            } else if (*v == 255) {
                solid_mode();
                putpixel(bmp, x0 + k, y0 + r, paint->color);
            } else {
                drawing_mode(DRAW_MODE_TRANS, NULL, 0, 0);
                set_trans_blender(0, 0, 0, *v);
                putpixel(bmp, x0 + k, y0 + r, paint->color);
            }
        }
    }
}

static void paint_mono(BITMAP* bmp, const TYPEFACE_GLYPH* glyph, int pen_x, int baseline,
                       const PAINT* paint) {
    const unsigned char* ink = glyph->mono_bits;
    int x0;
    int y0;
    int r;
    int k;

    /* An absent half's bearings were never written. */
    if (!glyph->has_mono || !ink) {
        return;
    }
    x0 = pen_x + glyph->mono_left;
    /* The bitmap's top is its height above the baseline, hence the subtraction. */
    y0 = baseline - glyph->mono_top;
    for (r = 0; r < glyph->mono_h; r++) {
        for (k = 0; k < glyph->mono_w; k++, ink++) {
            if (*ink) {
                putpixel(bmp, x0 + k, y0 + r, paint->color);
            }
        }
    }
}

/* The part both drawing routines share: early return, box, and the glyph
 * loop that stops once the pen passes the right clip edge.  Returns 0 when
 * the line lay outside the clip rectangle and nothing was done. */
static int draw_line(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color, int bg,
                     GLYPH_PAINTER painter) {
    int ramp[256];
    PAINT paint = {color, bg, ramp};
    int pen_x = x;
    int pen_y = y;
    int c;

    /* Rejects a line wholly above the clip top, below its bottom, or starting right of its right
       edge. The left edge is not checked, since the pen can move into view. */
    if (y + font->size < bmp->ct || y > bmp->cb || x > bmp->cr) {
        return 0;
    }
    if (bg >= 0) {
        /* The box is as wide as typeface_text_length, trailing spacing included, and font->size
           tall. */
        int length = typeface_text_length(font, s);
        /* rectfill orders its corners, so a box without width or height
         * would still paint two columns or rows. */
        if (length > 0 && font->size > 0) {
            rectfill(bmp, x, y, x + length - 1, y + font->size - 1, bg);
        }
        /* Only the coverage painter reads the ramp, and only when a background is given. */
        if (painter == paint_coverage) {
            tf_build_ramp(color, bg, ramp);
        }
    }
    acquire_bitmap(bmp);
    while ((c = ugetxc(&s)) != 0) {
        TYPEFACE_GLYPH* glyph;
        /* Pens move rightwards, so once past the right clip edge nothing further can show. */
        if (pen_x > bmp->cr) {
            break;
        }
        glyph = tf_lookup_glyph(font, c);
        if (!glyph) {
            continue;
        }
        /* The baseline lies ascent below y, so y is the top of the line. */
        painter(bmp, glyph, pen_x, pen_y + font->ascent, &paint);
        if (glyph->advance_x != 0) {
            pen_x += glyph->advance_x + font->char_spacing;
        }
        if (glyph->advance_y != 0) {
            pen_y += glyph->advance_y + font->char_spacing;
        }
    }
    release_bitmap(bmp);
    return 1;
}

void typeface_textout_aa_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                            int bg) {
    /* Only a drawn line without a background can have left translucent mode on. */
    if (draw_line(bmp, font, s, x, y, color, bg, paint_coverage) && bg < 0) {
        solid_mode();
    }
}

void typeface_textout_ex(BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                         int bg) {
    /* The one-bit painter never changes the drawing mode, so nothing needs restoring. */
    draw_line(bmp, font, s, x, y, color, bg, paint_mono);
}
