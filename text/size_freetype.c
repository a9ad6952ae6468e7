/* The two FreeType operations the size search makes, alone in their file:
 * the text tests link their own in their place to search over line heights
 * that no real font has. */
#include "text/typeface_internal.h"

FT_Error tf_set_pixel_sizes(FT_Face face, FT_UInt width, FT_UInt height) {
    return FT_Set_Pixel_Sizes(face, width, height);
}

void tf_read_size_metrics(FT_Face face, FT_Pos* ascender, FT_Pos* descender) {
    *ascender = face->size->metrics.ascender;
    *descender = face->size->metrics.descender;
}
