#include "host/writable_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

bool CanWrite(const std::string& file, std::string& reason) {
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    if (existed && std::filesystem::is_directory(file, error)) {
        reason = "it is a folder";
        return false;
    }
    errno = 0;
    std::FILE* opened = std::fopen(file.c_str(), "ab");
    if (opened == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    std::fclose(opened);
    if (!existed) {
        std::remove(file.c_str());
    }
    return true;
}
