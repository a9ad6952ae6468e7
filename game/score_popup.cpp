/*
 * Builds a rising pop-up; each Update moves it and spends one frame of life.
 */
#include "game/score_popup.h"

ScorePopup::ScorePopup(int x, int y, int value)
    : x(static_cast<float>(x)), y(static_cast<float>(y)), vx(0.0f), vy(-0.25f), value(value),
      life(kLife) {}

void ScorePopup::Update() {
    x += vx;
    y += vy;
    --life;
}
