// Antialiased drawing of the score figure, beside its floor: the same
// Allegro calls made directly over the same cached coverage bytes; and each
// drawing over its floor timed pair by pair.
#include "bench/support/over_floor.h"
#include "text/typeface_internal.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kScore = "123456";

// A 640x480 frame and the score font at size 24 with its glyphs cached.
struct Scene {
    BITMAP* frame;
    TYPEFACE* font;
    int color;
    int bg;
    int length;
    std::vector<const TYPEFACE_GLYPH*> glyphs;

    // The glyph pointers are taken after typeface_text_length has laid out the score, so both
    // draws and their floors read coverage bytes that are already rendered.
    Scene() {
        typeface_init();
        frame = create_bitmap(640, 480);
        clear_to_color(frame, makecol(60, 50, 40));
        font = load_typeface(kFontPath);
        typeface_set_size(font, 24);
        color = makecol(255, 230, 120);
        bg = makecol(10, 20, 30);
        length = typeface_text_length(font, kScore);
        for (const char* p = kScore; *p; p++) {
            glyphs.push_back(&font->glyphs[FT_Get_Char_Index(font->face, *p)]);
        }
    }
    ~Scene() {
        destroy_typeface(font);
        destroy_bitmap(frame);
    }
};

// Calls pixel(x, y, coverage) for every non-zero coverage byte. Each glyph's box starts at pen +
// aa_left across and at ascent - aa_top below y. The pen moves by advance_x alone.
template <typename Pixel> void walk_coverage(const Scene& scene, int x, int y, Pixel pixel) {
    int pen_x = x;
    for (const TYPEFACE_GLYPH* g : scene.glyphs) {
        const unsigned char* v = g->aa_bits;
        int x0 = pen_x + g->aa_left;
        int y0 = y + scene.font->ascent - g->aa_top;
        for (int r = 0; r < g->aa_h; r++) {
            for (int k = 0; k < g->aa_w; k++, v++) {
                if (*v) {
                    pixel(x0 + k, y0 + r, *v);
                }
            }
        }
        pen_x += g->advance_x;
    }
}

void DrawWarm(Scene& scene) {
    typeface_textout_aa_ex(scene.frame, scene.font, kScore, 500, 40, scene.color, -1);
}

void DrawWarmFloor(Scene& scene) {
    BITMAP* frame = scene.frame;
    const int color = scene.color;
    acquire_bitmap(frame);
    // Full coverage draws solid. Partial coverage switches to translucent mode with the coverage
    // as alpha, and this happens before each such pixel.
    walk_coverage(scene, 500, 40, [&](int px, int py, int v) {
        if (v == 255) {
            solid_mode();
        } else {
            drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
            set_trans_blender(0, 0, 0, v);
        }
        putpixel(frame, px, py, color);
    });
    release_bitmap(frame);
    solid_mode();
}

void DrawWarmBackground(Scene& scene) {
    typeface_textout_aa_ex(scene.frame, scene.font, kScore, 500, 40, scene.color, scene.bg);
}

void DrawWarmBackgroundFloor(Scene& scene) {
    BITMAP* frame = scene.frame;
    int ramp[256];
    // The background box is length wide and 24 rows tall. Each covered pixel then takes the grey
    // ramp entry for its coverage byte, built once per call with 256 makecol calls.
    rectfill(frame, 500, 40, 500 + scene.length - 1, 40 + 24 - 1, scene.bg);
    for (int i = 0; i < 256; i++) {
        ramp[i] = makecol(i, i, i);
    }
    acquire_bitmap(frame);
    walk_coverage(scene, 500, 40, [&](int px, int py, int v) { putpixel(frame, px, py, ramp[v]); });
    release_bitmap(frame);
}

// Every iteration draws onto the same frame at the same spot, so the pixels under the text keep
// building up across iterations.
template <void (*Draw)(Scene&)> void BM_Drawing(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        Draw(scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Drawing<DrawWarm>)->Name("BM_DrawWarm");
BENCHMARK(BM_Drawing<DrawWarmFloor>)->Name("BM_DrawWarmFloor");
BENCHMARK(BM_Drawing<DrawWarmBackground>)->Name("BM_DrawWarmBackground");
BENCHMARK(BM_Drawing<DrawWarmBackgroundFloor>)->Name("BM_DrawWarmBackgroundFloor");

template <void (*Draw)(Scene&), void (*Floor)(Scene&)>
void BM_DrawingOverFloor(benchmark::State& state) {
    Scene scene;
    TimeOverFloor(
        state, [&] { Draw(scene); }, [&] { Floor(scene); });
}
BENCHMARK(BM_DrawingOverFloor<DrawWarm, DrawWarmFloor>)->Name("BM_DrawWarmOverFloor");
BENCHMARK(BM_DrawingOverFloor<DrawWarmBackground, DrawWarmBackgroundFloor>)
    ->Name("BM_DrawWarmBackgroundOverFloor");

void BM_TextLengthWarm(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(typeface_text_length(scene.font, kScore));
    }
}
BENCHMARK(BM_TextLengthWarm);

// One miss: the entry of '8' is emptied (two frees) and rendered again.
void BM_ColdGlyphMiss(benchmark::State& state) {
    Scene scene;
    // Each iteration frees only this glyph's cache entry and renders it again, so the other glyphs
    // stay cached.
    const int g = static_cast<int>(FT_Get_Char_Index(scene.font->face, '8'));
    for (auto _ : state) {
        tf_empty_glyph(&scene.font->glyphs[g]);
        typeface_cache_glyph(scene.font, g);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColdGlyphMiss);

} // namespace
