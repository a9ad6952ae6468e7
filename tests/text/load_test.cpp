/*
 * Tests of loading faces from files and from memory. They cover the sizes and first size each kind
 * of face starts with, which bad inputs return null, and that a file load keeps no copy while a
 * memory load keeps its own. Paths are checked in Allegro's text encodings and with characters
 * past U+FFFF. Linux-only checks count the bytes read and the descriptors held, so loading costs
 * only what FreeType reads and the file closes with its face. A final test cycles both loaders for
 * the leak checker.
 */
#include "font_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using LoadTest = TextTest;

// A face's expected values, as the face kind test reads them. A true flag reads -1, the
// fixed_sizes list ends in -1, and a num_glyphs of -1 skips the glyph count check.
struct FaceKind {
    const char* name;
    Font (*load)();
    int fixed_size_count;
    std::vector<int> fixed_sizes;
    int is_fixed;
    int is_scalable;
    int size;
    long num_glyphs;
    bool keeps_copy; // loaded from memory: the font holds its own copy
};

Font load_sans_file() {
    return Font(load_typeface(kSansPath));
}
Font load_bdf() {
    return Font(load_typeface(fixture_path("fixed13.bdf").c_str()));
}
// The same font as the X server keeps it, plain and compressed.
Font load_pcf() {
    return Font(load_typeface(fixture_path("fixed13.pcf").c_str()));
}
Font load_compressed_pcf() {
    return Font(load_typeface(fixture_path("fixed13.pcf.gz").c_str()));
}
// A font that has no glyphs, built in memory and loaded through the memory path.
Font load_without_glyphs() {
    std::vector<unsigned char> bytes = build_font({});
    return Font(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));
}

} // namespace

TEST_F(LoadTest, FaceKindsLoadWithTheirSizesAndFirstSize) {
    // A scalable face starts at size 8 with a text height of 8. Each bitmap kind starts at its one
    // strike, 13, and lists {13, -1}.
    const FaceKind kinds[] = {
        {"scalable", load_sans_file, -1, {-1}, 0, -1, 8, -1, false},
        {"bitmap with one fixed size", load_bdf, 1, {13, -1}, -1, 0, 13, 4, false},
        {"PCF bitmap", load_pcf, 1, {13, -1}, -1, 0, 13, 4, false},
        {"compressed PCF bitmap", load_compressed_pcf, 1, {13, -1}, -1, 0, 13, 4, false},
        {"no glyphs", load_without_glyphs, -1, {-1}, 0, -1, 8, 0, true},
    };
    for (const FaceKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Font font = kind.load();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(typeface_count_fixed_sizes(font.get()), kind.fixed_size_count);
        int* list = typeface_get_fixed_sizes(font.get());
        // The list returned is the font's own array, not a copy.
        EXPECT_EQ(list, font->fixed_sizes);
        // Compares only as many entries as expected holds, including the -1 that ends the list.
        EXPECT_EQ(std::vector<int>(list, list + kind.fixed_sizes.size()), kind.fixed_sizes);
        EXPECT_EQ(typeface_is_fixed(font.get()), kind.is_fixed);
        EXPECT_EQ(typeface_is_scalable(font.get()), kind.is_scalable);
        EXPECT_EQ(typeface_get_size(font.get()), kind.size);
        EXPECT_EQ(typeface_text_height(font.get()), kind.size);
        EXPECT_EQ(typeface_get_char_spacing(font.get()), 0);
        // The glyph array exists even for a face with zero glyphs.
        EXPECT_NE(font->glyphs, nullptr);
        EXPECT_EQ(font->file_data != nullptr, kind.keeps_copy);
        EXPECT_EQ(font->file_size > 0, kind.keeps_copy);
        if (kind.num_glyphs >= 0) {
            EXPECT_EQ(font->face->num_glyphs, kind.num_glyphs);
        }
        // Loading caches nothing, so every glyph starts empty with no buffers.
        for (long g = 0; g < font->face->num_glyphs; g++) {
            ASSERT_EQ(font->glyphs[g].cached, 0);
            ASSERT_EQ(font->glyphs[g].mono_bits, nullptr);
            ASSERT_EQ(font->glyphs[g].aa_bits, nullptr);
        }
    }
}

TEST_F(LoadTest, BitmapFaceSizesToItsLineHeight) {
    Font font = load_bdf();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->pixel_size, 13);
    EXPECT_EQ(font->ascent, 10);
    // A height with no strike is refused, and the size stays at 13.
    EXPECT_EQ(typeface_set_size(font.get(), 20), -1); // no strike of that height
    EXPECT_EQ(typeface_get_size(font.get()), 13);
}

