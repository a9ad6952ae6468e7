// The game started on a data folder in which one file is damaged: cut short,
// emptied, or with bytes inverted, and a few files whose header fields Allegro
// trusts.  Init must come back, losing only the damaged file's group, and
// Shutdown must release all.
#include "fault/fault_support.h"
#include "fault/image_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The undamaged copy loads, so every failure below is the damaged file's.
TEST(DataCopy, LoadsWhole) {
    EXPECT_TRUE(AllLoaded(InitAndShutdown(DataCopy())));
}

enum class Damage { Truncated, Empty, Flipped };

Bytes Damaged(Bytes bytes, Damage damage) {
    switch (damage) {
    case Damage::Truncated:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::Flipped:
        // Every seventh byte inverted, header fields included.
        for (size_t i = 1; i < bytes.size(); i += 7) {
            bytes[i] ^= 0xff;
        }
        break;
    }
    return bytes;
}

struct DamageCase {
    std::string file;
    Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.file;
}

class DamagedDataFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDataFile, InitReturnsAndShutdownReleasesEverything) {
    const DamageCase& c = GetParam();
    const Bytes damaged = Damaged(ReadFile(fs::path(SHARDFALL_DATA_DIR) / c.file), c.damage);
    const LoadResult r = InitWith(c.file, damaged);
    // Only FreeType judges the TrueType font, so the checks refuse the
    // others: emptied or cut short, their pixels or samples are not there.
    const bool checked = c.file != "fonts/designerblock.ttf";
    if (c.damage == Damage::Empty || (c.damage == Damage::Truncated && checked)) {
        EXPECT_TRUE(checked ? OnlyRefused(r, c.file) : OnlyGroupFailed(r, c.file));
    } else if (!r.init) {
        EXPECT_TRUE(OnlyGroupFailed(r, c.file));
    }
}

std::vector<DamageCase> AllDamage() {
    std::vector<DamageCase> cases;
    for (const std::string& file : DataFiles()) {
        for (Damage d : {Damage::Truncated, Damage::Empty, Damage::Flipped}) {
            cases.push_back({file, d});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) {
    std::string name = info.param.file;
    for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    const char* kinds[] = {"_truncated", "_empty", "_flipped"};
    return name + kinds[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataFile, testing::ValuesIn(AllDamage()), CaseName);

// Header fields that Allegro's readers believe: each of these crashes or
// overruns inside Allegro unless the game turns the file away first.
struct HostileCase {
    const char* name;
    const char* file;
    std::function<void(Bytes&)> edit;
};

void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = v & 0xff;
    b[at + 1] = v >> 8;
}

const HostileCase kHostile[] = {
    {"BmpWidthOverflowsItsBuffer", "gfx/gameboard_marble.bmp",
     [](Bytes& b) { Put32(b, 18, 0x7f000190); }},
    {"BmpHeightOverflowsItsBuffer", "gfx/gameboard_marble.bmp",
     [](Bytes& b) { Put32(b, 22, 0x7f000190); }},
    {"BmpPaletteRunsPastThePixels", "gfx/gameboard_marble.bmp",
     [](Bytes& b) { Put32(b, 10, 0x7f000036); }},
    {"BmpWithoutBitsPerPixel", "gfx/gameboard_marble.bmp", [](Bytes& b) { Put16(b, 28, 0); }},
    {"TgaColourMapOf65535Entries", "gfx/jewel1.tga",
     [](Bytes& b) {
         b[1] = 1;
         b[2] = 1;
         Put16(b, 5, 0xffff);
         b[7] = 24;
     }},
    {"TgaSizeOverflowsItsBuffer", "gfx/jewel1.tga",
     [](Bytes& b) {
         Put16(b, 12, 0xffff);
         Put16(b, 14, 0xffff);
     }},
    {"PcxFontWithoutGlyphCells", "fonts/depthcharge.pcx",
     [](Bytes& b) {
         for (size_t i = 128; i + 1 < b.size(); i += 2) {
             b[i] = 0xff;
             b[i + 1] = 0x01;
         }
     }},
    {"PcxFontInThreePlanes", "fonts/depthcharge.pcx", [](Bytes& b) { b[65] = 3; }},
    {"WavDataLongerThanMemory", "sfx/button_click.wav", [](Bytes& b) { b[43] = 0xff; }},
    {"PcxLinesShorterThanTheImage", "fonts/depthcharge.pcx", [](Bytes& b) { Put16(b, 66, 1); }},
    // Allegro would read the second and leave the first sample unreleased.
    {"WavSecondDataChunk", "sfx/button_click.wav",
     [](Bytes& b) {
         b.insert(b.end(), {'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2});
     }},
    {"WavEmptyDataChunk", "sfx/button_click.wav",
     [](Bytes& b) {
         b.resize(44);
         Put32(b, 40, 0);
     }},
    // A voice cannot play at rate 0, nor at one its fixed-point step
    // overflows.
    {"WavRateZero", "sfx/button_click.wav", [](Bytes& b) { Put32(b, 24, 0); }},
    {"WavRateOfTwoMillion", "sfx/button_click.wav", [](Bytes& b) { Put32(b, 24, 2000000); }},
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.file;
}

class HostileHeader : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileHeader, IsTurnedAwayBeforeAllegroReadsIt) {
    const HostileCase& c = GetParam();
    Bytes bytes = ReadFile(fs::path(SHARDFALL_DATA_DIR) / c.file);
    c.edit(bytes);
    EXPECT_TRUE(OnlyRefused(InitWith(c.file, bytes), c.file));
}

INSTANTIATE_TEST_SUITE_P(Allegro, HostileHeader, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
