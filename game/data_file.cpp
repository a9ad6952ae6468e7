#include "game/data_file.h"

#include "game/data_paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#if defined(ALLEGRO_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The file system's answer, before anything opens the file.
const char* FileFault(const char* path) {
#if defined(ALLEGRO_UNIX)
    // Allegro gives a named pipe or a device no attribute of its own.
    char buffer[kDataPathSize];
    const char* name = uconvert(path, U_CURRENT, buffer, U_UTF8, sizeof buffer);
    struct stat status;
    if (stat(name, &status) != 0) {
        return errno == EACCES                       ? "cannot be read (permission)"
               : errno == ENOENT || errno == ENOTDIR ? "missing"
                                                     : "cannot be read";
    }
    if (!S_ISREG(status.st_mode)) {
        return "not a file";
    }
    if (access(name, R_OK) != 0) {
        return errno == EACCES ? "cannot be read (permission)" : "cannot be read";
    }
#else
    if (!file_exists(path, FA_ALL, nullptr)) {
        return "missing";
    }
    if (!file_exists(path, FA_ALL & ~(FA_DIREC | FA_LABEL), nullptr)) {
        return "not a file";
    }
#endif
    return nullptr;
}

int ViewClose(void*) {
    return 0;
}

int ViewGetc(void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    return view->at < view->size ? view->bytes[view->at++] : EOF;
}

int ViewUngetc(int c, void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    if (view->at == 0) {
        return EOF;
    }
    --view->at;
    return c;
}

long ViewRead(void* p, long n, void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    const size_t count = std::min(static_cast<size_t>(n < 0 ? 0 : n), view->size - view->at);
    std::memcpy(p, view->bytes + view->at, count);
    view->at += count;
    return static_cast<long>(count);
}

int ViewPutc(int, void*) {
    return EOF;
}

long ViewWrite(const void*, long, void*) {
    return 0;
}

int ViewSeek(void* userdata, int offset) {
    auto* view = static_cast<DataFile::View*>(userdata);
    if (offset < 0 || static_cast<size_t>(offset) > view->size - view->at) {
        view->at = view->size;
        return -1;
    }
    view->at += static_cast<size_t>(offset);
    return 0;
}

int ViewAtEnd(void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    return view->at >= view->size;
}

int ViewError(void*) {
    return 0;
}

PACKFILE_VTABLE kViewTable = {ViewClose, ViewGetc, ViewUngetc, ViewRead, ViewPutc,
                              ViewWrite, ViewSeek, ViewAtEnd,  ViewError};

constexpr uint64_t kReadAhead = 64 * 1024;

} // namespace

DataFile::DataFile(const char* path, uint64_t largestBytes) {
    openFault_ = FileFault(path);
    if (openFault_ != nullptr) {
        return;
    }
    const uint64_t size = file_size_ex(path);
    cut_ = size > largestBytes;
    size_ = cut_ ? largestBytes : size;
    file_ = pack_fopen(path, F_READ);
    if (file_ == nullptr) {
        openFault_ = "cannot be read";
    }
}

DataFile::~DataFile() {
    if (file_ != nullptr) {
        pack_fclose(file_);
    }
    std::free(bytes_);
}

bool DataFile::Take(uint64_t count) {
    if (file_ == nullptr || atEnd_ || count > size_ - used_) {
        atEnd_ = true;
        return false;
    }
    const uint64_t end = used_ + count;
    if (end > filled_) {
        // A block at a time, so a walk byte by byte costs no call per byte.
        const uint64_t want = std::min<uint64_t>(size_, std::max(end, filled_ + kReadAhead));
        if (want > capacity_) {
            const size_t grown = static_cast<size_t>(
                std::min<uint64_t>(size_, std::max<uint64_t>(want, capacity_ * 2)));
            auto* bytes = static_cast<uint8_t*>(std::realloc(bytes_, grown));
            if (bytes == nullptr) {
                atEnd_ = true;
                return false;
            }
            bytes_ = bytes;
            capacity_ = grown;
        }
        // pack_fread counts in int.
        while (filled_ < want) {
            const uint64_t left = want - filled_;
            const int part = left > INT_MAX ? INT_MAX : static_cast<int>(left);
            const long got = pack_fread(bytes_ + filled_, part, file_);
            filled_ += got > 0 ? static_cast<size_t>(got) : 0;
            if (got != part) {
                break;
            }
        }
        if (filled_ < end) {
            atEnd_ = true;
            return false;
        }
    }
    used_ = end;
    return true;
}

int DataFile::Byte() {
    return Take(1) ? bytes_[used_ - 1] : -1;
}

bool DataFile::Read(uint8_t* out, size_t count) {
    if (!Take(count)) {
        return false;
    }
    std::memcpy(out, bytes_ + used_ - count, count);
    return true;
}

bool DataFile::Skip(uint64_t count) {
    return Take(count);
}

PACKFILE* DataFile::OpenReadBytes() {
    view_ = View{bytes_, static_cast<size_t>(used_), 0};
    return pack_fopen_vtable(&kViewTable, &view_);
}
