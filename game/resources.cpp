// Loading the data folder's fonts, images and samples, and letting them go.
// A loader that meets a missing or unreadable file releases its whole group.
#include "game/data_file_names.h"
#include "game/data_paths.h"
#include "game/file_checks.h"
#include "game/shardfall.h"
#include "text/typeface.h"

// Indexed by bitmap slot, so the order must follow the slots; a null entry has no file and
// BuildGraphics passes over it.
const char* const bitmapFiles[kBitmapSlots] = {
    nullptr,
    kBoardImage.name,
    kGemImages[0].name,
    kGemImages[1].name,
    kGemImages[2].name,
    kGemImages[3].name,
    kGemImages[4].name,
    kGemImages[5].name,
    kGemImages[6].name,
    kCursorImages[0].name,
    kCursorImages[1].name,
    kPointerImage.name,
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

// One file per sample slot, in slot order; LoadSamples loads every one.
const char* const sampleFiles[kSampleSlots] = {
    kSampleFiles[0].name, kSampleFiles[1].name, kSampleFiles[2].name,
    kSampleFiles[3].name, kSampleFiles[4].name,
};

// The title font loads first; on either failure FreeFonts releases whatever did load, so no
// half-loaded group is left.
bool Shardfall::LoadFonts() {
    char path[kDataPathSize];
    FormFontPath(path, dataPath, kTitleFontFile.path);
    titleFont = LoadBitmapFontFile(path, titlePalette);
    if (titleFont == nullptr) {
        FreeFonts();
        return false;
    }
    typeface_init();
    typeface_text_mode(-1);
    FormFontPath(path, dataPath, kTextFontFile.path);
    textFont = load_typeface(path);
    if (textFont == nullptr) {
        FreeFonts();
        return false;
    }
    // The text font's size is set after it loads, once for every later use.
    typeface_set_size(textFont, 24);
    return true;
}

bool Shardfall::BuildGraphics() {
    char path[kDataPathSize];
    for (int i = 0; i < kBitmapSlots; ++i) {
        if (bitmapFiles[i] == nullptr) {
            continue;
        }
        FormImagePath(path, dataPath, bitmapFiles[i]);
        // Only the marble slot is checked as board data; every other file is checked as a sprite.
        bitmaps[i] = LoadImageFile(path, i == SlotMarble ? DataKind::Board : DataKind::Sprite);
        if (bitmaps[i] == nullptr) {
            FreeBitmaps();
            return false;
        }
    }
    // Composition releases every bitmap when it cannot create one.
    ComposeGraphics();
    // Success is judged by whether composition created the background slot.
    return bitmaps[SlotBackground] != nullptr;
}

bool Shardfall::LoadSamples() {
    char path[kDataPathSize];
    for (int i = 0; i < kSampleSlots; ++i) {
        FormSamplePath(path, dataPath, sampleFiles[i]);
        samples[i] = LoadSampleFile(path);
        if (samples[i] == nullptr) {
            FreeSamples();
            return false;
        }
    }
    return true;
}

// Each release sets its pointers back to null, so a later call, or Shutdown after a failed load,
// finds nothing to release again.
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
    // Pop-ups are owned through raw pointers: each is deleted before its entry is erased.
    while (!popups.empty()) {
        delete popups.front();
        popups.erase(popups.begin());
    }
    // The base class shuts down last, after this class's resources are gone.
    IGame::Shutdown();
}
