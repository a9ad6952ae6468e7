/*
 * Maps a requested line height to a FreeType pixel height by stepping n one at a time from the
 * request, up or down, until the measured line height meets or crosses it; a failed search puts
 * back the previous pixel size.
 */
#include "text/typeface_internal.h"

/* FreeType keeps pixel heights in 16 bits; searching up past this gains
 * nothing. */
#define LARGEST_PIXEL_HEIGHT 65535

static int absolute(int value) {
    return value < 0 ? -value : value;
}

static int real_height(FT_Face face) {
    FT_Pos ascender;
    FT_Pos descender;

    tf_read_size_metrics(face, &ascender, &descender);
    /* The descender is usually negative, hence the absolute values: 19.7 and -5.2 pixels floor to
       19 and -6, a height of 25. */
    return absolute(tf_floor_pixels(ascender)) + absolute(tf_floor_pixels(descender));
}

static int succeed(TYPEFACE* font, int size, int n) {
    FT_Pos ascender;
    FT_Pos descender;

    tf_empty_cache(font);
    tf_read_size_metrics(font->face, &ascender, &descender);
    font->size = size;
    font->pixel_size = n;
    font->ascent = tf_floor_pixels(ascender);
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
        if (tf_set_pixel_sizes(font->face, 0, (FT_UInt)n)) {
            break;
        }
        h = real_height(font->face);
        if (h == size) {
            return succeed(font, size, n);
        }
        if (direction == 0) {
            direction = h < size ? 1 : -1;
        } else if (direction > 0 && h > size) {
            /* Going up and overshot: n-1 was the last height below size, so it is set again and
               kept. */
            n--;
            tf_set_pixel_sizes(font->face, 0, (FT_UInt)n);
            return succeed(font, size, n);
        } else if (direction < 0 && h < size) {
            return succeed(font, size, n);
        }
        /* Tested before the step, so a request near INT_MAX cannot overflow;
         * a search going down starts wherever the request is. */
        if (direction > 0 && n >= LARGEST_PIXEL_HEIGHT) {
            break;
        }
        n += direction;
        if (n <= 0) {
            break;
        }
    }
    /* Restores the face to the pixel size behind font->size, since the search left it at its last
       attempt. */
    tf_set_pixel_sizes(font->face, 0, (FT_UInt)font->pixel_size);
    return -1;
}
