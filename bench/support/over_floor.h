// A figure read against its floor in the same moments: the two are timed
// alternately, a batch of each per iteration and their order swapped each
// time, so a load that slows one slows the other alike and widens the spread
// instead of moving the figure.
#ifndef SHARDFALL_BENCH_OVER_FLOOR_H
#define SHARDFALL_BENCH_OVER_FLOOR_H

#include <benchmark/benchmark.h>
#include <functional>

// Reports the ratio of subject's time over floor's as the counters
// over_floor (the median over all pairs), over_floor_q1 and over_floor_q3.
void TimeOverFloor(benchmark::State& state, const std::function<void()>& subject,
                   const std::function<void()>& floor);

#endif
