// The score: the true value, and a shown figure that counts up towards it a
// few points per frame, faster as the multiplier grows.
#ifndef SHARDFALL_GAME_SCORE_COUNTER_H
#define SHARDFALL_GAME_SCORE_COUNTER_H

class ScoreCounter {
  public:
    ScoreCounter();

    void Reset(int n);
    void Add(int n);
    // The shown figure then moves 2 * n points per frame.
    void SetSpeed(int n);
    int GetValue() const { return value; }
    int GetShown() const { return shown; }
    // One frame: moves shown towards value without passing it.
    void Update();

    int value;
    int shown;
    int step;
};

#endif
