/*
 * Reports how many times slower a subject runs than its floor. A batch size is found first, by
 * doubling the number of floor calls until one batch takes at least kShortestBatch of thread time.
 * Each benchmark iteration then times one batch of subject and one of floor, alternating which
 * goes first, and keeps their ratio. The ratios are sorted, and their quartiles become the
 * counters declared in the header.
 */
#include "over_floor.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// The thread's own processor time: whatever else runs on the machine while
// the thread waits is not counted.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Returns the thread's processor seconds for `calls` back-to-back runs of work; ClobberMemory
// after each run keeps the stores of one run from being merged with the next.
double TimeBatch(const std::function<void()>& work, int calls) {
    const double start = ThreadSeconds();
    for (int i = 0; i < calls; ++i) {
        work();
        benchmark::ClobberMemory();
    }
    return ThreadSeconds() - start;
}

// Long enough that the clock's own cost and resolution vanish in it.
constexpr double kShortestBatch = 50e-6;
constexpr int kMostCalls = 1 << 20;

// Linear interpolation between neighbouring ranks; callers pass only a non-empty sorted vector.
// With 4 ratios and q = 0.5, at = 1.5, so the result is halfway between sorted[1] and sorted[2];
// with 5 and q = 0.25 it is exactly sorted[1].
double Quantile(std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const size_t below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

} // namespace

void TimeOverFloor(benchmark::State& state, const std::function<void()>& subject,
                   const std::function<void()>& floor) {
    int calls = 1;
    // Only the floor sets the batch size, and subject batches use the same size. A floor costing
    // 20 µs a call gives 1 call in 20 µs, then 2 in 40 µs, then 4 in 80 µs, so calls = 4.
    while (calls < kMostCalls && TimeBatch(floor, calls) < kShortestBatch) {
        calls *= 2;
    }
    std::vector<double> ratios;
    bool floorFirst = false;
    for (auto _ : state) {
        double floorTime = 0;
        // Swapping the order each iteration spreads any warm-up or interference evenly between
        // first and second place.
        if (floorFirst) {
            floorTime = TimeBatch(floor, calls);
        }
        const double subjectTime = TimeBatch(subject, calls);
        if (!floorFirst) {
            floorTime = TimeBatch(floor, calls);
        }
        floorFirst = !floorFirst;
        // A batch that the clock measured as zero time would divide by zero, so that pair is
        // dropped.
        if (floorTime > 0) {
            ratios.push_back(subjectTime / floorTime);
        }
    }
    if (ratios.empty()) {
        state.SkipWithError("no pair was timed");
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["over_floor_q1"] = Quantile(ratios, 0.25);
    state.counters["over_floor"] = Quantile(ratios, 0.5);
    state.counters["over_floor_q3"] = Quantile(ratios, 0.75);
}
