// What the gate every data file passes costs: a gem through the gate beside
// Allegro's own load_bitmap of the same file, the largest board the game
// takes, and files that declare far more pixels than that, which must be
// turned away from their headers.  peak_rss_mb is the process's peak so far.
#include "game/data_file_names.h"
#include "game/file_checks.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// An RLE8 BMP of w x h pixels with a grey palette; `lines` false gives the
// header and the end of the picture only.
Bytes Rle8Board(int w, int h, bool lines) {
    Bytes runs;
    for (int y = 0; lines && y < h; ++y) {
        for (int x = 0; x < w; x += 250) {
            runs.push_back(static_cast<uint8_t>(w - x < 250 ? w - x : 250));
            runs.push_back(static_cast<uint8_t>(x / 250 + y));
        }
        runs.insert(runs.end(), {0, 0});
    }
    runs.insert(runs.end(), {0, 1});
    constexpr uint32_t kPixelsAt = 14 + 40 + 256 * 4;
    Bytes out{'B', 'M'};
    Put32(out, kPixelsAt + static_cast<uint32_t>(runs.size()));
    Put32(out, 0);
    Put32(out, kPixelsAt);
    for (uint32_t field : {40u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) {
        Put32(out, field);
    }
    Put16(out, 1);
    Put16(out, 8);
    for (uint32_t field : {1u, static_cast<uint32_t>(runs.size()), 2835u, 2835u, 256u, 0u}) {
        Put32(out, field);
    }
    for (int i = 0; i < 256; ++i) {
        out.insert(out.end(),
                   {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0});
    }
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

// A run-length TGA header of w x h 32-bit pixels and one packet.
Bytes HugeTga(int w, int h) {
    Bytes out{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(out, static_cast<uint32_t>(w));
    Put16(out, static_cast<uint32_t>(h));
    out.insert(out.end(), {32, 0x28, 0xff, 1, 2, 3, 4});
    return out;
}

std::string Written(const char* name, const Bytes& bytes) {
    const std::string path = "/tmp/shardfall_gate_bench_" + std::to_string(getpid()) + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return path;
}

void CountPeak(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

const std::string kGem = std::string(SHARDFALL_DATA_DIR) + "/" + kGemImages[0].path;

} // namespace

static void BM_GemThroughTheGate(benchmark::State& state) {
    for (auto _ : state) {
        destroy_bitmap(LoadImageFile(kGem.c_str(), DataKind::Sprite));
    }
}
BENCHMARK(BM_GemThroughTheGate);

static void BM_GemThroughLoadBitmap(benchmark::State& state) {
    for (auto _ : state) {
        destroy_bitmap(load_bitmap(kGem.c_str(), nullptr));
    }
}
BENCHMARK(BM_GemThroughLoadBitmap);

static void BM_LargestBoard(benchmark::State& state) {
    const std::string path = Written("_board.bmp", Rle8Board(4 * 640, 4 * 480, true));
    for (auto _ : state) {
        BITMAP* board = LoadImageFile(path.c_str(), DataKind::Board);
        if (board == nullptr) {
            state.SkipWithError("the largest board was refused");
            break;
        }
        destroy_bitmap(board);
    }
    std::remove(path.c_str());
    CountPeak(state);
}
BENCHMARK(BM_LargestBoard)->Unit(benchmark::kMillisecond);

static void BM_BombRefused(benchmark::State& state) {
    const std::string board = Written("_bomb.bmp", Rle8Board(23000, 23000, false));
    const std::string gem = Written("_bomb.tga", HugeTga(16000, 16000));
    for (auto _ : state) {
        if (LoadImageFile(board.c_str(), DataKind::Board) != nullptr ||
            LoadImageFile(gem.c_str(), DataKind::Sprite) != nullptr) {
            state.SkipWithError("a bomb was loaded");
            break;
        }
    }
    std::remove(board.c_str());
    std::remove(gem.c_str());
    CountPeak(state);
}
BENCHMARK(BM_BombRefused);
