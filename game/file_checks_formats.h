// One check per file format, each reading the file forward from its first
// byte as Allegro's reader for that format will, and giving why it refuses
// the file (a short phrase), or null when Allegro may read it.
#ifndef SHARDFALL_GAME_FILE_CHECKS_FORMATS_H
#define SHARDFALL_GAME_FILE_CHECKS_FORMATS_H

#include "game/data_file.h"

const char* BmpFault(DataFile& file, int64_t largestPixels);
// Rewrites the lines of a BMP that BmpFault passed bottom up, when it stores
// them top down without run-length coding: Allegro's reader makes its bitmap
// with the height as stored and fails on a negative one.
void StoreBmpBottomUp(uint8_t* bytes, size_t size);
const char* TgaFault(DataFile& file, int64_t largestPixels);
// An 8-bit PCX that holds at least one glyph cell of a bitmap font.
const char* PcxFontFault(DataFile& file, int64_t largestPixels);
const char* WavFault(DataFile& file);

#endif
