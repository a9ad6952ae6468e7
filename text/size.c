#include "text/typeface_internal.h"

/* FreeType keeps pixel heights in 16 bits; nothing is gained past this. */
#define LARGEST_PIXEL_HEIGHT 65535

static void read_freetype_metrics(FT_Face face, FT_Pos* ascender, FT_Pos* descender) {
    *ascender = face->size->metrics.ascender;
    *descender = face->size->metrics.descender;
}

const TYPEFACE_SIZE_OPS typeface_freetype_size_ops = {FT_Set_Pixel_Sizes, read_freetype_metrics};
TYPEFACE_SIZE_OPS typeface_size_ops = {FT_Set_Pixel_Sizes, read_freetype_metrics};

int typeface_floor_pixels(FT_Pos value) {
    return (int)(value >= 0 ? value / 64 : -((-value + 63) / 64));
}

static int absolute(int value) {
    return value < 0 ? -value : value;
}

static int real_height(FT_Face face) {
    FT_Pos ascender;
    FT_Pos descender;

    typeface_size_ops.read_metrics(face, &ascender, &descender);
    return absolute(typeface_floor_pixels(ascender)) + absolute(typeface_floor_pixels(descender));
}

static int succeed(TYPEFACE* font, int size, int n) {
    FT_Pos ascender;
    FT_Pos descender;

    typeface_empty_cache(font);
    typeface_size_ops.read_metrics(font->face, &ascender, &descender);
    font->size = size;
    font->pixel_size = n;
    font->ascent = typeface_floor_pixels(ascender);
    return 0;
}

int typeface_set_size(TYPEFACE* font, int size) {
    int n = size;
    int direction = 0;
    int h;

    if (size == font->size) {
        return 0;
    }
    if (size <= 0) {
        return -1;
    }
    for (;;) {
        if (typeface_size_ops.set_pixel_sizes(font->face, 0, (FT_UInt)n)) {
            break;
        }
        h = real_height(font->face);
        if (h == size) {
            return succeed(font, size, n);
        }
        if (direction == 0) {
            direction = h < size ? 1 : -1;
        } else if (direction > 0 && h > size) {
            n--;
            typeface_size_ops.set_pixel_sizes(font->face, 0, (FT_UInt)n);
            return succeed(font, size, n);
        } else if (direction < 0 && h < size) {
            return succeed(font, size, n);
        }
        n += direction;
        if (n <= 0 || n > LARGEST_PIXEL_HEIGHT) {
            break;
        }
    }
    typeface_size_ops.set_pixel_sizes(font->face, 0, (FT_UInt)font->pixel_size);
    return -1;
}
