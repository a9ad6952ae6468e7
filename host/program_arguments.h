// The command line's arguments in UTF-8, the program's name first, as Allegro
// reads text in the encoding the host gives it.
#ifndef SHARDFALL_HOST_PROGRAM_ARGUMENTS_H
#define SHARDFALL_HOST_PROGRAM_ARGUMENTS_H

#include <string>
#include <vector>

class ProgramArguments {
  public:
    ProgramArguments(int argc, char** argv);
    int Count() const { return static_cast<int>(values.size()); }
    char** Values() { return values.data(); }

  private:
    std::vector<std::string> texts;
    std::vector<char*> values;
};

#endif
