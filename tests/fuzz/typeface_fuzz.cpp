// Feeds arbitrary bytes to the text layer as a font file, then sizes it,
// measures and draws a short text with it, and releases it again.
#include "text/typeface.h"

#include <allegro.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

BITMAP* canvas = nullptr;

constexpr const char* kText = "Score 1234 Ag!";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        abort();
    }
    set_color_depth(32);
    canvas = create_bitmap(96, 48);
    if (canvas == nullptr || typeface_init() != 0) {
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return 0;
    }
    TYPEFACE* font = load_typeface_from_memory(data, static_cast<int>(size));
    if (font == nullptr) {
        return 0;
    }
    typeface_set_size(font, 24);
    int length = typeface_text_length(font, kText);
    clear_to_color(canvas, makecol(0, 0, 0));
    typeface_textout_aa_ex(canvas, font, kText, 2, 2, makecol(255, 255, 255), -1);
    typeface_textout_aa_ex(canvas, font, kText, 2, 20, makecol(255, 200, 0), makecol(0, 0, 64));
    typeface_textout_ex(canvas, font, kText, 96 - length, 24, makecol(0, 255, 0), -1);
    typeface_set_size(font, 9);
    typeface_textout_ex(canvas, font, kText, 0, 0, makecol(255, 0, 0), makecol(0, 0, 0));
    destroy_typeface(font);
    return 0;
}
