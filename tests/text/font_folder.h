#pragma once

#include "text_support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

inline std::vector<unsigned char> read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// A folder with a name outside ASCII, holding a copy of the sans face, an
// empty file and a folder in a font's place; removed at the end.
class FontFolder {
  public:
    FontFolder() {
        root_ = testing::TempDir() + "typeface-" + std::to_string(getpid());
        std::filesystem::remove_all(root_);
        folder_ = root_ / "Schriftstücke ŝ 字体";
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(kSansPath, folder_ / "sans.ttf");
        std::ofstream(folder_ / "empty.ttf");
        std::filesystem::create_directory(folder_ / "folder.ttf");
    }
    ~FontFolder() { std::filesystem::remove_all(root_); }
    FontFolder(const FontFolder&) = delete;
    FontFolder& operator=(const FontFolder&) = delete;

    // As Allegro takes it, and as the file system's routines take it: a path
    // made from a std::string is read in the system's code page on Windows.
    std::string Path(const char* name) const { return File(name).string(); }
    std::filesystem::path File(const char* name) const { return folder_ / name; }
    // A path in the folder above, whose name is ASCII.
    std::string OuterPath(const char* name) const { return (root_ / name).string(); }

    // A file of `size` bytes that starts with the bytes of `prefix` (none
    // when null) and holds nothing else: written by seeking to its last
    // byte, so the file system keeps no blocks for the rest and it costs no
    // disk.
    std::string Sparse(const char* name, const char* prefix, long size) const {
        const std::filesystem::path path = folder_ / name;
        if (prefix != nullptr) {
            std::filesystem::copy_file(prefix, path);
        }
        std::FILE* file = std::fopen(path.string().c_str(), prefix != nullptr ? "r+b" : "wb");
        if (file != nullptr) {
            std::fseek(file, size - 1, SEEK_SET);
            std::fputc(0, file);
            std::fclose(file);
        }
        return path.string();
    }

  private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
};

// The same text drawn by two fonts at size 24 puts the same pixels.
inline void expect_same_drawing(TYPEFACE* expected_font, TYPEFACE* font) {
    const char* const text = "The quick brown fox jumps over 1234567890 lazy dogs!";
    ASSERT_EQ(typeface_set_size(expected_font, 24), 0);
    ASSERT_EQ(typeface_set_size(font, 24), 0);
    EXPECT_EQ(typeface_text_length(font, text), typeface_text_length(expected_font, text));
    Bitmap expected = make_bitmap(640, 40, makecol(10, 20, 30));
    Bitmap actual = make_bitmap(640, 40, makecol(10, 20, 30));
    typeface_textout_aa_ex(expected.get(), expected_font, text, 2, 4, makecol(250, 240, 0), -1);
    typeface_textout_aa_ex(actual.get(), font, text, 2, 4, makecol(250, 240, 0), -1);
    EXPECT_TRUE(same_pixels(expected.get(), actual.get()));
}
