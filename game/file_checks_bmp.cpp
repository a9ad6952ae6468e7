// Windows and OS/2 bitmaps, uncompressed, bit fields or run-length coded.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

#include <algorithm>
#include <cstring>

namespace {

// A 14-byte file header, then an information header whose first field is
// its own size.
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

// A zero count in a run-length stream is an escape; its second byte says
// which.
enum Escape { kEndOfLine = 0, kEndOfPicture = 1, kDelta = 2 };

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

const char* const kCutShort = "the file ends inside the image";
const char* const kRunPastLine = "a run of the image runs past its line";

// RLE8 (8 bits per pixel) and RLE4 (4), walked as Allegro's reader consumes
// them: it writes every run whole into the line it is on, so no run,
// absolute run or delta may leave the image, and the data must last until
// the picture ends.
const char* RunsFault(DataFile& file, int width, int height, int bitsPerPixel) {
    // Lines are stored bottom up; Allegro starts at the last line in memory.
    int line = height - 1;
    while (true) {
        int x = 0;
        bool endOfLine = false;
        while (!endOfLine) {
            const int count = file.Byte();
            const int value = file.Byte();
            if (value < 0) {
                return kCutShort;
            }
            if (count > 0) {
                if (count > width - x) {
                    return kRunPastLine;
                }
                x += count;
                continue;
            }
            switch (value) {
            case kEndOfLine:
                endOfLine = true;
                break;
            case kEndOfPicture:
                return nullptr;
            case kDelta: {
                const int right = file.Byte();
                const int up = file.Byte();
                if (up < 0) {
                    return kCutShort;
                }
                x += right;
                line -= up;
                if (x > width || line < 0) {
                    return "a jump of the image leaves it";
                }
                break;
            }
            default: {
                // An absolute run: 8-bit pixels padded to a word, or 4-bit
                // pixels read a word (four of them) at a time.
                const int pixelBytes =
                    bitsPerPixel == 8 ? value + (value & 1) : (value + 3) / 4 * 2;
                if (value > width - x) {
                    return kRunPastLine;
                }
                if (!file.Skip(pixelBytes)) {
                    return kCutShort;
                }
                x += value;
                break;
            }
            }
        }
        if (--line < 0) {
            return nullptr;
        }
    }
}

// The bytes between the headers and the pixels, where the palette is: below
// zero, Allegro 4.4 reads none, but 4.2 takes the difference unsigned.
int32_t PaletteBytes(const uint8_t* h, size_t headerSize) {
    return static_cast<int32_t>(static_cast<uint32_t>(Read32(h, kPixelsAt)) -
                                static_cast<uint32_t>(headerSize));
}

// Allegro keeps the palette in a table of this many entries.
constexpr int32_t kLargestPalette = 256;

} // namespace

const char* BmpFault(DataFile& file, int64_t largestPixels, bool allegro42) {
    const char* const notBmp = "not a BMP image";
    uint8_t h[kWindowsHeaderSize];
    if (!file.Read(h, kInfoAt) || h[kMagicAt] != 'B' || h[kMagicAt + 1] != 'M') {
        return notBmp;
    }
    const int32_t infoSize = Read32(h, kInfoSizeAt);
    if (infoSize != kWindowsInfoSize && infoSize != kOs2InfoSize) {
        return "a BMP header Allegro cannot read";
    }
    const bool os2 = infoSize == kOs2InfoSize;
    const size_t headerSize = os2 ? kOs2HeaderSize : kWindowsHeaderSize;
    if (!file.Read(h + kInfoAt, headerSize - kInfoAt)) {
        return notBmp;
    }
    // OS/2's fields are unsigned, Windows' signed: a negative height stores
    // the lines top down, and a negative width is no image.
    const int64_t w =
        os2 ? static_cast<int64_t>(Read16(h, kOs2WidthAt)) : int64_t{Read32(h, kWidthAt)};
    const int64_t height =
        os2 ? static_cast<int64_t>(Read16(h, kOs2HeightAt)) : int64_t{Read32(h, kHeightAt)};
    const int64_t lines = height < 0 ? -height : height;
    int bits = static_cast<int>(Read16(h, os2 ? kOs2BitsAt : kBitsAt));
    const int32_t compression = os2 ? kRgb : Read32(h, kCompressionAt);
    if (w < 0) {
        return "the image has a negative width";
    }
    if (const char* size = SizeFault(w, lines, largestPixels)) {
        return size;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return "a pixel depth Allegro cannot read";
    }
    if (compression == kBitFields) {
        uint8_t masks[kMasksSize];
        if (!file.Read(masks, sizeof masks)) {
            return kCutShort;
        }
        bits = BitFieldBits(masks);
        if (bits == 0) {
            return "colour masks Allegro cannot read";
        }
    } else {
        // Allegro 4.4 reads the palette up to where the pixels start: whole
        // entries, the last of a Windows palette without its fourth byte, at
        // most 256 of them, skipping the rest.  Allegro 4.2 reads only whole
        // entries and starts the pixels after them, so the bytes past them
        // are taken out before it reads the file; a colour it would not see
        // is refused.
        const int32_t paletteBytes = PaletteBytes(h, headerSize);
        if (!os2 && paletteBytes % 4 == 3 && paletteBytes / 4 < kLargestPalette) {
            return "a palette whose last colour is cut short";
        }
        if (paletteBytes > 0 && !file.Skip(static_cast<uint64_t>(paletteBytes))) {
            return kCutShort;
        }
    }
    // Allegro 4.2 has no reader for 16-bit lines without colour masks (they
    // load black) and reads lines of bit fields without their padding.
    if (allegro42 && bits == 16) {
        if (compression == kRgb) {
            return "a 16-bit BMP without colour masks, which Allegro 4.2 cannot read";
        }
        if (compression == kBitFields && w % 2 != 0) {
            return "a 16-bit BMP of odd width, which Allegro 4.2 reads askew";
        }
    }
    switch (compression) {
    case kRgb:
    case kBitFields: {
        // Lines are padded to four bytes.
        const int64_t lineBytes = (w * bits + 31) / 32 * 4;
        return file.Skip(static_cast<uint64_t>(lineBytes * lines)) ? nullptr : kCutShort;
    }
    case kRle8:
    case kRle4:
        if (bits != (compression == kRle8 ? 8 : 4)) {
            return "a run-length coding of another pixel depth";
        }
        // Allegro's run-length readers know only bottom-up lines.
        if (height < 0) {
            return "a run-length image stored top down";
        }
        return RunsFault(file, static_cast<int>(w), static_cast<int>(height), bits);
    default:
        return "a compression Allegro cannot read";
    }
}

