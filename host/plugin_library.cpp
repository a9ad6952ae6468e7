/*
 * Opens the game library with dlopen, resolving all its symbols at once and keeping them out of
 * the global namespace, then looks up GetPlugin.
 */
#include "host/plugin_library.h"

#include <dlfcn.h>

GetPluginFunction OpenPlugin(const std::string& file, std::string& error) {
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        error = dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<GetPluginFunction>(dlsym(library, "GetPlugin"));
    // A library without GetPlugin is closed again; a library that has it is never closed here.
    if (entry == nullptr) {
        error = dlerror();
        dlclose(library);
    }
    return entry;
}
