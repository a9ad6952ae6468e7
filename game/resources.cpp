// Loading the data folder's fonts, images and samples, and letting them go.
// A loader that meets a missing or unreadable file releases its whole group.
#include "game/Shardfall.h"
#include "text/typeface.h"

const char* const bitmapFiles[kBitmapSlots] = {
    nullptr,
    "gameboard_marble.bmp",
    "jewel1.tga",
    "jewel2.tga",
    "jewel3.tga",
    "jewel4.tga",
    "jewel5.tga",
    "jewel6.tga",
    "jewel7.tga",
    "cursor_frame1.tga",
    "cursor_frame2.tga",
    "mouse_cursor.tga",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

const char* const sampleFiles[kSampleSlots] = {
    "button_click.wav", "complete_level.wav", "doesnt_work.wav",
    "jewel_drop.wav",   "they_line_up.wav",
};

namespace {

constexpr int kPathSize = 1024;

// Folder, sub-folder and name, cut to the buffer on a whole character so a
// long data folder can never overrun it.
void FormPath(char (&path)[kPathSize], const char* format, const char* folder, const char* name) {
    uszprintf(path, kPathSize, format, folder, name);
}

} // namespace

bool Shardfall::LoadFonts() {
    char path[kPathSize];
    append_filename(path, dataPath, "fonts/depthcharge.pcx", kPathSize);
    titleFont = load_font(path, titlePalette, nullptr);
    if (titleFont == nullptr) {
        FreeFonts();
        return false;
    }
    typeface_init();
    typeface_text_mode(-1);
    append_filename(path, dataPath, "fonts/designerblock.ttf", kPathSize);
    textFont = load_typeface(path);
    if (textFont == nullptr) {
        FreeFonts();
        return false;
    }
    typeface_set_size(textFont, 24);
    return true;
}

bool Shardfall::BuildGraphics() {
    char path[kPathSize];
    for (int i = 0; i < kBitmapSlots; ++i) {
        if (bitmapFiles[i] == nullptr) {
            continue;
        }
        FormPath(path, "%s/gfx/%s", dataPath, bitmapFiles[i]);
        bitmaps[i] = load_bitmap(path, nullptr);
        if (bitmaps[i] == nullptr) {
            FreeBitmaps();
            return false;
        }
    }
    return true;
}

bool Shardfall::LoadSamples() {
    char path[kPathSize];
    for (int i = 0; i < kSampleSlots; ++i) {
        FormPath(path, "%s/sfx/%s", dataPath, sampleFiles[i]);
        samples[i] = load_sample(path);
        if (samples[i] == nullptr) {
            FreeSamples();
            return false;
        }
    }
    return true;
}

void Shardfall::FreeFonts() {
    if (textFont != nullptr) {
        destroy_typeface(textFont);
        textFont = nullptr;
    }
    if (titleFont != nullptr) {
        destroy_font(titleFont);
        titleFont = nullptr;
    }
}

void Shardfall::FreeBitmaps() {
    for (BITMAP*& bitmap : bitmaps) {
        if (bitmap != nullptr) {
            destroy_bitmap(bitmap);
            bitmap = nullptr;
        }
    }
}

void Shardfall::FreeSamples() {
    for (SAMPLE*& sample : samples) {
        if (sample != nullptr) {
            destroy_sample(sample);
            sample = nullptr;
        }
    }
}

// Leaves the score, board and state readable; only resources and pop-ups go.
void Shardfall::Shutdown() {
    FreeBitmaps();
    FreeFonts();
    FreeSamples();
    while (!popups.empty()) {
        delete popups.front();
        popups.erase(popups.begin());
    }
    IGame::Shutdown();
}
