// The pieces of the data generator: pictures, the title font, the samples and
// the writers of the file formats the game loads.
#ifndef SHARDFALL_TOOLS_DATAGEN_H
#define SHARDFALL_TOOLS_DATAGEN_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Straight (not premultiplied) colour with alpha, rows from the top.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {}
    Rgba& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
    const Rgba& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

// A 256-colour picture: one palette index per pixel.
struct IndexedImage {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    std::array<std::array<uint8_t, 3>, 256> palette{};
};

// Samples in the range -1..1, played at kSampleRate.
constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

// Fixed-seed generator, so every run draws the same numbers.
class Prng {
  public:
    explicit Prng(uint32_t seed) : state(seed ? seed : 1u) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Unit() { return float(Next() >> 8) / float(1u << 24); }

  private:
    uint32_t state;
};

Image MakeGem(int kind, int size);
constexpr int kGemKinds = 7;

Image MakeCursorFrame(int frame);
Image MakeMousePointer();
Image MakeMarbleBoard();
Image MakeIcon();

// Rasterises the title font from the outlines of a TrueType file; false when it cannot be read.
bool MakeTitleFont(const std::string& outlineFont, IndexedImage& out);

Samples MakeButtonClick();
Samples MakeCompleteLevel();
Samples MakeDoesntWork();
Samples MakeJewelDrop();
Samples MakeTheyLineUp();

std::vector<uint8_t> EncodeTga(const Image& image);
std::vector<uint8_t> EncodeBmp(const Image& image);
std::vector<uint8_t> EncodePcx(const IndexedImage& image);
std::vector<uint8_t> EncodeWav(const Samples& samples);

#endif
