// Allegro 4.2.3.1's readers, cut from its archive and built beside Allegro
// 4.4, behind the game's gate.  A program linked with them (the linker wraps
// Allegro's reader calls of the gate's objects) hands every file the gate
// passes to 4.2.3.1's reader too, the same bytes, before 4.4's reader decodes
// them for the game as before: the sanitizers, and memcheck, see what the
// Windows DLL's Allegro would make of each file the gate lets through.
#ifndef SHARDFALL_TESTS_ALLEGRO42_READERS_H
#define SHARDFALL_TESTS_ALLEGRO42_READERS_H

#include <allegro.h>

extern "C" {
BITMAP* allegro42_load_bmp_pf(PACKFILE* f, RGB* pal);
BITMAP* allegro42_load_tga_pf(PACKFILE* f, RGB* pal);
BITMAP* allegro42_load_pcx_pf(PACKFILE* f, RGB* pal);
SAMPLE* allegro42_load_wav_pf(PACKFILE* f);
FONT* allegro42_grab_font_from_bitmap(BITMAP* bmp);
}

// The files the gate has handed to 4.2.3.1's readers so far, and how many of
// them those readers could not decode where 4.4's did.
struct Allegro42Decodes {
    int handed = 0;
    int failed = 0;
};
Allegro42Decodes Allegro42DecodesSoFar();

#endif
