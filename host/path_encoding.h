// The data folder's path on its way to the game: SetDataPath copies it in
// Allegro's text encoding, the game forms each file's path in a bounded
// buffer, and Allegro hands the result to the system in its file-name
// encoding. The host makes sure the system is asked for the folder the user
// named, or says why it cannot be.
#ifndef SHARDFALL_HOST_PATH_ENCODING_H
#define SHARDFALL_HOST_PATH_ENCODING_H

#include <string>

// UTF-8 for every string, before anything reaches Allegro.
void ChooseTextEncoding();
// Once Allegro has started: file names go to the system as the bytes the user
// gave, whatever the locale says (Allegro would otherwise turn every character
// past ASCII into another one under a locale it does not take for UTF-8).
void PassFileNamesUnchanged();
// dataFile is the path handed to SetDataPath. False with the reason when the
// game would copy it into another name or could not fit its files' paths.
bool PathReachesGame(const std::string& dataFile, std::string& reason);

#endif