TEST_F(LoadTest, LoadFailuresReturnNull) {
    EXPECT_EQ(load_typeface(fixture_path("missing.ttf").c_str()), nullptr);
    std::vector<unsigned char> bytes = read_file(kSansPath);
    // A size of 0 or a negative size is refused before the bytes are looked at.
    EXPECT_EQ(load_typeface_from_memory(bytes.data(), 0), nullptr);
    EXPECT_EQ(load_typeface_from_memory(bytes.data(), -4), nullptr);
    const char junk[] = "not a font at all";
    EXPECT_EQ(load_typeface_from_memory(junk, sizeof junk), nullptr);
    // Destroying null has to be allowed, since failed loads return it.
    destroy_typeface(nullptr);
}

// The bytes this process has read through the system, where Linux counts
// them.
std::optional<long long> bytes_read() {
#ifdef __linux__
    // rchar counts the bytes passed through read calls by this process.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
#endif
    // When there is no counter, nullopt is returned and callers skip their limit check.
    return std::nullopt;
}

// The path is taken in Allegro's text encoding, whichever that is.  FreeType
// reads the file as it needs it, here and there and backwards too: the face
// keeps no copy.
TEST_F(LoadTest, FileOutsideAnAsciiFolderOpensInAllegrosEncoding) {
    const FontFolder folder;
    const std::string utf8 = folder.Path("sans.ttf");
    const std::vector<unsigned char> bytes = read_file(kSansPath);
    Font from_memory(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));

    Font font(load_typeface(utf8.c_str()));
    ASSERT_NE(font, nullptr);
    // A file load holds no copy: FreeType reads the file itself.
    EXPECT_EQ(font->file_data, nullptr);
    EXPECT_EQ(font->file_size, 0);
    expect_same_drawing(from_memory.get(), font.get());

    char wide[1024];
    // Converted into Allegro's UTF-16. The format is restored before the assertion, so a failed
    // load cannot leave the process in UTF-16.
    uconvert(utf8.c_str(), U_UTF8, wide, U_UNICODE, sizeof wide);
    set_uformat(U_UNICODE);
    Font from_wide(load_typeface(wide));
    set_uformat(U_UTF8);
    ASSERT_NE(from_wide, nullptr);
    expect_same_drawing(from_memory.get(), from_wide.get());
}

// Allegro's own UTF-16 holds no character past U+FFFF, so a name spelt
// through it would be another file's on Windows.
TEST_F(LoadTest, NameWithACharacterPastTheBasicPlaneOpens) {
    const FontFolder folder;
    const std::filesystem::path gem =
        folder.File("sans.ttf").parent_path() / std::filesystem::u8path("gem \xF0\x9F\x92\x8E.ttf");
    std::filesystem::copy_file(folder.File("sans.ttf"), gem);
    const std::vector<unsigned char> bytes = read_file(kSansPath);
    Font from_memory(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));

    Font font(load_typeface(gem.u8string().c_str()));
    ASSERT_NE(font, nullptr);
    expect_same_drawing(from_memory.get(), font.get());
}

TEST_F(LoadTest, EmptyFileFolderPipeAndDeviceDoNotLoad) {
    const FontFolder folder;
    EXPECT_EQ(load_typeface(folder.Path("empty.ttf").c_str()), nullptr);
    EXPECT_EQ(load_typeface(folder.Path("folder.ttf").c_str()), nullptr);
#ifndef _WIN32
    // Opening a pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo(folder.Path("pipe.ttf").c_str(), 0600), 0);
    // The pipe has to be refused without waiting, or the test would hang.
    EXPECT_EQ(load_typeface(folder.Path("pipe.ttf").c_str()), nullptr);
    // A device reports no size, and this one reads zeros without end.
    EXPECT_EQ(load_typeface("/dev/zero"), nullptr);
#endif
}

// A 600 MB file costs what FreeType reads of it, not its size: holding the
// sans face at its start it loads and draws as the face, and holding only
// zeros it is refused.
TEST_F(LoadTest, HugeFileIsReadOnlyWhereFreeTypeLooks) {
    const FontFolder folder;
    // 600 MiB for the file, with a limit of 8 MiB read across both loads.
    const long huge = 600L << 20;
    const long long read_limit = 8 << 20;
    const std::vector<unsigned char> bytes = read_file(kSansPath);
    Font from_memory(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())));
    // The sans face's bytes at the start, and zeros after them out to 600 MiB.
    const std::string with_font = folder.Sparse("huge.ttf", kSansPath, huge);
    const std::string zeros = folder.Sparse("zeros.ttf", nullptr, huge);

    std::optional<long long> before = bytes_read();
    Font font(load_typeface(with_font.c_str()));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->file_data, nullptr);
    expect_same_drawing(from_memory.get(), font.get());
    EXPECT_EQ(load_typeface(zeros.c_str()), nullptr);
    std::optional<long long> after = bytes_read();
    // The limit is only checked where Linux provides the counter.
    if (before && after) {
        EXPECT_LT(*after - *before, read_limit);
    }
}

