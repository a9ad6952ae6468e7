// The one place the game starts a sample. Tests point it elsewhere to see
// which sample plays at which volume, pan and frequency.
#ifndef SHARDFALL_GAME_SOUND_H
#define SHARDFALL_GAME_SOUND_H

#include <allegro.h>

using PlaySampleFunction = int (*)(const SAMPLE* sample, int volume, int pan, int frequency,
                                   int loop);
extern PlaySampleFunction playSampleFunction;

#endif
