// The floor under every frame: one full-screen copy of the background.
// Other figures are read as multiples of this one.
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
