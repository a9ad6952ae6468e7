#include "allegro42_readers/allegro42_readers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

Allegro42Decodes decodes;

using Bytes = std::vector<uint8_t>;

// The gate's bytes, read again by each Allegro.
struct Memory {
    const Bytes& bytes;
    size_t at;
};

int MemoryClose(void*) {
    return 0;
}

int MemoryGetc(void* userdata) {
    auto* m = static_cast<Memory*>(userdata);
    return m->at < m->bytes.size() ? m->bytes[m->at++] : EOF;
}

int MemoryUngetc(int c, void* userdata) {
    auto* m = static_cast<Memory*>(userdata);
    if (m->at == 0) {
        return EOF;
    }
    --m->at;
    return c;
}

long MemoryRead(void* p, long n, void* userdata) {
    auto* m = static_cast<Memory*>(userdata);
    const size_t count = std::min(static_cast<size_t>(n < 0 ? 0 : n), m->bytes.size() - m->at);
    std::memcpy(p, m->bytes.data() + m->at, count);
    m->at += count;
    return static_cast<long>(count);
}

int MemoryPutc(int, void*) {
    return EOF;
}

long MemoryWrite(const void*, long, void*) {
    return 0;
}

int MemorySeek(void* userdata, int offset) {
    auto* m = static_cast<Memory*>(userdata);
    if (offset < 0 || static_cast<size_t>(offset) > m->bytes.size() - m->at) {
        m->at = m->bytes.size();
        return -1;
    }
    m->at += static_cast<size_t>(offset);
    return 0;
}

int MemoryAtEnd(void* userdata) {
    auto* m = static_cast<Memory*>(userdata);
    return m->at >= m->bytes.size();
}

int MemoryError(void*) {
    return 0;
}

PACKFILE_VTABLE kMemoryTable = {MemoryClose, MemoryGetc, MemoryUngetc, MemoryRead, MemoryPutc,
                                MemoryWrite, MemorySeek, MemoryAtEnd,  MemoryError};

Bytes Drain(PACKFILE* gate) {
    Bytes bytes;
    constexpr long kBlock = 64 * 1024;
    long got = kBlock;
    while (got == kBlock) {
        const size_t at = bytes.size();
        bytes.resize(at + kBlock);
        got = std::max(pack_fread(bytes.data() + at, kBlock, gate), 0L);
        bytes.resize(at + static_cast<size_t>(got));
    }
    return bytes;
}

// Runs one reader over the bytes from their first.
template <typename Read> auto ReadFrom(const Bytes& bytes, Read read) -> decltype(read(nullptr)) {
    Memory memory{bytes, 0};
    PACKFILE* file = pack_fopen_vtable(&kMemoryTable, &memory);
    if (file == nullptr) {
        std::abort();
    }
    auto result = read(file);
    pack_fclose(file);
    return result;
}

// 4.2.3.1's readers write as many palette entries as a file says it holds.
// This palette is exactly as long as Allegro's, and on the heap, so that
// memcheck sees an overrun as well as the sanitizers do.
std::unique_ptr<RGB[]> PaletteLike(const RGB* pal) {
    std::unique_ptr<RGB[]> palette(new RGB[PAL_SIZE]);
    if (pal != nullptr) {
        std::copy(pal, pal + PAL_SIZE, palette.get());
    } else {
        std::fill(palette.get(), palette.get() + PAL_SIZE, RGB{});
    }
    return palette;
}

// Counts one file, passing on what 4.4 made of it.
template <typename Made> Made* Count(bool oldDecoded, Made* made) {
    ++decodes.handed;
    decodes.failed += !oldDecoded && made != nullptr ? 1 : 0;
    return made;
}

using ImageReader = BITMAP* (*)(PACKFILE*, RGB*);

// 4.2.3.1's reader first, then 4.4's result for the game.
BITMAP* BothImageReaders(PACKFILE* gate, RGB* pal, ImageReader older, ImageReader newer) {
    const Bytes bytes = Drain(gate);
    const std::unique_ptr<RGB[]> palette = PaletteLike(pal);
    BITMAP* old = ReadFrom(bytes, [&](PACKFILE* f) { return older(f, palette.get()); });
    const bool decoded = old != nullptr;
    if (decoded) {
        destroy_bitmap(old);
    }
    return Count(decoded, ReadFrom(bytes, [&](PACKFILE* f) { return newer(f, pal); }));
}

} // namespace

Allegro42Decodes Allegro42DecodesSoFar() {
    return decodes;
}

extern "C" {

BITMAP* __real_load_bmp_pf(PACKFILE* f, RGB* pal);
BITMAP* __real_load_tga_pf(PACKFILE* f, RGB* pal);
BITMAP* __real_load_pcx_pf(PACKFILE* f, RGB* pal);
SAMPLE* __real_load_wav_pf(PACKFILE* f);

BITMAP* __wrap_load_bmp_pf(PACKFILE* f, RGB* pal) {
    return BothImageReaders(f, pal, allegro42_load_bmp_pf, __real_load_bmp_pf);
}

BITMAP* __wrap_load_tga_pf(PACKFILE* f, RGB* pal) {
    return BothImageReaders(f, pal, allegro42_load_tga_pf, __real_load_tga_pf);
}

// The gate reads a PCX only as the title font's sheet, which it grabs a font
// from, so 4.2.3.1 grabs one from its own sheet.
BITMAP* __wrap_load_pcx_pf(PACKFILE* f, RGB* pal) {
    const Bytes bytes = Drain(f);
    const std::unique_ptr<RGB[]> palette = PaletteLike(pal);
    BITMAP* sheet =
        ReadFrom(bytes, [&](PACKFILE* file) { return allegro42_load_pcx_pf(file, palette.get()); });
    FONT* font = sheet != nullptr ? allegro42_grab_font_from_bitmap(sheet) : nullptr;
    const bool decoded = font != nullptr;
    if (decoded) {
        destroy_font(font);
    }
    if (sheet != nullptr) {
        destroy_bitmap(sheet);
    }
    return Count(decoded,
                 ReadFrom(bytes, [&](PACKFILE* file) { return __real_load_pcx_pf(file, pal); }));
}

SAMPLE* __wrap_load_wav_pf(PACKFILE* f) {
    const Bytes bytes = Drain(f);
    SAMPLE* old = ReadFrom(bytes, allegro42_load_wav_pf);
    const bool decoded = old != nullptr;
    if (decoded) {
        destroy_sample(old);
    }
    return Count(decoded, ReadFrom(bytes, __real_load_wav_pf));
}
}