#ifdef __linux__
// The files this process holds open.
long open_files() {
    // Counts the entries in /proc/self/fd. Each count is taken the same way, so the tests compare
    // differences only.
    return static_cast<long>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                           std::filesystem::directory_iterator()));
}

// The face holds its file open while it lives; destroying it, or failing to
// load, closes it.
TEST_F(LoadTest, FontFileIsClosedWithItsFace) {
    const FontFolder folder;
    // 4096 zero bytes, which fail to load; this checks that a failed load closes its file.
    const std::string zeros = folder.Sparse("zeros.ttf", nullptr, 4096);
    const long at_start = open_files();
    TYPEFACE* font = load_typeface(folder.Path("sans.ttf").c_str());
    ASSERT_NE(font, nullptr);
    // The live face holds exactly one more descriptor.
    EXPECT_EQ(open_files(), at_start + 1);
    destroy_typeface(font);
    EXPECT_EQ(open_files(), at_start);
    EXPECT_EQ(load_typeface(zeros.c_str()), nullptr);
    EXPECT_EQ(open_files(), at_start);
}
#endif

TEST_F(LoadTest, MemoryFontDrawsAfterTheCallersBlockIsGone) {
    std::vector<unsigned char> bytes = read_file(kSansPath);
    ASSERT_FALSE(bytes.empty());
    auto* block = static_cast<unsigned char*>(std::malloc(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    Font from_memory(load_typeface_from_memory(block, static_cast<int>(bytes.size())));
    // Zeroing and freeing the caller's block before drawing shows that the font draws from its own
    // copy.
    std::memset(block, 0, bytes.size());
    std::free(block);
    ASSERT_NE(from_memory, nullptr);
    // The copy is the size that was given.
    EXPECT_EQ(from_memory->file_size, static_cast<int>(bytes.size()));
    Font from_file = load_sans(24);
    ASSERT_EQ(typeface_set_size(from_memory.get(), 24), 0);

    Bitmap expected = make_bitmap(200, 40, makecol(10, 20, 30));
    Bitmap actual = make_bitmap(200, 40, makecol(10, 20, 30));
    typeface_textout_aa_ex(expected.get(), from_file.get(), "Shardfall", 2, 4, makecol(250, 240, 0),
                           -1);
    typeface_textout_aa_ex(actual.get(), from_memory.get(), "Shardfall", 2, 4, makecol(250, 240, 0),
                           -1);
    EXPECT_TRUE(same_pixels(expected.get(), actual.get()));
    EXPECT_EQ(typeface_text_length(from_memory.get(), "Shardfall"),
              typeface_text_length(from_file.get(), "Shardfall"));
}

// Loading, resizing, drawing and destroying over and over leaves nothing
// behind under the leak checker.
TEST_F(LoadTest, CyclesOfBothLoadersReleaseEverything) {
    std::vector<unsigned char> bytes = read_file(kSansPath);
    Bitmap bmp = make_bitmap(300, 60, 0);
    // Repeated cycles, so that memory lost in any step shows up under the leak checker.
    for (int cycle = 0; cycle < 3; cycle++) {
        Font fonts[] = {
            Font(load_typeface(kSansPath)),
            Font(load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size())))};
        for (Font& font : fonts) {
            ASSERT_NE(font, nullptr);
            for (int size : {12, 24, 40}) {
                ASSERT_EQ(typeface_set_size(font.get(), size), 0);
                // Both the antialiased path and the plain path are drawn at each size, so both
                // caches get filled and released.
                typeface_textout_aa_ex(bmp.get(), font.get(), "123456 score", 0, 0, 255, -1);
                typeface_textout_ex(bmp.get(), font.get(), "bonus", 0, 20, 255, 0);
            }
        }
    }
}

TEST_F(LoadTest, SpacingIsClampedToItsRange) {
    Font font = load_sans(12);
    // Values below 0 become 0 and values above 4096 become 4096; values in between are kept.
    const int cases[][2] = {{-5, 0}, {0, 0}, {17, 17}, {4096, 4096}, {4097, 4096}};
    for (const auto& [given, kept] : cases) {
        typeface_set_char_spacing(font.get(), given);
        EXPECT_EQ(typeface_get_char_spacing(font.get()), kept) << "given " << given;
    }
}
