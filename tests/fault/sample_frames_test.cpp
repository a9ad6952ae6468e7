// WAV data that is not a whole number of sample frames: Allegro sizes the
// sample by rounding a stereo chunk's frames up, so its last byte would stay
// unwritten, or it reads a byte from past the chunk.  The gate hands it whole
// frames only, and it reads no chunk after them; every byte of the sample
// comes from the file.
#include "fault/fault_support.h"
#include "fault/image_builder.h"
#include "game/file_checks.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSample = "sfx/button_click.wav";

// A PCM WAV whose data chunk holds `length` bytes counting up, followed by
// `after`.
Bytes Wav(int channels, int bits, uint32_t length, const Bytes& after = {}) {
    Bytes out{'R', 'I', 'F', 'F'};
    Append32(out, 0);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Append32(out, 16);
    Append16(out, 1);
    Append16(out, static_cast<uint32_t>(channels));
    Append32(out, 22050);
    Append32(out, 22050 * static_cast<uint32_t>(channels * bits / 8));
    Append16(out, static_cast<uint32_t>(channels * bits / 8));
    Append16(out, static_cast<uint32_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Append32(out, length);
    for (uint32_t i = 0; i < length; ++i) {
        out.push_back(static_cast<uint8_t>(i * 7 + i / 256));
    }
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

constexpr size_t kDataAt = 44;

struct FramesCase {
    const char* name;
    int channels;
    int bits;
    uint32_t length;
    Bytes after;
    int frames;
};

void PrintTo(const FramesCase& c, std::ostream* os) {
    *os << c.name;
}

// A pad byte and a list chunk, as a writer puts after an odd chunk; and a
// second data chunk, which Allegro would read over the first.
const Bytes kPadAndList = {0, 'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
const Bytes kSecondData = {'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2};

const FramesCase kFrames[] = {
    {"EightBitStereoOdd", 2, 8, 2001, {}, 1000},
    {"EightBitStereoOddThenAList", 2, 8, 2001, kPadAndList, 1000},
    {"SixteenBitMonoOdd", 1, 16, 2001, kPadAndList, 1000},
    {"SixteenBitStereoOneOver", 2, 16, 2001, kPadAndList, 500},
    {"SixteenBitStereoThreeOver", 2, 16, 2003, kPadAndList, 500},
    {"EightBitMonoOdd", 1, 8, 2001, kPadAndList, 2001},
};

class PartFrame : public testing::TestWithParam<FramesCase> {};

TEST_P(PartFrame, IsCutAndEveryByteComesFromTheFile) {
    const FramesCase& c = GetParam();
    const Bytes file = Wav(c.channels, c.bits, c.length, c.after);
    const fs::path path = Written("shardfall_frames.wav", file);
    SAMPLE* sample = LoadSampleFile(path.c_str());
    fs::remove(path);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->len, static_cast<unsigned long>(c.frames));
    EXPECT_EQ(sample->stereo != 0, c.channels == 2);
    const size_t bytes = static_cast<size_t>(c.frames) * c.channels * (c.bits / 8);
    const auto* data = static_cast<const uint8_t*>(sample->data);
    for (size_t i = 0; i < bytes; ++i) {
        // Allegro stores 16-bit samples unsigned: the sign bit flipped.
        const uint8_t flip = c.bits == 16 && i % 2 == 1 ? 0x80 : 0;
        ASSERT_EQ(data[i], file[kDataAt + i] ^ flip) << i;
    }
    destroy_sample(sample);
    EXPECT_TRUE(AllLoaded(InitWith(kSample, file)));
}

INSTANTIATE_TEST_SUITE_P(Wav, PartFrame, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FramesCase>& info) {
                             return std::string(info.param.name);
                         });

// Where Allegro reads on after whole frames, the part frame's byte and the
// next chunk spell another data chunk, which it would read over the first.
TEST(SampleData, AChunkAfterTheWholeFramesIsNotRead) {
    Bytes file = Wav(1, 16, 2001, {'a', 't', 'a', 4, 0, 0, 0, 0, 1, 2, 3});
    file[kDataAt + 2000] = 'd';
    const fs::path path = Written("shardfall_frames.wav", file);
    SAMPLE* sample = LoadSampleFile(path.c_str());
    fs::remove(path);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->len, 1000u);
    destroy_sample(sample);
}

TEST(SampleData, LessThanAFrameOrASecondDataChunkIsRefused) {
    const struct {
        Bytes file;
        const char* reason;
    } cases[] = {
        {Wav(2, 16, 3), "no sound data Allegro can read"},
        {Wav(2, 8, 2001, kSecondData), "two chunks of sound data"},
    };
    for (const auto& c : cases) {
        const fs::path path = Written("shardfall_frames.wav", c.file);
        EXPECT_STREQ(CheckDataFile(path.c_str(), DataKind::Sample), c.reason);
        fs::remove(path);
        EXPECT_TRUE(OnlyRefused(InitWith(kSample, c.file), kSample));
    }
}

// A whole file over the bound is named as such, and only one that ends
// inside its data as cut short.
TEST(SampleData, AWholeFileOverTheBoundIsLargerThanTheGameReads) {
    const fs::path path = DataCopy() / "shardfall_large.wav";
    const auto judged = [&path](uint32_t length, uint32_t present) {
        Bytes header = Wav(1, 8, 0);
        for (size_t i = 0; i < 4; ++i) {
            header[kDataAt - 4 + i] = static_cast<uint8_t>(length >> (8 * i));
        }
        WriteFile(path, header);
        fs::resize_file(path, kDataAt + present);
        const char* reason = CheckDataFile(path.c_str(), DataKind::Sample);
        fs::remove(path);
        return std::string(reason != nullptr ? reason : "plays");
    };
    constexpr uint32_t kMiB = 1 << 20;
    EXPECT_EQ(judged(33 * kMiB, 33 * kMiB), "larger than the game reads");
    EXPECT_EQ(judged(kMiB, kMiB - 1), "the file ends inside the sound");
    EXPECT_EQ(judged(kMiB, kMiB), "plays");
}

} // namespace
