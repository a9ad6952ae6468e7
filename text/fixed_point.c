/*
 * Rounds FreeType 26.6 values down to whole pixels: -65 gives -2.
 */
#include "text/typeface_internal.h"

int tf_floor_pixels(FT_Pos value) {
    return (int)(value >= 0 ? value / 64 : -((-value + 63) / 64));
}
