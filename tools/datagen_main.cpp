// Writes the game's data folder: shardfall_datagen OUT_DIR FONT.ttf FONT_LICENCE
// The TrueType font is copied as the text font and also gives the title
// font its letter shapes; its licence text is written beside it.
#include "tools/datagen.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool ReadAll(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bool(in) || in.eof();
}

std::vector<uint8_t> LicenceText(const std::vector<uint8_t>& licence) {
    const std::string header =
        "designerblock.ttf is DejaVu Sans Bold, unchanged, from the Debian package\n"
        "fonts-dejavu-core. The letter shapes of depthcharge.pcx are rendered from it.\n"
        "Both are covered by the licence below.\n\n";
    std::vector<uint8_t> text(header.begin(), header.end());
    text.insert(text.end(), licence.begin(), licence.end());
    return text;
}

bool WriteAll(const fs::path& out, const fs::path& font, const fs::path& licencePath) {
    std::error_code error;
    for (const char* sub : {"gfx", "sfx", "fonts"}) {
        fs::create_directories(out / sub, error);
        if (error) {
            return false;
        }
    }
    std::vector<uint8_t> ttf, licence;
    IndexedImage title;
    if (!ReadAll(font, ttf) || ttf.empty() || !ReadAll(licencePath, licence) || licence.empty() ||
        !MakeTitleFont(font.string(), title)) {
        return false;
    }
    bool ok = Write(out / "fonts/designerblock.ttf", ttf) &&
              Write(out / "fonts/designerblock-license.txt", LicenceText(licence)) &&
              Write(out / "fonts/depthcharge.pcx", EncodePcx(title));
    for (int kind = 0; ok && kind < kGemKinds; ++kind) {
        const std::string name = "gfx/jewel" + std::to_string(kind + 1) + ".tga";
        ok = Write(out / name, EncodeTga(MakeGem(kind, 48)));
    }
    return ok && Write(out / "gfx/cursor_frame1.tga", EncodeTga(MakeCursorFrame(0))) &&
           Write(out / "gfx/cursor_frame2.tga", EncodeTga(MakeCursorFrame(1))) &&
           Write(out / "gfx/mouse_cursor.tga", EncodeTga(MakeMousePointer())) &&
           Write(out / "gfx/gameboard_marble.bmp", EncodeBmp(MakeMarbleBoard())) &&
           Write(out / "icon.bmp", EncodeBmp(MakeIcon())) &&
           Write(out / "sfx/button_click.wav", EncodeWav(MakeButtonClick())) &&
           Write(out / "sfx/complete_level.wav", EncodeWav(MakeCompleteLevel())) &&
           Write(out / "sfx/doesnt_work.wav", EncodeWav(MakeDoesntWork())) &&
           Write(out / "sfx/jewel_drop.wav", EncodeWav(MakeJewelDrop())) &&
           Write(out / "sfx/they_line_up.wav", EncodeWav(MakeTheyLineUp()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT_DIR FONT.ttf FONT_LICENCE\n", argv[0]);
        return 2;
    }
    if (!WriteAll(argv[1], argv[2], argv[3])) {
        std::fprintf(stderr, "%s: could not write the data folder %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
