// GoogleTest's place for a platform's own pieces, taken for MinGW's win32
// thread model, which has no std::mutex for GoogleTest's Notification. Only
// GoogleTest's own thread tests wait on one; ours run on a single thread.
#ifndef SHARDFALL_TESTS_WINDOWS_GTEST_PORT_H
#define SHARDFALL_TESTS_WINDOWS_GTEST_PORT_H

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
  public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified = true; }
    void WaitForNotification() {
        while (!notified) {
        }
    }

  private:
    std::atomic<bool> notified{false};
};

} // namespace internal
} // namespace testing

#endif
