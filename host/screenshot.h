// The last picture shown, saved where --screenshot names: encoded in memory
// by Allegro's writer for the file's extension, then written by the host
// itself, so the file written is exactly the one named (Allegro's own file
// routines cut a long name short, and Windows's would lose characters).
#ifndef SHARDFALL_HOST_SCREENSHOT_H
#define SHARDFALL_HOST_SCREENSHOT_H

#include <string>

struct BITMAP;
struct RGB;

// file ends in .bmp, .pcx or .tga, as the command line allows. False, with
// the reason, when Allegro cannot encode the picture or the file cannot be
// written.
bool WriteScreenshot(const std::string& file, BITMAP* picture, const RGB* palette,
                     std::string& reason);

#endif
