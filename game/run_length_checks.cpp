#include "game/run_length_checks.h"

#include <cstdint>

namespace {

constexpr int kTgaRunFlag = 0x80;
constexpr int kTgaCountMask = 0x7f;

// A zero count in a BMP stream is an escape; its second byte says which.
enum BmpEscape { kEndOfLine = 0, kEndOfPicture = 1, kDelta = 2 };

} // namespace

bool TgaRunsStayInLines(DataFile& file, int width, int height, int pixelBytes) {
    for (int y = 0; y < height; ++y) {
        int x = 0;
        do {
            const int packet = file.Byte();
            if (packet < 0) {
                return false;
            }
            const int count = (packet & kTgaCountMask) + 1;
            const int64_t dataBytes =
                (packet & kTgaRunFlag) != 0 ? pixelBytes : static_cast<int64_t>(count) * pixelBytes;
            if (count > width - x || !file.Skip(static_cast<uint64_t>(dataBytes))) {
                return false;
            }
            x += count;
        } while (x < width);
    }
    return true;
}

bool BmpRunsStayInImage(DataFile& file, int width, int height, int bitsPerPixel) {
    // Lines are stored bottom up; Allegro starts at the last line in memory.
    int line = height - 1;
    while (true) {
        int x = 0;
        bool endOfLine = false;
        while (!endOfLine) {
            const int count = file.Byte();
            const int value = file.Byte();
            if (value < 0) {
                return false;
            }
            if (count > 0) {
                if (count > width - x) {
                    return false;
                }
                x += count;
                continue;
            }
            switch (value) {
            case kEndOfLine:
                endOfLine = true;
                break;
            case kEndOfPicture:
                return true;
            case kDelta: {
                const int right = file.Byte();
                const int up = file.Byte();
                if (up < 0) {
                    return false;
                }
                x += right;
                line -= up;
                if (x > width || line < 0) {
                    return false;
                }
                break;
            }
            default: {
                // An absolute run: 8-bit pixels padded to a word, or 4-bit
                // pixels read a word (four of them) at a time.
                const int pixelBytes =
                    bitsPerPixel == 8 ? value + (value & 1) : (value + 3) / 4 * 2;
                if (value > width - x || !file.Skip(pixelBytes)) {
                    return false;
                }
                x += value;
                break;
            }
            }
        }
        if (--line < 0) {
            return true;
        }
    }
}
