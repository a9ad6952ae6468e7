// Small TGA, BMP and PCX files written byte by byte, run-length coded or not, so
// a test can say exactly which packets a file holds.
#ifndef SHARDFALL_TESTS_FAULT_IMAGE_BUILDER_H
#define SHARDFALL_TESTS_FAULT_IMAGE_BUILDER_H

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

void Append16(Bytes& out, uint32_t v);
void Append32(Bytes& out, uint32_t v);
// A little-endian field of 32 bits at `at`, read or written in place.
uint32_t Field32(const Bytes& b, size_t at);
void Put32(Bytes& b, size_t at, uint32_t v);

// An image of w x h pixels, each `pixelBytes` bytes as the file stores them
// (BGRA, BGR, or one index or grey level), lines from the top.
struct Pixels {
    int w;
    int h;
    int pixelBytes;
    Bytes bytes;
    const uint8_t* At(int x, int y) const {
        return bytes.data() + (static_cast<size_t>(y) * w + x) * pixelBytes;
    }
};

// A varied test picture: runs of equal pixels beside pixels that differ.
Pixels Picture(int w, int h, int pixelBytes);

enum class LineOrder { BottomUp, TopDown };

// A TGA colour map: entry i holds blue i, green 255 - i and red i / 2 in
// its first three bytes.
struct TgaMap {
    int length = 256;
    int entryBits = 24;
};

// TGA with the given image type (1 to 3 raw, 9 to 11 run-length coded) and
// pixel data as it follows the header; a mapped image gets the colour map.
Bytes Tga(int type, int w, int h, int pixelBits, LineOrder order, const Bytes& pixelData,
          TgaMap map = {});
// The pixels of `p` in file order, raw or in packets that end with each line.
Bytes TgaRawLines(const Pixels& p, LineOrder order);
Bytes TgaRunLines(const Pixels& p, LineOrder order);
// Bytes of one pixel of a TGA of the given pixel depth, for packets written
// by hand.
Bytes TgaPixel(int pixelBits, uint8_t value);

// A BMP of up to 8 bits per pixel with a palette of `colours` entries whose
// index i holds blue i / 2, green 255 - i and red i, and the given pixel data
// after it; a negative h stores the lines top down.
enum BmpCompression { kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2 };
Bytes Bmp(int w, int h, int bits, BmpCompression compression, const Bytes& pixelData,
          int colours = 256);
// The indices of `p` (one byte each) uncompressed, lines from the bottom.
Bytes BmpRawLines(const Pixels& p, int bits);
// The same as RLE8 or RLE4: runs, absolute runs, an end-of-line after every
// line and the end of the picture.
Bytes BmpRunLines(const Pixels& p, int bits);
// Uncompressed lines of `p` (pixels of 1 to 4 bytes), each padded to four
// bytes, in the order a BMP of that line order stores them.
Bytes BmpLines(const Pixels& p, LineOrder order);
// A BMP of bit fields with the given masks, red, green and blue.
Bytes BitFieldBmp(const Pixels& p, LineOrder order, uint32_t red, uint32_t green, uint32_t blue);

// An 8-bit PCX of the indices of `p`, its lines run-length coded, and a grey
// palette.
Bytes Pcx(const Pixels& p);

#endif
