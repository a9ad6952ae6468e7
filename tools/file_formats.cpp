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

void PutText(std::vector<uint8_t>& out, const char* text) {
    out.insert(out.end(), text, text + 4);
}

} // namespace

std::vector<uint8_t> EncodeTga(const Image& image) {
    std::vector<uint8_t> out{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(out, uint32_t(image.w));
    Put16(out, uint32_t(image.h));
    out.push_back(32);
    out.push_back(8); // eight alpha bits, rows from the bottom
    for (int y = image.h - 1; y >= 0; --y) {
        for (int x = 0; x < image.w; ++x) {
            const Rgba& p = image.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r, p.a});
        }
    }
    return out;
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
    const uint32_t stride = (uint32_t(image.w) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * uint32_t(image.h);
    std::vector<uint8_t> out{'B', 'M'};
    Put32(out, 54 + pixelBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, uint32_t(image.w));
    Put32(out, uint32_t(image.h));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixelBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = image.h - 1; y >= 0; --y) {
        for (int x = 0; x < image.w; ++x) {
            const Rgba& p = image.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r});
        }
        out.resize(out.size() + (stride - uint32_t(image.w) * 3));
    }
    return out;
}

std::vector<uint8_t> EncodePcx(const IndexedImage& image) {
    const int bytesPerLine = (image.w + 1) & ~1;
    std::vector<uint8_t> out{10, 5, 1, 8};
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, uint32_t(image.w - 1));
    Put16(out, uint32_t(image.h - 1));
    Put16(out, 72);
    Put16(out, 72);
    out.resize(out.size() + 48 + 1);
    out.push_back(1);
    Put16(out, uint32_t(bytesPerLine));
    Put16(out, 1);
    out.resize(128);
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
    out.push_back(12);
    for (const auto& rgb : image.palette) {
        out.insert(out.end(), rgb.begin(), rgb.end());
    }
    return out;
}

std::vector<uint8_t> EncodeWav(const Samples& samples) {
    const uint32_t dataBytes = uint32_t(samples.size()) * 2;
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (const float s : samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}
