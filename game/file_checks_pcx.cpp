// ZSoft PCX as the bitmap font's glyph sheet: an 8-bit, one-plane image.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace {

// A 128-byte header, run-length coded lines, then a 256-colour palette.
constexpr size_t kHeaderSize = 128;
constexpr size_t kMakerAt = 0;
constexpr uint8_t kMaker = 10;
constexpr size_t kEncodingAt = 2;
constexpr uint8_t kRunLength = 1;
constexpr size_t kPlaneBitsAt = 3;
constexpr size_t kLeftAt = 4;
constexpr size_t kTopAt = 6;
constexpr size_t kRightAt = 8;
constexpr size_t kBottomAt = 10;
constexpr size_t kPlanesAt = 65;
constexpr size_t kLineBytesAt = 66;
constexpr int kRunFlags = 0xc0;
constexpr int kCountMask = 0x3f;
constexpr int kPaletteMarker = 12;
constexpr uint64_t kPaletteSize = 256 * 3;

// Decodes one line as Allegro does: a run may spill past the line's bytes,
// and what falls beyond the image's width is dropped.
bool ReadLine(DataFile& file, uint8_t* line, int64_t w, int64_t lineBytes) {
    int64_t x = 0;
    while (x < lineBytes) {
        int value = file.Byte();
        int count = 1;
        if ((value & kRunFlags) == kRunFlags) {
            count = value & kCountMask;
            value = file.Byte();
        }
        if (value < 0) {
            return false;
        }
        for (; count > 0; --count, ++x) {
            if (x < w) {
                line[x] = static_cast<uint8_t>(value);
            }
        }
    }
    return true;
}

// The grabber finds a glyph by the top-left corner of its border in colour
// 255; with none it reads a glyph that is not there.
bool HoldsGlyphCorner(const uint8_t* above, const uint8_t* line, int64_t w) {
    for (int64_t x = 0; x + 1 < w; ++x) {
        if (above[x] == 255 && above[x + 1] == 255 && line[x] == 255 && line[x + 1] != 255) {
            return true;
        }
    }
    return false;
}

} // namespace

const char* PcxFontFault(DataFile& file, int64_t largestPixels) {
    uint8_t h[kHeaderSize];
    if (!file.Read(h, sizeof h) || h[kMakerAt] != kMaker) {
        return "not a PCX image";
    }
    if (h[kEncodingAt] != kRunLength || h[kPlaneBitsAt] != 8 || h[kPlanesAt] != 1) {
        return "not an 8-bit PCX image";
    }
    const int64_t w = static_cast<int64_t>(Read16(h, kRightAt)) - Read16(h, kLeftAt) + 1;
    const int64_t height = static_cast<int64_t>(Read16(h, kBottomAt)) - Read16(h, kTopAt) + 1;
    const int64_t lineBytes = Read16(h, kLineBytesAt);
    if (const char* size = SizeFault(w, height, largestPixels)) {
        return size;
    }
    if (lineBytes < w) {
        return "lines shorter than the image";
    }
    std::unique_ptr<uint8_t[]> above(new (std::nothrow) uint8_t[static_cast<size_t>(w)]);
    std::unique_ptr<uint8_t[]> line(new (std::nothrow) uint8_t[static_cast<size_t>(w)]);
    if (above == nullptr || line == nullptr) {
        return "no memory to check the image";
    }
    bool glyph = false;
    for (int64_t y = 0; y < height; ++y) {
        if (!ReadLine(file, line.get(), w, lineBytes)) {
            return "the file ends inside the image";
        }
        glyph = glyph || (y > 0 && HoldsGlyphCorner(above.get(), line.get(), w));
        std::swap(above, line);
    }
    if (!glyph) {
        return "no glyph of a bitmap font";
    }
    // Allegro looks for the palette's marker up to the end of the file, then
    // reads its colours; they come into memory with the rest.
    for (int marker = file.Byte(); marker >= 0; marker = file.Byte()) {
        if (marker == kPaletteMarker) {
            file.Skip(std::min<uint64_t>(kPaletteSize, file.Remaining()));
            break;
        }
    }
    return nullptr;
}
