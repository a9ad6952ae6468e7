// Looks at a data file before Allegro reads it.  Allegro's readers believe
// the sizes in a header and write run-length packets whole, and its font
// grabber assumes a glyph grid, so a damaged file can make them overrun their
// buffers or crash; these checks turn such files away, and the file then
// counts as unreadable.  Each reads the file forward through Allegro's own
// file routines, only as far as it needs, and opens nothing but a regular
// file.
#ifndef SHARDFALL_GAME_FILE_CHECKS_H
#define SHARDFALL_GAME_FILE_CHECKS_H

// An image load_bitmap may read: a BMP or TGA (chosen by the extension, as
// load_bitmap does) whose sizes Allegro can hold and whose pixels, run-length
// coded or not, fill the image without leaving it.
bool ImageFileIsSafe(const char* path);

// A bitmap font load_font may read: an 8-bit PCX whose pixels are all
// present and hold at least one glyph cell.
bool BitmapFontFileIsSafe(const char* path);

// A sample load_sample may read: a WAV with one data chunk that the file
// holds whole, in a format and at a rate Allegro can play.
bool SampleFileIsSafe(const char* path);

#endif
