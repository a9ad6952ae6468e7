// RIFF WAVE samples of 8- or 16-bit PCM.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

#include <algorithm>
#include <cstring>

namespace {

// A 12-byte form header, then chunks of a four-letter tag and a 32-bit
// length.
constexpr size_t kFormSize = 12;
constexpr size_t kFormTypeAt = 8;
constexpr size_t kTagSize = 4;
constexpr size_t kLengthSize = 4;
// The part of the format chunk Allegro reads.
constexpr size_t kFormatSize = 16;
constexpr size_t kEncodingAt = 0;
constexpr uint32_t kPcm = 1;
constexpr size_t kChannelsAt = 2;
constexpr size_t kRateAt = 4;
constexpr size_t kSampleBitsAt = 14;
// A voice holds its rate above a 12-bit fraction in an int.
constexpr int32_t kFastestRate = INT_MAX >> 12;

// Allegro sizes a sample from its data chunk's length before it reads a
// byte, rounding a stereo chunk's frames up, and then reads the chunk's
// bytes: a part frame would leave a byte of the sample unwritten, or take
// one from past the chunk.
int64_t WholeFrameBytes(int64_t length, int channels, int bits) {
    const int64_t frameBytes = channels * (bits / 8);
    return length < 0 ? 0 : length / frameBytes * frameBytes;
}

// Where the data chunk's length is in the bytes read, and the whole frames
// it holds, when that is fewer bytes than the chunk.
struct Cut {
    size_t lengthAt = 0;
    uint32_t bytes = 0;
};

void Put32(uint8_t* at, uint32_t value) {
    for (size_t i = 0; i < kLengthSize; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Allegro reads on right after the sound data, which is now inside the
// chunk: there it finds a chunk it passes over to the end of the file.
void StoreCut(DataFile& file, const Cut& cut) {
    uint8_t* bytes = file.ReadBytes();
    Put32(bytes + cut.lengthAt, cut.bytes);
    const size_t resume = cut.lengthAt + kLengthSize + cut.bytes;
    uint8_t skip[kTagSize + kLengthSize] = {'J', 'U', 'N', 'K'};
    Put32(skip + kTagSize, INT32_MAX);
    std::memcpy(bytes + resume, skip, std::min(sizeof skip, file.ReadSize() - resume));
}

// Follows the chunks as Allegro's reader does: it reads 16 bytes of a format
// chunk whatever its length, stops at the end of the file or at a format it
// does not know, and keeps going after the data.
const char* ChunksFault(DataFile& file, Cut& cut) {
    const char* const noData = "no sound data Allegro can read";
    uint8_t form[kFormSize];
    if (!file.Read(form, sizeof form) || !Tag(form, 0, "RIFF") || !Tag(form, kFormTypeAt, "WAVE")) {
        return "not a WAV sound";
    }
    // Allegro's assumptions until a format chunk says otherwise.
    int channels = 1;
    int bits = 8;
    int32_t rate = 22050;
    bool haveData = false;
    while (true) {
        uint8_t chunk[kTagSize + kLengthSize];
        if (!file.Read(chunk, kTagSize)) {
            return haveData ? nullptr : noData;
        }
        int64_t length = file.Read(chunk + kTagSize, kLengthSize) ? Read32(chunk, kTagSize) : -1;
        if (Tag(chunk, 0, "fmt ")) {
            uint8_t format[kFormatSize];
            if (!file.Read(format, sizeof format)) {
                return haveData ? nullptr : noData;
            }
            rate = Read32(format, kRateAt);
            channels = static_cast<int>(Read16(format, kChannelsAt));
            bits = static_cast<int>(Read16(format, kSampleBitsAt));
            if (Read16(format, kEncodingAt) != kPcm || (channels != 1 && channels != 2) ||
                (bits != 8 && bits != 16)) {
                return haveData ? nullptr : "a sound format Allegro cannot play";
            }
            length -= static_cast<int64_t>(kFormatSize);
        } else if (Tag(chunk, 0, "data")) {
            // Allegro needs at least one frame and a rate its voices can
            // hold, and a second data chunk would leave the first unreleased.
            const int64_t bytes = WholeFrameBytes(length, channels, bits);
            if (haveData) {
                return "two chunks of sound data";
            }
            if (bytes < 1) {
                return noData;
            }
            if (rate < 1 || rate > kFastestRate) {
                return "a rate Allegro cannot play";
            }
            if (bytes < length) {
                cut = Cut{file.ReadSize() - kLengthSize, static_cast<uint32_t>(bytes)};
            }
            if (!file.Skip(static_cast<uint64_t>(length))) {
                return "the file ends inside the sound";
            }
            haveData = true;
            length = 0;
        }
        if (length > 0 && !file.Skip(static_cast<uint64_t>(length))) {
            return haveData ? nullptr : noData;
        }
    }
}

} // namespace

const char* WavFault(DataFile& file) {
    Cut cut;
    const char* fault = ChunksFault(file, cut);
    if (fault == nullptr && cut.bytes > 0) {
        StoreCut(file, cut);
    }
    return fault;
}
