#include "host/program_arguments.h"

#include "host/wide_text_win.h"

#define NOGDI
#include <windows.h>

#include <shellapi.h>

// main's narrow arguments are in the ANSI code page, which cannot hold most
// folder names; the wide command line holds every one.
ProgramArguments::ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        texts.assign(argv, argv + argc);
    } else {
        for (int i = 0; i < count; ++i) {
            texts.push_back(Utf8(wide[i]));
        }
        LocalFree(wide);
    }
    for (std::string& text : texts) {
        values.push_back(text.data());
    }
}
