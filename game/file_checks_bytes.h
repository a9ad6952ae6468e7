// What every format's check reads its headers with: little-endian fields,
// four-letter tags, and the bound on an image's size.
#ifndef SHARDFALL_GAME_FILE_CHECKS_BYTES_H
#define SHARDFALL_GAME_FILE_CHECKS_BYTES_H

#include <cstddef>
#include <cstdint>

inline uint32_t Read16(const uint8_t* b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

inline int32_t Read32(const uint8_t* b, size_t at) {
    return static_cast<int32_t>(Read16(b, at) | (Read16(b, at + 2) << 16));
}

inline bool Tag(const uint8_t* b, size_t at, const char* tag) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

// Why an image of w x h pixels is refused, or null: Allegro needs a pixel,
// and each kind of image has its bound on how many the game takes.
inline const char* SizeFault(int64_t w, int64_t h, int64_t largestPixels) {
    if (w < 1 || h < 1) {
        return "the image has no pixels";
    }
    return w * h > largestPixels ? "the image is larger than the game can show" : nullptr;
}

#endif
