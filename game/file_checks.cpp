#include "game/file_checks.h"

#include "game/data_file.h"
#include "game/run_length_checks.h"

#include <allegro.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace {

uint32_t Read16(const uint8_t* b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

int32_t Read32(const uint8_t* b, size_t at) {
    return static_cast<int32_t>(Read16(b, at) | (Read16(b, at + 2) << 16));
}

bool Tag(const uint8_t* b, size_t at, const char* tag) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

// Allegro counts a bitmap's bytes in an int.  Every image becomes a 32-bit
// bitmap, and a sprite's shadow is a few pixels larger than the sprite.
constexpr int64_t kLargestPixelCount = INT_MAX / 4;
constexpr int64_t kShadowGrowth = 8;

bool SizeFits(int64_t w, int64_t h) {
    return w >= 1 && h >= 1 && w <= kLargestPixelCount && h <= kLargestPixelCount &&
           (w + kShadowGrowth) * (h + kShadowGrowth) <= kLargestPixelCount;
}

// Windows and OS/2 bitmaps: a 14-byte file header, then an information
// header whose first field is its own size.
namespace bmp {
constexpr size_t kMagicAt = 0;
constexpr size_t kPixelsAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kInfoAt = 18;
constexpr int32_t kWindowsInfoSize = 40;
constexpr int32_t kOs2InfoSize = 12;
constexpr size_t kWindowsHeaderSize = 14 + kWindowsInfoSize;
constexpr size_t kOs2HeaderSize = 14 + kOs2InfoSize;
// Windows: 32-bit width and height (a negative height stores the lines top
// down), then planes, bits per pixel and compression.
constexpr size_t kWidthAt = 18;
constexpr size_t kHeightAt = 22;
constexpr size_t kBitsAt = 28;
constexpr size_t kCompressionAt = 30;
// OS/2: 16-bit width, height, planes and bits per pixel.
constexpr size_t kOs2WidthAt = 18;
constexpr size_t kOs2HeightAt = 20;
constexpr size_t kOs2BitsAt = 24;
enum Compression { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };
// Bit fields: red, green and blue masks follow the information header.
constexpr size_t kMasksSize = 12;
} // namespace bmp

// The bits per pixel Allegro reads for bit fields, from the red and blue
// masks it recognises; 0 for any other, which it refuses.
int BitFieldBits(const uint8_t* masks) {
    const uint32_t red = static_cast<uint32_t>(Read32(masks, 0));
    const uint32_t blue = static_cast<uint32_t>(Read32(masks, 8));
    if (blue == 0x001f && (red == 0x7c00 || red == 0xf800)) {
        return 16;
    }
    return blue == 0x0000ff && red == 0xff0000 ? 32 : 0;
}

bool BmpIsSafe(DataFile& file) {
    uint8_t h[bmp::kWindowsHeaderSize];
    if (!file.Read(h, bmp::kInfoAt) || h[bmp::kMagicAt] != 'B' || h[bmp::kMagicAt + 1] != 'M') {
        return false;
    }
    const int32_t infoSize = Read32(h, bmp::kInfoSizeAt);
    if (infoSize != bmp::kWindowsInfoSize && infoSize != bmp::kOs2InfoSize) {
        return false;
    }
    const bool os2 = infoSize == bmp::kOs2InfoSize;
    const size_t headerSize = os2 ? bmp::kOs2HeaderSize : bmp::kWindowsHeaderSize;
    if (!file.Read(h + bmp::kInfoAt, headerSize - bmp::kInfoAt)) {
        return false;
    }
    const int64_t w = os2 ? Read16(h, bmp::kOs2WidthAt) : Read32(h, bmp::kWidthAt);
    const int64_t height = os2 ? Read16(h, bmp::kOs2HeightAt) : Read32(h, bmp::kHeightAt);
    int bits = static_cast<int>(Read16(h, os2 ? bmp::kOs2BitsAt : bmp::kBitsAt));
    const int32_t compression = os2 ? bmp::kRgb : Read32(h, bmp::kCompressionAt);
    if (!SizeFits(w, height < 0 ? -height : height) ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return false;
    }
    if (compression == bmp::kBitFields) {
        uint8_t masks[bmp::kMasksSize];
        if (!file.Read(masks, sizeof masks)) {
            return false;
        }
        bits = BitFieldBits(masks);
        if (bits == 0) {
            return false;
        }
    } else {
        // Allegro reads the palette up to where the pixels start (at most
        // 256 entries, skipping the rest) and the pixels right after it.
        const int32_t paletteBytes = static_cast<int32_t>(
            static_cast<uint32_t>(Read32(h, bmp::kPixelsAt)) - static_cast<uint32_t>(headerSize));
        if (paletteBytes > 0 && !file.Skip(static_cast<uint64_t>(paletteBytes))) {
            return false;
        }
    }
    switch (compression) {
    case bmp::kRgb:
    case bmp::kBitFields: {
        // Lines are padded to four bytes.
        const int64_t lineBytes = (w * bits + 31) / 32 * 4;
        return static_cast<uint64_t>(lineBytes * (height < 0 ? -height : height)) <=
               file.Remaining();
    }
    case bmp::kRle8:
    case bmp::kRle4:
        // Allegro's run-length readers know only bottom-up lines.
        return bits == (compression == bmp::kRle8 ? 8 : 4) && height > 0 &&
               BmpRunsStayInImage(file, static_cast<int>(w), static_cast<int>(height), bits);
    default:
        return false;
    }
}

// Truevision TGA: an 18-byte header, the image's name, its colour map, then
// the pixels.
namespace tga {
constexpr size_t kHeaderSize = 18;
constexpr size_t kNameLengthAt = 0;
constexpr size_t kMapTypeAt = 1;
constexpr size_t kImageTypeAt = 2;
constexpr size_t kMapLengthAt = 5;
constexpr size_t kMapEntryBitsAt = 7;
constexpr size_t kWidthAt = 12;
constexpr size_t kHeightAt = 14;
constexpr size_t kPixelBitsAt = 16;
// Allegro keeps a colour map in a table of this many entries.
constexpr uint32_t kLargestMap = 256;
enum ImageType { kMapped = 1, kTrueColour = 2, kGrey = 3 };
constexpr int kRunLengthFlag = 8;
constexpr int kTypeMask = 7;
} // namespace tga

// The bytes Allegro reads per colour map entry: none for a size it does not
// know.
int TgaMapEntryBytes(int bits) {
    switch (bits) {
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

// The bytes of one pixel of an image Allegro loads, or 0 for one it refuses.
int TgaPixelBytes(int type, bool mapped, int bits) {
    switch (type) {
    case tga::kMapped:
        return mapped && bits == 8 ? 1 : 0;
    case tga::kTrueColour:
        if (mapped) {
            return 0;
        }
        return bits == 15 || bits == 16 ? 2 : bits == 24 ? 3 : bits == 32 ? 4 : 0;
    case tga::kGrey:
        return !mapped && bits == 8 ? 1 : 0;
    default:
        return 0;
    }
}

bool TgaIsSafe(DataFile& file) {
    uint8_t h[tga::kHeaderSize];
    if (!file.Read(h, sizeof h) || h[tga::kMapTypeAt] > 1) {
        return false;
    }
    const bool mapped = h[tga::kMapTypeAt] == 1;
    const uint32_t mapLength = Read16(h, tga::kMapLengthAt);
    if (mapped && mapLength > tga::kLargestMap) {
        return false;
    }
    const uint64_t mapBytes = mapped ? mapLength * TgaMapEntryBytes(h[tga::kMapEntryBitsAt]) : 0;
    const int pixelBytes =
        TgaPixelBytes(h[tga::kImageTypeAt] & tga::kTypeMask, mapped, h[tga::kPixelBitsAt]);
    const int w = static_cast<int>(Read16(h, tga::kWidthAt));
    const int height = static_cast<int>(Read16(h, tga::kHeightAt));
    if (pixelBytes == 0 || !SizeFits(w, height) || !file.Skip(h[tga::kNameLengthAt] + mapBytes)) {
        return false;
    }
    if ((h[tga::kImageTypeAt] & tga::kRunLengthFlag) != 0) {
        return TgaRunsStayInLines(file, w, height, pixelBytes);
    }
    return static_cast<uint64_t>(w) * static_cast<uint64_t>(height) * pixelBytes <=
           file.Remaining();
}

// ZSoft PCX: a 128-byte header, run-length coded lines, then a 256-colour
// palette.
namespace pcx {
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
} // namespace pcx

// Decodes one line as Allegro does: a run may spill past the line's bytes,
// and what falls beyond the image's width is dropped.
bool ReadPcxLine(DataFile& file, uint8_t* line, int64_t w, int64_t lineBytes) {
    int64_t x = 0;
    while (x < lineBytes) {
        int value = file.Byte();
        int count = 1;
        if ((value & pcx::kRunFlags) == pcx::kRunFlags) {
            count = value & pcx::kCountMask;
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
    uint8_t h[pcx::kHeaderSize];
    if (!file.IsOpen() || !file.Read(h, sizeof h) || h[pcx::kMakerAt] != pcx::kMaker ||
        h[pcx::kEncodingAt] != pcx::kRunLength || h[pcx::kPlaneBitsAt] != 8 ||
        h[pcx::kPlanesAt] != 1) {
        return false;
    }
    const int64_t w = static_cast<int64_t>(Read16(h, pcx::kRightAt)) - Read16(h, pcx::kLeftAt) + 1;
    const int64_t height =
        static_cast<int64_t>(Read16(h, pcx::kBottomAt)) - Read16(h, pcx::kTopAt) + 1;
    const int64_t lineBytes = Read16(h, pcx::kLineBytesAt);
    if (!SizeFits(w, height) || lineBytes < w) {
        return false;
    }
    std::unique_ptr<uint8_t[]> above(new (std::nothrow) uint8_t[static_cast<size_t>(w)]);
    std::unique_ptr<uint8_t[]> line(new (std::nothrow) uint8_t[static_cast<size_t>(w)]);
    if (above == nullptr || line == nullptr) {
        return false;
    }
    bool glyph = false;
    for (int64_t y = 0; y < height; ++y) {
        if (!ReadPcxLine(file, line.get(), w, lineBytes)) {
            return false;
        }
        glyph = glyph || (y > 0 && HoldsGlyphCorner(above.get(), line.get(), w));
        std::swap(above, line);
    }
    return glyph;
}

namespace {

// RIFF WAVE: a 12-byte form header, then chunks of a four-letter tag and a
// 32-bit length.
namespace wav {
constexpr size_t kFormSize = 12;
constexpr size_t kFormTypeAt = 8;
constexpr size_t kTagSize = 4;
constexpr size_t kLengthSize = 4;
// The part of the format chunk Allegro reads.
constexpr size_t kFormatSize = 16;
constexpr size_t kEncodingAt = 0;
constexpr uint32_t kPcm = 1;
constexpr size_t kChannelsAt = 2;
constexpr size_t kRateAt = 4;
constexpr size_t kSampleBitsAt = 14;
// A voice holds its rate above a 12-bit fraction in an int.
constexpr int32_t kFastestRate = INT_MAX >> 12;
} // namespace wav

// The bytes Allegro reads from a data chunk of `length` bytes: it counts
// whole samples, rounding a stereo chunk's frames up.
int64_t WavDataBytes(int64_t length, int channels, int bits) {
    if (bits == 8) {
        return length;
    }
    return channels == 2 ? (length + 1) / 2 / 2 * 4 : length / 2 * 2;
}

} // namespace

// Follows the chunks as Allegro's reader does: it reads 16 bytes of a format
// chunk whatever its length, stops at the end of the file or at a format it
// does not know, and keeps going after the data.
bool SampleFileIsSafe(const char* path) {
    DataFile file(path);
    uint8_t form[wav::kFormSize];
    if (!file.IsOpen() || !file.Read(form, sizeof form) || !Tag(form, 0, "RIFF") ||
        !Tag(form, wav::kFormTypeAt, "WAVE")) {
        return false;
    }
    // Allegro's assumptions until a format chunk says otherwise.
    int channels = 1;
    int bits = 8;
    int32_t rate = 22050;
    bool haveData = false;
    while (true) {
        uint8_t chunk[wav::kTagSize + wav::kLengthSize];
        if (!file.Read(chunk, wav::kTagSize)) {
            return haveData;
        }
        int64_t length =
            file.Read(chunk + wav::kTagSize, wav::kLengthSize) ? Read32(chunk, wav::kTagSize) : -1;
        if (Tag(chunk, 0, "fmt ")) {
            uint8_t format[wav::kFormatSize];
            if (!file.Read(format, sizeof format)) {
                return haveData;
            }
            rate = Read32(format, wav::kRateAt);
            channels = static_cast<int>(Read16(format, wav::kChannelsAt));
            bits = static_cast<int>(Read16(format, wav::kSampleBitsAt));
            if (Read16(format, wav::kEncodingAt) != wav::kPcm || (channels != 1 && channels != 2) ||
                (bits != 8 && bits != 16)) {
                return haveData;
            }
            length -= static_cast<int64_t>(wav::kFormatSize);
        } else if (Tag(chunk, 0, "data")) {
            // Allegro allocates the sample from the length before it reads a
            // byte, needs at least one sample and a rate its voices can hold,
            // and a second data chunk would leave the first unreleased.
            const int64_t bytes = length < 0 ? 0 : WavDataBytes(length, channels, bits);
            if (haveData || bytes < 1 || rate < 1 || rate > wav::kFastestRate ||
                static_cast<uint64_t>(length) > file.Remaining() ||
                !file.Skip(static_cast<uint64_t>(bytes))) {
                return false;
            }
            haveData = true;
            length = 0;
        }
        if (length > 0 && !file.Skip(static_cast<uint64_t>(length))) {
            return haveData;
        }
    }
}
