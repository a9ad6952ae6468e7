// Images through the game's gate: paletted images whose files hold fewer
// colours than Allegro's table, images that declare more pixels than the game
// can show, BMPs stored top down, and a file swapped after its check.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/data_file.h"
#include "game/file_checks.h"
#include "game/file_checks_formats.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kGem = "gfx/jewel1.tga";
constexpr const char* kBoard = "gfx/gameboard_marble.bmp";

// How a file's palette entry i is coloured by the image builder.
enum class PaletteOf { Bmp, Tga };

// What Allegro makes of entry i of `colours`: six bits a channel, scaled to
// eight; black for an index past the file's palette.
int Expected(PaletteOf palette, int colours, int i) {
    if (i >= colours) {
        return makecol32(0, 0, 0);
    }
    const int red = palette == PaletteOf::Bmp ? i : i / 2;
    const int blue = palette == PaletteOf::Bmp ? i / 2 : i;
    return makecol32(_rgb_scale_6[red >> 2], _rgb_scale_6[(255 - i) >> 2], _rgb_scale_6[blue >> 2]);
}

struct ShortPaletteCase {
    const char* name;
    const char* extension;
    Bytes file;
    PaletteOf palette;
    int colours;
    Pixels indices; // lines from the top
};

void PrintTo(const ShortPaletteCase& c, std::ostream* os) {
    *os << c.name;
}

// Indices given from the top line down.
Pixels Lines(int w, std::initializer_list<std::initializer_list<uint8_t>> lines) {
    Pixels p{w, static_cast<int>(lines.size()), 1, {}};
    for (const auto& line : lines) {
        p.bytes.insert(p.bytes.end(), line);
    }
    return p;
}

std::vector<ShortPaletteCase> ShortPalettes() {
    const Pixels twoColours = Lines(8, {{1, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 1, 0, 1}});
    // 1-bit lines, the leftmost pixel in the top bit, padded to four bytes,
    // from the bottom line up.
    const Bytes oneBit = {0x4d, 0, 0, 0, 0xb2, 0, 0, 0};
    const Pixels sixteen = Lines(5, {{0, 3, 15, 7, 9}, {12, 1, 2, 14, 5}});
    const Pixels pastThree = Lines(5, {{0, 3, 15, 1, 2}, {2, 9, 0, 4, 1}});
    const Pixels pastTwo = Lines(4, {{0, 1, 5, 200}, {1, 1, 0, 2}});
    const Pixels pastSixteen = Lines(4, {{15, 16, 0, 255}, {3, 17, 8, 1}});
    return {
        {"Bmp1BitTwoColours", "bmp", Bmp(8, 2, 1, kBmpRgb, oneBit, 2), PaletteOf::Bmp, 2,
         twoColours},
        {"Bmp4BitSixteenColours", "bmp", Bmp(5, 2, 4, kBmpRgb, BmpRawLines(sixteen, 4), 16),
         PaletteOf::Bmp, 16, sixteen},
        {"Bmp4BitIndicesPastThreeColours", "bmp",
         Bmp(5, 2, 4, kBmpRgb, BmpRawLines(pastThree, 4), 3), PaletteOf::Bmp, 3, pastThree},
        {"Bmp8BitRunsPastThreeColours", "bmp", Bmp(5, 2, 8, kBmpRle8, BmpRunLines(pastThree, 8), 3),
         PaletteOf::Bmp, 3, pastThree},
        {"TgaMappedTwoEntries", "tga",
         Tga(1, 4, 2, 8, LineOrder::TopDown, TgaRawLines(pastTwo, LineOrder::TopDown), {2, 24}),
         PaletteOf::Tga, 2, pastTwo},
        // No entries: the size of none does not matter.
        {"TgaMappedNoEntries", "tga",
         Tga(1, 4, 2, 8, LineOrder::TopDown, TgaRawLines(pastTwo, LineOrder::TopDown), {0, 8}),
         PaletteOf::Tga, 0, pastTwo},
        {"TgaMappedSixteenEntries", "tga",
         Tga(9, 4, 2, 8, LineOrder::TopDown, TgaRunLines(pastSixteen, LineOrder::TopDown),
             {16, 24}),
         PaletteOf::Tga, 16, pastSixteen},
    };
}

