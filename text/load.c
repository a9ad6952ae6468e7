#include "text/typeface_internal.h"

#include <allegro.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Everything after the face is open, common to both loaders.  On failure
 * the face is closed and the font released. */
static TYPEFACE* finish_load(TYPEFACE* font) {
    FT_Face face = font->face;
    int list_length;
    int i;

    font->fixed_size_count =
        (face->face_flags & FT_FACE_FLAG_SCALABLE) ? -1 : face->num_fixed_sizes;

    /* One byte for a face with no glyphs keeps "no entries" apart from a
     * failed allocation. */
    font->glyphs =
        malloc(face->num_glyphs > 0 ? (size_t)face->num_glyphs * sizeof(TYPEFACE_GLYPH) : 1);
    list_length = font->fixed_size_count < 0 ? 1 : font->fixed_size_count + 1;
    font->fixed_sizes = malloc((size_t)list_length * sizeof(int));
    if (!font->glyphs || !font->fixed_sizes) {
        FT_Done_Face(face);
        free(font->fixed_sizes);
        free(font->glyphs);
        free(font->file_data);
        free(font);
        return NULL;
    }
    for (i = 0; i < face->num_glyphs; i++) {
        font->glyphs[i].cached = 0;
        font->glyphs[i].mono_bits = NULL;
        font->glyphs[i].aa_bits = NULL;
    }
    tf_fill_fixed_sizes(font);

    typeface_set_size(font, font->fixed_size_count < 0 ? 8 : font->fixed_sizes[0]);
    typeface_set_char_spacing(font, 0);
    return font;
}

/* The whole file through Allegro, which takes the path in its own text
 * encoding as its image and sound loaders do; FreeType would take it in the
 * platform's narrow one. */
static unsigned char* read_font_file(const char* filename, int* size) {
    uint64_t length = file_size_ex(filename);
    unsigned char* data;
    PACKFILE* file;
    long read;

    if (length == 0 || length > INT_MAX) {
        return NULL;
    }
    data = malloc((size_t)length);
    if (!data) {
        return NULL;
    }
    file = pack_fopen(filename, F_READ);
    read = file ? pack_fread(data, (long)length, file) : 0;
    if (file) {
        pack_fclose(file);
    }
    if (read != (long)length) {
        free(data);
        return NULL;
    }
    *size = (int)length;
    return data;
}

TYPEFACE* load_typeface(const char* filename) {
    TYPEFACE* font = calloc(1, sizeof(TYPEFACE));

    if (!font) {
        return NULL;
    }
    font->file_data = read_font_file(filename, &font->file_size);
    if (!font->file_data ||
        FT_New_Memory_Face(typeface_library, font->file_data, font->file_size, 0, &font->face)) {
        free(font->file_data);
        free(font);
        return NULL;
    }
    return finish_load(font);
}

TYPEFACE* load_typeface_from_memory(const void* data, int size) {
    TYPEFACE* font;
    unsigned char* copy;

    if (size <= 0) {
        return NULL;
    }
    font = calloc(1, sizeof(TYPEFACE));
    copy = malloc((size_t)size);
    if (!font || !copy) {
        free(copy);
        free(font);
        return NULL;
    }
    font->file_data = copy;
    font->file_size = size;
    memcpy(copy, data, (size_t)size);
    if (FT_New_Memory_Face(typeface_library, font->file_data, font->file_size, 0, &font->face)) {
        free(font->file_data);
        free(font);
        return NULL;
    }
    return finish_load(font);
}

void destroy_typeface(TYPEFACE* font) {
    if (!font) {
        return;
    }
    typeface_free_glyphs(font);
    FT_Done_Face(font->face);
    free(font->fixed_sizes);
    free(font->file_data);
    free(font);
}
