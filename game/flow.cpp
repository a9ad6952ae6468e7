// A new game, and one frame of the state machine that animates swaps, falls
// and cascades. Time is counted in Logic calls; nothing reads a clock.
#include "game/Shardfall.h"

namespace {

constexpr int kIntroFrames = 50;
constexpr int kMoveFrames = 10;

} // namespace

bool Shardfall::Init() {
    if (!IGame::Init()) {
        return false;
    }
    // Redealt whole until run-free; a board without a legal swap is accepted.
    do {
        FillRandom();
    } while (CountRuns() > 0);
    ClearFell();
    selected = kNoCell;
    target = kNoCell;
    hover = kNoCell;
    paused = false;
    buttonHeld = false;
    mouseX = 0;
    mouseY = 0;
    animFrame = 0;
    animPeriod = 20;
    state = Intro;
    stateFrame = 0;
    stateLength = kIntroFrames;
    moveCount = CountMoves();
    counter.Reset(0);
    counter.SetSpeed(1);
    chain = 0;
    multiplier = 1;
    cleared = 0;
    nextGoal = 64;
    prevGoal = 0;

    // Every loader runs even after one has failed, so the rest still load.
    const bool fonts = LoadFonts();
    const bool graphics = BuildGraphics();
    const bool sounds = LoadSamples();
    return fonts && graphics && sounds;
}

int Shardfall::Logic() {
    counter.Update();
    for (auto it = popups.begin(); it != popups.end();) {
        (*it)->Update();
        if ((*it)->IsDead()) {
            delete *it;
            it = popups.erase(it);
        } else {
            ++it;
        }
    }
    poll_mouse();
    mouseX = mouse_x;
    mouseY = mouse_y;

    if (!paused) {
        // A timed state ends in the call that takes stateFrame past its length.
        const auto advance = [this]() { return ++stateFrame > stateLength; };
        const auto enter = [this](int next, int length) {
            state = next;
            stateFrame = 0;
            stateLength = length;
        };
        switch (state) {
        case Idle:
            UpdateHover(mouse_x, mouse_y);
            HandleButton(mouse_b);
            break;
        case Swap:
            if (advance()) {
                stateFrame = 0;
                if (CountRuns() > 0) {
                    state = Resolve;
                } else {
                    SwapCells(selected.column, selected.row, target.column, target.row);
                    PlaySound(SampleNoMatch);
                    enter(SwapBack, kMoveFrames);
                }
            }
            break;
        case SwapBack:
            if (advance()) {
                stateFrame = 0;
                state = Idle;
                selected = kNoCell;
                target = kNoCell;
            }
            break;
        case Intro:
            if (advance()) {
                stateFrame = 0;
                state = Resolve;
            }
            break;
        case Resolve:
            selected = kNoCell;
            target = kNoCell;
            if (CountRuns() == 0) {
                moveCount = CountMoves();
                state = Idle;
                chain = 0;
            } else {
                PlaySound(SampleRuns);
                ResolveRuns();
                FallStep();
                enter(Fall, kMoveFrames);
            }
            break;
        case Fall:
            if (advance()) {
                if (HasEmptyCell()) {
                    FallStep();
                    stateLength = kMoveFrames;
                } else {
                    state = Resolve;
                }
                stateFrame = 0;
            }
            break;
        default:
            break;
        }
    }

    animFrame = (animFrame + 1) % animPeriod;
    if (moveCount == 0) {
        paused = true;
        return 1;
    }
    return 0;
}
