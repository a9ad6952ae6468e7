// Feeds arbitrary bytes to the text layer as a font, from memory and, written
// to a file, through the file loader's stream, then sizes each, measures and
// draws a short text with it, and releases it again.  The two loaders read
// the same bytes, so they must agree: any difference aborts.
#include "text/typeface.h"

#include <allegro.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

BITMAP* canvases[2] = {nullptr, nullptr};
std::string font_file;

constexpr const char* kText = "Score 1234 Ag!";

void remove_font_file() {
    std::remove(font_file.c_str());
}

bool write_font_file(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(font_file.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Sizes, measures and draws with `font` on `canvas`, then releases it;
// returns the measured length.
int exercise(TYPEFACE* font, BITMAP* canvas) {
    typeface_set_size(font, 24);
    int length = typeface_text_length(font, kText);
    clear_to_color(canvas, makecol(0, 0, 0));
    typeface_textout_aa_ex(canvas, font, kText, 2, 2, makecol(255, 255, 255), -1);
    typeface_textout_aa_ex(canvas, font, kText, 2, 20, makecol(255, 200, 0), makecol(0, 0, 64));
    typeface_textout_ex(canvas, font, kText, 96 - length, 24, makecol(0, 255, 0), -1);
    typeface_set_size(font, 9);
    typeface_textout_ex(canvas, font, kText, 0, 0, makecol(255, 0, 0), makecol(0, 0, 0));
    destroy_typeface(font);
    return length;
}

bool same_canvases() {
    for (int y = 0; y < canvases[0]->h; y++) {
        for (int x = 0; x < canvases[0]->w; x++) {
            if (getpixel(canvases[0], x, y) != getpixel(canvases[1], x, y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        abort();
    }
    set_color_depth(32);
    canvases[0] = create_bitmap(96, 48);
    canvases[1] = create_bitmap(96, 48);
    if (canvases[0] == nullptr || canvases[1] == nullptr || typeface_init() != 0) {
        abort();
    }
    const char* folder = std::getenv("TMPDIR");
    font_file = std::string(folder != nullptr ? folder : "/tmp") + "/typeface_fuzz-" +
                std::to_string(getpid()) + ".font";
    atexit(remove_font_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !write_font_file(data, size)) {
        return 0;
    }
    TYPEFACE* from_memory = load_typeface_from_memory(data, static_cast<int>(size));
    TYPEFACE* from_file = load_typeface(font_file.c_str());
    if ((from_memory == nullptr) != (from_file == nullptr)) {
        abort();
    }
    if (from_memory == nullptr) {
        return 0;
    }
    if (exercise(from_memory, canvases[0]) != exercise(from_file, canvases[1]) ||
        !same_canvases()) {
        abort();
    }
    return 0;
}
