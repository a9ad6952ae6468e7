/*
 * Opens a face either from a file through the block-cached stream or from a private copy of a
 * memory buffer; finish_load then allocates an empty cache entry per glyph and the list of fixed
 * sizes, and sets a starting size and zero spacing. destroy_typeface releases cached glyph
 * bitmaps, the face, the lists and any copied data.
 */
#include "text/typeface_internal.h"

#include <stdlib.h>
#include <string.h>

/* Everything after the face is open, common to both loaders.  On failure
 * the face is closed and the font released. */
static TYPEFACE* finish_load(TYPEFACE* font) {
    FT_Face face = font->face;
    int list_length;
    int i;

    /* -1 marks a scalable face, which has no fixed sizes to list. */
    font->fixed_size_count =
        (face->face_flags & FT_FACE_FLAG_SCALABLE) ? -1 : face->num_fixed_sizes;

    /* One byte for a face with no glyphs keeps "no entries" apart from a
     * failed allocation. */
    font->glyphs =
        malloc(face->num_glyphs > 0 ? (size_t)face->num_glyphs * sizeof(TYPEFACE_GLYPH) : 1);
    /* The list holds one int more than the fixed-size count, and one for a scalable face. */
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
    /* Only the flag and the two bitmap pointers are set here; typeface_cache_glyph writes the rest
       on first use, and these NULLs let tf_empty_glyph free safely. */
    for (i = 0; i < face->num_glyphs; i++) {
        font->glyphs[i].cached = 0;
        font->glyphs[i].mono_bits = NULL;
        font->glyphs[i].aa_bits = NULL;
    }
    tf_fill_fixed_sizes(font);

    /* A scalable face starts at 8, a bitmap face at its first listed size. */
    typeface_set_size(font, font->fixed_size_count < 0 ? 8 : font->fixed_sizes[0]);
    typeface_set_char_spacing(font, 0);
    return font;
}

TYPEFACE* load_typeface(const char* filename) {
    TYPEFACE* font = calloc(1, sizeof(TYPEFACE));
    FT_Open_Args args;

    /* FreeType closes the stream on every failure but a missing library. */
    if (!font || !typeface_library) {
        free(font);
        return NULL;
    }
    memset(&args, 0, sizeof args);
    args.flags = FT_OPEN_STREAM;
    args.stream = tf_open_file_stream(filename);
    if (!args.stream || FT_Open_Face(typeface_library, &args, 0, &font->face)) {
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
    /* FreeType reads a memory face from this buffer for as long as the face lives, so the copy is
       kept until destroy_typeface. */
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
    /* Glyphs go first, since emptying the cache reads face->num_glyphs; the copied data is freed
       only once the face that reads it is done. */
    typeface_free_glyphs(font);
    FT_Done_Face(font->face);
    free(font->fixed_sizes);
    free(font->file_data);
    free(font);
}