class ShortPalette : public testing::TestWithParam<ShortPaletteCase> {};

TEST_P(ShortPalette, MissingColoursAreBlack) {
    const ShortPaletteCase& c = GetParam();
    const fs::path path = Written(std::string("shardfall_palette.") + c.extension, c.file);
    BITMAP* image = LoadImageFile(path.c_str(), DataKind::Sprite);
    fs::remove(path);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->w, c.indices.w);
    ASSERT_EQ(image->h, c.indices.h);
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            EXPECT_EQ(getpixel(image, x, y), Expected(c.palette, c.colours, *c.indices.At(x, y)))
                << x << "," << y;
        }
    }
    destroy_bitmap(image);
}

INSTANTIATE_TEST_SUITE_P(Images, ShortPalette, testing::ValuesIn(ShortPalettes()),
                         [](const testing::TestParamInfo<ShortPaletteCase>& info) {
                             return std::string(info.param.name);
                         });

// Files refused for one reason each, before Allegro sees a byte.
struct RefusedCase {
    const char* name;
    const char* file;
    Bytes bytes;
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kTooLarge = "the image is larger than the game can show";

std::vector<RefusedCase> Refused() {
    const Pixels grey = Picture(4, 2, 1);
    const Bytes greyLines = TgaRawLines(grey, LineOrder::TopDown);
    // One run-length packet: 128 pixels of one colour.
    const Bytes packet = {0xff, 1, 2, 3, 4};
    return {
        // Allegro skips map entries of a size it does not know and reads
        // their bytes as pixels.
        {"TgaMapOf8BitEntries", kGem, Tga(1, 4, 2, 8, LineOrder::TopDown, greyLines, {16, 8}),
         "a colour map Allegro cannot read"},
        {"TgaMapOf15BitEntries", kGem, Tga(1, 4, 2, 8, LineOrder::TopDown, greyLines, {16, 15}),
         "a colour map Allegro cannot read"},
        {"TgaMapOf257Entries", kGem, Tga(1, 4, 2, 8, LineOrder::TopDown, greyLines, {257, 24}),
         "a colour map Allegro cannot read"},
        // Small files that declare images far larger than the game shows.
        {"GemOf16000By16000", kGem, Tga(10, 16000, 16000, 32, LineOrder::TopDown, packet),
         kTooLarge},
        {"GemWiderThanTheFrame", kGem, Tga(10, 641, 480, 32, LineOrder::TopDown, packet),
         kTooLarge},
        {"BoardOf23000By23000", kBoard, Bmp(23000, 23000, 8, kBmpRle8, {0, 1}), kTooLarge},
        {"BoardWiderThanAPhotograph", kBoard, Bmp(6001, 4000, 8, kBmpRle8, {0, 1}), kTooLarge},
        {"BoardWithoutPixels", kBoard, Bmp(0, 4, 8, kBmpRle8, {0, 1}), "the image has no pixels"},
        // Allegro's run-length readers know only bottom-up lines.
        {"BoardRle8TopDown", kBoard, Bmp(8, -4, 8, kBmpRle8, {8, 1, 0, 0, 0, 1}),
         "a run-length image stored top down"},
    };
}

class RefusedImage : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedImage, IsRefusedForItsReason) {
    const RefusedCase& c = GetParam();
    const fs::path path =
        Written(std::string("shardfall_refused") + fs::path(c.file).extension().string(), c.bytes);
    const DataKind kind = c.file == std::string(kBoard) ? DataKind::Board : DataKind::Sprite;
    EXPECT_STREQ(CheckDataFile(path.c_str(), kind), c.reason);
    fs::remove(path);
    EXPECT_TRUE(OnlyRefused(InitWith(c.file, c.bytes), c.file));
}

