// Run-length coded TGA and BMP images: well-formed ones load and show the
// same pixels as their uncompressed twins; ones whose packets Allegro would
// write outside the bitmap are refused, and the game's Init with one of them
// in place fails on that file alone.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/file_checks.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Builds run-length coded TGA and BMP streams, some well formed and some hostile, and drives each
// through the gate in two ways. Each well-formed case pairs a coded file with an uncompressed
// twin: SamePixels compares what the two decode to, and AllLoaded runs the game's Init with the
// coded file standing in for the gem or the board. Each hostile case must get back from
// CheckDataFile exactly its expected reason text, and OnlyRefused then checks that Init refuses
// that one file. Cut, Concat, Indices and Lines only shape the byte and index vectors the cases
// are built from.
constexpr const char* kGem = "gfx/jewel1.tga";
constexpr const char* kBoard = "gfx/gameboard_marble.bmp";

// One file the gate must accept and the uncompressed file it must decode to; extension picks the
// loader in SamePixels and which game file InitWith replaces.
struct WellFormedCase {
    const char* name;
    const char* extension;
    Bytes file;
    Bytes twin;
};

// Lets gtest print a failing case by its name instead of dumping its byte vectors.
void PrintTo(const WellFormedCase& c, std::ostream* os) {
    *os << c.name;
}

// How a TGA stores its pixels, apart from their coding.
struct TgaLayout {
    int type; // 1 mapped, 2 true colour, 3 grey
    int pixelBits;
    LineOrder order;
};

enum class Coding { Raw, RunLength };

// Setting bit 3 turns a raw TGA type into its run-length one (1 becomes 9, 2 becomes 10, 3 becomes
// 11); the same line order goes to the header and to the packet writer, so the two agree.
Bytes TgaOf(const TgaLayout& layout, const Pixels& p, Coding coding) {
    const bool runs = coding == Coding::RunLength;
    return Tga(runs ? layout.type | 8 : layout.type, p.w, p.h, layout.pixelBits, layout.order,
               runs ? TgaRunLines(p, layout.order) : TgaRawLines(p, layout.order));
}

Pixels Indices(int w, int h, int bits) {
    Pixels p = Picture(w, h, 1);
    for (uint8_t& b : p.bytes) {
        // Four-bit indices keep only the low nibble, so a picture byte 0x3a becomes 10 and fits a
        // 16-colour palette; eight-bit indices are left whole.
        b = bits == 4 ? b & 15 : b;
    }
    return p;
}

// Raw files use kBmpRgb, and coded ones pick RLE8 or RLE4 from bits; both get the default palette
// of 256 entries.
Bytes BmpPair(const Pixels& p, int bits, bool runs) {
    return runs ? Bmp(p.w, p.h, bits, bits == 8 ? kBmpRle8 : kBmpRle4, BmpRunLines(p, bits))
                : Bmp(p.w, p.h, bits, kBmpRgb, BmpRawLines(p, bits));
}

// Indices given from the top line down, for the streams written by hand.
Pixels Lines(int w, std::initializer_list<std::initializer_list<uint8_t>> lines) {
    Pixels p{w, static_cast<int>(lines.size()), 1, {}};
    for (const auto& line : lines) {
        p.bytes.insert(p.bytes.end(), line);
    }
    return p;
}

