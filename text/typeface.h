/*
 * typeface.h - TrueType text for Allegro 4 bitmaps, over FreeType.
 *
 * A flat C library: open FreeType once with typeface_init(), load a font
 * into a TYPEFACE handle, pick a text size, then measure and draw strings
 * onto any Allegro BITMAP, monochrome or antialiased, in three alignments,
 * plain or printf-formatted.
 *
 * CONCEPTS
 *
 * Text size.  A size here is the height of one line in whole pixels: the
 *   face's ascender plus its descender, both rounded down to pixels.  It is
 *   not FreeType's nominal pixel size, which for most fonts gives lines
 *   taller than asked.  typeface_set_size(font, 24) therefore searches the
 *   FreeType pixel heights for the one whose line is 24 pixels (or the
 *   largest just below), and records both: `size` is what you asked for,
 *   `pixel_size` is what FreeType was given.
 *
 * Ascent and baseline.  `ascent` is the number of rows from the top of a
 *   line down to its baseline at the chosen pixel size.
 *
 * The line box.  Every draw call takes (x, y) as the top-left corner of the
 *   line box: `size` rows tall, typeface_text_length() columns wide.  The
 *   baseline is row y + ascent.  Glyphs may ink a little outside the box.
 *
 * Advance and character spacing.  After each glyph the pen moves right by
 *   the glyph's advance plus the font's character spacing (0 to 4096 extra
 *   pixels).  Glyphs with no advance, such as combining accents, add no
 *   spacing.  The spacing follows the last glyph too, so a right-aligned
 *   text ends exactly at its x.  No kerning is applied.
 *
 * Coverage.  Antialiased text is drawn from 8-bit coverage: 0 leaves the
 *   pixel alone, 255 paints the text colour, values between blend the text
 *   colour over what is there (or, with a background, pick a shade between
 *   background and text colour).
 *
 * No background.  Any negative background colour (-1 by convention) means
 *   no box is filled and only the glyphs' pixels are touched.  With a
 *   background of 0 or more the line box is filled first.  Functions without
 *   an explicit `bg` argument use the default set by typeface_text_mode(),
 *   which is 0 (black) until changed.
 *
 * Drawing modes.  Antialiased text without a background blends through
 *   Allegro's translucent mode and trans blender, and leaves Allegro in
 *   solid mode with the blender of its last partially covered pixel.  Select
 *   your own blender again before translucent drawing after text.  All other
 *   calls leave mode and blender alone, and draw in whatever mode is set.
 *
 * Glyph cache.  Each font renders a glyph at most once per size: measuring
 *   and drawing cache every glyph they look up, and a successful size change
 *   empties the cache.
 *
 * Fonts from files and from memory.  A font loaded from a file opens it
 *   once, at load, and reads it through that one opening while it lives,
 *   only as far as FreeType needs: at load, and for each glyph the first
 *   time it is cached.  The name is never looked up again, so a file renamed
 *   over or deleted meanwhile is still the one read; a file cut short or
 *   overwritten gives its later glyphs no pixels or other shapes, and every
 *   call still returns.  A font loaded from memory works from its own copy
 *   of the bytes.
 *
 * Bitmap fonts.  A face without outlines (BDF, PCF) offers only its fixed
 *   sizes, so typeface_set_size() succeeds only for a line height one of
 *   them gives.  Its 1-bit glyphs draw as monochrome text only: antialiased
 *   text puts none of their pixels, though it still advances the pen.
 *
 * Strings are zero-terminated, in Allegro's current text encoding.  A
 * character the font lacks is drawn as the font's glyph 0.
 *
 * Colours are Allegro colour values of the current colour depth (makecol).
 *
 * Truth values follow Allegro: -1 for true, 0 for false.
 *
 * The library is single-threaded and checks no handle arguments; only
 * destroy_typeface() accepts NULL.
 */
#ifndef SHARDFALL_TYPEFACE_H
#define SHARDFALL_TYPEFACE_H

#include <ft2build.h>
#include FT_FREETYPE_H

