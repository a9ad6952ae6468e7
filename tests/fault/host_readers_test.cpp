// The host's own readers go through the game's gate: the bot's gem sprites
// and the window's icon, given the hostile files the game refuses.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/data_file_names.h"
#include "game/file_checks.h"
#include "host/board_reader.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

namespace {

// A 4 x 2 run-length TGA whose first packet covers both lines.
Bytes RunAcrossLines() {
    Bytes data = TgaPixel(32, 0x40);
    data.insert(data.begin(), 0x87);
    return Tga(10, 4, 2, 32, LineOrder::TopDown, data);
}

TEST(BotSprites, LoadFromTheGeneratedData) {
    BoardReader bot;
    std::string error;
    EXPECT_TRUE(bot.Load(DataCopy().string(), error)) << error;
}

TEST(BotSprites, AHostileGemIsNamedWithItsReason) {
    const fs::path gem = DataCopy() / kGemImages[2].path;
    const Bytes original = ReadFile(gem);
    WriteFile(gem, RunAcrossLines());
    BoardReader bot;
    std::string error;
    EXPECT_FALSE(bot.Load(DataCopy().string(), error));
    WriteFile(gem, original);
    EXPECT_NE(
        error.find(std::string(kGemImages[2].path) + ": a run of the image runs past its line"),
        std::string::npos)
        << error;
}

// The icon is read as the host reads it; a pipe in its place answers at
// once instead of waiting for a writer.
TEST(WindowIcon, AHostileOrPipedIconIsRefused) {
    const fs::path icon = DataCopy() / kIconImage.path;
    const Bytes original = ReadFile(icon);
    const char* why = nullptr;
    BITMAP* loaded = LoadImageFile(icon.c_str(), kIconImage.kind, &why);
    ASSERT_NE(loaded, nullptr) << why;
    destroy_bitmap(loaded);

    WriteFile(icon, Bmp(8, 4, 8, kBmpRle8, {0, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 1}));
    EXPECT_EQ(LoadImageFile(icon.c_str(), kIconImage.kind, &why), nullptr);
    EXPECT_STREQ(why, "a run of the image runs past its line");

    fs::remove(icon);
    ASSERT_EQ(mkfifo(icon.c_str(), 0600), 0);
    EXPECT_EQ(LoadImageFile(icon.c_str(), kIconImage.kind, &why), nullptr);
    EXPECT_STREQ(why, "not a file");
    fs::remove(icon);
    WriteFile(icon, original);
}

} // namespace