std::vector<WellFormedCase> WellFormed() {
    const Pixels rgba = Picture(20, 6, 4);
    // A 300-pixel line is wider than the 128 pixels one TGA packet can count, so coding a line
    // takes more than one packet.
    const Pixels wide = Picture(300, 3, 4);
    const Pixels rgb = Picture(21, 5, 3);
    const Pixels grey = Picture(19, 4, 1);
    const Pixels i8 = Indices(21, 5, 8);
    const Pixels i4 = Indices(23, 5, 4);
    const Bytes rle8 = BmpRunLines(i8, 8);
    const TgaLayout rgbaUp{2, 32, LineOrder::BottomUp};
    // The top-down coded file is compared with a bottom-up raw twin, because the order lines are
    // stored in must not change the pixels decoded.
    const TgaLayout rgbaDown{2, 32, LineOrder::TopDown};
    const TgaLayout rgbUp{2, 24, LineOrder::BottomUp};
    const TgaLayout mappedDown{1, 8, LineOrder::TopDown};
    const TgaLayout greyUp{3, 8, LineOrder::BottomUp};
    // In BmpRle8Delta the stream gives two 5s, a jump three pixels right, three 7s, end of line,
    // eight 9s and end of picture, so the bottom line reads 5 5 0 0 0 7 7 7. In the next case the
    // jump 0,2,1,1 moves one right and one line up, so the 7s land at x 3 to 5 of the top line.
    std::vector<WellFormedCase> cases = {
        {"TgaBottomUp", "tga", TgaOf(rgbaUp, rgba, Coding::RunLength),
         TgaOf(rgbaUp, rgba, Coding::Raw)},
        {"TgaTopDown", "tga", TgaOf(rgbaDown, rgba, Coding::RunLength),
         TgaOf(rgbaUp, rgba, Coding::Raw)},
        {"TgaRunsLongerThanAPacket", "tga", TgaOf(rgbaUp, wide, Coding::RunLength),
         TgaOf(rgbaUp, wide, Coding::Raw)},
        {"Tga24Bits", "tga", TgaOf(rgbUp, rgb, Coding::RunLength), TgaOf(rgbUp, rgb, Coding::Raw)},
        {"TgaMapped", "tga", TgaOf(mappedDown, grey, Coding::RunLength),
         TgaOf(mappedDown, grey, Coding::Raw)},
        {"TgaGrey", "tga", TgaOf(greyUp, grey, Coding::RunLength),
         TgaOf(greyUp, grey, Coding::Raw)},
        {"BmpRle8", "bmp", BmpPair(i8, 8, true), BmpPair(i8, 8, false)},
        {"BmpRle4", "bmp", BmpPair(i4, 4, true), BmpPair(i4, 4, false)},
        // Without the end of the picture: the last line's end ends it.
        {"BmpRle8WithoutEndOfPicture", "bmp",
         Bmp(i8.w, i8.h, 8, kBmpRle8, Bytes(rle8.begin(), rle8.end() - 2)), BmpPair(i8, 8, false)},
        // A delta skips pixels, which stay at index 0; an early end of the
        // picture leaves the lines above at 0 too.
        {"BmpRle8Delta", "bmp", Bmp(8, 2, 8, kBmpRle8, {2, 5, 0, 2, 3, 0, 3, 7, 0, 0, 8, 9, 0, 1}),
         BmpPair(Lines(8, {{9, 9, 9, 9, 9, 9, 9, 9}, {5, 5, 0, 0, 0, 7, 7, 7}}), 8, false)},
        {"BmpRle8DeltaToTheLineAbove", "bmp",
         Bmp(8, 2, 8, kBmpRle8, {2, 5, 0, 2, 1, 1, 3, 7, 0, 1}),
         BmpPair(Lines(8, {{0, 0, 0, 7, 7, 7, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0}}), 8, false)},
        {"BmpRle8EndsEarly", "bmp", Bmp(8, 3, 8, kBmpRle8, {8, 4, 0, 0, 0, 1}),
         BmpPair(
             Lines(8,
                   {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {4, 4, 4, 4, 4, 4, 4, 4}}),
             8, false)},
    };
    return cases;
}

class WellFormedRunLength : public testing::TestWithParam<WellFormedCase> {};

TEST_P(WellFormedRunLength, LoadsAsItsUncompressedTwin) {
    const WellFormedCase& c = GetParam();
    EXPECT_TRUE(SamePixels(c.file, c.twin, c.extension));
    // The extension is wrapped in std::string because == on two const char* would compare
    // pointers; TGA cases stand in for the gem and BMP cases for the board.
    EXPECT_TRUE(AllLoaded(InitWith(c.extension == std::string("tga") ? kGem : kBoard, c.file)));
}

INSTANTIATE_TEST_SUITE_P(Images, WellFormedRunLength, testing::ValuesIn(WellFormed()),
                         [](const testing::TestParamInfo<WellFormedCase>& info) {
                             return std::string(info.param.name);
                         });

// Streams whose packets Allegro's readers would write outside the bitmap,
// or read past the file's end as runs of garbage.
struct HostileCase {
    const char* name;
    const char* reason;
    const char* file;
    Bytes bytes;
};

