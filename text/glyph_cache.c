#include "text/typeface_internal.h"

#include <stdlib.h>

void tf_empty_glyph(TYPEFACE_GLYPH* glyph) {
    glyph->cached = 0;
    if (glyph->mono_bits) {
        free(glyph->mono_bits);
        glyph->mono_bits = NULL;
    }
    if (glyph->aa_bits) {
        free(glyph->aa_bits);
        glyph->aa_bits = NULL;
    }
}

void tf_unpack_mono(const FT_Bitmap* bitmap, unsigned char* dest) {
    int w = (int)bitmap->width;
    int h = (int)bitmap->rows;
    int r;
    int k;

    for (r = 0; r < h; r++) {
        const unsigned char* row = bitmap->buffer + r * bitmap->pitch;
        for (k = 0; k < w; k++) {
            *dest++ = row[k / 8] & (128 >> (k % 8));
        }
    }
}

void tf_copy_gray(const FT_Bitmap* bitmap, unsigned char* dest) {
    int w = (int)bitmap->width;
    int h = (int)bitmap->rows;
    int grays = bitmap->num_grays;
    int scale = grays >= 2 && grays <= 128 ? 256 / grays : 1;
    int r;
    int k;

    for (r = 0; r < h; r++) {
        const unsigned char* row = bitmap->buffer + r * bitmap->pitch;
        for (k = 0; k < w; k++) {
            *dest++ = (unsigned char)(row[k] * scale);
        }
    }
}

/* A malformed face can need a pixel height in the tens of thousands for an
 * ordinary line, or carry outlines far outside its em square; glyphs that
 * would rasterise beyond this many pixels, or lie this far from the pen,
 * are left without the half rather than rendered into gigabytes or placed
 * where the pen arithmetic overflows. */
#define LARGEST_GLYPH_PIXELS (1L << 22)

static int too_large(FT_Glyph glyph) {
    FT_BBox box;

    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    return (double)(box.xMax - box.xMin) * (double)(box.yMax - box.yMin) > LARGEST_GLYPH_PIXELS ||
           box.xMin < -LARGEST_GLYPH_PIXELS || box.xMax > LARGEST_GLYPH_PIXELS ||
           box.yMin < -LARGEST_GLYPH_PIXELS || box.yMax > LARGEST_GLYPH_PIXELS;
}

/* Renders one half from its own copy of `glyph`.  Returns 1 when the half
 * exists; its buffer is NULL when it has no pixels or memory ran out. */
static int render_half(FT_Glyph glyph, FT_Render_Mode mode, FT_Pixel_Mode pixel_mode, int* w,
                       int* h, int* left, int* top, unsigned char** bits) {
    FT_Glyph copy;
    FT_BitmapGlyph bitmap_glyph;
    int has_half = 0;

    if (FT_Glyph_Copy(glyph, &copy)) {
        return 0;
    }
    if (too_large(copy)) {
        FT_Done_Glyph(copy);
        return 0;
    }
    if (copy->format != FT_GLYPH_FORMAT_BITMAP) {
        FT_Glyph_To_Bitmap(&copy, mode, NULL, 1);
    }
    bitmap_glyph = (FT_BitmapGlyph)copy;
    if (copy->format == FT_GLYPH_FORMAT_BITMAP && bitmap_glyph->bitmap.pixel_mode == pixel_mode) {
        const FT_Bitmap* bitmap = &bitmap_glyph->bitmap;
        has_half = 1;
        *w = (int)bitmap->width;
        *h = (int)bitmap->rows;
        *left = bitmap_glyph->left;
        *top = bitmap_glyph->top;
        /* A bitmap font's glyph can come with rows and columns but no
         * buffer (a BDF glyph without BITMAP lines): it has no pixels. */
        if (!bitmap->buffer) {
            *w = 0;
            *h = 0;
        }
        if (*w * *h < 1) {
            *bits = NULL;
        } else {
            *bits = malloc((size_t)(*w * *h));
            if (*bits) {
                if (pixel_mode == FT_PIXEL_MODE_MONO) {
                    tf_unpack_mono(bitmap, *bits);
                } else {
                    tf_copy_gray(bitmap, *bits);
                }
            }
        }
    }
    FT_Done_Glyph(copy);
    return has_half;
}

void typeface_cache_glyph(TYPEFACE* font, int glyph_index) {
    TYPEFACE_GLYPH* entry = &font->glyphs[glyph_index];
    FT_GlyphSlot slot = font->face->glyph;
    FT_Glyph glyph;
    FT_Error error;

    if (entry->cached) {
        return;
    }
    FT_Load_Glyph(font->face, (FT_UInt)glyph_index, FT_LOAD_DEFAULT);
    error = FT_Get_Glyph(slot, &glyph);
    entry->cached = 1;
    entry->has_mono = 0;
    entry->has_aa = 0;
    if (!error) {
        entry->has_mono =
            render_half(glyph, FT_RENDER_MODE_MONO, FT_PIXEL_MODE_MONO, &entry->mono_w,
                        &entry->mono_h, &entry->mono_left, &entry->mono_top, &entry->mono_bits);
        entry->has_aa = render_half(glyph, FT_RENDER_MODE_NORMAL, FT_PIXEL_MODE_GRAY, &entry->aa_w,
                                    &entry->aa_h, &entry->aa_left, &entry->aa_top, &entry->aa_bits);
    }
    entry->advance_x = tf_floor_pixels(slot->advance.x);
    entry->advance_y = tf_floor_pixels(slot->advance.y);
    if (!error) {
        FT_Done_Glyph(glyph);
    }
}

void tf_empty_cache(TYPEFACE* font) {
    FT_Long i;

    if (!font->glyphs) {
        return;
    }
    for (i = 0; i < font->face->num_glyphs; i++) {
        if (font->glyphs[i].cached) {
            tf_empty_glyph(&font->glyphs[i]);
        }
    }
}

void typeface_free_glyphs(TYPEFACE* font) {
    if (!font->glyphs) {
        return;
    }
    tf_empty_cache(font);
    free(font->glyphs);
    font->glyphs = NULL;
}
