/*
 * Builds TGA, BMP and PCX byte streams from an in-memory Pixels picture, for tests that hand files
 * to the game's loaders. Picture makes a test picture; the Lines functions lay its rows out in a
 * format's raw or run-length encoding, and Tga, Bmp, BitFieldBmp and Pcx put a header in front of
 * that data. Multi-byte fields are written least significant byte first through Append16 and
 * Append32, and Put32 and Field32 patch and read them in place. Width and height come from the
 * caller as given, not from the length of the data.
 */
#include "fault/image_builder.h"

#include <algorithm>

// Only the low 16 bits of v are kept.
void Append16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first, so 0x11223344 appends 44 33 22 11.
void Append32(Bytes& out, uint32_t v) {
    Append16(out, v & 0xffff);
    Append16(out, v >> 16);
}

uint32_t Field32(const Bytes& b, size_t at) {
    // The top byte is widened to uint32_t before its shift by 24, which would otherwise overflow
    // int for bytes of 0x80 and above.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// All four bytes from `at` must already lie inside b.
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

Pixels Picture(int w, int h, int pixelBytes) {
    Pixels p{w, h, pixelBytes, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The left half of each line is one run; the right half varies.
            const int v = x < w / 2 ? y * 7 : x * 13 + y * 5;
            for (int i = 0; i < pixelBytes; ++i) {
                p.bytes.push_back(static_cast<uint8_t>(v + i * 40));
            }
        }
    }
    return p;
}

namespace {

int FileLine(int i, int h, LineOrder order) {
    // With bottom-up order and h 3, the file's first line is picture row 2.
    return order == LineOrder::TopDown ? i : h - 1 - i;
}

bool SamePixel(const Pixels& p, int x1, int x2, int y) {
    return std::equal(p.At(x1, y), p.At(x1, y) + p.pixelBytes, p.At(x2, y));
}

} // namespace

Bytes Tga(int type, int w, int h, int pixelBits, LineOrder order, const Bytes& pixelData,
          TgaMap map) {
    // Types 1 and 9 both have 1 in their low three bits, so both get a colour map.
    const bool mapped = (type & 7) == 1;
    Bytes out{0, static_cast<uint8_t>(mapped ? 1 : 0), static_cast<uint8_t>(type)};
    Append16(out, 0);
    Append16(out, mapped ? static_cast<uint32_t>(map.length) : 0);
    out.push_back(mapped ? static_cast<uint8_t>(map.entryBits) : 0);
    Append16(out, 0);
    Append16(out, 0);
    Append16(out, static_cast<uint32_t>(w));
    Append16(out, static_cast<uint32_t>(h));
    out.push_back(static_cast<uint8_t>(pixelBits));
    const uint8_t alphaBits = pixelBits == 32 ? 8 : 0;
    // The descriptor gives 8 alpha bits to 32-bit pixels; bit 0x20 marks the first stored line as
    // the top.
    out.push_back(order == LineOrder::TopDown ? alphaBits | 0x20 : alphaBits);
    // Entry bits round up to bytes, 24 giving 3; each entry is cut from a four-byte pattern, or
    // zero-padded past four, and its index wraps past 255.
    const int entryBytes = (map.entryBits + 7) / 8;
    for (int i = 0; mapped && i < map.length; ++i) {
        Bytes entry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                    static_cast<uint8_t>(i / 2), 255};
        entry.resize(static_cast<size_t>(entryBytes));
        out.insert(out.end(), entry.begin(), entry.end());
    }
    out.insert(out.end(), pixelData.begin(), pixelData.end());
    return out;
}

Bytes TgaRawLines(const Pixels& p, LineOrder order) {
    Bytes out;
    for (int i = 0; i < p.h; ++i) {
        const int y = FileLine(i, p.h, order);
        out.insert(out.end(), p.At(0, y), p.At(0, y) + p.w * p.pixelBytes);
    }
    return out;
}

