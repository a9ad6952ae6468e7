/*
 * Wraps the game's option table, a run of GameOption entries that ends at a null key, with each
 * choice string split on '|'. Cycle and Set write the new value through the entry's pointer into
 * that same table.
 */
#include "host/game_options.h"

namespace {

std::vector<std::string> SplitChoices(const char* choices) {
    // Starting with one empty name means a null or empty string still gives one choice, so Cycle
    // never takes a remainder by zero; 'a||b' gives three choices, the middle one empty.
    std::vector<std::string> names(1);
    for (const char* c = choices != nullptr ? choices : ""; *c != '\0'; ++c) {
        if (*c == '|') {
            names.emplace_back();
        } else {
            names.back() += *c;
        }
    }
    return names;
}

} // namespace

GameOptions::GameOptions(GameOption* table) {
    for (GameOption* option = table; option != nullptr && option->key != nullptr; ++option) {
        entries.push_back({option, SplitChoices(option->choices)});
    }
}

std::string GameOptions::Chosen(int index) const {
    const Entry& entry = entries[index];
    const int value = entry.option->value;
    // A value with no matching choice is shown as its number.
    if (value >= 0 && value < static_cast<int>(entry.choices.size())) {
        return entry.choices[value];
    }
    return std::to_string(value);
}

void GameOptions::Cycle(int index) {
    Entry& entry = entries[index];
    const int count = static_cast<int>(entry.choices.size());
    // A negative value starts again at the first choice; otherwise the value wraps, so with three
    // choices 2 becomes 0.
    entry.option->value = entry.option->value >= 0 ? (entry.option->value + 1) % count : 0;
}

bool GameOptions::Set(const std::string& assignment, std::string& error) {
    const size_t equals = assignment.find('=');
    // Without '=' the whole text is the key, so a known key with no value gets its own error
    // instead of being reported as unknown.
    const std::string key = assignment.substr(0, equals);
    for (Entry& entry : entries) {
        if (key != entry.option->key) {
            continue;
        }
        if (equals == std::string::npos) {
            error = "--option " + key + " needs =VALUE";
            return false;
        }
        const std::string value = assignment.substr(equals + 1);
        std::string names;
        for (size_t i = 0; i < entry.choices.size(); ++i) {
            // A choice matches by its name or by its number from 0. The first entry with the key
            // decides.
            if (value == entry.choices[i] || value == std::to_string(i)) {
                entry.option->value = static_cast<int>(i);
                return true;
            }
            names += (i == 0 ? "" : ", ") + entry.choices[i];
        }
        error = "option " + key + " has no choice '" + value + "'; choose one of: " + names;
        return false;
    }
    std::string keys;
    for (const Entry& entry : entries) {
        keys += std::string(keys.empty() ? "" : ", ") + entry.option->key;
    }
    error =
        "the game has no option '" + key + "'; its options are: " + (keys.empty() ? "none" : keys);
    return false;
}
