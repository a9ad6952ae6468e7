// A floating score figure: it rises a quarter of a pixel per frame and lives
// 128 frames, its opacity falling with its remaining life.
#ifndef SHARDFALL_GAME_SCORE_POPUP_H
#define SHARDFALL_GAME_SCORE_POPUP_H

struct BITMAP;
struct TYPEFACE;

class ScorePopup {
  public:
    static constexpr int kLife = 128;

    ScorePopup(int x, int y, int value);

    // One frame: moves and ages the figure.
    void Update();
    bool IsDead() const { return life <= 0; }
    // Blends the figure onto dest around (x, y); draws nothing without a font.
    void Draw(BITMAP* dest, TYPEFACE* font) const;

    float x;
    float y;
    float vx;
    float vy;
    int value;
    int life;
};

#endif
