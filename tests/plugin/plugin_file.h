// The built plug-in, opened with dlopen as a host opens it, and its export.
#ifndef SHARDFALL_TESTS_PLUGIN_PLUGIN_FILE_H
#define SHARDFALL_TESTS_PLUGIN_PLUGIN_FILE_H

#include "plugin/igame.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

class PluginFile : public testing::Test {
  protected:
    void SetUp() override {
        handle = dlopen(SHARDFALL_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        getPlugin = reinterpret_cast<IGame* (*)()>(dlsym(handle, "GetPlugin"));
        ASSERT_NE(getPlugin, nullptr) << dlerror();
    }
    // The plug-in stays loaded: the text layer's FreeType library, which Init
    // opens, lives as long as the process.

    void* handle = nullptr;
    IGame* (*getPlugin)() = nullptr;
};

#endif
