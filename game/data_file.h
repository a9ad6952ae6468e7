// A data file read once, forward, into memory, opened by exactly the name it
// is given (in Allegro's text encoding, as the game's paths are), never
// through Allegro's file routines.  A check reads it a byte or a block at a
// time; what it has read stays in memory, and only those bytes are handed to
// Allegro's reader afterwards, so the bytes decoded are the bytes checked.
#ifndef SHARDFALL_GAME_DATA_FILE_H
#define SHARDFALL_GAME_DATA_FILE_H

#include <allegro.h>

#include <cstddef>
#include <cstdint>

class DataFile {
  public:
    // Reads at most `largestBytes` of the file: what lies beyond counts as
    // absent, so no file costs more memory than its kind may need.
    DataFile(const char* path, uint64_t largestBytes);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Why the file could not be opened ("missing", "not a file", "cannot be
    // read (permission)", ...), or null when it is open.
    const char* OpenFault() const { return openFault_; }
    uint64_t Remaining() const { return atEnd_ ? 0 : size_ - used_; }
    // The file holds more than the bound, and a check has reached the bound.
    bool RanIntoBound() const { return cut_ && (atEnd_ || used_ >= size_); }

    // The next byte, or -1 at the end.
    int Byte();
    // False, with the file at its end, when fewer than `count` bytes remain.
    bool Read(uint8_t* out, size_t count);
    bool Skip(uint64_t count);

    // The bytes read so far, for a change made before Allegro reads them.
    uint8_t* ReadBytes() { return bytes_; }
    size_t ReadSize() const { return static_cast<size_t>(used_); }

    // A packfile over the bytes read so far, for Allegro's readers; null
    // when Allegro cannot make one.  Close it before this object goes.
    PACKFILE* OpenReadBytes();

    // The bytes a packfile from OpenReadBytes reads.
    struct View {
        const uint8_t* bytes;
        size_t size;
        size_t at;
    };

  private:
    // Takes the next `count` bytes, reading them into memory; false, with the
    // file at its end, when they are not there.
    bool Take(uint64_t count);

    int file_ = -1;
    const char* openFault_ = nullptr;
    uint64_t size_ = 0;
    bool cut_ = false;
    // What the checks have read, the bytes in memory (a block may be read
    // ahead), and whether a read has failed.
    uint64_t used_ = 0;
    uint8_t* bytes_ = nullptr;
    size_t capacity_ = 0;
    uint64_t filled_ = 0;
    bool atEnd_ = false;
    View view_{};
};

#endif
