/* Shared between the text layer's own sources and its tests; not part of the
 * public interface, so the helpers carry the prefix tf_ rather than the
 * public typeface_. */
#ifndef SHARDFALL_TYPEFACE_INTERNAL_H
#define SHARDFALL_TYPEFACE_INTERNAL_H

#include "text/typeface.h"

#include FT_GLYPH_H

#ifdef __cplusplus
extern "C" {
#endif

extern FT_Library typeface_library;
extern int typeface_initialised;
extern int typeface_default_bg;

/* The two FreeType operations the size search makes (size_freetype.c):
 * FT_Set_Pixel_Sizes, and the ascender and descender (26.6) of the face's
 * current size. */
FT_Error tf_set_pixel_sizes(FT_Face face, FT_UInt width, FT_UInt height);
void tf_read_size_metrics(FT_Face face, FT_Pos* ascender, FT_Pos* descender);

/* The font file a face keeps open: opened once, by its name, and read only
 * through that opening (font_file.c). */
typedef struct TF_FONT_FILE {
#ifdef _WIN32
    void* handle;
#else
    int descriptor;
#endif
    unsigned long size; /* bytes when opened, 1 to INT_MAX */
} TF_FONT_FILE;

/* Opens the regular file at `filename`, a path in Allegro's text encoding
 * taken as it is, without waiting on a named pipe or a device.  Returns 0
 * with `file` filled, or -1 having opened nothing: for a folder, a pipe, a
 * device, an empty file or one over INT_MAX bytes, a name the system's
 * encoding cannot spell, a failed open, or memory running out. */
int tf_open_font_file(const char* filename, TF_FONT_FILE* file);

/* Reads up to `count` bytes at `offset`; returns how many it got, fewer
 * where the file now ends or cannot be read. */
unsigned long tf_read_font_file(const TF_FONT_FILE* file, unsigned long offset,
                                unsigned char* buffer, unsigned long count);

void tf_close_font_file(TF_FONT_FILE* file);

/* The font file at `filename` (as tf_open_font_file takes it) as a FreeType
 * stream that reads it by offset; NULL when the file is refused or memory
 * runs out.  FreeType closes it, releasing it and the file, when its face is
 * done or fails to open. */
FT_Stream tf_open_file_stream(const char* filename);

/* 26.6 fixed point to whole pixels, rounding toward minus infinity. */
int tf_floor_pixels(FT_Pos value);

/* Writes the face's fixed heights and the closing -1 into fixed_sizes. */
void tf_fill_fixed_sizes(TYPEFACE* font);

/* Empties one cache entry, releasing its bitmaps. */
void tf_empty_glyph(TYPEFACE_GLYPH* glyph);

/* Empties every cached entry; the array stays. */
void tf_empty_cache(TYPEFACE* font);

/* Unpacks a 1-bit bitmap into width x rows bytes, keeping each bit's value. */
void tf_unpack_mono(const FT_Bitmap* bitmap, unsigned char* dest);

/* Copies an 8-bit bitmap into width x rows bytes, scaling its grey levels. */
void tf_copy_gray(const FT_Bitmap* bitmap, unsigned char* dest);

/* The 256 colours from bg (coverage 0) towards color (coverage 255). */
void tf_build_ramp(int color, int bg, int ramp[256]);

/* The cache entry for character code c, cached, or NULL when the face has no
 * glyph index for it. */
TYPEFACE_GLYPH* tf_lookup_glyph(TYPEFACE* font, int c);

#ifdef __cplusplus
}
#endif

#endif
