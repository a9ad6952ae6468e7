// The game's options table as the host shows and changes it.
#ifndef SHARDFALL_HOST_GAME_OPTIONS_H
#define SHARDFALL_HOST_GAME_OPTIONS_H

#include "plugin/igame.h"

#include <string>
#include <vector>

class GameOptions {
  public:
    // table may be null: a game without options.
    explicit GameOptions(GameOption* table);

    int Count() const { return static_cast<int>(entries.size()); }
    const char* Key(int index) const { return entries[index].option->key; }
    const char* Label(int index) const { return entries[index].option->label; }
    const std::vector<std::string>& Choices(int index) const { return entries[index].choices; }
    // The name of the chosen choice, or its number when it names none.
    std::string Chosen(int index) const;
    // Moves the option on to its next choice, from the last back to the first.
    void Cycle(int index);
    // Sets one option from "key=value", value being a choice name or number;
    // false with the reason in error when no option or choice fits.
    bool Set(const std::string& assignment, std::string& error);

  private:
    struct Entry {
        GameOption* option;
        std::vector<std::string> choices;
    };
    std::vector<Entry> entries;
};

#endif
