// Every file the gate passes decodes in Allegro 4.2.3.1 as well, with no
// sanitizer or memcheck report: here the game's own data, and the fuzzers'
// seeds and kept finds read as the fuzzers read them.  The fault suite,
// built into this program too, does the same for its hostile files.
#include "allegro42_readers/allegro42_readers.h"
#include "game/data_file_names.h"
#include "game/file_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file, and what one load through the gate made of it.
struct Input {
    std::string name;
    fs::path path;
    DataKind kind;
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

const char* KindName(DataKind kind) {
    switch (kind) {
    case DataKind::Board:
        return "Board";
    case DataKind::Sprite:
        return "Sprite";
    case DataKind::Icon:
        return "Icon";
    case DataKind::TitleFont:
        return "TitleFont";
    case DataKind::TextFont:
        return "TextFont";
    case DataKind::Sample:
        return "Sample";
    }
    return "";
}

// Loads the file as its kind and releases it; the gate's reason, or null.
const char* LoadAndRelease(const Input& input) {
    const char* why = nullptr;
    const std::string path = input.path.string();
    switch (input.kind) {
    case DataKind::TitleFont: {
        PALETTE palette;
        if (FONT* font = LoadBitmapFontFile(path.c_str(), palette, &why)) {
            destroy_font(font);
        }
        break;
    }
    case DataKind::Sample:
        if (SAMPLE* sample = LoadSampleFile(path.c_str(), &why)) {
            destroy_sample(sample);
        }
        break;
    default:
        if (BITMAP* image = LoadImageFile(path.c_str(), input.kind, &why)) {
            destroy_bitmap(image);
        }
        break;
    }
    return why;
}

// What each fuzzer reads its input as: the board (and, for a BMP, the
// window's icon), a gem, the title font's sheet, a sound.
struct ReadAs {
    const char* extension;
    std::vector<DataKind> kinds;
};
const ReadAs kReadAs[] = {
    {".bmp", {kBoardImage.kind, kIconImage.kind}},
    {".tga", {kGemImages[0].kind}},
    {".pcx", {kTitleFontFile.kind}},
    {".wav", {kSampleFiles[0].kind}},
};

std::string RowName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

// The seeds are every file of a kind in the data folder, as the fuzzers'
// seed folders hold them; the kept finds are under their kind's folder.
std::vector<Input> FuzzInputs() {
    std::vector<Input> inputs;
    const std::pair<const char*, fs::path> sources[] = {{"seed", SHARDFALL_DATA_DIR},
                                                        {"kept", SHARDFALL_FUZZ_REGRESSIONS}};
    for (const auto& [source, folder] : sources) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            for (const ReadAs& read : kReadAs) {
                if (!entry.is_regular_file() || entry.path().extension() != read.extension) {
                    continue;
                }
                for (DataKind kind : read.kinds) {
                    const std::string name = std::string(source) + "_" +
                                             entry.path().filename().string() + "_as_" +
                                             KindName(kind);
                    inputs.push_back({RowName(name), entry.path(), kind});
                }
            }
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return a.name < b.name; });
    return inputs;
}

class FuzzInput : public testing::TestWithParam<Input> {};

TEST_P(FuzzInput, ReachesAllegro42OnlyWhenTheGatePassesIt) {
    const Allegro42Decodes before = Allegro42DecodesSoFar();
    const char* why = LoadAndRelease(GetParam());
    const Allegro42Decodes after = Allegro42DecodesSoFar();
    const bool checked =
        CheckDataFile(GetParam().path.string().c_str(), GetParam().kind) == nullptr;
    EXPECT_EQ(after.handed - before.handed, checked ? 1 : 0) << (why != nullptr ? why : "");
    EXPECT_EQ(after.failed, before.failed) << "Allegro 4.2.3.1 cannot decode what 4.4 loads";
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, FuzzInput, testing::ValuesIn(FuzzInputs()),
                         [](const testing::TestParamInfo<Input>& info) { return info.param.name; });

// The Windows DLL's Allegro decodes every file of the game's own data.
TEST(GameData, EveryFileDecodesInAllegro42) {
    std::vector<DataFileName> files(std::begin(kGameFiles), std::end(kGameFiles));
    files.push_back(kIconImage);
    for (const DataFileName& file : files) {
        if (file.kind == DataKind::TextFont) {
            continue;
        }
        const Allegro42Decodes before = Allegro42DecodesSoFar();
        const Input input{file.name, fs::path(SHARDFALL_DATA_DIR) / file.path, file.kind};
        const char* why = LoadAndRelease(input);
        EXPECT_EQ(why, nullptr) << file.path << ": " << why;
        const Allegro42Decodes after = Allegro42DecodesSoFar();
        EXPECT_EQ(after.handed, before.handed + 1) << file.path;
        EXPECT_EQ(after.failed, before.failed) << file.path;
    }
}

// No case of the program, the fault suite's among them, hands 4.2.3.1 a file
// it cannot decode where 4.4 can: the Windows game would fail where the
// Linux one plays.
class EveryDecodeInBoth : public testing::Environment {
  public:
    void TearDown() override {
        EXPECT_EQ(Allegro42DecodesSoFar().failed, 0)
            << "files the gate passed that Allegro 4.4 decodes and 4.2.3.1 does not";
    }
};

[[maybe_unused]] testing::Environment* const kEveryDecodeInBoth =
    testing::AddGlobalTestEnvironment(new EveryDecodeInBoth);

} // namespace
