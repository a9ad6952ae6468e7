// The first draw of a line whose glyphs are not cached yet, from a face
// reading its file and from a face over its own copy of the same bytes: the
// file face should cost at most 1.05 times the memory face, its floor.
// BM_ColdDraw empties the glyph cache, as a size change does, and draws the
// line again, and BM_ColdDrawOverFloor times the two faces pair by pair;
// BM_FirstDrawAfterLoad draws with a face just loaded, which has read
// nothing of the glyphs yet (the load itself is not timed).
#include "bench/support/over_floor.h"
#include "text/typeface_internal.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kText = "0123456789x";

TYPEFACE* load_from_file() {
    return load_typeface(kFontPath);
}

TYPEFACE* load_from_memory() {
    std::ifstream in(kFontPath, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    return load_typeface_from_memory(bytes.data(), static_cast<int>(bytes.size()));
}

void DrawCold(TYPEFACE* font, BITMAP* frame) {
    tf_empty_cache(font);
    typeface_textout_aa_ex(frame, font, kText, 0, 0, makecol(255, 255, 255), -1);
}

void BM_ColdDraw(benchmark::State& state, TYPEFACE* (*load)()) {
    typeface_init();
    BITMAP* frame = create_bitmap(640, 40);
    TYPEFACE* font = load();
    if (font == nullptr || typeface_set_size(font, 24) != 0) {
        state.SkipWithError("the font does not load");
    } else {
        for (auto _ : state) {
            DrawCold(font, frame);
            benchmark::ClobberMemory();
        }
    }
    destroy_typeface(font);
    destroy_bitmap(frame);
}
BENCHMARK_CAPTURE(BM_ColdDraw, file, load_from_file)->Name("BM_ColdDraw");
BENCHMARK_CAPTURE(BM_ColdDraw, memory, load_from_memory)->Name("BM_ColdDrawFloor");

void BM_ColdDrawOverFloor(benchmark::State& state) {
    typeface_init();
    BITMAP* frame = create_bitmap(640, 40);
    TYPEFACE* file = load_from_file();
    TYPEFACE* memory = load_from_memory();
    if (file == nullptr || memory == nullptr || typeface_set_size(file, 24) != 0 ||
        typeface_set_size(memory, 24) != 0) {
        state.SkipWithError("the font does not load");
    } else {
        TimeOverFloor(
            state, [&] { DrawCold(file, frame); }, [&] { DrawCold(memory, frame); });
    }
    destroy_typeface(memory);
    destroy_typeface(file);
    destroy_bitmap(frame);
}
BENCHMARK(BM_ColdDrawOverFloor);

void BM_FirstDrawAfterLoad(benchmark::State& state, TYPEFACE* (*load)()) {
    typeface_init();
    BITMAP* frame = create_bitmap(640, 40);
    for (auto _ : state) {
        state.PauseTiming();
        TYPEFACE* font = load();
        if (font == nullptr || typeface_set_size(font, 24) != 0) {
            state.SkipWithError("the font does not load");
            destroy_typeface(font);
            break;
        }
        state.ResumeTiming();
        typeface_textout_aa_ex(frame, font, kText, 0, 0, makecol(255, 255, 255), -1);
        benchmark::ClobberMemory();
        state.PauseTiming();
        destroy_typeface(font);
        state.ResumeTiming();
    }
    destroy_bitmap(frame);
}
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, file, load_from_file);
BENCHMARK_CAPTURE(BM_FirstDrawAfterLoad, memory, load_from_memory);

} // namespace
