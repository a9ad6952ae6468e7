// Whether a file the host will write at the end can be written, asked at the
// start so a long session is not lost to a mistyped folder.
#ifndef SHARDFALL_HOST_WRITABLE_FILE_H
#define SHARDFALL_HOST_WRITABLE_FILE_H

#include <string>

// Opens file for writing without changing it, and removes it again if it was
// not there. False with the system's reason when it cannot be opened.
bool CanWrite(const std::string& file, std::string& reason);

#endif
