// SIGINT and SIGTERM, taken over from Allegro once it has started: its own
// handler shuts Allegro down inside the signal and returns into whatever was
// drawing. Ours only asks the frame loop to stop, so the host ends as after a
// quit and then dies of the signal, as its caller expects.
#ifndef SHARDFALL_HOST_STOP_SIGNALS_H
#define SHARDFALL_HOST_STOP_SIGNALS_H

void TakeOverStopSignals();
// The signal that asked the host to stop, or 0.
int StopSignal();
// After everything is shut down: ends the process by the signal caught, with
// its default action, so the exit status is the usual one (130, 143).
[[noreturn]] void DieOfStopSignal();

#endif
