// The floor under every frame: one full-screen copy of the background. Every
// benchmark program times it, so each figure is read as a multiple of the
// blit timed in the same run.
#include <allegro.h>
#include <benchmark/benchmark.h>

static void BM_BlitFullScreen(benchmark::State& state) {
    BITMAP* background = create_bitmap(640, 480);
    BITMAP* frame = create_bitmap(640, 480);
    clear_to_color(background, makecol(120, 110, 100));
    for (auto _ : state) {
        blit(background, frame, 0, 0, 0, 0, 640, 480);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(frame);
    destroy_bitmap(background);
}
BENCHMARK(BM_BlitFullScreen);
