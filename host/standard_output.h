// The host's standard output, where its summary line and help go. When it is
// a file or a pipe it is buffered, so it must be flushed before the process
// ends, by a signal too; a write that fails must not pass for a success.
#ifndef SHARDFALL_HOST_STANDARD_OUTPUT_H
#define SHARDFALL_HOST_STANDARD_OUTPUT_H

#include <string>

// First thing in main: a closed standard output is held open, so no file or
// socket the host opens later takes its place and receives the summary; a
// write to it is still reported as to a closed output.
void GuardStandardOutput();

// Writes out what is buffered; false with the reason in error when the output
// was closed or a write failed.
bool FlushStandardOutput(std::string& error);

#endif
