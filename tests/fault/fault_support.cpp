/*
 * Gives the fault tests a copy of the data folder that belongs to this process, swaps one file in
 * it, runs a game's Init and Shutdown on it and reports what loaded. InitWith moves the real file
 * aside, lets a callback put something in its place, runs InitAndShutdown on the copy, then
 * deletes the substitute and moves the original back, so each call leaves the copy as it found it.
 * InitAndShutdown first asks the file checks which files they turn away, then records which of the
 * game's font, bitmap and sample slots Init filled. The predicates below read that LoadResult and,
 * on failure, print all of it.
 */
#include "fault/fault_support.h"

#include "game/data_file_names.h"
#include "game/file_checks.h"
#include "game/shardfall.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const DataFileName& file : kGameFiles) {
        files.push_back(file.path);
    }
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

namespace {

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

bool Accepted(const std::string& path, const DataFileName& file) {
    // CheckDataFile gives null for a file it accepts and a reason otherwise.
    return CheckDataFile(path.c_str(), file.kind) == nullptr;
}

// True only when every slot is non-null; an empty collection counts as all set.
template <typename Slots> bool AllSet(const Slots& slots) {
    for (const auto* slot : slots) {
        if (slot == nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace

const fs::path& DataCopy() {
    // A function-local static is built on the first call and destroyed at program exit, so one
    // copy serves every test and is then removed.
    static const PrivateDataFolder copy;
    return copy.Path();
}

fs::path Written(const std::string& name, const Bytes& bytes) {
    const fs::path path = DataCopy() / name;
    WriteFile(path, bytes);
    return path;
}

testing::AssertionResult SamePixels(const Bytes& file, const Bytes& twin, const char* extension) {
    // Each file is written under the caller's extension, since Allegro chooses its reader by it,
    // and both are loaded as board images.
    const fs::path a = Written(std::string("shardfall_twin_a.") + extension, file);
    const fs::path b = Written(std::string("shardfall_twin_b.") + extension, twin);
    BITMAP* x = LoadImageFile(a.c_str(), DataKind::Board);
    BITMAP* y = LoadImageFile(b.c_str(), DataKind::Board);
    // The bitmaps are already in memory, so the files can go before comparing.
    fs::remove(a);
    fs::remove(b);
    auto result = testing::AssertionSuccess();
    // A failed load or a size mismatch fails without comparing pixels; otherwise the loops stop at
    // the first differing pixel.
    if (x == nullptr || y == nullptr || x->w != y->w || x->h != y->h) {
        result = testing::AssertionFailure() << "not loaded alike";
    } else {
        for (int row = 0; row < x->h && result; ++row) {
            for (int col = 0; col < x->w && result; ++col) {
                if (getpixel(x, col, row) != getpixel(y, col, row)) {
                    result = testing::AssertionFailure() << "pixel " << col << "," << row;
                }
            }
        }
    }
    // Either bitmap may be null here, and each that loaded is freed on every path.
    if (x != nullptr) {
        destroy_bitmap(x);
    }
    if (y != nullptr) {
        destroy_bitmap(y);
    }
    return result;
}

LoadResult InitAndShutdown(const fs::path& folder) {
    LoadResult r;
    // Refused files are listed in kGameFiles order, checked at the path the game would use.
    for (const DataFileName& file : kGameFiles) {
        if (!Accepted((folder / file.path).string(), file)) {
            r.refused.push_back(file.path);
        }
    }
    {
        // The inner scope ends the game's life before the leak check, so whatever its destructor
        // frees is not reported.
        Shardfall game;
        game.SetDataPath((folder / "icon.bmp").c_str());
        r.init = game.Init();
        r.fonts = game.titleFont != nullptr && game.textFont != nullptr;
        r.bitmaps = AllSet(game.bitmaps);
        r.samples = AllSet(game.samples);
        game.Shutdown();
    }
#if defined(__SANITIZE_ADDRESS__)
    // A recoverable check reports leaks without ending the process, so only the leaking case
    // fails.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << folder;
#endif
    return r;
}

LoadResult InitWith(const std::string& file, const std::function<void(const fs::path&)>& place) {
    const fs::path path = DataCopy() / file;
    const fs::path saved = path.string() + ".saved";
    // The file must exist in the copy, or the rename throws before anything is placed.
    fs::rename(path, saved);
    place(path);
    const LoadResult r = InitAndShutdown(DataCopy());
    // remove_all rather than remove, since the callback may have put a directory there.
    fs::remove_all(path);
    fs::rename(saved, path);
    return r;
}

LoadResult InitWith(const std::string& file, const Bytes& bytes) {
    return InitWith(file, [&](const fs::path& path) { WriteFile(path, bytes); });
}

bool GroupLoaded(const LoadResult& r, const std::string& file) {
    // rfind at position 0 tests a prefix; any path outside gfx/ and sfx/ is counted as a font.
    if (file.rfind("gfx/", 0) == 0) {
        return r.bitmaps;
    }
    if (file.rfind("sfx/", 0) == 0) {
        return r.samples;
    }
    return r.fonts;
}

namespace {

testing::AssertionResult Describe(const LoadResult& r) {
    auto failure = testing::AssertionFailure()
                   << "Init " << (r.init ? "true" : "false") << "; loaded: fonts " << r.fonts
                   << ", bitmaps " << r.bitmaps << ", samples " << r.samples << "; refused:";
    for (const std::string& f : r.refused) {
        failure << " " << f;
    }
    return failure;
}

bool InGroup(const std::string& file, const char* group) {
    return file.rfind(group, 0) == 0;
}

} // namespace

testing::AssertionResult OnlyGroupFailed(const LoadResult& r, const std::string& file) {
    // The file's own group is excused; each other group must have loaded.
    const bool othersLoaded = (r.fonts || InGroup(file, "fonts/")) &&
                              (r.bitmaps || InGroup(file, "gfx/")) &&
                              (r.samples || InGroup(file, "sfx/"));
    // An empty refused list is allowed, since damage the checks do not see can still make the
    // group fail at load.
    const bool onlyThisRefused = r.refused.empty() || r.refused == std::vector<std::string>{file};
    // Init must have returned false and the file's own group must be missing.
    if (r.init || GroupLoaded(r, file) || !othersLoaded || !onlyThisRefused) {
        return Describe(r);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult OnlyRefused(const LoadResult& r, const std::string& file) {
    // Exactly one entry: the file itself, and no other.
    if (r.refused != std::vector<std::string>{file}) {
        return Describe(r);
    }
    return OnlyGroupFailed(r, file);
}

testing::AssertionResult AllLoaded(const LoadResult& r) {
    if (r.init && r.refused.empty() && r.fonts && r.bitmaps && r.samples) {
        return testing::AssertionSuccess();
    }
    return Describe(r);
}
