// Byte-exact writers of the formats the game reads: uncompressed 32-bit TGA
// with alpha, 24-bit BMP, 8-bit run-length PCX with its palette, 16-bit PCM
// WAV. Written by hand so the same pictures always give the same bytes.
#include "tools/datagen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A four-character tag. Byte by byte: GCC 12 at -O3 takes a range insert
// into the empty vector for an overflow.
void PutText(std::vector<uint8_t>& out, const char* text) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(uint8_t(text[i]));
    }
}

} // namespace

// The 18-byte header: no image id, no colour map, type 2 (true colour), a
// zero origin, the size, 32 bits a pixel, and a descriptor byte.
std::vector<uint8_t> EncodeTga(const Image& image) {
    std::vector<uint8_t> out{0, 0, 2}; // 0: no id, no colour map, true colour
    out.resize(12);                    // 3: colour map fields; 8: origin (0, 0)
    Put16(out, uint32_t(image.w));     // 12: width
    Put16(out, uint32_t(image.h));     // 14: height
    out.push_back(32);                 // 16: bits a pixel
    out.push_back(8);                  // 17: eight alpha bits, rows from the bottom
    for (int y = image.h - 1; y >= 0; --y) {
        for (int x = 0; x < image.w; ++x) {
            const Rgba& p = image.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r, p.a});
        }
    }
    return out;
}

// A 14-byte file header, then a 40-byte info header (the Windows 3 form),
// then the pixels: no palette.
std::vector<uint8_t> EncodeBmp(const Image& image) {
    constexpr uint32_t kInfoHeaderBytes = 40;
    constexpr uint32_t kPixelsAt = 14 + kInfoHeaderBytes;
    const uint32_t stride = (uint32_t(image.w) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * uint32_t(image.h);
    std::vector<uint8_t> out{'B', 'M'}; // 0: signature
    Put32(out, kPixelsAt + pixelBytes); // 2: file size
    Put32(out, 0);                      // 6: reserved
    Put32(out, kPixelsAt);              // 10: offset of the pixels
    Put32(out, kInfoHeaderBytes);       // 14: info header size
    Put32(out, uint32_t(image.w));      // 18: width
    Put32(out, uint32_t(image.h));      // 22: height, positive: rows from the bottom
    Put16(out, 1);                      // 26: planes
    Put16(out, 24);                     // 28: bits a pixel
    Put32(out, 0);                      // 30: no compression
    Put32(out, pixelBytes);             // 34: pixel bytes
    Put32(out, 2835);                   // 38: 72 dots an inch, in dots a metre
    Put32(out, 2835);                   // 42: the same vertically
    Put32(out, 0);                      // 46: palette entries
    Put32(out, 0);                      // 50: important colours
    for (int y = image.h - 1; y >= 0; --y) {
        for (int x = 0; x < image.w; ++x) {
            const Rgba& p = image.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r});
        }
        out.resize(out.size() + (stride - uint32_t(image.w) * 3));
    }
    return out;
}

// A 128-byte header, run-length coded rows of one plane, then the marker 12
// and the 256-colour palette.
std::vector<uint8_t> EncodePcx(const IndexedImage& image) {
    constexpr size_t kHeaderBytes = 128;
    constexpr size_t kEgaPaletteBytes = 48;
    constexpr uint8_t kPaletteMarker = 12;
    const int bytesPerLine = (image.w + 1) & ~1;
    std::vector<uint8_t> out{10, 5, 1, 8};         // 0: maker, version 5, run-length, 8 bits
    Put16(out, 0);                                 // 4: left
    Put16(out, 0);                                 // 6: top
    Put16(out, uint32_t(image.w - 1));             // 8: right, inclusive
    Put16(out, uint32_t(image.h - 1));             // 10: bottom, inclusive
    Put16(out, 72);                                // 12: dots an inch across
    Put16(out, 72);                                // 14: and down
    out.resize(out.size() + kEgaPaletteBytes + 1); // 16: unused palette; 64: reserved
    out.push_back(1);                              // 65: planes
    Put16(out, uint32_t(bytesPerLine));            // 66: bytes a row, even
    Put16(out, 1);                                 // 68: palette kind: colour
    out.resize(kHeaderBytes);
    for (int y = 0; y < image.h; ++y) {
        std::vector<uint8_t> line(image.px.begin() + std::ptrdiff_t(y) * image.w,
                                  image.px.begin() + std::ptrdiff_t(y + 1) * image.w);
        line.resize(size_t(bytesPerLine));
        for (size_t x = 0; x < line.size();) {
            size_t run = 1;
            while (x + run < line.size() && run < 63 && line[x + run] == line[x]) {
                ++run;
            }
            if (run > 1 || line[x] >= 0xc0) {
                out.push_back(uint8_t(0xc0 | run));
            }
            out.push_back(line[x]);
            x += run;
        }
    }
    out.push_back(kPaletteMarker);
    for (const auto& rgb : image.palette) {
        out.insert(out.end(), rgb.begin(), rgb.end());
    }
    return out;
}

// A RIFF file of two chunks: "fmt " (16 bytes) and "data".
std::vector<uint8_t> EncodeWav(const Samples& samples) {
    constexpr uint32_t kFormatBytes = 16;
    constexpr uint32_t kBytesPerSample = 2;
    const uint32_t dataBytes = uint32_t(samples.size()) * kBytesPerSample;
    std::vector<uint8_t> out;
    PutText(out, "RIFF");                             // 0: file chunk id
    Put32(out, 4 + 8 + kFormatBytes + 8 + dataBytes); // 4: the bytes that follow
    PutText(out, "WAVE");                             // 8: form type
    PutText(out, "fmt ");                             // 12: format chunk id
    Put32(out, kFormatBytes);                         // 16: format chunk size
    Put16(out, 1);                                    // 20: PCM
    Put16(out, 1);                                    // 22: mono
    Put32(out, kSampleRate);                          // 24: frames a second
    Put32(out, kSampleRate * kBytesPerSample);        // 28: bytes a second
    Put16(out, kBytesPerSample);                      // 32: bytes a frame
    Put16(out, 16);                                   // 34: bits a sample
    PutText(out, "data");                             // 36: data chunk id
    Put32(out, dataBytes);                            // 40: data chunk size
    for (const float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}
