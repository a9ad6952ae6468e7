// The host's view of a game: one owned field and a fixed table of virtual
// operations that the host calls by position. Keep the order of the
// declarations exactly as it is; reordering breaks every host.
#ifndef SHARDFALL_PLUGIN_IGAME_H
#define SHARDFALL_PLUGIN_IGAME_H

struct BITMAP;

// One entry of a game's options table. A table ends with an all-zero entry.
// The host may change `value` in place at any time; the game reads it live.
struct GameOption {
    const char* key;
    const char* label;
    const char* choices; // names separated by '|'
    int value;           // index of the chosen name
};

class IGame {
  public:
    // The data folder, owned, always ending with a path separator; null until
    // the first SetDataPath.
    char* dataPath;

    IGame();
    IGame(const IGame&) = delete;
    IGame& operator=(const IGame&) = delete;

    virtual ~IGame();
    virtual const char* GetName() = 0;
    virtual const char* GetAuthor() = 0;
    virtual const char* GetDescription() = 0;
    virtual const char* GetVersion() = 0;
    virtual const char* GetIconFile();
    // Stores the folder of the file at path, with its trailing separator.
    virtual void SetDataPath(const char* path);
    virtual bool Init();
    virtual void Shutdown();
    virtual void Draw(BITMAP* dest) = 0;
    // One frame; 1 once the game is over, else 0.
    virtual int Logic() = 0;
    virtual int GetScore() = 0;
    virtual bool GetFlagA();
    virtual void Pause();
    virtual void Resume();
    virtual bool GetFlagB();
    virtual bool GetFlagC();
    // The options table, or null for a game without options.
    virtual GameOption* GetOptions();
};

// The plug-in's only export: a new game, owned by the caller, who deletes it
// through the virtual destructor after calling Shutdown.
extern "C" __attribute__((visibility("default"))) IGame* GetPlugin();

#endif
