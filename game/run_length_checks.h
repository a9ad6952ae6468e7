// Walks the run-length packets of an image exactly as Allegro's reader will
// consume them, starting at the first pixel byte.  Allegro writes every run
// whole into the line it is on, so a run that crosses the line's end, or a
// file that ends early (its end reads as runs of garbage), writes past the
// bitmap; these walks say whether any packet would.
#ifndef SHARDFALL_GAME_RUN_LENGTH_CHECKS_H
#define SHARDFALL_GAME_RUN_LENGTH_CHECKS_H

#include "game/data_file.h"

// TGA types 9 to 11: each line's packets end exactly at its width.
bool TgaRunsStayInLines(DataFile& file, int width, int height, int pixelBytes);

// BMP RLE8 (8 bits per pixel) and RLE4 (4): no run, absolute run or delta
// leaves the image, and the data lasts until the picture ends.
bool BmpRunsStayInImage(DataFile& file, int width, int height, int bitsPerPixel);

#endif
