// What stands in the data folder under a data file's name: a directory, a
// named pipe, a huge sparse file; the folder's own name outside ASCII; and
// images Allegro reads correctly although they are not what the generator
// writes.  Nothing blocks, nothing is read whole, and only what Allegro
// cannot read is refused.
#include "fault/fault_support.h"
#include "fault/image_builder.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

const char* const kCheckedKinds[] = {"gfx/gameboard_marble.bmp", "gfx/jewel1.tga",
                                     "sfx/button_click.wav", "fonts/depthcharge.pcx",
                                     "fonts/designerblock.ttf"};

class InPlaceOfADataFile : public testing::TestWithParam<const char*> {};

TEST_P(InPlaceOfADataFile, ADirectoryIsRefused) {
    const std::string file = GetParam();
    EXPECT_TRUE(OnlyRefused(
        InitWith(file, [](const fs::path& path) { fs::create_directory(path); }), file));
}

// Opening a pipe that no one writes to would wait for ever.
TEST_P(InPlaceOfADataFile, ANamedPipeIsRefusedWithoutBlocking) {
    const std::string file = GetParam();
    EXPECT_TRUE(OnlyRefused(
        InitWith(file, [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }),
        file));
}

// Six gigabytes of nothing: refused from its first bytes.
TEST_P(InPlaceOfADataFile, AHugeEmptySparseFileIsRefused) {
    const std::string file = GetParam();
    EXPECT_TRUE(OnlyGroupFailed(InitWith(file,
                                         [](const fs::path& path) {
                                             WriteFile(path, {});
                                             fs::resize_file(path, uint64_t{6} << 30);
                                         }),
                                file));
}

INSTANTIATE_TEST_SUITE_P(Kinds, InPlaceOfADataFile, testing::ValuesIn(kCheckedKinds),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& ch : name) {
                                 ch = isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// A whole file followed by six gigabytes of sparse nothing loads: the check
// reads what Allegro reads, not the rest.
TEST(HugeSparseTail, LeavesTheFileReadable) {
    for (const char* file :
         {"gfx/gameboard_marble.bmp", "gfx/jewel1.tga", "fonts/depthcharge.pcx"}) {
        EXPECT_TRUE(AllLoaded(InitWith(file, [file](const fs::path& path) {
            WriteFile(path, ReadFile(fs::path(SHARDFALL_DATA_DIR) / file));
            fs::resize_file(path, uint64_t{6} << 30);
        }))) << file;
    }
}

// The checks open files through Allegro, which takes paths in its own text
// encoding: a folder named outside ASCII loads in UTF-8, and in a one-byte
// code page, where the path's bytes are not the file system's.
TEST(FolderName, OutsideAsciiLoads) {
    const std::string name = "shardfall_donn\xc3\xa9"
                             "es_" +
                             std::to_string(getpid());
    const fs::path folder = fs::temp_directory_path() / name;
    fs::remove_all(folder);
    fs::copy(SHARDFALL_DATA_DIR, folder, fs::copy_options::recursive);
    EXPECT_TRUE(AllLoaded(InitAndShutdown(folder)));

    // Latin-1: each byte its own code point.  The table stays set, unused
    // once the format is UTF-8 again.
    static unsigned short latin1Table[256];
    for (int i = 0; i < 256; ++i) {
        latin1Table[i] = static_cast<unsigned short>(i);
    }
    std::string latin1 = folder.string();
    latin1.replace(latin1.find("\xc3\xa9"), 2, "\xe9");
    set_ucodepage(latin1Table, nullptr);
    set_uformat(U_ASCII_CP);
    const LoadResult r = InitAndShutdown(latin1);
    set_uformat(U_UTF8);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_TRUE(r.bitmaps && r.samples);
    fs::remove_all(folder);
}

constexpr const char* kBoard = "gfx/gameboard_marble.bmp";

// Where the generated board's Windows header keeps its fields.
constexpr size_t kBmpPixelsAt = 10;
constexpr size_t kBmpWidthAt = 18;
constexpr size_t kBmpHeightAt = 22;
constexpr size_t kBmpHeaderSize = 14 + 40;
constexpr uint32_t kOs2HeaderSize = 14 + 12;

uint32_t Field16(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}

// The generated board with its 40-byte header swapped for OS/2's 12 bytes.
Bytes Os2Board() {
    const Bytes board = ReadFile(fs::path(SHARDFALL_DATA_DIR) / kBoard);
    Bytes out{'B', 'M'};
    Append32(out, static_cast<uint32_t>(board.size() - (kBmpHeaderSize - kOs2HeaderSize)));
    Append32(out, 0);
    Append32(out, kOs2HeaderSize);
    Append32(out, kOs2HeaderSize - 14);
    Append16(out, Field16(board, kBmpWidthAt));
    Append16(out, Field16(board, kBmpHeightAt));
    Append16(out, 1);
    Append16(out, 24);
    out.insert(out.end(), board.begin() + kBmpHeaderSize, board.end());
    return out;
}

// The generated board with bytes of no meaning between header and pixels.
Bytes BoardWithGap() {
    Bytes board = ReadFile(fs::path(SHARDFALL_DATA_DIR) / kBoard);
    constexpr uint32_t kGap = 3000;
    board.insert(board.begin() + kBmpHeaderSize, kGap, 0x5a);
    board[kBmpPixelsAt] = (kBmpHeaderSize + kGap) & 0xff;
    board[kBmpPixelsAt + 1] = (kBmpHeaderSize + kGap) >> 8;
    return board;
}

TEST(BoardImage, Os2HeaderAndAGapBeforeThePixelsLoad) {
    EXPECT_TRUE(AllLoaded(InitWith(kBoard, Os2Board())));
    EXPECT_TRUE(AllLoaded(InitWith(kBoard, BoardWithGap())));
}

// Four frames each way is the largest board; one more line is refused.
TEST(BoardImage, FourFramesEachWayLoadsAndNoMore) {
    const Pixels largest = Picture(4 * 640, 4 * 480, 1);
    EXPECT_TRUE(AllLoaded(
        InitWith(kBoard, Bmp(largest.w, largest.h, 8, kBmpRle8, BmpRunLines(largest, 8)))));
    const Pixels taller = Picture(4 * 640, 4 * 480 + 1, 1);
    EXPECT_FALSE(
        AllLoaded(InitWith(kBoard, Bmp(taller.w, taller.h, 8, kBmpRle8, BmpRunLines(taller, 8)))));
}

// Chunks Allegro passes over: a list before the format, and a format chunk
// longer than the 16 bytes it reads.
TEST(SampleFile, ChunksAllegroPassesOverLoad) {
    constexpr const char* kSample = "sfx/button_click.wav";
    // The generated sample: the form header, then a 16-byte format chunk.
    constexpr ptrdiff_t kFormSize = 12;
    constexpr ptrdiff_t kFormatAt = kFormSize + 8;
    constexpr ptrdiff_t kAfterFormat = kFormatAt + 16;
    const Bytes wav = ReadFile(fs::path(SHARDFALL_DATA_DIR) / kSample);
    Bytes out(wav.begin(), wav.begin() + kFormSize);
    out.insert(out.end(), {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'});
    out.insert(out.end(), {'f', 'm', 't', ' ', 18, 0, 0, 0});
    out.insert(out.end(), wav.begin() + kFormatAt, wav.begin() + kAfterFormat);
    out.insert(out.end(), {0, 0});
    out.insert(out.end(), wav.begin() + kAfterFormat, wav.end());
    EXPECT_TRUE(AllLoaded(InitWith(kSample, out)));
}

} // namespace
