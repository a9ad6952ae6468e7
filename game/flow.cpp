// A new game, and one frame of the state machine that animates swaps, falls
// and cascades. Time is counted in Logic calls; nothing reads a clock.
#include "game/shardfall.h"

namespace {

// Frames a timed state lasts; 0 for the untimed Idle and Resolve.
int LengthOf(GameState state) {
    switch (state) {
    case Intro:
        return kIntroFrames;
    case Swap:
    case SwapBack:
    case Fall:
        return kMoveFrames;
    default:
        return 0;
    }
}

} // namespace

// An untimed state keeps the last length: nothing reads it there.
void Shardfall::EnterState(GameState next) {
    state = next;
    stateFrame = 0;
    if (LengthOf(next) > 0) {
        stateLength = LengthOf(next);
    }
}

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
    animPeriod = kCursorAnimPeriod;
    EnterState(Intro);
    moveCount = CountMoves();
    counter.Reset(0);
    counter.SetSpeed(1);
    chain = 0;
    multiplier = 1;
    cleared = 0;
    nextGoal = kFirstGoal;
    prevGoal = 0;

    // Before the host names a data folder there is nothing to load.
    if (dataPath == nullptr) {
        return false;
    }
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
        switch (state) {
        case Idle:
            UpdateHover(mouse_x, mouse_y);
            HandleButton(mouse_b);
            break;
        case Swap:
            if (advance()) {
                if (CountRuns() > 0) {
                    EnterState(Resolve);
                } else {
                    SwapCells(selected.column, selected.row, target.column, target.row);
                    PlaySound(SampleNoMatch);
                    EnterState(SwapBack);
                }
            }
            break;
        case SwapBack:
            if (advance()) {
                EnterState(Idle);
                selected = kNoCell;
                target = kNoCell;
            }
            break;
        case Intro:
            if (advance()) {
                EnterState(Resolve);
            }
            break;
        case Resolve:
            selected = kNoCell;
            target = kNoCell;
            if (CountRuns() == 0) {
                moveCount = CountMoves();
                EnterState(Idle);
                chain = 0;
            } else {
                PlaySound(SampleRuns);
                ResolveRuns();
                FallStep();
                EnterState(Fall);
            }
            break;
        case Fall:
            if (advance()) {
                if (HasEmptyCell()) {
                    FallStep();
                    EnterState(Fall);
                } else {
                    EnterState(Resolve);
                }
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
