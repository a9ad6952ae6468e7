#include "host/plugin_library.h"

#include "host/wide_text_win.h"

// Windows names its own BITMAP in the GDI headers, which this file does not need.
#define NOGDI
#include <windows.h>

namespace {

// The system's words for the last failure. Some of its messages hold a place
// for the file's name ("%1 is not a valid Win32 application."), which
// FormatMessage cannot fill safely without knowing how many places a message
// has: it is asked to leave them, and the name is put in here.
std::string LastError(const std::string& file) {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message =
        length > 0 ? Utf8(text) : "error " + std::to_string(static_cast<unsigned long>(code));
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    for (size_t at = message.find("%1"); at != std::string::npos;
         at = message.find("%1", at + file.size())) {
        message.replace(at, 2, file);
    }
    return message;
}

} // namespace

GetPluginFunction OpenPlugin(const std::string& file, std::string& error) {
    // The name is UTF-8, like every path the host holds.
    HMODULE library = LoadLibraryW(Wide(file).c_str());
    if (library == nullptr) {
        error = LastError(file);
        return nullptr;
    }
    auto entry = reinterpret_cast<GetPluginFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetPlugin")));
    if (entry == nullptr) {
        error = "it has no GetPlugin: " + LastError(file);
        FreeLibrary(library);
    }
    return entry;
}
