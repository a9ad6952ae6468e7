// The DLL as a Windows host drives it: opened with LoadLibrary, every
// operation called by its slot in the table, with the member calling
// convention of 32-bit GCC (this in ECX, the callee pops the arguments).
#ifndef SHARDFALL_TESTS_WINDOWS_SLOT_GAME_H
#define SHARDFALL_TESTS_WINDOWS_SLOT_GAME_H

#include <gtest/gtest.h>

// Windows names its own BITMAP in the GDI headers, which this file does not need.
#define NOGDI
#include <windows.h>

enum Slot {
    kDestroy,
    kDelete,
    kGetName,
    kGetAuthor,
    kGetDescription,
    kGetVersion,
    kGetIconFile,
    kSetDataPath,
    kInit,
    kShutdown,
    kDraw,
    kLogic,
    kGetScore,
    kGetFlagA,
    kPause,
    kResume,
    kGetFlagB,
    kGetFlagC,
    kGetOptions,
};

// A game seen only as its table of slots and its one field after the table pointer.
class SlotGame {
  public:
    explicit SlotGame(void* object) : object(object) {}

    template <typename Result, typename... Args> Result Call(Slot slot, Args... args) const {
        using Function = Result(__thiscall*)(void*, Args...);
        void** table = *static_cast<void***>(object);
        return reinterpret_cast<Function>(table[slot])(object, args...);
    }
    const char* String(Slot slot) const { return Call<const char*>(slot); }
    bool Truth(Slot slot) const { return Call<bool>(slot); }
    int Number(Slot slot) const { return Call<int>(slot); }
    void Do(Slot slot) const { Call<void>(slot); }
    const char* DataPath() const { return reinterpret_cast<char* const*>(object)[1]; }

  private:
    void* object;
};

class GameDll : public testing::Test {
  protected:
    void SetUp() override {
        library = LoadLibraryA(SHARDFALL_PLUGIN_FILE);
        ASSERT_NE(library, nullptr) << "LoadLibrary failed: " << GetLastError();
        getPlugin = reinterpret_cast<void* (*)()>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetPlugin")));
        ASSERT_NE(getPlugin, nullptr);
    }
    // The library stays loaded: its font library lives as long as the process.

    HMODULE library = nullptr;
    void* (*getPlugin)() = nullptr;
};

#endif
