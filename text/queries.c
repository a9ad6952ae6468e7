/*
 * Reads and sets per-font fields, and refreshes the fixed_sizes list from the face.
 */
#include "text/typeface_internal.h"

void typeface_set_char_spacing(TYPEFACE* font, int spacing) {
    /* Clamped, e.g. -3 becomes 0 and 5000 becomes 4096. */
    if (spacing < 0) {
        spacing = 0;
    } else if (spacing > 4096) {
        spacing = 4096;
    }
    font->char_spacing = spacing;
}

int typeface_get_char_spacing(TYPEFACE* font) {
    return font->char_spacing;
}

int typeface_get_size(TYPEFACE* font) {
    return font->size;
}

int typeface_text_height(TYPEFACE* font) {
    return font->size;
}

int typeface_is_fixed(TYPEFACE* font) {
    /* A count of zero still reports fixed; only a negative count means scalable. */
    return font->fixed_size_count >= 0 ? -1 : 0;
}

int typeface_is_scalable(TYPEFACE* font) {
    return font->fixed_size_count < 0 ? -1 : 0;
}

void tf_fill_fixed_sizes(TYPEFACE* font) {
    int i;

    for (i = 0; i < font->fixed_size_count; i++) {
        font->fixed_sizes[i] = font->face->available_sizes[i].height;
    }
    /* For a scalable face the count is -1, so the terminator lands at index 0 and the loop above
       writes nothing. */
    font->fixed_sizes[font->fixed_size_count < 0 ? 0 : font->fixed_size_count] = -1;
}

int* typeface_get_fixed_sizes(TYPEFACE* font) {
    tf_fill_fixed_sizes(font);
    return font->fixed_sizes;
}

int typeface_count_fixed_sizes(TYPEFACE* font) {
    return font->fixed_size_count;
}
