#include "game/file_checks.h"

#include "game/data_file.h"
#include "game/file_checks_formats.h"

#include <allegro.h>

bool ImageFileIsSafe(const char* path) {
    const char* extension = get_extension(path);
    const bool isBmp = ustricmp(extension, "bmp") == 0;
    if (!isBmp && ustricmp(extension, "tga") != 0) {
        return IsRegularFile(path);
    }
    DataFile file(path);
    return file.IsOpen() && (isBmp ? BmpIsSafe(file) : TgaIsSafe(file));
}

bool BitmapFontFileIsSafe(const char* path) {
    DataFile file(path);
    return file.IsOpen() && PcxFontIsSafe(file);
}

bool SampleFileIsSafe(const char* path) {
    DataFile file(path);
    return file.IsOpen() && WavIsSafe(file);
}
