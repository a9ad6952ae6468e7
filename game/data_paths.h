// Where each data file is looked for, given the data folder (which ends with
// its separator). Every path is cut to the buffer on a whole character, so a
// long folder can never overrun it.
#ifndef SHARDFALL_GAME_DATA_PATHS_H
#define SHARDFALL_GAME_DATA_PATHS_H

constexpr int kDataPathSize = 1024;

// "<folder>/gfx/<name>" and "<folder>/sfx/<name>": the doubled separator is
// the form the data folder has always been read in.
void FormImagePath(char (&path)[kDataPathSize], const char* folder, const char* name);
void FormSamplePath(char (&path)[kDataPathSize], const char* folder, const char* name);
// "<folder><relativeName>", with no separator added after the folder's own.
void FormFontPath(char (&path)[kDataPathSize], const char* folder, const char* relativeName);

#endif
