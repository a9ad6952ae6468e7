/* Allegro 4.2.3.1's readers under names of their own, so they sit beside
 * Allegro 4.4's in one program.  Read before the readers' own sources. */
#ifndef SHARDFALL_TESTS_ALLEGRO42_NAMES_H
#define SHARDFALL_TESTS_ALLEGRO42_NAMES_H

#define load_bmp_pf allegro42_load_bmp_pf
#define load_tga_pf allegro42_load_tga_pf
#define load_pcx_pf allegro42_load_pcx_pf
#define load_wav_pf allegro42_load_wav_pf
#define grab_font_from_bitmap allegro42_grab_font_from_bitmap

#endif
