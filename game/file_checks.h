// Looks at a data file before Allegro reads it.  Allegro's image readers
// believe the sizes in a header and its font grabber assumes a glyph grid,
// so a damaged file can make them overrun their buffers or crash; these
// checks turn such files away, and the file then counts as unreadable.
#ifndef SHARDFALL_GAME_FILE_CHECKS_H
#define SHARDFALL_GAME_FILE_CHECKS_H

// An image load_bitmap may read: the header of a BMP or TGA (chosen by the
// extension, as load_bitmap does) has sizes Allegro can hold.
bool ImageFileIsSafe(const char* path);

// A bitmap font load_font may read: an 8-bit PCX whose pixels are all
// present and hold at least one glyph cell.
bool BitmapFontFileIsSafe(const char* path);

// A sample load_sample may read: a WAV whose chunks, its data chunk above
// all, are no longer than the file.
bool SampleFileIsSafe(const char* path);

#endif
