// Sixty frames a second from Allegro's timer.
#ifndef SHARDFALL_HOST_FRAME_CLOCK_H
#define SHARDFALL_HOST_FRAME_CLOCK_H

class FrameClock {
  public:
    FrameClock();
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // Returns when the next frame is due; after a long stall it drops the
    // frames it missed instead of racing to catch up.
    void WaitForNextFrame();

  private:
    int framesDone = 0;
};

#endif
