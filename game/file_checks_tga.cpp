// Truevision TGA: mapped, true-colour and grey, raw or run-length coded.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

namespace {

// An 18-byte header, the image's name, its colour map, then the pixels.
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
// A packet's first byte: a run of one pixel, or that many raw pixels.
constexpr int kRunFlag = 0x80;
constexpr int kCountMask = 0x7f;

// The bytes Allegro reads per colour map entry: none for a size it does not
// know.
int MapEntryBytes(int bits) {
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
int PixelBytes(int type, bool mapped, int bits) {
    switch (type) {
    case kMapped:
        return mapped && bits == 8 ? 1 : 0;
    case kTrueColour:
        if (mapped) {
            return 0;
        }
        return bits == 15 || bits == 16 ? 2 : bits == 24 ? 3 : bits == 32 ? 4 : 0;
    case kGrey:
        return !mapped && bits == 8 ? 1 : 0;
    default:
        return 0;
    }
}

const char* const kCutShort = "the file ends inside the image";

// Allegro writes every packet whole into the line it is on, so each line's
// packets must end exactly at its width; a file that ends early reads as
// runs of garbage.
const char* RunsFault(DataFile& file, int width, int height, int pixelBytes) {
    for (int y = 0; y < height; ++y) {
        int x = 0;
        do {
            const int packet = file.Byte();
            if (packet < 0) {
                return kCutShort;
            }
            const int count = (packet & kCountMask) + 1;
            const int64_t dataBytes =
                (packet & kRunFlag) != 0 ? pixelBytes : static_cast<int64_t>(count) * pixelBytes;
            if (count > width - x) {
                return "a run of the image runs past its line";
            }
            if (!file.Skip(static_cast<uint64_t>(dataBytes))) {
                return kCutShort;
            }
            x += count;
        } while (x < width);
    }
    return nullptr;
}

} // namespace

const char* TgaFault(DataFile& file, int64_t largestPixels) {
    uint8_t h[kHeaderSize];
    if (!file.Read(h, sizeof h)) {
        return "not a TGA image";
    }
    if (h[kMapTypeAt] > 1) {
        return "a colour map type Allegro cannot read";
    }
    const bool mapped = h[kMapTypeAt] == 1;
    const uint32_t mapLength = Read16(h, kMapLengthAt);
    const int entryBytes = MapEntryBytes(h[kMapEntryBitsAt]);
    // Allegro skips the entries of a size it does not know, then reads their
    // bytes as pixels and the colours from its own uninitialised table.
    if (mapped && (mapLength > kLargestMap || (mapLength > 0 && entryBytes == 0))) {
        return "a colour map Allegro cannot read";
    }
    const int pixelBytes = PixelBytes(h[kImageTypeAt] & kTypeMask, mapped, h[kPixelBitsAt]);
    if (pixelBytes == 0) {
        return "an image type Allegro cannot read";
    }
    const int w = static_cast<int>(Read16(h, kWidthAt));
    const int height = static_cast<int>(Read16(h, kHeightAt));
    if (const char* size = SizeFault(w, height, largestPixels)) {
        return size;
    }
    const uint64_t mapBytes = mapped ? uint64_t{mapLength} * static_cast<uint64_t>(entryBytes) : 0;
    if (!file.Skip(h[kNameLengthAt] + mapBytes)) {
        return kCutShort;
    }
    if ((h[kImageTypeAt] & kRunLengthFlag) != 0) {
        return RunsFault(file, w, height, pixelBytes);
    }
    return file.Skip(static_cast<uint64_t>(w) * static_cast<uint64_t>(height) * pixelBytes)
               ? nullptr
               : kCutShort;
}
