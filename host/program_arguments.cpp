#include "host/program_arguments.h"

// The arguments arrive as the user typed them; Allegro is given the same
// bytes (the host picks its text encoding to match).
ProgramArguments::ProgramArguments(int argc, char** argv) : texts(argv, argv + argc) {
    for (std::string& text : texts) {
        values.push_back(text.data());
    }
}