// Packets never cross a line; the header byte is 0x80 or'd with length minus one for a repeat and
// length minus one for literals, lengths 1 to 128.
Bytes TgaRunLines(const Pixels& p, LineOrder order) {
    Bytes out;
    for (int i = 0; i < p.h; ++i) {
        const int y = FileLine(i, p.h, order);
        for (int x = 0; x < p.w;) {
            int run = 1;
            while (x + run < p.w && run < 128 && SamePixel(p, x, x + run, y)) {
                ++run;
            }
            if (run > 1) {
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                out.insert(out.end(), p.At(x, y), p.At(x, y) + p.pixelBytes);
            } else {
                // Raw up to the next pair of equal pixels.
                int raw = 1;
                // Literals stop where the next pixel begins an equal pair: for A B C C this writes
                // A B raw, then C as a run of 2.
                while (x + raw < p.w && raw < 128 &&
                       !(x + raw + 1 < p.w && SamePixel(p, x + raw, x + raw + 1, y))) {
                    ++raw;
                }
                run = raw;
                out.push_back(static_cast<uint8_t>(raw - 1));
                out.insert(out.end(), p.At(x, y), p.At(x, y) + raw * p.pixelBytes);
            }
            x += run;
        }
    }
    return out;
}

Bytes TgaPixel(int pixelBits, uint8_t value) {
    // One pixel's bytes, 32 bits giving four copies of the value.
    return Bytes(static_cast<size_t>((pixelBits + 7) / 8), value);
}

Bytes Bmp(int w, int h, int bits, BmpCompression compression, const Bytes& pixelData, int colours) {
    // File header 14 bytes, info header 40, then 4 per palette entry; no palette puts the pixels
    // at 54.
    const uint32_t pixelsAt = 14 + 40 + static_cast<uint32_t>(colours) * 4;
    Bytes out{'B', 'M'};
    // The file size field counts the pixel data as passed, whatever the header claims about width
    // and height.
    Append32(out, pixelsAt + static_cast<uint32_t>(pixelData.size()));
    Append32(out, 0);
    Append32(out, pixelsAt);
    Append32(out, 40);
    Append32(out, static_cast<uint32_t>(w));
    Append32(out, static_cast<uint32_t>(h));
    Append16(out, 1);
    Append16(out, static_cast<uint32_t>(bits));
    Append32(out, compression);
    Append32(out, static_cast<uint32_t>(pixelData.size()));
    Append32(out, 2835);
    Append32(out, 2835);
    Append32(out, static_cast<uint32_t>(colours));
    Append32(out, 0);
    for (int i = 0; i < colours; ++i) {
        out.insert(out.end(), {static_cast<uint8_t>(i / 2), static_cast<uint8_t>(255 - i),
                               static_cast<uint8_t>(i), 0});
    }
    out.insert(out.end(), pixelData.begin(), pixelData.end());
    return out;
}

// Bottom line first; at any depth other than 8 two indices share a byte, high nibble first, and
// each line is padded to four bytes, so 3 pixels at 4 bits take 4.
Bytes BmpRawLines(const Pixels& p, int bits) {
    Bytes out;
    for (int y = p.h - 1; y >= 0; --y) {
        Bytes line;
        for (int x = 0; x < p.w; ++x) {
            const uint8_t index = *p.At(x, y);
            if (bits == 8) {
                line.push_back(index);
            } else if (x % 2 == 0) {
                line.push_back(static_cast<uint8_t>((index & 15) << 4));
            } else {
                line.back() |= index & 15;
            }
        }
        line.resize((line.size() + 3) / 4 * 4);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// Each encoded run is a count and a value; an absolute run is 0, count and its pixels; 0, 0 ends a
// line and 0, 1 ends the bitmap.
Bytes BmpRunLines(const Pixels& p, int bits) {
    Bytes out;
    const auto nibbles = [&](int x, int y) {
        return static_cast<uint8_t>(((*p.At(x, y) & 15) << 4) |
                                    (x + 1 < p.w ? *p.At(x + 1, y) & 15 : 0));
    };
    for (int y = p.h - 1; y >= 0; --y) {
        for (int x = 0; x < p.w;) {
            int run = 1;
            while (x + run < p.w && run < 255 && *p.At(x + run, y) == *p.At(x, y)) {
                ++run;
            }
            // An absolute run needs at least three pixels.
            if (run > 1 || p.w - x < 3) {
                // A 4-bit run alternates two pixels; this one repeats one.
                out.push_back(static_cast<uint8_t>(run));
                out.push_back(bits == 8 ? *p.At(x, y)
                                        : static_cast<uint8_t>((*p.At(x, y) & 15) * 17));
                x += run;
                continue;
            }
            // Here the pixel at x differs from the next and at least three remain, so the literal
            // starts at three and grows until an equal pair follows.
            int raw = 3;
            while (x + raw < p.w && raw < 255 &&
                   !(x + raw + 1 < p.w && *p.At(x + raw, y) == *p.At(x + raw + 1, y))) {
                ++raw;
            }
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(raw));
            Bytes data;
            // At 4 bits each byte takes this pixel and the next, the second nibble zero past the
            // line's end.
            for (int i = 0; i < raw; i += bits == 8 ? 1 : 2) {
                data.push_back(bits == 8 ? *p.At(x + i, y) : nibbles(x + i, y));
            }
            // Padded to a 16-bit word.
            data.resize((data.size() + 1) / 2 * 2);
            out.insert(out.end(), data.begin(), data.end());
            x += raw;
        }
        out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), {0, 1});
    return out;
}

