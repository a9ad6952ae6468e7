#include "game/data_file.h"

#include "game/data_paths.h"

#include <climits>

#if defined(ALLEGRO_UNIX)
#include <sys/stat.h>
#endif

bool IsRegularFile(const char* path) {
    if (!file_exists(path, FA_ALL & ~(FA_DIREC | FA_LABEL), nullptr)) {
        return false;
    }
#if defined(ALLEGRO_UNIX)
    // Allegro gives a named pipe or a device no attribute of its own.
    char name[kDataPathSize];
    struct stat status;
    return stat(uconvert(path, U_CURRENT, name, U_UTF8, sizeof name), &status) == 0 &&
           S_ISREG(status.st_mode);
#else
    return true;
#endif
}

DataFile::DataFile(const char* path) {
    if (IsRegularFile(path)) {
        size_ = file_size_ex(path);
        file_ = pack_fopen(path, F_READ);
    }
}

DataFile::~DataFile() {
    if (file_ != nullptr) {
        pack_fclose(file_);
    }
}

int DataFile::Byte() {
    if (Remaining() == 0) {
        return -1;
    }
    const int value = pack_getc(file_);
    if (value == EOF) {
        position_ = size_;
        return -1;
    }
    ++position_;
    return value;
}

bool DataFile::Read(uint8_t* out, size_t count) {
    if (count > Remaining()) {
        position_ = size_;
        return false;
    }
    // pack_fread counts in int.
    while (count > 0) {
        const int part = count > INT_MAX ? INT_MAX : static_cast<int>(count);
        if (pack_fread(out, part, file_) != part) {
            position_ = size_;
            return false;
        }
        out += part;
        count -= static_cast<size_t>(part);
        position_ += static_cast<uint64_t>(part);
    }
    return true;
}

bool DataFile::Skip(uint64_t count) {
    if (count > Remaining()) {
        position_ = size_;
        return false;
    }
    while (count > 0) {
        const int part = count > INT_MAX ? INT_MAX : static_cast<int>(count);
        if (pack_fseek(file_, part) != 0) {
            position_ = size_;
            return false;
        }
        count -= static_cast<uint64_t>(part);
        position_ += static_cast<uint64_t>(part);
    }
    return true;
}
