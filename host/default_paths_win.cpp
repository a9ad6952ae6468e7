#include "host/default_paths.h"

#include "host/wide_text_win.h"

#include <vector>

// Windows names its own BITMAP in the GDI headers, which this file does not need.
#define NOGDI
#include <windows.h>

namespace {

// The folder of the running program, with its separator: the Windows folder
// (host/CMakeLists.txt) keeps everything beside the host, wherever it is copied.
std::string ProgramFolder() {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), name.size());
        if (length == 0) {
            return "";
        }
        if (length < name.size()) {
            break;
        }
        name.resize(name.size() * 2);
    }
    std::string folder = Utf8(name.data());
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

} // namespace

std::string DefaultPluginFile() {
    return ProgramFolder() + "shardfall.dll";
}

std::string DefaultDataDir() {
    return ProgramFolder() + "data";
}

std::string HostFontDir() {
    return ProgramFolder() + "fonts";
}
