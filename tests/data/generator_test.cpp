// The generator writes the same bytes on every run, and the build's data
// folder is exactly what it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Tree = std::map<std::string, std::vector<char>>;

// Maps each regular file's path relative to root to its bytes, read in binary. The map's sorted
// keys make two trees compare name by name.
Tree ReadTree(const fs::path& root) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[fs::relative(entry.path(), root).string()] =
                std::vector<char>(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

// mkdtemp creates the folder with a unique name. On failure path stays empty, which each test
// asserts against. The destructor removes the whole tree.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "shardfall-data-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the created
        // folder's name.
        path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        if (!path.empty()) {
            fs::remove_all(path);
        }
    }
    fs::path path;
};

// Each argument is wrapped in single quotes so paths with spaces reach the generator whole. The
// return is std::system's status, and 0 means success.
int RunGenerator(const fs::path& out) {
    const std::string command = std::string("'") + SHARDFALL_DATAGEN + "' '" + out.string() +
                                "' '" + SHARDFALL_TEXT_FONT + "' '" + SHARDFALL_TEXT_FONT_LICENCE +
                                "' '" + SHARDFALL_TITLE_FONT + "' '" +
                                SHARDFALL_TITLE_FONT_LICENCE + "'";
    return std::system(command.c_str());
}

TEST(DataGenerator, WritesTheSameBytesOnEveryRun) {
    TempDir first, second;
    ASSERT_FALSE(first.path.empty());
    ASSERT_FALSE(second.path.empty());
    ASSERT_EQ(RunGenerator(first.path), 0);
    ASSERT_EQ(RunGenerator(second.path), 0);
    const Tree a = ReadTree(first.path), b = ReadTree(second.path);
    // Exactly 21 files are expected. The build's folder is checked only for the files the
    // generator writes, so extra files there go unnoticed.
    EXPECT_EQ(a.size(), 21u);
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(b.count(name), 1u) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
    const Tree built = ReadTree(SHARDFALL_DATA_DIR);
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(built.count(name), 1u) << name;
        EXPECT_TRUE(bytes == built.at(name)) << name << " differs from the build's data folder";
    }
}

TEST(DataGenerator, FailsWhenTheFontCannotBeRead) {
    TempDir out;
    ASSERT_FALSE(out.path.empty());
    const std::string command = std::string("'") + SHARDFALL_DATAGEN + "' '" + out.path.string() +
                                "' /nonexistent.ttf '" + SHARDFALL_TEXT_FONT_LICENCE + "' '" +
                                SHARDFALL_TITLE_FONT + "' '" + SHARDFALL_TITLE_FONT_LICENCE +
                                "' 2>/dev/null";
    // With an unreadable text font the generator must exit nonzero. Its error output is discarded.
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
