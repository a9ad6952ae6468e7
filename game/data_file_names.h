// The files of the game's data folder, each named once. The game's loaders,
// the host's look at the folder, the data generator and the tests all take
// the names from here.
#ifndef SHARDFALL_GAME_DATA_FILE_NAMES_H
#define SHARDFALL_GAME_DATA_FILE_NAMES_H

// What a file is to its reader: the format, and for an image the role that
// bounds its size.
enum class DataKind { Board, Sprite, Icon, TitleFont, TextFont, Sample };

// One file: its path under the data folder ("gfx/jewel1.tga"), the same
// without its folder ("jewel1.tga"), which is what the slot tables hold, and
// its kind.
struct DataFileName {
    const char* path;
    const char* name;
    DataKind kind;
};

#define SHARDFALL_DATA_FILE(folder, name, kind)                                                    \
    (DataFileName{folder "/" name, name, DataKind::kind})

inline constexpr DataFileName kBoardImage =
    SHARDFALL_DATA_FILE("gfx", "gameboard_marble.bmp", Board);
// Gem kind k is kGemImages[k].
inline constexpr DataFileName kGemImages[] = {
    SHARDFALL_DATA_FILE("gfx", "jewel1.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel2.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel3.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel4.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel5.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel6.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "jewel7.tga", Sprite),
};
inline constexpr DataFileName kCursorImages[] = {
    SHARDFALL_DATA_FILE("gfx", "cursor_frame1.tga", Sprite),
    SHARDFALL_DATA_FILE("gfx", "cursor_frame2.tga", Sprite),
};
inline constexpr DataFileName kPointerImage =
    SHARDFALL_DATA_FILE("gfx", "mouse_cursor.tga", Sprite);

// In the order of the game's sample slots.
inline constexpr DataFileName kSampleFiles[] = {
    SHARDFALL_DATA_FILE("sfx", "button_click.wav", Sample),
    SHARDFALL_DATA_FILE("sfx", "complete_level.wav", Sample),
    SHARDFALL_DATA_FILE("sfx", "doesnt_work.wav", Sample),
    SHARDFALL_DATA_FILE("sfx", "jewel_drop.wav", Sample),
    SHARDFALL_DATA_FILE("sfx", "they_line_up.wav", Sample),
};

inline constexpr DataFileName kTitleFontFile =
    SHARDFALL_DATA_FILE("fonts", "depthcharge.pcx", TitleFont);
inline constexpr DataFileName kTextFontFile =
    SHARDFALL_DATA_FILE("fonts", "designerblock.ttf", TextFont);

#undef SHARDFALL_DATA_FILE

// At the top of the folder; the host reads it, the game only names it.
inline constexpr const char* kIconFile = "icon.bmp";
inline constexpr DataFileName kIconImage{kIconFile, kIconFile, DataKind::Icon};

// Every file Init reads, all of which must be there.
inline constexpr DataFileName kGameFiles[] = {
    kBoardImage,     kGemImages[0],   kGemImages[1],   kGemImages[2],    kGemImages[3],
    kGemImages[4],   kGemImages[5],   kGemImages[6],   kCursorImages[0], kCursorImages[1],
    kPointerImage,   kSampleFiles[0], kSampleFiles[1], kSampleFiles[2],  kSampleFiles[3],
    kSampleFiles[4], kTitleFontFile,  kTextFontFile,
};

#endif