// Pixel bytes go as stored, one pixel after another, each line padded to four bytes.
Bytes BmpLines(const Pixels& p, LineOrder order) {
    Bytes out;
    for (int i = 0; i < p.h; ++i) {
        const int y = FileLine(i, p.h, order);
        Bytes line(p.At(0, y), p.At(0, y) + p.w * p.pixelBytes);
        line.resize((line.size() + 3) / 4 * 4);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Bytes BitFieldBmp(const Pixels& p, LineOrder order, uint32_t red, uint32_t green, uint32_t blue) {
    const Bytes lines = BmpLines(p, order);
    // A negative height marks the first stored line as the top.
    const int h = order == LineOrder::TopDown ? -p.h : p.h;
    Bytes out = Bmp(p.w, h, p.pixelBytes * 8, kBmpRgb, {}, 0);
    constexpr size_t kCompressionAt = 30;
    // Compression 3 means bit fields; the three masks follow the 40-byte header, moving the pixels
    // 12 bytes on, to 66.
    out[kCompressionAt] = 3;
    Append32(out, red);
    Append32(out, green);
    Append32(out, blue);
    constexpr size_t kPixelsAt = 10;
    const uint32_t pixelsAt = 14 + 40 + 12;
    for (size_t i = 0; i < 4; ++i) {
        out[kPixelsAt + i] = static_cast<uint8_t>(pixelsAt >> (8 * i));
    }
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

Bytes Pcx(const Pixels& p) {
    constexpr size_t kHeaderSize = 128;
    constexpr size_t kPlanesAt = 65;
    constexpr int kRunFlags = 0xc0;
    constexpr int kLongestRun = 63;
    // Manufacturer 10, version 5, run-length encoding, 8 bits per pixel; the window then runs from
    // 0,0 to w-1,h-1.
    Bytes out{10, 5, 1, 8};
    Append16(out, 0);
    Append16(out, 0);
    Append16(out, static_cast<uint32_t>(p.w - 1));
    Append16(out, static_cast<uint32_t>(p.h - 1));
    // Zero-fills the rest of the 128-byte header.
    out.resize(kHeaderSize);
    out[kPlanesAt] = 1;
    // Bytes per line equal the width, so odd widths are not padded.
    out[kPlanesAt + 1] = static_cast<uint8_t>(p.w);
    out[kPlanesAt + 2] = static_cast<uint8_t>(p.w >> 8);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w;) {
            int run = 1;
            while (x + run < p.w && run < kLongestRun && *p.At(x + run, y) == *p.At(x, y)) {
                ++run;
            }
            // A single byte of 0xc0 or more must go as a run of one, or the reader would take it
            // for a count.
            if (run > 1 || *p.At(x, y) >= kRunFlags) {
                out.push_back(static_cast<uint8_t>(kRunFlags | run));
            }
            out.push_back(*p.At(x, y));
            x += run;
        }
    }
    // Marker byte 12, then a 256-entry grey palette with entry i as i, i, i.
    out.push_back(12);
    for (int i = 0; i < 256; ++i) {
        out.insert(out.end(), 3, static_cast<uint8_t>(i));
    }
    return out;
}
