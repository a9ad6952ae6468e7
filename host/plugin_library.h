// The game library, opened at run time, and its one entry point.
#ifndef SHARDFALL_HOST_PLUGIN_LIBRARY_H
#define SHARDFALL_HOST_PLUGIN_LIBRARY_H

#include "plugin/igame.h"

#include <string>

using GetPluginFunction = IGame* (*)();

// Opens file and finds GetPlugin; null with the loader's reason in error when
// either fails. The library stays loaded for the life of the process: it keeps
// process-wide state (its font library) that must outlive every game object.
GetPluginFunction OpenPlugin(const std::string& file, std::string& error);

#endif
