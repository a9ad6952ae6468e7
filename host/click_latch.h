// Mouse buttons as a reader that looks once per frame should see them: every
// change the driver reported is shown for at least one read, so a press and
// its release that both fall between two reads still show as a press and then
// a release. A button held across reads shows down throughout, as before.
#ifndef SHARDFALL_HOST_CLICK_LATCH_H
#define SHARDFALL_HOST_CLICK_LATCH_H

class ClickLatch {
  public:
    // The driver's button mask after one of its events.
    void Saw(int buttons);
    // What the reader sees now: each button moves one change on, if it has one
    // waiting.
    int Read();
    // What the last Read returned: the value to leave in the driver's state
    // until the next read.
    int Shown() const { return shown; }

  private:
    static constexpr int kButtons = 8;
    int shown = 0;
    int waiting[kButtons] = {}; // changes each button still has to show
};

#endif