// Each reason must match CheckDataFile's text exactly, since the test compares them with
// EXPECT_STREQ.
constexpr const char* kEndsInside = "the file ends inside the image";
constexpr const char* kPastLine = "a run of the image runs past its line";
constexpr const char* kJumpOut = "a jump of the image leaves it";
constexpr const char* kTopDown = "a run-length image stored top down";

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the vector by value and keeps only its first keep bytes, so a file can end in the middle
// of a packet.
Bytes Cut(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Every TGA here is 4 by 2 pixels. A TGA packet's top bit marks a run and its low seven bits hold
// the count minus one: 0x84 runs 5 pixels across a 4-pixel line, 0x87 covers all 8 pixels in one
// run, and 0xff covers 128. A lone 0x83 fills one line of 4, so the file ends before the second
// line.
std::vector<HostileCase> Hostile() {
    const Pixels rgba = Picture(4, 2, 4);
    const Bytes bottomUp = TgaRunLines(rgba, LineOrder::BottomUp);
    const Bytes topDown = TgaRunLines(rgba, LineOrder::TopDown);
    const Bytes px = TgaPixel(32, 0x40);
    const Bytes eightPixels = Concat({px, px, px, px, px, px, px, px});
    const auto tga = [](int type, int bits, LineOrder order, const Bytes& data) {
        return Tga(type, 4, 2, bits, order, data);
    };
    // Every BMP here is 8 by 4 pixels. A first byte of 0 starts an escape: 0,0 ends a line, 0,1
    // ends the picture, 0,2 jumps by the next two bytes, and 0,n above 2 is an absolute run of n
    // pixels. So 200,1 runs 200 pixels into an 8-pixel line, 0,2,5,0 jumps from x 4 to x 9, and
    // 0,2,0,4 moves four lines on from the first of four.
    const Pixels i8 = Indices(8, 4, 8);
    const Bytes rle8 = BmpRunLines(i8, 8);
    const Bytes rle4 = BmpRunLines(Indices(8, 4, 4), 4);
    const auto bmp8 = [](const Bytes& data) { return Bmp(8, 4, 8, kBmpRle8, data); };
    // In RLE4 a count is of pixels, not bytes: 9,0x12 makes nine pixels alternating 1 and 2, and
    // an absolute run of 9 takes five bytes padded to six; either way it is one pixel past an
    // 8-pixel line.
    const auto bmp4 = [](const Bytes& data) { return Bmp(8, 4, 4, kBmpRle4, data); };
    return {
        {"TgaCutShortBottomUp", kEndsInside, kGem,
         tga(10, 32, LineOrder::BottomUp, Cut(bottomUp, bottomUp.size() - 3))},
        {"TgaCutShortTopDown", kEndsInside, kGem,
         tga(10, 32, LineOrder::TopDown, Cut(topDown, topDown.size() - 3))},
        {"TgaCutAtALineEnd", kEndsInside, kGem,
         tga(10, 32, LineOrder::BottomUp, {0x83, 1, 2, 3, 4})},
        {"TgaRunAcrossTwoLines", kPastLine, kGem,
         tga(10, 32, LineOrder::BottomUp, Concat({{0x84}, px, {0x82}, px}))},
        {"TgaRawPacketAcrossTwoLines", kPastLine, kGem,
         tga(10, 32, LineOrder::TopDown, Concat({{0x05}, Cut(eightPixels, 24), {0x01}, px, px}))},
        {"TgaWholeImageInOneRun", kPastLine, kGem,
         tga(10, 24, LineOrder::BottomUp, {0x87, 1, 2, 3})},
        {"TgaMappedRunPastTheImage", kPastLine, kGem, tga(9, 8, LineOrder::BottomUp, {0xff, 7})},
        {"TgaGreyCutShort", kEndsInside, kGem, tga(11, 8, LineOrder::TopDown, {0x83, 7})},
        {"BmpRle8LongRun", kPastLine, kBoard, bmp8({200, 1, 0, 0, 0, 1})},
        {"BmpRle8AbsoluteRunPastTheLine", kPastLine, kBoard,
         bmp8({0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 1})},
        {"BmpRle8MissingEndOfLine", kPastLine, kBoard, bmp8({8, 1, 8, 2, 0, 0, 0, 1})},
        {"BmpRle8DeltaPastTheLineEnd", kJumpOut, kBoard,
         bmp8({4, 1, 0, 2, 5, 0, 1, 3, 0, 0, 0, 1})},
        {"BmpRle8DeltaBelowTheImage", kJumpOut, kBoard, bmp8({0, 2, 0, 4, 2, 1, 0, 0, 0, 1})},
        {"BmpRle8CutShort", kEndsInside, kBoard, bmp8(Cut(rle8, rle8.size() / 2))},
        {"BmpRle8TopDown", kTopDown, kBoard, Bmp(8, -4, 8, kBmpRle8, rle8)},
        {"BmpRle4LongRun", kPastLine, kBoard, bmp4({9, 0x12, 0, 0, 0, 1})},
        {"BmpRle4AbsoluteRunPastTheLine", kPastLine, kBoard,
         bmp4({0, 9, 1, 2, 3, 4, 5, 6, 0, 0, 0, 1})},
        {"BmpRle4CutShort", kEndsInside, kBoard, bmp4(Cut(rle4, rle4.size() / 2))},
    };
}

class HostileRunLength : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileRunLength, IsRefusedForItsReasonAndOnlyItsGroupFails) {
    const HostileCase& c = GetParam();
    // substr(1) drops the extension's dot, because the literal prefix already ends with one.
    const fs::path path = Written(
        std::string("shardfall_rle.") + fs::path(c.file).extension().string().substr(1), c.bytes);
    EXPECT_STREQ(CheckDataFile(path.c_str(), DataKind::Board), c.reason);
    fs::remove(path);
    // With these bytes in place of the named game file, Init must refuse that file and no other.
    EXPECT_TRUE(OnlyRefused(InitWith(c.file, c.bytes), c.file));
}

