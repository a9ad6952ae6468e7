// ZSoft PCX as the bitmap font's glyph sheet: an 8-bit, one-plane image.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

#include <algorithm>
#include <memory>
#include <new>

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

// Allegro (4.2 as 4.4) keeps a glyph's width and height in a short, which
// wraps past 32767 and makes the drawing run off its bitmap; the title is
// drawn into a 640x480 frame, so a larger glyph shows nothing more.
constexpr int64_t kLargestGlyphWidth = 640;
constexpr int64_t kLargestGlyphHeight = 480;
// The grabber numbers glyphs from the space on, one allocation each: this
// many reach past the alphabets of Europe and cost Init milliseconds, where
// a million cost it seconds.
constexpr int kLargestGlyphs = 4096;
// The grabber's border colour in an 8-bit sheet.
constexpr int kBorder = 255;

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

// The decoded sheet as the grabber reads it: a pixel outside is -1.
struct Sheet {
    const uint8_t* pixels;
    int64_t w;
    int64_t h;
    int At(int64_t x, int64_t y) const {
        return x < 0 || y < 0 || x >= w || y >= h ? -1 : pixels[y * w + x];
    }
    bool Border(int64_t x, int64_t y) const { return At(x, y) == kBorder; }
};

struct Box {
    int64_t x;
    int64_t y;
    int64_t w;
    int64_t h;
};

// The next glyph box from (x, y) on, found as Allegro's grabber finds it: a
// top-left corner of border, then the border right and down from it.  A
// measure stops one past the largest glyph, which is refused anyway.  False
// when the sheet holds no more.
bool NextBox(const Sheet& s, Box& box) {
    while (!s.Border(box.x, box.y) || !s.Border(box.x + 1, box.y) || !s.Border(box.x, box.y + 1) ||
           s.Border(box.x + 1, box.y + 1)) {
        if (++box.x >= s.w) {
            box.x = 0;
            if (++box.y >= s.h) {
                return false;
            }
        }
    }
    box.w = 0;
    while (box.w <= kLargestGlyphWidth && s.Border(box.x + box.w + 1, box.y) &&
           !s.Border(box.x + box.w + 1, box.y + 1)) {
        ++box.w;
    }
    box.h = 0;
    while (box.h <= kLargestGlyphHeight && s.Border(box.x, box.y + box.h + 1) &&
           !s.Border(box.x + 1, box.y + box.h + 1)) {
        ++box.h;
    }
    return true;
}

// Walks the glyph boxes as the grabber will: it counts them, then takes each
// into a glyph of its own.
const char* GlyphsFault(const Sheet& sheet, int64_t largestPixels) {
    Box box{0, 0, 0, 0};
    int glyphs = 0;
    int64_t pixels = 0;
    while (NextBox(sheet, box)) {
        if (box.w > kLargestGlyphWidth || box.h > kLargestGlyphHeight) {
            return "a glyph larger than the game can show";
        }
        if (++glyphs > kLargestGlyphs) {
            return "more glyphs than the game reads";
        }
        // Boxes may overlap, so their glyphs could take more memory than
        // the sheet.
        pixels += box.w * box.h;
        if (pixels > largestPixels) {
            return "glyphs larger together than the game reads";
        }
        box.x += box.w;
    }
    // With none, the grabber reads a glyph that is not there.
    return glyphs == 0 ? "no glyph of a bitmap font" : nullptr;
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
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[static_cast<size_t>(w * height)]);
    if (pixels == nullptr) {
        return "no memory to check the image";
    }
    for (int64_t y = 0; y < height; ++y) {
        if (!ReadLine(file, pixels.get() + y * w, w, lineBytes)) {
            return "the file ends inside the image";
        }
    }
    if (const char* glyphs = GlyphsFault(Sheet{pixels.get(), w, height}, largestPixels)) {
        return glyphs;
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
