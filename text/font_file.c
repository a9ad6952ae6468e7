/* The font file, opened once by the name given and then read only by offset
 * through that one opening, so nothing a face reads can come from another
 * file: no name is looked up again, a '#' in it is just a character, and a
 * file renamed over or deleted while the face lives is still the one read.
 * Whatever happens to the file, a read gives what is there and stops at its
 * end. */
#include "text/typeface_internal.h"

#include <allegro.h>
#include <limits.h>
#include <stdlib.h>

#ifdef _WIN32
#include <winalleg.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

/* `name` (Allegro's text encoding) spelt in `encoding`, in a block of its
 * own; NULL when memory runs out or a character of it has no spelling
 * there, since Allegro writes '^' in its place and the name would be
 * another file's. */
static char* system_name(const char* name, int encoding) {
    int size = uconvert_size(name, U_CURRENT, encoding);
    int back_size;
    char* spelt = malloc((size_t)size);
    char* back;
    int same;

    if (!spelt) {
        return NULL;
    }
    do_uconvert(name, U_CURRENT, spelt, encoding, size);
    back_size = uconvert_size(spelt, encoding, U_CURRENT);
    back = malloc((size_t)back_size);
    if (!back) {
        free(spelt);
        return NULL;
    }
    do_uconvert(spelt, encoding, back, U_CURRENT, back_size);
    same = ustrcmp(back, name) == 0;
    free(back);
    if (!same) {
        free(spelt);
        return NULL;
    }
    return spelt;
}

#ifdef _WIN32

/* Opens the regular file at `filename` into `file` and gives its size, or
 * returns -1 having opened nothing.  The name goes to the wide API through
 * UTF-8, since Allegro's own UTF-16 holds no character past U+FFFF.  Sharing
 * delete and write lets the file be replaced or removed while a face reads
 * it, as on other systems.  A folder does not open without backup
 * semantics. */
static int open_regular(const char* filename, TF_FONT_FILE* file, long long* size) {
    char* utf8 = system_name(filename, U_UTF8);
    int count = utf8 ? MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, NULL, 0) : 0;
    wchar_t* name = count > 0 ? malloc((size_t)count * sizeof(wchar_t)) : NULL;
    HANDLE handle;
    LARGE_INTEGER length;

    if (name) {
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, name, count);
    }
    free(utf8);
    if (!name) {
        return -1;
    }
    handle = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    free(name);
    if (handle == INVALID_HANDLE_VALUE) {
        return -1;
    }
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &length)) {
        CloseHandle(handle);
        return -1;
    }
    file->handle = handle;
    *size = length.QuadPart;
    return 0;
}

/* One call into the system for up to `count` bytes at `offset`: the number
 * it gave, 0 at the end of the file or on an error. */
static unsigned long read_once(const TF_FONT_FILE* file, unsigned long offset,
                               unsigned char* buffer, unsigned long count) {
    OVERLAPPED at = {0};
    DWORD got = 0;

    at.Offset = (DWORD)offset;
    return ReadFile(file->handle, buffer, (DWORD)count, &got, &at) ? got : 0;
}

void tf_close_font_file(TF_FONT_FILE* file) {
    CloseHandle(file->handle);
}

#else

/* As on Windows.  Opening without delay returns at once for a named pipe
 * with no writer or a device waiting for a line, which the opened file's
 * type then refuses; a regular file reads the same with the flag cleared. */
static int open_regular(const char* filename, TF_FONT_FILE* file, long long* size) {
    char* name = system_name(filename, get_filename_encoding());
    struct stat info;
    int descriptor;

    if (!name) {
        return -1;
    }
    descriptor = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    free(name);
    if (descriptor < 0) {
        return -1;
    }
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        fcntl(descriptor, F_SETFL, 0) != 0) {
        close(descriptor);
        return -1;
    }
    file->descriptor = descriptor;
    *size = info.st_size;
    return 0;
}

/* As on Windows; a signal that cuts the call short is no error. */
static unsigned long read_once(const TF_FONT_FILE* file, unsigned long offset,
                               unsigned char* buffer, unsigned long count) {
    ssize_t got;

    do {
        got = pread(file->descriptor, buffer, count, (off_t)offset);
    } while (got < 0 && errno == EINTR);
    return got > 0 ? (unsigned long)got : 0;
}

void tf_close_font_file(TF_FONT_FILE* file) {
    close(file->descriptor);
}

#endif

/* No more than the memory loader takes, which also fits FreeType's stream
 * offsets on Windows, where a long has 32 bits.  An empty file is no font. */
int tf_open_font_file(const char* filename, TF_FONT_FILE* file) {
    long long size;

    if (open_regular(filename, file, &size) != 0) {
        return -1;
    }
    if (size <= 0 || size > INT_MAX) {
        tf_close_font_file(file);
        return -1;
    }
    file->size = (unsigned long)size;
    return 0;
}

unsigned long tf_read_font_file(const TF_FONT_FILE* file, unsigned long offset,
                                unsigned char* buffer, unsigned long count) {
    unsigned long done = 0;

    while (done < count) {
        unsigned long got = read_once(file, offset + done, buffer + done, count - done);
        /* The end of a file cut short, or an error, ends the read. */
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}