INSTANTIATE_TEST_SUITE_P(Images, HostileRunLength, testing::ValuesIn(Hostile()),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

// The most bytes a pixel can take: a frame-sized gem of 32-bit runs of one
// pixel each, five bytes a pixel, is within the sprites' bound and loads.
TEST(RunLengthBound, AFrameOfOnePixelRunsLoads) {
    // Each pixel is its own run packet, 0x80 and four bytes, so 640 by 480 = 307200 pixels take
    // 1536000 bytes of packets.
    const Pixels frame = Picture(640, 480, 4);
    Bytes packets;
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            packets.push_back(0x80);
            packets.insert(packets.end(), frame.At(x, y), frame.At(x, y) + frame.pixelBytes);
        }
    }
    const Bytes file = Tga(10, frame.w, frame.h, 32, LineOrder::TopDown, packets);
    const fs::path path = Written("shardfall_runs.tga", file);
    // A null reason means the check found nothing to refuse.
    EXPECT_EQ(CheckDataFile(path.c_str(), DataKind::Sprite), nullptr);
    fs::remove(path);
    EXPECT_TRUE(SamePixels(
        file,
        Tga(2, frame.w, frame.h, 32, LineOrder::TopDown, TgaRawLines(frame, LineOrder::TopDown)),
        "tga"));
    EXPECT_TRUE(AllLoaded(InitWith(kGem, file)));
}

// Run-length files as ImageMagick writes them, made from the generated data
// at build time: they load as the files they were made from.
TEST(ImageMagickRunLength, GemAndBoardLoadAndShowTheirPixels) {
    // SHARDFALL_RLE_FIXTURES names the build's folder of converted files. The TGA is compared with
    // the shipped gem, and the RLE8 board with the uncompressed 8-bit board made beside it.
    const fs::path made = SHARDFALL_RLE_FIXTURES;
    EXPECT_TRUE(SamePixels(ReadFile(made / "jewel1_rle.tga"),
                           ReadFile(fs::path(SHARDFALL_DATA_DIR) / kGem), "tga"));
    EXPECT_TRUE(
        SamePixels(ReadFile(made / "marble_rle8.bmp"), ReadFile(made / "marble_8.bmp"), "bmp"));
    EXPECT_TRUE(AllLoaded(InitWith(kGem, ReadFile(made / "jewel1_rle.tga"))));
    EXPECT_TRUE(AllLoaded(InitWith(kBoard, ReadFile(made / "marble_rle8.bmp"))));
}

} // namespace
