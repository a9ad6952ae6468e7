#include "game/data_file_open.h"

#include <allegro.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#if defined(ALLEGRO_WINDOWS)
#include <io.h>
#include <winalleg.h>
#else
#include <unistd.h>
#endif

namespace {

const char* ErrorFault(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "missing";
    case EACCES:
    case EPERM:
        return "cannot be read (permission)";
    case ELOOP:
        return "a loop of symbolic links";
    case ENAMETOOLONG:
        return "its path is too long for the system";
    default:
        return "cannot be read";
    }
}

// The path in UTF-8, whatever Allegro's text encoding: the system's names are
// UTF-8 on Unix, and Windows's are read from UTF-8 below.  Sized to the whole
// name, so nothing is cut.
std::string Utf8Name(const char* path) {
    const int size = uconvert_size(path, U_CURRENT, U_UTF8);
    std::string name(static_cast<size_t>(size > 0 ? size : 1), '\0');
    const char* converted = uconvert(path, U_CURRENT, &name[0], U_UTF8, size);
    return converted;
}

#if defined(ALLEGRO_WINDOWS)

// Allegro's own UTF-16 holds no character past U+FFFF; the system's
// conversion holds every one, as the host's file checks do.
bool WideName(const std::string& utf8, std::wstring& wide) {
    const int count =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.c_str(), -1, nullptr, 0);
    if (count <= 0) {
        return false;
    }
    wide.assign(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.c_str(), -1, &wide[0], count);
    return true;
}

// A folder cannot be opened at all there, so it is told apart first.
int OpenByName(const std::string& name, const char*& fault) {
    std::wstring wide;
    if (!WideName(name, wide)) {
        fault = "its name is not valid UTF-8";
        return -1;
    }
    struct _stat64 status;
    if (_wstat64(wide.c_str(), &status) != 0) {
        fault = ErrorFault(errno);
        return -1;
    }
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        fault = "not a file";
        return -1;
    }
    const int handle = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    fault = handle < 0 ? ErrorFault(errno) : nullptr;
    return handle;
}

bool RegularHandle(int handle, uint64_t& size) {
    struct _stat64 status;
    if (_fstat64(handle, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        return false;
    }
    size = static_cast<uint64_t>(status.st_size);
    return true;
}

#else

// Opening some devices does something, so only what the system calls a
// regular file is opened; the open itself waits for nothing, in case the
// name has changed in between.
int OpenByName(const std::string& name, const char*& fault) {
    struct stat status;
    if (stat(name.c_str(), &status) != 0) {
        fault = ErrorFault(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        fault = "not a file";
        return -1;
    }
    const int handle = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    fault = handle < 0 ? ErrorFault(errno) : nullptr;
    return handle;
}

bool RegularHandle(int handle, uint64_t& size) {
    struct stat status;
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    size = static_cast<uint64_t>(status.st_size);
    return true;
}

#endif

} // namespace

OpenedFile OpenRegularFile(const char* path) {
    OpenedFile file;
    file.handle = OpenByName(Utf8Name(path), file.fault);
    if (file.handle >= 0 && !RegularHandle(file.handle, file.size)) {
        CloseOpenedFile(file.handle);
        file.handle = -1;
        file.fault = "not a file";
    }
    return file;
}

long long ReadOpenedFile(int handle, uint8_t* into, size_t count) {
#if defined(ALLEGRO_WINDOWS)
    const unsigned part = count > INT_MAX ? INT_MAX : static_cast<unsigned>(count);
    return _read(handle, into, part);
#else
    for (;;) {
        const ssize_t got = read(handle, into, count > SSIZE_MAX ? SSIZE_MAX : count);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
#endif
}

void CloseOpenedFile(int handle) {
#if defined(ALLEGRO_WINDOWS)
    _close(handle);
#else
    close(handle);
#endif
}
