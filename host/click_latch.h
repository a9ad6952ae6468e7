// The mouse as a reader that looks once per frame should see it: every button
// change the driver reported is shown for at least one read, where it
// happened, so a press and its release that both fall between two reads still
// show as a press and then a release. A button that went down in one place and
// came up in another between two reads is first shown held where it came up,
// as a slower drag would have been seen. A button held across reads shows down
// throughout, and with nothing waiting a read shows where the pointer is now.
#ifndef SHARDFALL_HOST_CLICK_LATCH_H
#define SHARDFALL_HOST_CLICK_LATCH_H

struct PointerState {
    int buttons = 0; // the driver's button mask
    int x = 0;
    int y = 0;
};

class ClickLatch {
  public:
    ClickLatch() = default;
    // Where the pointer is before the first event; nothing is waiting.
    explicit ClickLatch(const PointerState& start) : live(start), shown(start) {}

    // The driver's state after one of its events.
    void Saw(const PointerState& now);
    // What the reader sees now: each button moves one step on, if it has one
    // waiting.
    PointerState Read();
    // What the last Read returned: the state to leave in the driver until the
    // next read.
    const PointerState& Shown() const { return shown; }

  private:
    static constexpr int kButtons = 8;
    // Two whole clicks per button may wait; a longer burst while frames stall
    // keeps the same final state with fewer clicks.
    static constexpr int kMostChanges = 4;
    // Each release may bring a held step before it.
    static constexpr int kMostSteps = 2 * kMostChanges;

    struct Step {
        bool changes; // false: held, only moved
        int x, y;
        long order; // which event it came from
    };
    struct Button {
        Step steps[kMostSteps];
        int count = 0;
        int changes = 0; // the steps that change the button
    };

    void Push(Button& button, bool changes, const PointerState& at);
    static void CancelLastChange(Button& button);

    Button buttons[kButtons];
    PointerState live;  // the driver's latest state
    PointerState shown; // the last read
    long events = 0;
};

#endif
