// The plug-in as a host sees it: the built shared object, opened with dlopen,
// driven only through the interface header and by vtable position.
#include "plugin/igame.h"
#include "plugin_file.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Lists the plug-in's dynamic symbols with nm and keeps the name field of each line that splits
// into address, kind and name. The set must hold GetPlugin and nothing else, and a non-zero pclose
// status means nm itself failed.
TEST_F(PluginFile, ExportsOnlyGetPlugin) {
    const std::string command = std::string("nm -D --defined-only ") + SHARDFALL_PLUGIN_FILE;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> exported;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        char address[64], kind[8], name[400];
        if (std::sscanf(line, "%63s %7s %399s", address, kind, name) == 3) {
            exported.insert(name);
        }
    }
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(exported, std::set<std::string>{"GetPlugin"});
}

// The Itanium ABI encodes a virtual member's pointer as 1 + its vtable byte
// offset; the two destructors take slots 0 and 1.
template <typename F> long SlotOf(F member) {
    // Reads the pointer word of the member pointer: for slot 2 on a 64-bit target, raw is 1 + 16 =
    // 17, which gives (17 - 1) / 8 = 2.
    long raw = 0;
    std::memcpy(&raw, &member, sizeof raw);
    return (raw - 1) / static_cast<long>(sizeof(void*));
}

// Hosts call operations by vtable position, so any change to the declaration order in the
// interface header moves these numbers and fails here.
TEST(InterfaceHeader, OperationsSitInTheHostsSlotOrder) {
    EXPECT_EQ(SlotOf(&IGame::GetName), 2);
    EXPECT_EQ(SlotOf(&IGame::GetAuthor), 3);
    EXPECT_EQ(SlotOf(&IGame::GetDescription), 4);
    EXPECT_EQ(SlotOf(&IGame::GetVersion), 5);
    EXPECT_EQ(SlotOf(&IGame::GetIconFile), 6);
    EXPECT_EQ(SlotOf(&IGame::SetDataPath), 7);
    EXPECT_EQ(SlotOf(&IGame::Init), 8);
    EXPECT_EQ(SlotOf(&IGame::Shutdown), 9);
    EXPECT_EQ(SlotOf(&IGame::Draw), 10);
    EXPECT_EQ(SlotOf(&IGame::Logic), 11);
    EXPECT_EQ(SlotOf(&IGame::GetScore), 12);
    EXPECT_EQ(SlotOf(&IGame::GetFlagA), 13);
    EXPECT_EQ(SlotOf(&IGame::Pause), 14);
    EXPECT_EQ(SlotOf(&IGame::Resume), 15);
    EXPECT_EQ(SlotOf(&IGame::GetFlagB), 16);
    EXPECT_EQ(SlotOf(&IGame::GetFlagC), 17);
    EXPECT_EQ(SlotOf(&IGame::GetOptions), 18);
}

TEST_F(PluginFile, StringSlotsAnswerByPosition) {
    IGame* game = getPlugin();
    ASSERT_NE(game, nullptr);
    using StringSlot = const char* (*)(IGame*);
    // Under the Itanium ABI the object's first word points to its vtable. Each entry is then
    // called as a plain function taking the object as its first argument, as a host without the
    // class would call it.
    void** vtable = *reinterpret_cast<void***>(game);
    const struct {
        const char* operation;
        int slot;
        const char* text;
    } expected[] = {
        {"GetName", 2, "Shardfall"},
        {"GetDescription", 4,
         "Swap adjacent gems to form runs of three, four or five gems of the same colour. The "
         "more gems you clear in one move, the more points you score. Create cascades for "
         "maximum points."},
        {"GetVersion", 5, "0.92"},
        {"GetIconFile", 6, "icon.bmp"},
    };
    for (const auto& e : expected) {
        EXPECT_STREQ(reinterpret_cast<StringSlot>(vtable[e.slot])(game), e.text)
            << e.operation << " in slot " << e.slot;
    }
    // The author text in slot 3 is only required to be non-empty.
    EXPECT_GT(std::strlen(reinterpret_cast<StringSlot>(vtable[3])(game)), 0u);
    delete game;
}

// A new game has no data path. SetDataPath keeps the text up to and including the last '/',
// dropping the file name. The score, the flags, Pause, Resume and the options table all answer
// before Init, and the table ends with a null key after three entries.
TEST_F(PluginFile, HostCallsBeforeInit) {
    IGame* game = getPlugin();
    EXPECT_EQ(game->dataPath, nullptr);
    game->SetDataPath("/opt/games/shardfall/shardfall.so");
    EXPECT_STREQ(game->dataPath, "/opt/games/shardfall/");
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_FALSE(game->GetFlagA());
    EXPECT_FALSE(game->GetFlagB());
    EXPECT_FALSE(game->GetFlagC());
    game->Pause();
    game->Resume();
    GameOption* options = game->GetOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options[0].key, "shadows");
    EXPECT_STREQ(options[2].key, "sound");
    EXPECT_EQ(options[3].key, nullptr);
    delete game;
}

// Each GetPlugin call makes its own object, while the options pointer they return is one shared
// table.
TEST_F(PluginFile, EachCallMakesANewGame) {
    IGame* a = getPlugin();
    IGame* b = getPlugin();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetOptions(), b->GetOptions());
    delete a;
    delete b;
}

} // namespace
