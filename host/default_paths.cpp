#include "host/default_paths.h"

// The build tree's own files, where a developer runs the host.
std::string DefaultPluginFile() {
    return SHARDFALL_PLUGIN_FILE;
}

std::string DefaultDataDir() {
    return SHARDFALL_DATA_DIR;
}

std::string HostFontDir() {
    return SHARDFALL_HOST_FONT_DIR;
}
