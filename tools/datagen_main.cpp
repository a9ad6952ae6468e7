// Writes the game's data folder:
//   shardfall_datagen OUT_DIR TEXT_FONT.ttf TEXT_LICENCE TITLE_FONT.ttf TITLE_LICENCE
// The text font is copied as it is; the title font gives the bitmap title
// font its letter shapes. Each licence text is written beside its font.
#include "game/data_file_names.h"
#include "tools/datagen.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Truncates any existing file. A failed open or a short write leaves the stream failed, so the
// function returns false.
bool Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// A failed open returns false. WriteAll also rejects an empty result, so a missing or empty source
// cannot pass.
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

// The three subfolders are made first, and creation stops at the first error. All sources are then
// read and the title font is built before any file is written.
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
    // Any unreadable or empty source, or a title font that cannot be rasterised, returns false
    // before a single file is written.
    if (!ReadAll(from.textFont, ttf) || ttf.empty() || !ReadAll(from.textLicence, textLicence) ||
        textLicence.empty() || !ReadAll(from.titleLicence, titleLicence) || titleLicence.empty() ||
        !MakeTitleFont(from.titleFont.string(), title)) {
        return false;
    }
    const std::string textHeader = std::string(kTextFontFile.name) + " is " +
                                   from.textFont.filename().string() +
                                   ", unchanged, from the Debian package fonts-liberation.\n"
                                   "It is covered by the licence below.\n\n";
    const std::string titleHeader = std::string("The letter shapes of ") + kTitleFontFile.name +
                                    " are rendered from " + from.titleFont.filename().string() +
                                    " of the Debian package\nfonts-dejavu-core. They are "
                                    "covered by the licence below.\n\n";
    // Chained with &&: the first failed write skips every later one, and ok stays false.
    bool ok =
        Write(out / kTextFontFile.path, ttf) &&
        Write(out / "fonts/designerblock-license.txt", LicenceText(textHeader, textLicence)) &&
        Write(out / kTitleFontFile.path, EncodePcx(title)) &&
        Write(out / "fonts/depthcharge-license.txt", LicenceText(titleHeader, titleLicence));
    // Gems are drawn at 48 pixels, the size of the design box, so MakeGem scales coordinates by 48
    // / 48 = 1.
    for (int kind = 0; ok && kind < kGemKinds; ++kind) {
        ok = Write(out / kGemImages[kind].path, EncodeTga(MakeGem(kind, 48)));
    }
    ok = ok && Write(out / kCursorImages[0].path, EncodeTga(MakeCursorFrame(0))) &&
         Write(out / kCursorImages[1].path, EncodeTga(MakeCursorFrame(1))) &&
         Write(out / kPointerImage.path, EncodeTga(MakeMousePointer())) &&
         Write(out / kBoardImage.path, EncodeBmp(MakeMarbleBoard())) &&
         Write(out / kIconFile, EncodeBmp(MakeIcon()));
    // In the order of the game's sample slots.
    const Samples sounds[] = {MakeButtonClick(), MakeCompleteLevel(), MakeDoesntWork(),
                              MakeJewelDrop(), MakeTheyLineUp()};
    // Indexes sounds and kSampleFiles together, stopping at the first failed write.
    for (size_t i = 0; ok && i < std::size(sounds); ++i) {
        ok = Write(out / kSampleFiles[i].path, EncodeWav(sounds[i]));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Needs exactly five arguments after the program name. A wrong count exits with 2, and a
    // failed data folder exits with 1.
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: %s OUT_DIR TEXT_FONT.ttf TEXT_LICENCE TITLE_FONT.ttf TITLE_LICENCE\n",
                     argv[0]);
        return 2;
    }
    // Arguments map in order to the output folder, text font, text licence, title font and title
    // licence.
    if (!WriteAll(argv[1], {argv[2], argv[3], argv[4], argv[5]})) {
        std::fprintf(stderr, "%s: could not write the data folder %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
