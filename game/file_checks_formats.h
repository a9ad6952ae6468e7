// One check per file format, each reading the file forward from its first
// byte as Allegro's reader for that format will, and giving why it refuses
// the file (a short phrase), or null when Allegro may read it.
#ifndef SHARDFALL_GAME_FILE_CHECKS_FORMATS_H
#define SHARDFALL_GAME_FILE_CHECKS_FORMATS_H

#include "game/data_file.h"

// The Windows DLL runs beside Allegro 4.2, whose readers are those of 4.4
// but for BMP's.
constexpr bool kAllegro42 = ALLEGRO_VERSION == 4 && ALLEGRO_SUB_VERSION < 4;

// `allegro42` also refuses what only Allegro 4.2's reader cannot decode.
const char* BmpFault(DataFile& file, int64_t largestPixels, bool allegro42 = kAllegro42);
// Rewrites the `size` bytes of a BMP that BmpFault passed so that Allegro 4.2
// reads them as 4.4 does: lines bottom up, and only the palette entries 4.4
// reads before the pixels.
void StoreBmpForAllegro(uint8_t* bytes, size_t size);
const char* TgaFault(DataFile& file, int64_t largestPixels);
// An 8-bit PCX that holds at least one glyph cell of a bitmap font.
const char* PcxFontFault(DataFile& file, int64_t largestPixels);
// A file it passes whose sound data ends inside a sample frame has the data
// cut to whole frames in the bytes read, so every byte of the sample Allegro
// makes comes from the file.
const char* WavFault(DataFile& file);

#endif
