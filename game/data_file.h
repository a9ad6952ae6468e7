// A data file read forward through Allegro's own file routines, so its name
// is taken in Allegro's text encoding exactly as the loaders take it.  Only a
// regular file is opened: a directory fails and a named pipe would block.
#ifndef SHARDFALL_GAME_DATA_FILE_H
#define SHARDFALL_GAME_DATA_FILE_H

#include <allegro.h>

#include <cstddef>
#include <cstdint>

// The file system's answer, before anything opens the file.
bool IsRegularFile(const char* path);

class DataFile {
  public:
    explicit DataFile(const char* path);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    uint64_t Remaining() const { return position_ < size_ ? size_ - position_ : 0; }

    // The next byte, or -1 at the end.
    int Byte();
    // False, with the file at its end, when fewer than `count` bytes remain.
    bool Read(uint8_t* out, size_t count);
    bool Skip(uint64_t count);

  private:
    PACKFILE* file_ = nullptr;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
};

#endif