#ifdef __cplusplus
extern "C" {
#endif

struct BITMAP;

/* One glyph-cache entry.  Each half (mono, aa) is w x h bytes, row by row
 * with no gap.  A mono byte is ink when it is not 0; an aa byte is coverage
 * 0..255.  Bearings place the bitmap's top-left at (pen x + left,
 * baseline - top).  A half without pixels (a space, or a bitmap font's glyph
 * that FreeType gives no pixel buffer) has w x h of 0 and no bytes. */
typedef struct TYPEFACE_GLYPH {
    unsigned char cached; /* not 0 while the entry holds the glyph at the current size */
    int mono_w;
    int mono_h;
    int aa_w;
    int aa_h;
    int mono_left;
    int mono_top;
    int aa_left;
    int aa_top;
    int advance_x; /* pen advance in whole pixels, rounded down */
    int advance_y;
    int has_mono;             /* 1 when the mono half exists */
    int has_aa;               /* 1 when the coverage half exists */
    unsigned char* mono_bits; /* owned, NULL when absent or empty */
    unsigned char* aa_bits;   /* owned, NULL when absent or empty */
} TYPEFACE_GLYPH;

/* A loaded font.  Read the fields freely; change them only through the
 * functions below. */
typedef struct TYPEFACE {
    FT_Face face;             /* owned; open for the life of the handle */
    int size;                 /* requested line height; 0 until a size is set */
    int pixel_size;           /* FreeType pixel height behind `size` */
    int ascent;               /* rows from line top to baseline */
    unsigned char* file_data; /* owned copy of a font loaded from memory; NULL from a file */
    int file_size;            /* bytes in file_data; 0 from a file */
    int char_spacing;         /* 0..4096 extra pixels after each advancing glyph */
    int fixed_size_count;     /* -1 for a scalable face, else its number of fixed sizes */
    TYPEFACE_GLYPH* glyphs;   /* owned; one entry per glyph index of the face */
    int* fixed_sizes;         /* owned; fixed pixel heights, ended by -1 */
} TYPEFACE;

/* ---- Library ----------------------------------------------------------- */

/* Opens FreeType for the process.  Returns 0, or FreeType's error code.
 * Calling it again while open returns 0 and changes nothing.  Must succeed
 * before any font is loaded. */
int typeface_init(void);

/* Closes FreeType.  Does nothing when not open.  Destroy every font first:
 * fonts loaded before this call must not be used or destroyed after it. */
void typeface_exit(void);

/* Sets the default background of the calls without a `bg` argument
 * (negative for none).  Returns the previous default. */
int typeface_text_mode(int bg);

/* ---- Fonts ------------------------------------------------------------- */

/* Loads face 0 of the font file at `filename`, a path in Allegro's text
 * encoding that names exactly one file: a '#' in it is part of the name
 * (Allegro's own loaders would open an object of a datafile instead), and a
 * name with a character that the system's file names cannot spell is
 * refused rather than changed.  Only a regular file of 1 byte to INT_MAX
 * bytes is taken: a folder, a named pipe or a device is refused without
 * waiting.  Returns a new handle owned by the caller (release with
 * destroy_typeface), or NULL when the file is refused, cannot be opened or
 * is no font FreeType reads, when typeface_init has not succeeded, or when
 * memory runs out; a failed load leaves nothing open.  The font holds the
 * file open, one descriptor (one handle on Windows) a font, until
 * destroy_typeface, and keeps no copy (file_data NULL, file_size 0): it
 * reads the file by offset as FreeType asks, never whole, keeping the last
 * 64 KB it read.  The font comes back sized 8 (scalable) or at its first
 * fixed size, with spacing 0 and an empty glyph cache.  Its glyphs are read
 * from the file when first drawn or measured, and again after each size
 * change; those cached draw as they did whatever then happens to the file. */
TYPEFACE* load_typeface(const char* filename);

/* As load_typeface, from `size` bytes of a whole font file.  The font keeps
 * its own copy in file_data (file_size bytes), released with the font: the
 * caller may release `data` as soon as this returns.  Returns NULL when the
 * size is 0 or less, the bytes are no font FreeType reads, typeface_init has
 * not succeeded or memory runs out, having kept nothing. */
TYPEFACE* load_typeface_from_memory(const void* data, int size);

/* Releases the font and its glyph cache, and closes its file or releases
 * its copy of the bytes.  NULL does nothing. */
void destroy_typeface(TYPEFACE* font);

/* Chooses the FreeType pixel height whose line height equals `size` pixels,
 * or the largest just below it.  Returns 0 on success, -1 on failure (a size
 * of 0 or less, or none that FreeType accepts); on failure the font is left
 * as it was.  A request equal to the current size returns 0 at once and
 * keeps the cache; any other success empties the glyph cache. */
int typeface_set_size(TYPEFACE* font, int size);

/* The requested line height of the last successful size change (0 if none).
 * The two names are the same query. */
int typeface_get_size(TYPEFACE* font);
int typeface_text_height(TYPEFACE* font);

/* Sets the extra pixels after each advancing glyph, clamped to 0..4096.
 * Cached glyphs stay valid. */
void typeface_set_char_spacing(TYPEFACE* font, int spacing);
int typeface_get_char_spacing(TYPEFACE* font);

/* -1 when the face is not scalable (it has fixed sizes only, maybe none),
 * else 0. */
int typeface_is_fixed(TYPEFACE* font);

/* -1 when the face is scalable, else 0. */
int typeface_is_scalable(TYPEFACE* font);

/* The face's fixed pixel heights in the face's order, ended by -1; just -1
 * for a scalable face.  The list belongs to the font and lives until
 * destroy_typeface; do not change or free it. */
int* typeface_get_fixed_sizes(TYPEFACE* font);

/* The number of fixed sizes, or -1 for a scalable face. */
int typeface_count_fixed_sizes(TYPEFACE* font);

/* ---- Glyph cache ------------------------------------------------------- */

/* Renders glyph index `glyph` (0 .. face->num_glyphs - 1, not checked) into
 * its cache entry, both halves, unless it is cached already; the entry owns
 * the bitmaps until the next successful size change or destroy_typeface.
 * Nothing is reported: a glyph that FreeType cannot render is cached without
 * the halves it lacks, and one it gives no pixels is cached as a glyph
 * without pixels, so each is drawn as nothing and measured by its advance. */
void typeface_cache_glyph(TYPEFACE* font, int glyph);

/* Releases every cached bitmap and the cache array; `glyphs` becomes NULL.
 * Called by destroy_typeface; the face must still be open. */
void typeface_free_glyphs(TYPEFACE* font);

/* ---- Measuring and drawing -------------------------------------------- */

/* Width of `s` in pixels: the sum of the advances plus the spacing after
 * each advancing glyph.  Caches every glyph of `s`. */
int typeface_text_length(TYPEFACE* font, const char* s);

/* Draws `s` antialiased with the line box's top-left at (x, y), in `color`,
 * on a box of `bg` (negative for none).  Without a background it leaves
 * Allegro in solid mode (see Drawing modes).  Returns at once, touching
 * nothing, when the line lies wholly above, below or right of the clip
 * rectangle. */
void typeface_textout_aa_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                            int color, int bg);

