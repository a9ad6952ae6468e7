#include "game/file_checks.h"

#include "game/data_file.h"
#include "game/file_checks_formats.h"

#include <cstdint>

namespace {

// Each bound keeps one file from making Init take more than a second or a
// few hundred megabytes, and is far above what the game can show.
//
// The game draws a 640x480 frame and its sprites are tens of pixels across:
// a sprite, or the window's icon, larger than the whole frame shows nothing
// more.
constexpr int64_t kLargestSpritePixels = 640 * 480;
// The board is shown through the frame and may be larger than it, up to four
// frames each way: 20 MB at 32 bits, which Allegro reads and converts well
// within a second, where a 6000x4000 photograph takes more than two.
constexpr int64_t kLargestBoardPixels = (4 * 640) * (4 * 480);
// The title font's sheet holds a hundred glyphs a few dozen pixels high.
constexpr int64_t kLargestSheetPixels = int64_t{1} << 22;
// The game's sounds last a second or two; this is three minutes of
// CD-quality stereo.
constexpr uint64_t kLargestSampleBytes = uint64_t{32} << 20;
// Room for headers, colour maps and an image's name.
constexpr uint64_t kHeaderRoom = 64 * 1024;

int64_t LargestPixels(DataKind kind) {
    switch (kind) {
    case DataKind::Board:
        return kLargestBoardPixels;
    case DataKind::TitleFont:
        return kLargestSheetPixels;
    default:
        return kLargestSpritePixels;
    }
}

uint64_t LargestBytes(DataKind kind) {
    const uint64_t pixels = static_cast<uint64_t>(LargestPixels(kind));
    switch (kind) {
    case DataKind::Sample:
        return kLargestSampleBytes;
    case DataKind::TextFont:
        // Only its first byte is looked at; FreeType reads the font itself.
        return 1;
    case DataKind::TitleFont:
        // A run of one byte of the sheet's colours above 191 takes two.
        return pixels * 2 + kHeaderRoom;
    default:
        // Five bytes a pixel: a TGA run of one 32-bit pixel, the most that
        // any coding takes which writes each pixel (a BMP line of one pixel
        // takes four: padded, or a run and the line's end).
        return pixels * 5 + kHeaderRoom;
    }
}

bool IsBmp(const char* path) {
    return ustricmp(get_extension(path), "bmp") == 0;
}

const char* ImageFault(DataFile& file, const char* path, DataKind kind) {
    if (IsBmp(path)) {
        return BmpFault(file, LargestPixels(kind));
    }
    if (ustricmp(get_extension(path), "tga") == 0) {
        return TgaFault(file, LargestPixels(kind));
    }
    return "an image format the game does not read";
}

const char* Check(DataFile& file, const char* path, DataKind kind) {
    if (file.OpenFault() != nullptr) {
        return file.OpenFault();
    }
    if (file.Remaining() == 0) {
        return "empty";
    }
    const char* fault = nullptr;
    switch (kind) {
    case DataKind::Board:
    case DataKind::Sprite:
    case DataKind::Icon:
        fault = ImageFault(file, path, kind);
        break;
    case DataKind::TitleFont:
        fault = PcxFontFault(file, kLargestSheetPixels);
        break;
    case DataKind::Sample:
        fault = WavFault(file);
        break;
    case DataKind::TextFont:
        break;
    }
    return fault != nullptr && file.RanIntoBound() ? "larger than the game reads" : fault;
}

// Checks the file and hands the bytes it passed to `decode`.
template <typename Decode>
auto CheckedLoad(const char* path, DataKind kind, const char** why, Decode decode)
    -> decltype(decode(nullptr)) {
    DataFile file(path, LargestBytes(kind));
    const char* fault = Check(file, path, kind);
    decltype(decode(nullptr)) loaded = nullptr;
    if (fault == nullptr) {
        if (IsBmp(path)) {
            StoreBmpForAllegro(file.ReadBytes(), file.ReadSize());
        }
        PACKFILE* bytes = file.OpenReadBytes();
        loaded = bytes != nullptr ? decode(bytes) : nullptr;
        if (bytes != nullptr) {
            pack_fclose(bytes);
        }
        fault = loaded == nullptr ? "Allegro could not load it" : nullptr;
    }
    if (why != nullptr) {
        *why = fault;
    }
    return loaded;
}

} // namespace

const char* CheckDataFile(const char* path, DataKind kind) {
    DataFile file(path, LargestBytes(kind));
    return Check(file, path, kind);
}

BITMAP* LoadImageFile(const char* path, DataKind kind, const char** why) {
    const bool bmp = IsBmp(path);
    return CheckedLoad(path, kind, why, [bmp](PACKFILE* bytes) {
        // A palette in place of none: Allegro would fill the entries the
        // file lacks from its stack.
        PALETTE palette{};
        return bmp ? load_bmp_pf(bytes, palette) : load_tga_pf(bytes, palette);
    });
}

FONT* LoadBitmapFontFile(const char* path, RGB* palette, const char** why) {
    return CheckedLoad(path, DataKind::TitleFont, why, [palette](PACKFILE* bytes) -> FONT* {
        // As load_font does: an 8-bit sheet stays 8-bit.
        const int conversion = get_color_conversion();
        set_color_conversion(COLORCONV_MOST | COLORCONV_KEEP_TRANS);
        BITMAP* sheet = load_pcx_pf(bytes, palette);
        set_color_conversion(conversion);
        if (sheet == nullptr) {
            return nullptr;
        }
        FONT* font = grab_font_from_bitmap(sheet);
        destroy_bitmap(sheet);
        return font;
    });
}

SAMPLE* LoadSampleFile(const char* path, const char** why) {
    return CheckedLoad(path, DataKind::Sample, why, load_wav_pf);
}
