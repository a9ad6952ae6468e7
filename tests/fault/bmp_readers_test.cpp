// BMPs that Allegro 4.4 (the Linux build's) and Allegro 4.2 (the Windows
// DLL's) read differently.  4.2 reads as many palette entries as the pixels'
// offset leaves room for into a table of 256 and starts the pixels after the
// last whole one, and has no reader of 16-bit lines without colour masks.
// What reaches either reader is laid out so that both read it alike, and
// what 4.2 cannot decode is refused in the build beside it.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/data_file.h"
#include "game/file_checks.h"
#include "game/file_checks_formats.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kBoard = "gfx/gameboard_marble.bmp";
constexpr size_t kPixelsAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kCompressionAt = 30;
constexpr uint32_t kWindowsHeaderSize = 14 + 40;
constexpr uint32_t kOs2HeaderSize = 14 + 12;
constexpr int64_t kLargestPixels = 640 * 480;

// `bmp` with `extra` bytes of no colour after its palette of `colours`
// entries, which the pixels' offset counts.
Bytes WithPaletteBytes(Bytes bmp, int colours, int extra) {
    const size_t end = kWindowsHeaderSize + static_cast<size_t>(colours) * 4;
    bmp.insert(bmp.begin() + static_cast<ptrdiff_t>(end), static_cast<size_t>(extra), 0x5a);
    Put32(bmp, kPixelsAt, static_cast<uint32_t>(end) + static_cast<uint32_t>(extra));
    return bmp;
}

Bytes WithPixelsAt(Bytes bmp, uint32_t at) {
    Put32(bmp, kPixelsAt, at);
    return bmp;
}

