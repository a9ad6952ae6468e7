#include "host/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool closedAtStart = false;

} // namespace

void GuardStandardOutput() {
#ifndef _WIN32
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        closedAtStart = true;
        // open takes the lowest free descriptor, which is standard output's;
        // the full device fails every write, so only a host that has
        // something to say finds the output closed.
        const int nowhere = open("/dev/full", O_WRONLY);
        if (nowhere >= 0 && nowhere != STDOUT_FILENO) {
            close(nowhere);
        }
    }
#endif
}

bool FlushStandardOutput(std::string& error) {
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    const int cause = errno;
    if (written) {
        return true;
    }
    std::string reason = cause != 0 ? std::strerror(cause) : "a write failed";
    if (closedAtStart) {
        reason = "it is closed";
    }
    error = "cannot write to standard output: " + reason;
    return false;
}
