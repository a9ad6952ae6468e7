// Loading the score font from its file and from memory, and what a huge
// file costs: a 600 MB sparse file holding the font at its start, and one of
// zeros.  Each reports how far the process's peak resident memory rose over
// its loads, besides the time.
#include "text/typeface.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kText = "The quick brown fox jumps over 1234567890 lazy dogs!";
constexpr std::uintmax_t kHugeSize = 600u << 20;

long peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A temporary folder of huge sparse files, removed at the end.
struct HugeFiles {
    std::filesystem::path folder;
    std::string with_font;
    std::string zeros;

    HugeFiles() {
        folder =
            std::filesystem::temp_directory_path() / ("typeface-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        with_font = (folder / "huge.ttf").string();
        zeros = (folder / "zeros.ttf").string();
        std::filesystem::copy_file(kFontPath, with_font);
        std::ofstream(zeros, std::ios::binary);
        std::filesystem::resize_file(with_font, kHugeSize);
        std::filesystem::resize_file(zeros, kHugeSize);
    }
    ~HugeFiles() { std::filesystem::remove_all(folder); }
};

// Loads (and, when it loads, sizes, draws and destroys) `path` each
// iteration, noting the rise of the peak memory.
void load_each_time(benchmark::State& state, const std::string& path) {
    typeface_init();
    BITMAP* frame = create_bitmap(640, 40);
    const long peak_before = peak_kilobytes();
    for (auto _ : state) {
        TYPEFACE* font = load_typeface(path.c_str());
        if (font != nullptr) {
            typeface_set_size(font, 24);
            typeface_textout_aa_ex(frame, font, kText, 0, 0, makecol(255, 255, 255), -1);
        }
        benchmark::DoNotOptimize(font);
        destroy_typeface(font);
    }
    state.counters["peak_rise_kb"] = static_cast<double>(peak_kilobytes() - peak_before);
    destroy_bitmap(frame);
}

void BM_LoadAndDrawFromFile(benchmark::State& state) {
    load_each_time(state, kFontPath);
}
BENCHMARK(BM_LoadAndDrawFromFile);

void BM_LoadAndDrawHugeFileWithFont(benchmark::State& state) {
    HugeFiles files;
    load_each_time(state, files.with_font);
}
BENCHMARK(BM_LoadAndDrawHugeFileWithFont);

void BM_RefuseHugeFileOfZeros(benchmark::State& state) {
    HugeFiles files;
    load_each_time(state, files.zeros);
}
BENCHMARK(BM_RefuseHugeFileOfZeros);

// The same from the bytes in memory, read once beforehand.
void BM_LoadAndDrawFromMemory(benchmark::State& state) {
    typeface_init();
    std::ifstream in(kFontPath, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    BITMAP* frame = create_bitmap(640, 40);
    for (auto _ : state) {
        TYPEFACE* font = load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size()));
        typeface_set_size(font, 24);
        typeface_textout_aa_ex(frame, font, kText, 0, 0, makecol(255, 255, 255), -1);
        destroy_typeface(font);
    }
    destroy_bitmap(frame);
}
BENCHMARK(BM_LoadAndDrawFromMemory);

} // namespace
