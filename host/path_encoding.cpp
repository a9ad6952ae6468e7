#include "host/path_encoding.h"

#include "game/data_file_names.h"
#include "game/data_paths.h"

#include <algorithm>
#include <allegro.h>
#include <cstring>
#include <vector>

namespace {

#if defined(ALLEGRO_WINDOWS)
const char* const kSeparators = "/\\";
#else
const char* const kSeparators = "/";
#endif

} // namespace

void ChooseTextEncoding() {
    set_uformat(U_UTF8);
}

void PassFileNamesUnchanged() {
#if defined(ALLEGRO_UNIX)
    set_filename_encoding(get_uformat());
#endif
}

bool PathReachesGame(const std::string& dataFile, std::string& reason) {
    // The copy SetDataPath makes: Allegro reads and writes it a character at
    // a time, so bytes that are no character of the encoding come out changed.
    std::vector<char> copy(dataFile.size() + 8);
    ustrzcpy(copy.data(), static_cast<int>(copy.size()), dataFile.c_str());
    if (dataFile != copy.data()) {
        reason = "the data folder's name is not valid UTF-8, and the game would be handed "
                 "another name for it: " +
                 dataFile.substr(0, dataFile.find_last_of(kSeparators) + 1) +
                 "\nRename the folder, or link to it under a name in UTF-8.";
        return false;
    }
    // The game forms "<folder>/<file>" in a buffer that holds its final zero too.
    const size_t folder = dataFile.find_last_of(kSeparators) + 1;
    size_t longest = 0;
    for (const DataFileName& file : kGameFiles) {
        longest = std::max(longest, std::strlen(file.path));
    }
    const size_t mostFolder = kDataPathSize - 1 - 1 - longest;
    if (folder > mostFolder) {
        reason = "the data folder's path is too long for the game: " + std::to_string(folder) +
                 " bytes with its last separator, where its files' paths must fit in " +
                 std::to_string(kDataPathSize) + " bytes (at most " + std::to_string(mostFolder) +
                 " bytes for the folder)";
        return false;
    }
    return true;
}
