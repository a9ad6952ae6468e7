#include "game/file_checks.h"

#include <allegro.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Larger images than this are no game's sprites, and their byte counts stay
// far from Allegro's int arithmetic.
constexpr int64_t kLargestSide = 16384;
constexpr int64_t kLargestArea = int64_t{1} << 24;

Bytes ReadWhole(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t Read16(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

int32_t Read32(const Bytes& b, size_t at) {
    return static_cast<int32_t>(Read16(b, at) | (Read16(b, at + 2) << 16));
}

bool SizeFits(int64_t w, int64_t h) {
    return w >= 1 && h >= 1 && w <= kLargestSide && h <= kLargestSide && w * h <= kLargestArea;
}

bool BmpIsSafe(const Bytes& b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Read32(b, 14) != 40) {
        return false;
    }
    const int64_t w = Read32(b, 18);
    const int64_t h = Read32(b, 22);
    const int64_t pixelsAt = Read32(b, 10);
    const int bpp = Read16(b, 28);
    const int32_t compression = Read32(b, 30);
    // The palette Allegro reads lies between the header and the pixels, and
    // it holds at most 256 entries of four bytes.
    return SizeFits(w, h < 0 ? -h : h) && Read16(b, 26) == 1 &&
           (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32) &&
           compression >= 0 && compression <= 3 && pixelsAt >= 54 && pixelsAt - 54 <= 1024 &&
           pixelsAt <= static_cast<int64_t>(b.size());
}

bool TgaIsSafe(const Bytes& b) {
    if (b.size() < 18 || b[1] > 1) {
        return false;
    }
    // Allegro reads a colour map into a table of 256 entries.
    if (b[1] == 1) {
        const int entryBits = b[7];
        if (Read16(b, 3) + Read16(b, 5) > 256 ||
            (entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32)) {
            return false;
        }
    }
    return SizeFits(Read16(b, 12), Read16(b, 14));
}

bool Tag(const Bytes& b, size_t at, const char* tag) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

} // namespace

bool SampleFileIsSafe(const char* path) {
    const Bytes b = ReadWhole(path);
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        return false;
    }
    // Allegro allocates the sample from the data chunk's length before it
    // reads a byte of it, so the length must be what the file holds.
    for (size_t at = 12; at + 8 <= b.size();) {
        const int64_t length = static_cast<uint32_t>(Read32(b, at + 4));
        if (length > static_cast<int64_t>(b.size() - at - 8)) {
            return false;
        }
        if (Tag(b, at, "data")) {
            return true;
        }
        at += 8 + static_cast<size_t>(length);
    }
    return false;
}

bool ImageFileIsSafe(const char* path) {
    const char* extension = get_extension(path);
    if (ustricmp(extension, "bmp") == 0) {
        return BmpIsSafe(ReadWhole(path));
    }
    if (ustricmp(extension, "tga") == 0) {
        return TgaIsSafe(ReadWhole(path));
    }
    return true;
}

bool BitmapFontFileIsSafe(const char* path) {
    const Bytes b = ReadWhole(path);
    if (b.size() < 128 || b[0] != 10 || b[2] != 1 || b[3] != 8 || b[65] != 1) {
        return false;
    }
    const int64_t w = static_cast<int64_t>(Read16(b, 8)) - Read16(b, 4) + 1;
    const int64_t h = static_cast<int64_t>(Read16(b, 10)) - Read16(b, 6) + 1;
    const int64_t lineBytes = Read16(b, 66);
    if (!SizeFits(w, h) || lineBytes < w) {
        return false;
    }
    // Run-length decoded as Allegro does: a run may spill past the line's
    // bytes, and the rest of it is dropped.
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h));
    size_t at = 128;
    for (int64_t y = 0; y < h; ++y) {
        int64_t x = 0;
        while (x < lineBytes) {
            if (at >= b.size()) {
                return false;
            }
            int count = 1;
            uint8_t value = b[at++];
            if ((value & 0xc0) == 0xc0) {
                if (at >= b.size()) {
                    return false;
                }
                count = value & 0x3f;
                value = b[at++];
            }
            for (; count > 0; --count, ++x) {
                if (x < w) {
                    pixels[static_cast<size_t>(y * w + x)] = value;
                }
            }
        }
    }
    // The grabber finds a glyph by the top-left corner of its border in
    // colour 255; with none it reads a glyph that is not there.
    auto at_xy = [&](int64_t x, int64_t y) { return pixels[static_cast<size_t>(y * w + x)]; };
    for (int64_t y = 0; y + 1 < h; ++y) {
        for (int64_t x = 0; x + 1 < w; ++x) {
            if (at_xy(x, y) == 255 && at_xy(x + 1, y) == 255 && at_xy(x, y + 1) == 255 &&
                at_xy(x + 1, y + 1) != 255) {
                return true;
            }
        }
    }
    return false;
}
