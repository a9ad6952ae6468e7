// The game started on a data folder in which one file is damaged: cut short,
// emptied, or with bytes inverted, and a few files whose header fields Allegro
// trusts.  Init must come back (true or false) and Shutdown must release all.
#include "game/Shardfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The 18 files the game reads, by the game's own tables of names.
std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const char* name : bitmapFiles) {
        if (name != nullptr) {
            files.push_back(std::string("gfx/") + name);
        }
    }
    for (const char* name : sampleFiles) {
        files.push_back(std::string("sfx/") + name);
    }
    files.push_back("fonts/depthcharge.pcx");
    files.push_back("fonts/designerblock.ttf");
    return files;
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A private copy of the generated folder, so a damaged file never reaches
// the one the other tests read; removed when the test program ends.
class PrivateDataFolder {
  public:
    PrivateDataFolder()
        : dir_(fs::temp_directory_path() / ("shardfall_faults_" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::copy(SHARDFALL_DATA_DIR, dir_, fs::copy_options::recursive);
    }
    ~PrivateDataFolder() { fs::remove_all(dir_); }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;
    const fs::path& Path() const { return dir_; }

  private:
    fs::path dir_;
};

const fs::path& DataCopy() {
    static const PrivateDataFolder copy;
    return copy.Path();
}

// Starts and stops a game on the copy while `file` holds `bytes`, then puts
// the original back.  Returns what Init said.
bool InitAndShutdownWith(const std::string& file, const Bytes& bytes) {
    const fs::path path = DataCopy() / file;
    const Bytes original = ReadFile(path);
    WriteFile(path, bytes);
    bool result;
    {
        Shardfall game;
        game.SetDataPath((DataCopy() / "icon.bmp").c_str());
        result = game.Init();
        game.Shutdown();
    }
    WriteFile(path, original);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << file;
#endif
    return result;
}

// The undamaged copy loads, so every failure below is the damaged file's.
TEST(DataCopy, LoadsWhole) {
    const std::string file = DataFiles().front();
    EXPECT_TRUE(InitAndShutdownWith(file, ReadFile(DataCopy() / file)));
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
    const bool loaded = InitAndShutdownWith(c.file, damaged);
    if (c.damage == Damage::Empty) {
        EXPECT_FALSE(loaded);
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

void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xffff);
    Put16(b, at + 2, v >> 16);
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
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.file;
}

class HostileHeader : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileHeader, IsTurnedAwayBeforeAllegroReadsIt) {
    const HostileCase& c = GetParam();
    Bytes bytes = ReadFile(fs::path(SHARDFALL_DATA_DIR) / c.file);
    c.edit(bytes);
    EXPECT_FALSE(InitAndShutdownWith(c.file, bytes));
}

INSTANTIATE_TEST_SUITE_P(Allegro, HostileHeader, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
