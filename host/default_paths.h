// Where the host looks for the game library, the game's data folder and its
// own fonts when the command line does not say.
#ifndef SHARDFALL_HOST_DEFAULT_PATHS_H
#define SHARDFALL_HOST_DEFAULT_PATHS_H

#include <string>

std::string DefaultPluginFile();
std::string DefaultDataDir();
std::string HostFontDir();

#endif
