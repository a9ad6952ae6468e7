// A private copy of the generated data folder in which a test puts one file
// of its own, starts a game on it and looks at what loaded and what the file
// checks refused.
#ifndef SHARDFALL_TESTS_FAULT_SUPPORT_H
#define SHARDFALL_TESTS_FAULT_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The 18 files the game reads ("gfx/jewel1.tga"), by the game's own tables.
std::vector<std::string> DataFiles();

Bytes ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const Bytes& bytes);

// The copy, made once per test program and removed when it ends.
const fs::path& DataCopy();

// What one Init on the copy gave, seen from outside the game.
struct LoadResult {
    bool init = false;
    bool fonts = false;
    bool bitmaps = false;
    bool samples = false;
    // The data files the checks turn away (those of the copy, as the game
    // would look for them), and the one whose group failed to load.
    std::vector<std::string> refused;
};

// Starts and stops a game on `folder` (a copy of the data folder) and says
// what loaded; under the leak sanitizer, also that Shutdown released all.
LoadResult InitAndShutdown(const fs::path& folder);

// The same on the copy while `place` has put something in place of `file`;
// the original comes back afterwards.
LoadResult InitWith(const std::string& file, const std::function<void(const fs::path&)>& place);
LoadResult InitWith(const std::string& file, const Bytes& bytes);

// Written into this process's data copy, so parallel test processes never
// share the file, under the extension Allegro chooses by.
fs::path Written(const std::string& name, const Bytes& bytes);

// Both files load through the game's gate as images of the same pixels.
testing::AssertionResult SamePixels(const Bytes& file, const Bytes& twin, const char* extension);

// The group ("fonts/", "gfx/" or "sfx/") a data file belongs to loaded.
bool GroupLoaded(const LoadResult& r, const std::string& file);

// Init returned false because of `file` alone: its group is empty, the
// other two groups loaded, and the checks refused no other file.
testing::AssertionResult OnlyGroupFailed(const LoadResult& r, const std::string& file);
// The same, and the checks refused `file` itself.
testing::AssertionResult OnlyRefused(const LoadResult& r, const std::string& file);

// Init returned true with every group loaded and no file refused.
testing::AssertionResult AllLoaded(const LoadResult& r);

#endif