namespace {

// Allegro 4.2 takes the height unsigned and fails on a negative one (4.4
// reads both orders), so lines stored top down are turned bottom up.  The
// check read them right after the palette or the masks, at the end of what it
// read.
void StoreBottomUp(uint8_t* bytes, size_t size, int32_t compression) {
    if (compression != kRgb && compression != kBitFields) {
        return;
    }
    const int64_t w = Read32(bytes, kWidthAt);
    const int64_t lines = -static_cast<int64_t>(Read32(bytes, kHeightAt));
    const int bits = compression == kBitFields ? BitFieldBits(bytes + kWindowsHeaderSize)
                                               : static_cast<int>(Read16(bytes, kBitsAt));
    const size_t lineBytes = static_cast<size_t>((w * bits + 31) / 32 * 4);
    uint8_t* top = bytes + size - lineBytes * static_cast<size_t>(lines);
    uint8_t* bottom = bytes + size - lineBytes;
    for (; top < bottom; top += lineBytes, bottom -= lineBytes) {
        std::swap_ranges(top, top + lineBytes, bottom);
    }
    const uint32_t height = static_cast<uint32_t>(lines);
    for (size_t i = 0; i < 4; ++i) {
        bytes[kHeightAt + i] = static_cast<uint8_t>(height >> (8 * i));
    }
}

// Leaves the palette entries Allegro 4.4 reads, the pixels right after them,
// and the pixels' offset pointing there, so that 4.2 reads the same and never
// more entries than its table holds; 4.4 reads no differently.
void StorePalette(uint8_t* bytes, size_t size, size_t headerSize, bool os2) {
    const int32_t paletteBytes = std::max(PaletteBytes(bytes, headerSize), int32_t{0});
    const int32_t entryBytes = os2 ? 3 : 4;
    const int32_t kept = std::min(paletteBytes / entryBytes, kLargestPalette) * entryBytes;
    uint8_t* pixels = bytes + headerSize + paletteBytes;
    std::memmove(bytes + headerSize + kept, pixels, static_cast<size_t>(bytes + size - pixels));
    const uint32_t pixelsAt = static_cast<uint32_t>(headerSize) + static_cast<uint32_t>(kept);
    for (size_t i = 0; i < 4; ++i) {
        bytes[kPixelsAt + i] = static_cast<uint8_t>(pixelsAt >> (8 * i));
    }
}

} // namespace

void StoreBmpForAllegro(uint8_t* bytes, size_t size) {
    const bool os2 = Read32(bytes, kInfoSizeAt) == kOs2InfoSize;
    const int32_t compression = os2 ? kRgb : Read32(bytes, kCompressionAt);
    if (!os2 && Read32(bytes, kHeightAt) < 0) {
        StoreBottomUp(bytes, size, compression);
    }
    // Bit fields have no palette: both read the masks right after the
    // headers and the pixels right after the masks.
    if (compression != kBitFields) {
        StorePalette(bytes, size, os2 ? kOs2HeaderSize : kWindowsHeaderSize, os2);
    }
}
