// Preparing sprites once at start-up: stretching a sprite's opacity and
// blurring a soft black shadow from it.
#include "game/shardfall.h"

namespace {

constexpr int kShadowKernelSize = 5;
// The outer product of (1, 2, 4, 2, 1) with itself; the weights sum to 100.
constexpr int kShadowKernel[kShadowKernelSize * kShadowKernelSize] = {
    1, 2, 4,  2, 1, //
    2, 4, 8,  4, 2, //
    4, 8, 16, 8, 4, //
    2, 4, 8,  4, 2, //
    1, 2, 4,  2, 1,
};

} // namespace

// The scale is held in a float before the double product, so many maxima end
// at 254 rather than 255.
void Shardfall::NormalizeAlpha(BITMAP* bmp) {
    int most = 0;
    for (int y = 0; y < bmp->h; ++y) {
        for (int x = 0; x < bmp->w; ++x) {
            const int alpha = geta(getpixel(bmp, x, y));
            if (alpha > most) {
                most = alpha;
            }
        }
    }
    if (most == 255 || most == 0) {
        return;
    }
    const float scale = static_cast<float>(255.0 / most);
    for (int y = 0; y < bmp->h; ++y) {
        for (int x = 0; x < bmp->w; ++x) {
            const int c = getpixel(bmp, x, y);
            const int alpha = static_cast<int>(geta(c) * static_cast<double>(scale));
            putpixel(bmp, x, y, makeacol(getr(c), getg(c), getb(c), alpha));
        }
    }
}

// Each shadow pixel sits on the source pixel of the same coordinates, so the
// blur spreads right and down only; dividing by twice the weights keeps the
// shadow at most half opaque.
BITMAP* Shardfall::MakeShadow(BITMAP* src) {
    int weights = 0;
    for (int w : kShadowKernel) {
        weights += w;
    }
    const int divisor = 2 * weights;
    const int r = (kShadowKernelSize - 1) / 2;
    BITMAP* shadow = create_bitmap(src->w + 2 * r, src->h + 2 * r);
    if (shadow == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < shadow->h; ++y) {
        for (int x = 0; x < shadow->w; ++x) {
            int sum = 0;
            for (int ky = 0; ky < kShadowKernelSize; ++ky) {
                const int sy = y - r + ky;
                if (sy < 0 || sy >= src->h) {
                    continue;
                }
                for (int kx = 0; kx < kShadowKernelSize; ++kx) {
                    const int sx = x - r + kx;
                    if (sx < 0 || sx >= src->w) {
                        continue;
                    }
                    sum += kShadowKernel[ky * kShadowKernelSize + kx] * geta(getpixel(src, sx, sy));
                }
            }
            putpixel(shadow, x, y, makeacol(0, 0, 0, sum / divisor));
        }
    }
    return shadow;
}