// An OS/2 BMP of 8-bit indices: three-byte palette entries as Bmp colours
// them, `extra` bytes after them, then the lines.
Bytes Os2Bmp(const Pixels& p, int colours, int extra) {
    Bytes out{'B', 'M'};
    Append32(out, 0);
    Append32(out, 0);
    Append32(out, kOs2HeaderSize + static_cast<uint32_t>(colours * 3 + extra));
    Append32(out, kOs2HeaderSize - 14);
    Append16(out, static_cast<uint32_t>(p.w));
    Append16(out, static_cast<uint32_t>(p.h));
    Append16(out, 1);
    Append16(out, 8);
    for (int i = 0; i < colours; ++i) {
        out.insert(out.end(), {static_cast<uint8_t>(i / 2), static_cast<uint8_t>(255 - i),
                               static_cast<uint8_t>(i)});
    }
    out.insert(out.end(), static_cast<size_t>(extra), 0x5a);
    const Bytes lines = BmpRawLines(p, 8);
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

Pixels Nibbles(Pixels p) {
    for (uint8_t& b : p.bytes) {
        b &= 15;
    }
    return p;
}

struct ReadersCase {
    const char* name;
    Bytes file;
    // What Allegro 4.4 decodes it to, when it does.
    Bytes twin;
    const char* reason44;
    const char* reason42;
};

void PrintTo(const ReadersCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ReadersCase> Cases() {
    const Pixels indices = Picture(5, 3, 1);
    const Bytes eight = BmpRawLines(indices, 8);
    const Pixels nibbles = Nibbles(indices);
    const Pixels rgb = Picture(5, 3, 3);
    const Bytes rgbBmp = Bmp(rgb.w, rgb.h, 24, kBmpRgb, BmpLines(rgb, LineOrder::BottomUp), 0);
    const Pixels even = Picture(4, 3, 2);
    const Pixels odd = Picture(5, 3, 2);
    const Bytes rgb16 = Bmp(even.w, even.h, 16, kBmpRgb, BmpLines(even, LineOrder::BottomUp), 0);
    const auto fields16 = [](const Pixels& p) {
        return BitFieldBmp(p, LineOrder::BottomUp, 0x7c00, 0x03e0, 0x001f);
    };
    const char* const cutShort = "a palette whose last colour is cut short";
    const char* const noMasks = "a 16-bit BMP without colour masks, which Allegro 4.2 cannot read";
    return {
        // 4.4 reads 256 entries and skips the rest; 4.2 would write all
        // 300 into its table of 256.
        {"PaletteOf300Entries", Bmp(5, 3, 8, kBmpRgb, eight, 300), Bmp(5, 3, 8, kBmpRgb, eight),
         nullptr, nullptr},
        // 4.4 skips bytes short of an entry; 4.2 would read them as pixels.
        {"PaletteAndTwoBytes", WithPaletteBytes(Bmp(5, 3, 8, kBmpRgb, eight), 256, 2),
         Bmp(5, 3, 8, kBmpRgb, eight), nullptr, nullptr},
        {"SixteenColoursAndOneByte",
         WithPaletteBytes(Bmp(5, 3, 4, kBmpRgb, BmpRawLines(nibbles, 4), 16), 16, 1),
         Bmp(5, 3, 4, kBmpRgb, BmpRawLines(nibbles, 4), 16), nullptr, nullptr},
        {"Os2PaletteAndTwoBytes", Os2Bmp(indices, 256, 2), Os2Bmp(indices, 256, 0), nullptr,
         nullptr},
        // Pixels said to start inside the headers, or 4 GB on: 4.4 reads no
        // palette, where 4.2 counts a billion entries.
        {"PixelsInsideTheHeaders", WithPixelsAt(rgbBmp, 0), rgbBmp, nullptr, nullptr},
        {"PixelsAtTheLargestOffset", WithPixelsAt(rgbBmp, 0xffffffff), rgbBmp, nullptr, nullptr},
        // 4.4 reads a last colour without its fourth byte, 4.2 reads it as
        // pixels.
        {"PaletteEndingInThreeBytes",
         WithPaletteBytes(Bmp(5, 3, 8, kBmpRgb, eight, 16), 16, 3),
         {},
         cutShort,
         cutShort},
        {"NegativeWidth",
         Bmp(-5, 3, 8, kBmpRgb, eight),
         {},
         "the image has a negative width",
         "the image has a negative width"},
        // 4.2 loads these black, or reads their lines without the padding.
        {"Rgb16Bits", rgb16, {}, nullptr, noMasks},
        {"BitFields16BitsOddWidth",
         fields16(odd),
         {},
         nullptr,
         "a 16-bit BMP of odd width, which Allegro 4.2 reads askew"},
        {"BitFields16BitsEvenWidth", fields16(even), {}, nullptr, nullptr},
    };
}

// Why the gate refuses `bytes` for the given reader, and, when it passes
// them, what it hands that reader.
const char* Judged(const Bytes& bytes, bool allegro42, Bytes* handed = nullptr) {
    const fs::path path = Written("shardfall_readers.bmp", bytes);
    DataFile file(path.c_str(), 1 << 20);
    const char* reason = BmpFault(file, kLargestPixels, allegro42);
    if (reason == nullptr && handed != nullptr) {
        StoreBmpForAllegro(file.ReadBytes(), file.ReadSize());
        handed->assign(file.ReadBytes(), file.ReadBytes() + file.ReadSize());
    }
    fs::remove(path);
    return reason;
}

// 4.2 reads (offset - headers) / entry size entries, unsigned, and the
// pixels right after them; 4.4 reads up to the offset.  Both read alike when
// the offset ends the last of at most 256 whole entries.
testing::AssertionResult BothReadAlike(const Bytes& b) {
    const bool os2 = Field32(b, kInfoSizeAt) == kOs2HeaderSize - 14;
    if (!os2 && Field32(b, kCompressionAt) == 3) {
        return testing::AssertionSuccess();
    }
    const uint32_t header = os2 ? kOs2HeaderSize : kWindowsHeaderSize;
    const uint32_t entry = os2 ? 3 : 4;
    const uint32_t offset = Field32(b, kPixelsAt);
    if (offset < header || (offset - header) % entry != 0 || (offset - header) / entry > 256) {
        return testing::AssertionFailure() << "the pixels start at " << offset;
    }
    return testing::AssertionSuccess();
}

class BothAllegros : public testing::TestWithParam<ReadersCase> {};

TEST_P(BothAllegros, ReadTheGatesBytesAlike) {
    const ReadersCase& c = GetParam();
    Bytes handed;
    EXPECT_STREQ(Judged(c.file, false), c.reason44);
    EXPECT_STREQ(Judged(c.file, true, &handed), c.reason42);
    if (c.reason42 == nullptr) {
        EXPECT_TRUE(BothReadAlike(handed));
    }
    if (!c.twin.empty()) {
        EXPECT_TRUE(SamePixels(c.file, c.twin, "bmp"));
    }
    if (c.reason44 == nullptr) {
        EXPECT_TRUE(AllLoaded(InitWith(kBoard, c.file)));
    } else {
        EXPECT_TRUE(OnlyRefused(InitWith(kBoard, c.file), kBoard));
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BothAllegros, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ReadersCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
