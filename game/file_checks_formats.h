// One check per file format, each reading the file forward from its first
// byte as Allegro's reader for that format will.
#ifndef SHARDFALL_GAME_FILE_CHECKS_FORMATS_H
#define SHARDFALL_GAME_FILE_CHECKS_FORMATS_H

#include "game/data_file.h"

bool BmpIsSafe(DataFile& file);
bool TgaIsSafe(DataFile& file);
// An 8-bit PCX that holds at least one glyph cell of a bitmap font.
bool PcxFontIsSafe(DataFile& file);
bool WavIsSafe(DataFile& file);

#endif
