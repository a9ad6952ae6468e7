// Title-font sheets whose glyph boxes Allegro's grabber would take into
// glyphs it cannot hold or the game cannot show, or into so many glyphs that
// Init would take seconds: refused for their reason, while sheets at each
// bound load and draw the title.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/file_checks.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSheet = "fonts/depthcharge.pcx";
constexpr uint8_t kBorder = 255;

// `columns` x `rows` glyph boxes of w x h pixels, sharing their borders as
// the grabber expects; each glyph holds one pixel of ink.
Pixels GlyphGrid(int columns, int rows, int w, int h) {
    Pixels p{columns * (w + 1) + 1, rows * (h + 1) + 1, 1, {}};
    p.bytes.assign(static_cast<size_t>(p.w) * p.h, 0);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const bool border = x % (w + 1) == 0 || y % (h + 1) == 0;
            const bool ink = x % (w + 1) == 1 && y % (h + 1) == 1;
            p.bytes[static_cast<size_t>(y) * p.w + x] = border ? kBorder : ink ? 1 : 0;
        }
    }
    return p;
}

// `count` boxes of w x h, each inside the one before, its corner two pixels
// right of and below that one's: the grabber takes every one, so together
// they hold far more pixels than the sheet.
Pixels NestedBoxes(int count, int w, int h) {
    Pixels p{2 * count + w + 2, 2 * count + h + 2, 1, {}};
    p.bytes.assign(static_cast<size_t>(p.w) * p.h, 0);
    for (int k = 0; k < count; ++k) {
        const int corner = 2 * k;
        for (int x = corner; x <= corner + w; ++x) {
            p.bytes[static_cast<size_t>(corner) * p.w + x] = kBorder;
        }
        for (int y = corner; y <= corner + h; ++y) {
            p.bytes[static_cast<size_t>(y) * p.w + corner] = kBorder;
        }
    }
    return p;
}

struct SheetCase {
    const char* name;
    Pixels sheet;
    const char* reason;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kTooLarge = "a glyph larger than the game can show";
constexpr const char* kTooMany = "more glyphs than the game reads";

std::vector<SheetCase> Sheets() {
    return {
        // Allegro keeps a glyph's height in a short: 32769 wraps negative
        // and the title's drawing runs off the frame.
        {"GlyphsTallerThanAShortHolds", GlyphGrid(63, 1, 1, 32769), kTooLarge},
        {"GlyphTallerThanTheFrame", GlyphGrid(2, 1, 1, 481), kTooLarge},
        {"GlyphWiderThanTheFrame", GlyphGrid(2, 1, 641, 1), kTooLarge},
        {"MoreGlyphsThanTheGameReads", GlyphGrid(4097, 1, 1, 1), kTooMany},
        {"GlyphsHoldingMorePixelsThanTheSheet", NestedBoxes(14, 640, 480),
         "glyphs larger together than the game reads"},
        {"GlyphsOfTheFrame", GlyphGrid(1, 1, 640, 480), nullptr},
        {"AsManyGlyphsAsTheGameReads", GlyphGrid(64, 64, 2, 3), nullptr},
        {"NestedGlyphsWithinTheSheet", NestedBoxes(13, 640, 480), nullptr},
    };
}

class GlyphSheet : public testing::TestWithParam<SheetCase> {};

TEST_P(GlyphSheet, IsJudgedByItsGlyphBoxes) {
    const SheetCase& c = GetParam();
    const Bytes file = Pcx(c.sheet);
    const fs::path path = Written("shardfall_sheet.pcx", file);
    EXPECT_STREQ(CheckDataFile(path.c_str(), DataKind::TitleFont), c.reason);
    fs::remove(path);
    const LoadResult r = InitWith(kSheet, file);
    EXPECT_TRUE(c.reason != nullptr ? OnlyRefused(r, kSheet) : AllLoaded(r));
}

INSTANTIATE_TEST_SUITE_P(TitleFont, GlyphSheet, testing::ValuesIn(Sheets()),
                         [](const testing::TestParamInfo<SheetCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
