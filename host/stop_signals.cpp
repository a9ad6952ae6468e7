/*
 * Records SIGINT or SIGTERM in a flag that the frame loop reads through StopSignal;
 * DieOfStopSignal restores the default action and raises the signal again.
 */
#include "host/stop_signals.h"

#include <allegro.h>
#include <csignal>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t caught = 0;

void OnStopSignal(int signal) {
    caught = signal;
}

} // namespace

void TakeOverStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

int StopSignal() {
    return caught;
}

void DieOfStopSignal() {
    const int signal = caught;
    allegro_exit();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}
