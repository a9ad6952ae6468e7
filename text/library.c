/*
 * Holds the process-wide FreeType library and the default text background. A second init returns 0
 * without making another library; exit without init does nothing.
 */
#include "text/typeface_internal.h"

FT_Library typeface_library = NULL;
int typeface_initialised = 0;
int typeface_default_bg = 0;

int typeface_init(void) {
    FT_Error error;

    if (typeface_initialised) {
        return 0;
    }
    typeface_library = NULL;
    error = FT_Init_FreeType(&typeface_library);
    if (error) {
        return error;
    }
    typeface_initialised = 1;
    return 0;
}

void typeface_exit(void) {
    if (!typeface_initialised) {
        return;
    }
    typeface_initialised = 0;
    FT_Done_FreeType(typeface_library);
    typeface_library = NULL;
}

int typeface_text_mode(int bg) {
    int previous = typeface_default_bg;

    /* The previous value is returned so a caller can restore it. */
    typeface_default_bg = bg;
    return previous;
}
