// RIFF WAVE samples of 8- or 16-bit PCM.
#include "game/file_checks_bytes.h"
#include "game/file_checks_formats.h"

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

// The bytes Allegro reads from a data chunk of `length` bytes: it counts
// whole samples, rounding a stereo chunk's frames up.
int64_t DataBytes(int64_t length, int channels, int bits) {
    if (bits == 8) {
        return length;
    }
    return channels == 2 ? (length + 1) / 2 / 2 * 4 : length / 2 * 2;
}

} // namespace

// Follows the chunks as Allegro's reader does: it reads 16 bytes of a format
// chunk whatever its length, stops at the end of the file or at a format it
// does not know, and keeps going after the data.
const char* WavFault(DataFile& file) {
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
            // Allegro allocates the sample from the length before it reads a
            // byte, needs at least one sample and a rate its voices can hold,
            // and a second data chunk would leave the first unreleased.
            const int64_t bytes = length < 0 ? 0 : DataBytes(length, channels, bits);
            if (haveData) {
                return "two chunks of sound data";
            }
            if (bytes < 1) {
                return "no sound data Allegro can read";
            }
            if (rate < 1 || rate > kFastestRate) {
                return "a rate Allegro cannot play";
            }
            if (static_cast<uint64_t>(length) > file.Remaining() ||
                !file.Skip(static_cast<uint64_t>(bytes))) {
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
