// A file the host writes at the end, asked for at the start so a long
// session is not lost to a mistyped folder.  Only a regular file, or a new
// one, is opened: a named pipe or a device would wait or swallow the bytes,
// so each is refused from what the system says of it, without waiting.
#ifndef SHARDFALL_HOST_WRITABLE_FILE_H
#define SHARDFALL_HOST_WRITABLE_FILE_H

#include <cstdint>
#include <string>
#include <vector>

// Opens file (UTF-8) for writing without changing it, and removes it again if
// it was not there. False with the reason when it cannot be written.
bool CanWrite(const std::string& file, std::string& reason);

// Makes bytes the whole of file. False with the reason when it cannot.
bool WriteWholeFile(const std::string& file, const std::vector<uint8_t>& bytes,
                    std::string& reason);

#endif