/* As typeface_textout_aa_ex, monochrome: every inked pixel is `color`,
 * drawn in the current drawing mode, which it never changes. */
void typeface_textout_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color,
                         int bg);

/* ---- Aligned and formatted output -------------------------------------
 *
 * Thin forms of the two drawing calls above, which they call once each
 * (after typeface_text_length() for the centred and right-aligned forms):
 * their clipping, drawing modes and caching are those of the call they
 * reach, and none of them fails or allocates anything but glyph-cache
 * entries.  The name
 * spells the choices:
 *   textout / textprintf   a ready string, or a printf format and its values
 *   (none) / _centre / _right   x is the text's start, centre or end
 *   (none) / _aa           monochrome or antialiased
 *   (none) / _ex           the default background, or the `bg` argument
 * Centred text starts at x - length/2 (truncated), right-aligned text at
 * x - length.  Formatted text goes through Allegro's uvszprintf into a
 * 512-byte buffer local to the call; longer results are cut to fit (511
 * bytes of 8-bit or UTF-8 text), and the cut text is what is measured and
 * drawn. */

/* Monochrome `s` starting at x, on the default background. */
void typeface_textout(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y, int color);

/* Antialiased `s` starting at x, on the default background. */
void typeface_textout_aa(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                         int color);

/* Monochrome `s` centred on x, on the default background or on `bg`. */
void typeface_textout_centre(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                             int color);
void typeface_textout_centre_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                int color, int bg);

/* Antialiased `s` centred on x, on the default background or on `bg`. */
void typeface_textout_centre_aa(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                int color);
void typeface_textout_centre_aa_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                   int color, int bg);

/* Monochrome `s` ending at x, on the default background or on `bg`. */
void typeface_textout_right(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                            int color);
void typeface_textout_right_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                               int color, int bg);

/* Antialiased `s` ending at x, on the default background or on `bg`. */
void typeface_textout_right_aa(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                               int color);
void typeface_textout_right_aa_ex(struct BITMAP* bmp, TYPEFACE* font, const char* s, int x, int y,
                                  int color, int bg);

/* Monochrome formatted text starting at x, on the default background or on
 * `bg`. */
void typeface_textprintf(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                         const char* fmt, ...);
void typeface_textprintf_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                            const char* fmt, ...);

/* Antialiased formatted text starting at x, on the default background or on
 * `bg`. */
void typeface_textprintf_aa(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                            const char* fmt, ...);
void typeface_textprintf_aa_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color, int bg,
                               const char* fmt, ...);

/* Monochrome formatted text centred on x, on the default background or on
 * `bg`. */
void typeface_textprintf_centre(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                const char* fmt, ...);
void typeface_textprintf_centre_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                   int bg, const char* fmt, ...);

/* Antialiased formatted text centred on x, on the default background or on
 * `bg`. */
void typeface_textprintf_centre_aa(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                   const char* fmt, ...);
void typeface_textprintf_centre_aa_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                      int bg, const char* fmt, ...);

/* Monochrome formatted text ending at x, on the default background or on
 * `bg`. */
void typeface_textprintf_right(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                               const char* fmt, ...);
void typeface_textprintf_right_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                  int bg, const char* fmt, ...);

/* Antialiased formatted text ending at x, on the default background or on
 * `bg`. */
void typeface_textprintf_right_aa(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                  const char* fmt, ...);
void typeface_textprintf_right_aa_ex(struct BITMAP* bmp, TYPEFACE* font, int x, int y, int color,
                                     int bg, const char* fmt, ...);

#ifdef __cplusplus
}
#endif

#endif
