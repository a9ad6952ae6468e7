// A data file's path names that file and no other.  Allegro's own file
// routines read the text before a path's last '#' as a datafile holding the
// rest: beside a data folder X#1 a crafted datafile X overran their stack,
// and a named pipe `pipe` beside pipe#1 made them wait for ever.  And a path
// that cannot be followed is refused for what it is.
#include "fault/fault_support.h"
#include "game/data_file_names.h"
#include "game/file_checks.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

void AppendBigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void AppendText(Bytes& out, const char* text) {
    out.insert(out.end(), text, text + std::char_traits<char>::length(text));
}

// An unpacked datafile whose one object is named by a 4000-byte NAME
// property, where Allegro reads a name into 512 bytes on its stack.
Bytes CraftedDatafile() {
    Bytes out;
    AppendText(out, "slh.ALL.");
    AppendBigEndian(out, 1);
    AppendText(out, "propNAME");
    AppendBigEndian(out, 4000);
    out.insert(out.end(), 4000, 'A');
    AppendText(out, "DATA");
    AppendBigEndian(out, 4);
    AppendBigEndian(out, 4);
    AppendText(out, "data");
    return out;
}

// The file loads through the gate as the game loads a file of its kind.
testing::AssertionResult Loads(const fs::path& path, DataKind kind) {
    const char* why = nullptr;
    bool loaded = false;
    switch (kind) {
    case DataKind::Board:
    case DataKind::Sprite:
    case DataKind::Icon:
        if (BITMAP* image = LoadImageFile(path.c_str(), kind, &why)) {
            destroy_bitmap(image);
            loaded = true;
        }
        break;
    case DataKind::TitleFont: {
        PALETTE palette;
        if (FONT* font = LoadBitmapFontFile(path.c_str(), palette, &why)) {
            destroy_font(font);
            loaded = true;
        }
        break;
    }
    case DataKind::Sample:
        if (SAMPLE* sample = LoadSampleFile(path.c_str(), &why)) {
            destroy_sample(sample);
            loaded = true;
        }
        break;
    case DataKind::TextFont:
        // The text layer opens the font itself; the gate reads its first byte.
        why = CheckDataFile(path.c_str(), kind);
        loaded = why == nullptr;
        break;
    }
    if (loaded) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << path << ": " << (why != nullptr ? why : "not loaded");
}

// A scratch folder holding a copy of the data as `<name>#1`, beside
// whatever `besides` makes under `<name>`.
class HashFolder {
  public:
    HashFolder(const std::string& name, const std::function<void(const fs::path&)>& besides)
        : root_(fs::temp_directory_path() / ("shardfall_hash_" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        besides(root_ / name);
        folder_ = root_ / (name + "#1");
        fs::copy(SHARDFALL_DATA_DIR, folder_, fs::copy_options::recursive);
    }
    ~HashFolder() { fs::remove_all(root_); }
    HashFolder(const HashFolder&) = delete;
    HashFolder& operator=(const HashFolder&) = delete;
    const fs::path& Folder() const { return folder_; }

  private:
    fs::path root_;
    fs::path folder_;
};

struct BesideCase {
    const char* name;
    void (*make)(const fs::path&);
};

void PrintTo(const BesideCase& c, std::ostream* os) {
    *os << c.name;
}

class BesideAHashFolder : public testing::TestWithParam<BesideCase> {};

TEST_P(BesideAHashFolder, EveryDataFileLoadsFromTheFolderItself) {
    const HashFolder hash(GetParam().name, GetParam().make);
    for (const DataFileName& file : kGameFiles) {
        EXPECT_TRUE(Loads(hash.Folder() / file.path, file.kind));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BesideAHashFolder,
    testing::Values(BesideCase{"X", [](const fs::path& p) { WriteFile(p, CraftedDatafile()); }},
                    BesideCase{"pipe",
                               [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
                    BesideCase{"folder", [](const fs::path& p) { fs::create_directory(p); }}),
    [](const testing::TestParamInfo<BesideCase>& info) { return std::string(info.param.name); });

// A link that leads back to itself is named as a loop, for every kind, and
// stops the game like a missing file: its group alone stays empty.
TEST(LinkLoop, IsNamedAsALoopAndStopsOnlyItsGroup) {
    for (const DataFileName& file : kGameFiles) {
        const fs::path path = DataCopy() / file.path;
        const Bytes original = ReadFile(path);
        fs::remove(path);
        fs::create_symlink(path.filename(), path);
        EXPECT_STREQ(CheckDataFile(path.c_str(), file.kind), "a loop of symbolic links")
            << file.path;
        fs::remove(path);
        WriteFile(path, original);
    }
    for (const char* file : {"gfx/jewel4.tga", "sfx/they_line_up.wav", "fonts/depthcharge.pcx"}) {
        EXPECT_TRUE(OnlyRefused(
            InitWith(file, [](const fs::path& path) { fs::create_symlink(path.filename(), path); }),
            file));
    }
}

} // namespace
