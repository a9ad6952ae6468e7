/*
 * Reads a file forward into one growing heap buffer, with Byte, Read and Skip all going through
 * Take, which reads ahead by blocks and never past the bound set at construction. Once a take
 * fails, every later one fails too. OpenReadBytes then hands Allegro a read-only packfile over
 * just the bytes taken, through the View functions below; closing that packfile leaves the buffer
 * alone, since the destructor frees it.
 */
#include "game/data_file.h"

#include "game/data_file_open.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int ViewClose(void*) {
    return 0;
}

int ViewGetc(void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    // The bytes are uint8_t, so a byte comes back as 0 to 255 and is never mistaken for EOF.
    return view->at < view->size ? view->bytes[view->at++] : EOF;
}

int ViewUngetc(int c, void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    // This only steps back; the next read gives the byte already in the view, whatever c is.
    if (view->at == 0) {
        return EOF;
    }
    --view->at;
    return c;
}

long ViewRead(void* p, long n, void* userdata) {
    auto* view = static_cast<DataFile::View*>(userdata);
    // A negative n reads nothing, and any count is capped at what remains.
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
    // A backward seek or one past the end leaves the view at its end and fails.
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
    const OpenedFile opened = OpenRegularFile(path);
    openFault_ = opened.fault;
    file_ = opened.handle;
    // Capping size_ at the bound keeps every Take within it, however large the file.
    cut_ = opened.size > largestBytes;
    size_ = cut_ ? largestBytes : opened.size;
}

DataFile::~DataFile() {
    if (file_ >= 0) {
        CloseOpenedFile(file_);
    }
    std::free(bytes_);
}

bool DataFile::Take(uint64_t count) {
    if (file_ < 0 || atEnd_ || count > size_ - used_) {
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
        while (filled_ < want) {
            const long long got =
                ReadOpenedFile(file_, bytes_ + filled_, static_cast<size_t>(want - filled_));
            // A read of zero or an error stops filling; a short file then fails the check below.
            if (got <= 0) {
                break;
            }
            filled_ += static_cast<uint64_t>(got);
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
    // Only the used_ bytes are covered, so bytes read ahead are not handed over.
    view_ = View{bytes_, static_cast<size_t>(used_), 0};
    return pack_fopen_vtable(&kViewTable, &view_);
}
