/*
 * Converts between UTF-16 and UTF-8 with Win32 calls: first asking the size, terminator included,
 * then filling a string one shorter.
 */
#include "host/wide_text_win.h"

#define NOGDI
#include <windows.h>

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // 1 is the terminator alone and 0 a failed conversion; both give an empty string.
    if (size <= 1) {
        return "";
    }
    std::string converted(size - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    return converted;
}

std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1) {
        return L"";
    }
    std::wstring converted(size - 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, converted.data(), size);
    return converted;
}
