// Windows speaks UTF-16 to programs; the host and Allegro (in its UTF-8 text
// encoding) speak UTF-8.
#ifndef SHARDFALL_HOST_WIDE_TEXT_WIN_H
#define SHARDFALL_HOST_WIDE_TEXT_WIN_H

#include <string>

std::string Utf8(const wchar_t* text);
std::wstring Wide(const std::string& text);

#endif
