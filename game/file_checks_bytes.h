// What every format's check reads its headers with: little-endian fields,
// four-letter tags, and the sizes Allegro can hold.
#ifndef SHARDFALL_GAME_FILE_CHECKS_BYTES_H
#define SHARDFALL_GAME_FILE_CHECKS_BYTES_H

#include <climits>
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

// Allegro counts a bitmap's bytes in an int.  Every image becomes a 32-bit
// bitmap, and a sprite's shadow is a few pixels larger than the sprite.
constexpr int64_t kLargestPixelCount = INT_MAX / 4;
constexpr int64_t kShadowGrowth = 8;

inline bool SizeFits(int64_t w, int64_t h) {
    return w >= 1 && h >= 1 && w <= kLargestPixelCount && h <= kLargestPixelCount &&
           (w + kShadowGrowth) * (h + kShadowGrowth) <= kLargestPixelCount;
}

#endif