INSTANTIATE_TEST_SUITE_P(Images, RefusedImage, testing::ValuesIn(Refused()),
                         [](const testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

struct TopDownCase {
    const char* name;
    Bytes topDown;
    Bytes bottomUp;
};

void PrintTo(const TopDownCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<TopDownCase> TopDown() {
    const Pixels rgb = Picture(7, 5, 3);
    const Pixels rgba = Picture(6, 4, 4);
    const Pixels wide = Picture(5, 3, 2);
    const Pixels indices = Picture(9, 4, 1);
    const auto rgbBmp = [](const Pixels& p, LineOrder order) {
        return Bmp(p.w, order == LineOrder::TopDown ? -p.h : p.h, p.pixelBytes * 8, kBmpRgb,
                   BmpLines(p, order), p.pixelBytes == 1 ? 256 : 0);
    };
    const auto fields = [](const Pixels& p, LineOrder order) {
        return p.pixelBytes == 4 ? BitFieldBmp(p, order, 0xff0000, 0x00ff00, 0x0000ff)
                                 : BitFieldBmp(p, order, 0xf800, 0x07e0, 0x001f);
    };
    return {
        {"Rgb24Bits", rgbBmp(rgb, LineOrder::TopDown), rgbBmp(rgb, LineOrder::BottomUp)},
        {"Rgb8Bits", rgbBmp(indices, LineOrder::TopDown), rgbBmp(indices, LineOrder::BottomUp)},
        {"BitFields32Bits", fields(rgba, LineOrder::TopDown), fields(rgba, LineOrder::BottomUp)},
        {"BitFields16Bits", fields(wide, LineOrder::TopDown), fields(wide, LineOrder::BottomUp)},
    };
}

class TopDownBmp : public testing::TestWithParam<TopDownCase> {};

TEST_P(TopDownBmp, LoadsAsItsBottomUpTwin) {
    const TopDownCase& c = GetParam();
    EXPECT_TRUE(SamePixels(c.topDown, c.bottomUp, "bmp"));
    EXPECT_TRUE(AllLoaded(InitWith(kBoard, c.topDown)));
}

INSTANTIATE_TEST_SUITE_P(Images, TopDownBmp, testing::ValuesIn(TopDown()),
                         [](const testing::TestParamInfo<TopDownCase>& info) {
                             return std::string(info.param.name);
                         });

// A file renamed over the checked one between check and decode: what Allegro
// decodes is what was read and checked, not the file now on disk, whose
// packets would run past their lines.
TEST(OneRead, AFileSwappedAfterItsCheckDoesNotReachAllegro) {
    const Pixels rgba = Picture(4, 2, 4);
    const Bytes good = Tga(2, 4, 2, 32, LineOrder::TopDown, TgaRawLines(rgba, LineOrder::TopDown));
    const Bytes px = TgaPixel(32, 0x40);
    Bytes hostile = Tga(10, 4, 2, 32, LineOrder::TopDown, {0x87});
    hostile.insert(hostile.end(), px.begin(), px.end());
    const fs::path path = Written("shardfall_swap.tga", good);
    const fs::path other = Written("shardfall_swap_other.tga", hostile);

    DataFile file(path.c_str(), 1 << 20);
    ASSERT_EQ(TgaFault(file, 640 * 480), nullptr);
    fs::rename(other, path);
    PACKFILE* bytes = file.OpenReadBytes();
    ASSERT_NE(bytes, nullptr);
    PALETTE palette{};
    BITMAP* image = load_tga_pf(bytes, palette);
    pack_fclose(bytes);
    ASSERT_NE(image, nullptr);
    BITMAP* twin =
        LoadImageFile(Written("shardfall_swap_twin.tga", good).c_str(), DataKind::Sprite);
    ASSERT_NE(twin, nullptr);
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            EXPECT_EQ(getpixel(image, x, y), getpixel(twin, x, y)) << x << "," << y;
        }
    }
    destroy_bitmap(image);
    destroy_bitmap(twin);
    EXPECT_NE(CheckDataFile(path.c_str(), DataKind::Sprite), nullptr);
    fs::remove(path);
    fs::remove(DataCopy() / "shardfall_swap_twin.tga");
}

} // namespace
