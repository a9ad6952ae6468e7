/*
 * Keeps the true score in value and steps shown towards it by step each Update, stopping at value;
 * Reset moves both at once.
 */
#include "game/score_counter.h"

// Starts the shown figure at 2 points per frame.
ScoreCounter::ScoreCounter() : value(0), shown(0), step(0) {
    SetSpeed(1);
}

void ScoreCounter::Reset(int n) {
    value = n;
    shown = n;
}

void ScoreCounter::Add(int n) {
    value += n;
}

void ScoreCounter::SetSpeed(int n) {
    step = 2 * n;
}

void ScoreCounter::Update() {
    if (shown < value) {
        shown += step;
        if (shown > value) {
            shown = value;
        }
    } else if (shown > value) {
        shown -= step;
        if (shown < value) {
            shown = value;
        }
    }
}
