/*
 * Opens a named file for writing only after checking what stands under the name, so folders, pipes
 * and devices are refused with a reason instead of blocked on or written into. OpenRegular runs
 * KindFault, opens with exclusive creation when nothing existed, and checks that the opened handle
 * is a regular file. CanWrite then closes it and removes a file it created. WriteWholeFile empties
 * an existing file, writes every byte, and removes a file it created if writing fails.
 */
#include "host/writable_file.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#if defined(_WIN32)
#include "host/wide_text_win.h"

#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)

int OpenHandle(const std::string& file, bool create) {
    // _O_NOINHERIT keeps the handle from child processes; _O_EXCL makes creation fail if a file
    // appeared since the check.
    const int flags = _O_WRONLY | _O_BINARY | _O_NOINHERIT | (create ? _O_CREAT | _O_EXCL : 0);
    return _wopen(Wide(file).c_str(), flags, _S_IREAD | _S_IWRITE);
}

bool IsRegular(int handle) {
    struct _stat64 status;
    return _fstat64(handle, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

bool Empty(int handle) {
    return _chsize(handle, 0) == 0;
}

long long WriteSome(int handle, const uint8_t* bytes, size_t count) {
    // _write takes an unsigned count, so one call writes at most INT_MAX bytes; the caller loops
    // for the rest.
    return _write(handle, bytes, count > INT_MAX ? INT_MAX : static_cast<unsigned>(count));
}

void CloseOpened(int handle) {
    _close(handle);
}

void RemoveFile(const std::string& file) {
    _wunlink(Wide(file).c_str());
}

#else

// The open waits for nothing, in case the name has changed since it was
// looked at.
int OpenHandle(const std::string& file, bool create) {
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    const int flags =
        O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0);
    return open(file.c_str(), flags, 0666);
}

bool IsRegular(int handle) {
    struct stat status;
    return fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

bool Empty(int handle) {
    return ftruncate(handle, 0) == 0;
}

long long WriteSome(int handle, const uint8_t* bytes, size_t count) {
    for (;;) {
        const ssize_t wrote = write(handle, bytes, count > SSIZE_MAX ? SSIZE_MAX : count);
        // A write interrupted by a signal is retried; any other failure goes back to the caller.
        if (wrote >= 0 || errno != EINTR) {
            return wrote;
        }
    }
}

void CloseOpened(int handle) {
    close(handle);
}

void RemoveFile(const std::string& file) {
    unlink(file.c_str());
}

#endif

// What stands under the name, before anything opens it: empty when it is a
// regular file or nothing, which `exists` then says.
std::string KindFault(const std::string& file, bool& exists) {
    const std::filesystem::path path = std::filesystem::u8path(file);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    exists = std::filesystem::exists(status);
    // A missing file is not a fault, even when status reports it as an error.
    if (error && status.type() != std::filesystem::file_type::not_found) {
        return error.message();
    }
    switch (status.type()) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::not_found:
        return "";
    case std::filesystem::file_type::directory:
        return "it is a folder";
    case std::filesystem::file_type::fifo:
        return "it is a named pipe";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return "it is a device";
    default:
        return "it is not a regular file";
    }
}

// A handle on the regular file, made when it is not there (`created`), or -1
// with the reason.
int OpenRegular(const std::string& file, bool& created, std::string& reason) {
    bool exists = false;
    reason = KindFault(file, exists);
    if (!reason.empty()) {
        return -1;
    }
    // With nothing there, the open creates the file exclusively, so a file made meanwhile is not
    // overwritten.
    created = !exists;
    errno = 0;
    const int handle = OpenHandle(file, created);
    if (handle < 0) {
        // Only a link to nothing stands where nothing seemed to be.
        reason =
            created && errno == EEXIST ? "it is a symbolic link to nothing" : std::strerror(errno);
        return -1;
    }
    // The check before opening can be out of date; the handle's own type is what counts.
    if (!IsRegular(handle)) {
        CloseOpened(handle);
        reason = "it is not a regular file";
        return -1;
    }
    return handle;
}

} // namespace

bool CanWrite(const std::string& file, std::string& reason) {
    bool created = false;
    const int handle = OpenRegular(file, created, reason);
    if (handle < 0) {
        return false;
    }
    CloseOpened(handle);
    if (created) {
        RemoveFile(file);
    }
    return true;
}

bool WriteWholeFile(const std::string& file, const std::vector<uint8_t>& bytes,
                    std::string& reason) {
    bool created = false;
    const int handle = OpenRegular(file, created, reason);
    if (handle < 0) {
        return false;
    }
    // A file just created is already empty; an existing one is cut to zero first, so shorter bytes
    // leave none of the old content behind.
    bool written = created || Empty(handle);
    for (size_t at = 0; written && at < bytes.size();) {
        const long long wrote = WriteSome(handle, bytes.data() + at, bytes.size() - at);
        // A write of zero bytes ends the loop as a failure, so it cannot spin.
        written = wrote > 0;
        at += written ? static_cast<size_t>(wrote) : 0;
    }
    if (!written) {
        reason = std::strerror(errno);
    }
    CloseOpened(handle);
    if (!written && created) {
        RemoveFile(file);
    }
    return written;
}
