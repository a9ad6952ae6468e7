/*
 * Builds each data file's path inside a fixed buffer: images go under gfx and samples under sfx,
 * while a font path joins the folder directly.
 */
#include "game/data_paths.h"

#include <allegro.h>

void FormImagePath(char (&path)[kDataPathSize], const char* folder, const char* name) {
    uszprintf(path, kDataPathSize, "%s/gfx/%s", folder, name);
}

void FormSamplePath(char (&path)[kDataPathSize], const char* folder, const char* name) {
    uszprintf(path, kDataPathSize, "%s/sfx/%s", folder, name);
}

void FormFontPath(char (&path)[kDataPathSize], const char* folder, const char* relativeName) {
    // append_filename adds a separator only when the folder does not already end with one.
    append_filename(path, folder, relativeName, kDataPathSize);
}
