// Writes the game's data folder:
//   shardfall_datagen OUT_DIR TEXT_FONT.ttf TEXT_LICENCE TITLE_FONT.ttf TITLE_LICENCE
// The text font is copied as it is; the title font gives the bitmap title
// font its letter shapes. Each licence text is written beside its font.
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

std::vector<uint8_t> LicenceText(const std::string& header, const std::vector<uint8_t>& licence) {
    std::vector<uint8_t> text(header.begin(), header.end());
    text.insert(text.end(), licence.begin(), licence.end());
    return text;
}

struct Sources {
    fs::path textFont;
    fs::path textLicence;
    fs::path titleFont;
    fs::path titleLicence;
};

bool WriteAll(const fs::path& out, const Sources& from) {
    std::error_code error;
    for (const char* sub : {"gfx", "sfx", "fonts"}) {
        fs::create_directories(out / sub, error);
        if (error) {
            return false;
        }
    }
    std::vector<uint8_t> ttf, textLicence, titleLicence;
    IndexedImage title;
    if (!ReadAll(from.textFont, ttf) || ttf.empty() || !ReadAll(from.textLicence, textLicence) ||
        textLicence.empty() || !ReadAll(from.titleLicence, titleLicence) || titleLicence.empty() ||
        !MakeTitleFont(from.titleFont.string(), title)) {
        return false;
    }
    const std::string textHeader = "designerblock.ttf is " + from.textFont.filename().string() +
                                   ", unchanged, from the Debian package fonts-liberation.\n"
                                   "It is covered by the licence below.\n\n";
    const std::string titleHeader = "The letter shapes of depthcharge.pcx are rendered from " +
                                    from.titleFont.filename().string() +
                                    " of the Debian package\nfonts-dejavu-core. They are "
                                    "covered by the licence below.\n\n";
    bool ok =
        Write(out / "fonts/designerblock.ttf", ttf) &&
        Write(out / "fonts/designerblock-license.txt", LicenceText(textHeader, textLicence)) &&
        Write(out / "fonts/depthcharge.pcx", EncodePcx(title)) &&
        Write(out / "fonts/depthcharge-license.txt", LicenceText(titleHeader, titleLicence));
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
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: %s OUT_DIR TEXT_FONT.ttf TEXT_LICENCE TITLE_FONT.ttf TITLE_LICENCE\n",
                     argv[0]);
        return 2;
    }
    if (!WriteAll(argv[1], {argv[2], argv[3], argv[4], argv[5]})) {
        std::fprintf(stderr, "%s: could not write the data folder %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
