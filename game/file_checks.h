// The one way in for every data file, in the game and in the host.  Allegro's
// readers believe the sizes in a header and write run-length packets whole,
// and its font grabber assumes a glyph grid, so a damaged file could make
// them overrun their buffers or crash.  Each file is opened once, by exactly
// its name, and read bounded into memory; its format's check looks at
// those bytes, and only the bytes it passed reach Allegro's reader (the one
// the file's extension selects, as load_bitmap would), so nothing can change
// between the check and the load.  A refusal comes with a short reason.
#ifndef SHARDFALL_GAME_FILE_CHECKS_H
#define SHARDFALL_GAME_FILE_CHECKS_H

#include "game/data_file_names.h"

#include <allegro.h>

// Why `path` cannot be loaded as a file of `kind` ("missing", "empty", "the
// file ends inside the image", ...), or null when it can.
const char* CheckDataFile(const char* path, DataKind kind);

// A BMP or TGA image (a Board, Sprite or Icon) in 32-bit colour.  A paletted
// image's colours missing from its file are black, the same on every run.
// Null, with the reason in `why` when given, for a file the checks refuse or
// Allegro cannot load.
BITMAP* LoadImageFile(const char* path, DataKind kind, const char** why = nullptr);

// The title font from an 8-bit PCX glyph sheet, as load_font reads one; the
// sheet's palette is written into `palette`.
FONT* LoadBitmapFontFile(const char* path, RGB* palette, const char** why = nullptr);

// A WAV sample, as load_sample reads one.
SAMPLE* LoadSampleFile(const char* path, const char** why = nullptr);

#endif
