#include "host/plugin_library.h"

#include "host/wide_text_win.h"

// Windows names its own BITMAP in the GDI headers, which this file does not need.
#define NOGDI
#include <windows.h>

namespace {

std::string LastError() {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, GetLastError(), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "unknown error";
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    return message;
}

} // namespace

GetPluginFunction OpenPlugin(const std::string& file, std::string& error) {
    // The name is UTF-8, like every path the host holds.
    HMODULE library = LoadLibraryW(Wide(file).c_str());
    if (library == nullptr) {
        error = LastError();
        return nullptr;
    }
    auto entry = reinterpret_cast<GetPluginFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetPlugin")));
    if (entry == nullptr) {
        error = LastError();
        FreeLibrary(library);
    }
    return entry;
}
