// What the host itself draws into its window: the start screen, the strip of
// options below the game's picture, and the notices over a paused or finished
// game. Each drawing returns the places a click acts on.
#ifndef SHARDFALL_HOST_SCREENS_H
#define SHARDFALL_HOST_SCREENS_H

#include "game/layout.h"
#include "host/game_options.h"

#include <string>
#include <vector>

struct BITMAP;
struct TYPEFACE;
class IGame;

// The game draws into the top kFrameWidth x kFrameHeight (its layout's
// frame); the strip below is the host's.
constexpr int kStripHeight = 32;
constexpr int kWindowHeight = kFrameHeight + kStripHeight;

struct Box {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Escape does what the Esc key does on the page on show.
enum class Action { Play, Pause, PlayOn, NewGame, Escape, Quit, ChangeOption };

struct Target {
    Box box;
    Action action;
    int option; // for ChangeOption
};
// The first target that holds the pointer is the one clicked.
using Targets = std::vector<Target>;

struct NoticeButton {
    std::string label;
    Action action;
};

// A chip of the strip that stands for a key: "P pause".
struct KeyChip {
    std::string key;
    std::string label;
    Action action;
};

class Screens {
  public:
    Screens() = default;
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Loads the host's fonts from fontDir; false with the reason in error.
    bool Load(const std::string& fontDir, std::string& error);

    // The whole window. icon may be null. The pointer lights what it is over.
    Targets DrawStart(BITMAP* view, IGame& game, BITMAP* icon, const GameOptions& options,
                      int pointerX, int pointerY);
    // The strip below the game: each option with its key from the left, each as
    // wide as its widest choice so no chip moves when a value changes; the key
    // chips from the right.
    Targets DrawStrip(BITMAP* view, const GameOptions& options, const std::vector<KeyChip>& keys,
                      int pointerX, int pointerY);
    // A box over the middle of the board: a first line in large letters, more
    // lines, and buttons in a row.
    Targets DrawNotice(BITMAP* view, const std::string& first,
                       const std::vector<std::string>& lines,
                       const std::vector<NoticeButton>& buttons, int pointerX, int pointerY);

    // The host's own mouse pointer, its tip at (x, y), where the game draws none.
    static void DrawPointer(BITMAP* view, int x, int y);

  private:
    // A chip's text at x, its key in gold; returns the chip's place.
    Box DrawChip(BITMAP* view, int x, int w, const std::string& key, const std::string& label,
                 int pointerX, int pointerY);
    void DrawButton(BITMAP* view, const Box& box, const std::string& label, bool lit);

    TYPEFACE* title = nullptr;
    TYPEFACE* caption = nullptr; // a notice's first line
    TYPEFACE* heading = nullptr; // bold, for buttons and headings
    TYPEFACE* body = nullptr;
    TYPEFACE* small = nullptr;
};

#endif
