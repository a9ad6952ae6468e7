// A data file opened by the system itself, by exactly the name it is given.
// Allegro's own routines read the text before a '#' as a datafile and the
// rest as an object inside it, so a path with a '#' in it would name another
// file (and a crafted one overruns Allegro's buffers); they also cut a long
// name to their own buffers.  Only a regular file is opened, and nothing
// waits: a named pipe or a device is refused from what the system says of it.
#ifndef SHARDFALL_GAME_DATA_FILE_OPEN_H
#define SHARDFALL_GAME_DATA_FILE_OPEN_H

#include <cstddef>
#include <cstdint>

struct OpenedFile {
    int handle = -1;
    uint64_t size = 0;
    // Why the file could not be opened ("missing", "not a file", ...), or
    // null when `handle` is open.
    const char* fault = nullptr;
};

// `path` is in Allegro's current text encoding, as the game's paths are.
OpenedFile OpenRegularFile(const char* path);
// Reads up to `count` bytes: how many it read, 0 at the end, -1 on an error.
long long ReadOpenedFile(int handle, uint8_t* into, size_t count);
void CloseOpenedFile(int handle);

#endif
